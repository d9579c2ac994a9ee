/*
 * Checks the domestic per-diem at three levels: the calculation, the window and the printed
 * statement. Parameterized cases fill a CDomesticAllowance and compare the amount and the duration
 * text. The window test clicks through a calculation with an own rate and a later change of input.
 * The statement test compares a generated document with a golden file, the XML checker and the
 * text of the rendered PDF.
 */
#include "DomesticAllowance.h"

#include "AppCommonsBase.h"
#include "CLV300VAR26_DA.h"
#include "CalcTesting.h"
#include "DomesticAllowanceScript.h"
#include "Golden.h"
#include "PrintResultsFrm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

LG_PROGRAM_VERSION_RESOURCE(u"3.0.0.26012", u"Kalkulator diet krajowych", u"3.0",
                            u"Copyright \u00A9 2026 Varsona")

namespace {

// One row of the parameterized test: the trip and meals as plain values, then the expected amount
// and duration text.
struct AllowanceCase
{
    const char* Name;
    // The codes of CDomesticAllowance::DurationKind: 0 for 8 to 12 hours, 1 for up to 24, 2 for
    // longer trips. Days and LastDay matter with 2 only.
    int Kind;
    int Days;
    int LastDay;
    std::int64_t OwnRate; // in grosze; != 0: own rate chosen
    bool Breakfast, Dinner, Supper;
    std::int64_t Expected; // in hundredths
    const char16_t* Duration;
};

class DomesticAllowanceTest : public testing::TestWithParam<AllowanceCase>
{
};

TEST_P(DomesticAllowanceTest, Computes)
{
    const AllowanceCase& c = GetParam();
    CDomesticAllowance a;
    a.DurationKind = std::uint8_t(c.Kind);
    a.WholeDays = c.Days;
    a.LastDayKind = std::uint8_t(c.LastDay);
    a.OwnRate = c.OwnRate != 0;
    // Raw Currency counts ten-thousandths, hence the factor 100: 3333 grosze become 333300, or
    // 33.33.
    a.OwnDailyRate = Currency::FromRaw(c.OwnRate * 100);
    a.Breakfast = c.Breakfast;
    a.Dinner = c.Dinner;
    a.Supper = c.Supper;
    CalculateDomesticAllowance(a);
    EXPECT_EQ(a.Result, Currency::FromRaw(c.Expected * 100));
    EXPECT_EQ(DomesticDurationText(a), QString::fromUtf16(c.Duration));
}

// HalfDay and OneDay carry 5 days and last-day kind 2, yet expect 22.50 and 45.00: short trips
// must ignore both. NegativeOwnRate takes -50.00 as 50.00 and deducts 25 % for supper, which
// leaves 37.50. The names given by the lambda at the end must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Trips, DomesticAllowanceTest,
    testing::Values(
        AllowanceCase{"HalfDay", 0, 5, 2, 0, false, false, false, 2250, u"8 do 12 godzin"},
        AllowanceCase{"OneDay", 1, 5, 2, 0, false, false, false, 4500, u"powyżej 12 do 24 godzin"},
        AllowanceCase{"OneFullDay", 2, 1, 0, 0, false, false, false, 4500, u"1 pełna doba"},
        // 90.00 + 45.00, less r(3 × 45 × 0.5) = 67.50
        AllowanceCase{"Example", 2, 2, 2, 0, true, false, true, 6750,
                      u"2 pełne doby + 1 niepełna doba powyżej 8 godz."},
        AllowanceCase{"OwnRateHalf", 0, 1, 0, 3333, false, false, false, 1667, u"8 do 12 godzin"},
        // 180 for four counted days is more than 157.50: nothing is left
        AllowanceCase{"AllMeals", 2, 3, 1, 0, true, true, true, 0,
                      u"3 pełne doby + 1 niepełna doba do 8 godz."},
        // a dinner costs half the rate on each of the six days, the short one too
        AllowanceCase{"DinnerEveryDay", 2, 5, 1, 0, false, true, false, 11250,
                      u"5 pełnych dób + 1 niepełna doba do 8 godz."},
        AllowanceCase{"NegativeOwnRate", 1, 1, 0, -5000, false, false, true, 3750,
                      u"powyżej 12 do 24 godzin"},
        // half a grosz in the deduction goes up: 150.10 less r(5 × 30.02 × 0.75) = r(112.575);
        // 150.30 less r(5 × 30.06 × 0.25) = r(37.575)
        AllowanceCase{"DeductionHalfUp", 2, 5, 0, 3002, true, true, false, 3752, u"5 pełnych dób"},
        AllowanceCase{"BreakfastHalfUp", 2, 5, 0, 3006, true, false, false, 11272,
                      u"5 pełnych dób"}),
    [](const auto& trip) { return std::string(trip.param.Name); });

// CalcTestGround is a base and so is set up before the members, among them the window with its
// widgets.
class PerDiemHomeWindowTest : public CalcTestGround, public testing::Test
{
protected:
    // Finds a control by type and object name; a name that does not exist gives null, with no
    // message of its own.
    template <typename T> T* Get(const char16_t* name)
    {
        return FWindow.findChild<T*>(QString::fromUtf16(name));
    }
    bool Printable() { return Get<QPushButton>(u"BPrint")->isEnabled(); }

    // Must stay above FWindow, which is constructed from it and has to be destroyed first.
    TestCalcEnvironment FEnv;
    TCLV300VAR26_DA FWindow{FEnv.Environment};
};

TEST_F(PerDiemHomeWindowTest, CalculatesPrintsAndForgetsOnAChange)
{
    EXPECT_EQ(Get<QLineEdit>(u"ECustomRate")->text(), u"45,00"_s);
    // The window starts with the 8 to 12 hours choice, for which a day count has no meaning.
    EXPECT_FALSE(Get<QSpinBox>(u"UDWholeDays")->isEnabled());
    EXPECT_FALSE(Printable());
    Get<QRadioButton>(u"RBCustomRate")->setChecked(true);
    Get<QLineEdit>(u"ECustomRate")->setText(u"33,33"_s);
    Get<QPushButton>(u"BCalculate")->click();
    // Half of 33.33 is 16.665, rounded up to 16.67.
    EXPECT_EQ(Get<QLabel>(u"LAllowance")->text(), u"16,67"_s);
    ASSERT_TRUE(Printable());
    // Taken as a copy of the joined lines, since the document itself is emptied by the change made
    // further down.
    const QByteArray document = FWindow.PrintResultsFrame()->Document().join('\n');
    EXPECT_TRUE(document.contains("Rodzaj diety: własna"));
    EXPECT_TRUE(document.contains("Stawka dzienna: 33,33"));

    Get<QPushButton>(u"BPreview")->click();
    EXPECT_EQ(FEnv.Print->Previewed.size(), 1u);
    // One click on another duration has two effects, both checked below: the day count is enabled
    // and the printout is discarded.
    Get<QRadioButton>(u"RBMoreThanDay")->setChecked(true);
    EXPECT_TRUE(Get<QSpinBox>(u"UDWholeDays")->isEnabled());
    EXPECT_FALSE(Printable());
    EXPECT_TRUE(FWindow.PrintResultsFrame()->Document().isEmpty());
}

TEST(DomesticAllowanceScriptTest, PrintsTheStatement)
{
    SetUpCalcTests();
    CDomesticAllowance a;
    a.DurationKind = 2;
    a.WholeDays = 2;
    a.LastDayKind = 2;
    a.Breakfast = true;
    a.Supper = true;
    // Has to run before Make, which prints Result: 3 × 45.00 = 135.00, less 50 % for breakfast and
    // supper, is 67.50.
    CalculateDomesticAllowance(a);
    TDomesticAllowanceScript script(a);
    script.SetTitle(u"Dieta w krajowej podróży służbowej"_s);
    // A fixed time keeps the generated document identical from run to run, as the golden
    // comparison requires.
    script.SetGeneratedAt(ComposeDateTime(EncodeDate(2026, 3, 3), EncodeTime(14, 5, 9, 0)));
    TScriptLines lines;
    script.Make(lines);
    // join() puts line ends only between the lines, so the final one is added to match the file.
    EXPECT_TRUE(MatchesGolden(QStringLiteral(LG_TEST_DATA "/DomesticAllowance.golden"),
                              lines.join('\n') + '\n'));
    EXPECT_EQ(XmllintErrors(lines), QString());
    const QString text = RenderToPdfText(lines, u"home.pdf"_s);
    for (const QString& expected :
         {u"Czas trwania podróży: 2 pełne doby + 1 niepełna doba powyżej 8 godz."_s,
          u"Stawka dzienna: 45,00"_s,
          u"Otrzymane bezpłatne wyżywienie: śniadanie (25%)+kolacja (25%)"_s,
          u"Należna dieta: 67,50"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                             << text.toStdString();
}

} // namespace
