/*
 * Checks the mileage allowance at three levels: the bare calculation on a CMileage, the printed
 * statement made from that record, and the window driven through its widgets. The calculation
 * tests compare amounts exactly, including half grosze and products too large to hold. The window
 * test finds widgets by object name and checks that a changed or refused input leaves nothing to
 * print.
 */
#include "Mileage.h"

#include "AppCommonsBase.h"
#include "CLV300VAR26_ML.h"
#include "CalcTesting.h"
#include "Exception.h"
#include "Golden.h"
#include "MileageScript.h"
#include "PrintResultsFrm.h"
#include "WindowsTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

LG_PROGRAM_VERSION_RESOURCE(u"3.0.0.26012", u"Kalkulator kilometrówki", u"3.0",
                            u"Copyright \u00A9 2026 Varsona")

namespace {

struct MileageCase
{
    int RateKind;
    int Vehicle;
    double Distance;
    double OwnRate;
    double Expected;
};

// Each row goes through a fresh record, so StatutoryRate and Result come from that row's run
// alone. With rate kind 1 the vehicle kind does not affect the result, though the statutory rate
// is still filled in.
TEST(MileageTest, Computes)
{
    const MileageCase cases[] = {
        {0, 3, 1234.5, 0, 1419.68}, // r(1419.675)
        {0, 0, -100, 0, 42.00},     // a negative distance counts as positive
        {0, 1, 100, 0, 69.00},
        {0, 2, 250.25, 0, 222.72}, // r(222.7225)
        {1, 3, 100, 0.8, 80.00},
        {1, 0, 333.33, 0.8345, 278.16}, // r(278.163885)
        {1, 2, 100, -0.5, 50.00},
        {0, 7, 100, 0, 0.00}, // a kind outside the table
        {0, 3, 0, 0, 0.00},
        // Half grosze go up, on the decimals typed and tabled: r(14.375), r(4.515), r(3.105).
        {0, 3, 12.5, 0, 14.38},
        {0, 0, 10.75, 0, 4.52},
        {0, 1, 4.5, 0, 3.11},
        {1, 3, 12.5, 1.15, 14.38},
    };
    for (const MileageCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.RateKind << ' ' << c.Vehicle << ' ' << c.Distance);
        CMileage m;
        // The record keeps both kinds in 8 bits, so the row's ints are narrowed here; 7 fits and
        // reaches the lookup unchanged.
        m.RateKind = std::uint8_t(c.RateKind);
        m.VehicleKind = std::uint8_t(c.Vehicle);
        m.Distance = c.Distance;
        m.OwnRate = c.OwnRate;
        CalculateMileage(m);
        EXPECT_EQ(m.Result, FloatToCurr(c.Expected));
        EXPECT_DOUBLE_EQ(m.StatutoryRate, MileageRatePerKm(c.Vehicle));
    }
    // A negative kind cannot be put in the record's unsigned field, so the lookup is called
    // directly.
    EXPECT_DOUBLE_EQ(MileageRatePerKm(-1), 0);
}

// An allowance past an amount's reach is refused as a sum past it is, never 0,00.
TEST(MileageTest, PastTheReachIsRefused)
{
    struct Case
    {
        const char* Name;
        double Distance;
        double OwnRate;
        std::optional<double> Expected; // none: refused
    };
    // 10,000,000 km at 92,233,720.36 gives 922,337,203,600,000, which is accepted; at 92,233,721
    // the product is 922,337,210,000,000, which is refused.
    const Case cases[] = {
        {"the most distance at a rate just within the reach", 10'000'000, 92'233'720.36,
         922'337'203'600'000},
        {"the most distance at a rate past the reach", 10'000'000, 92'233'721, std::nullopt},
        {"one kilometre at a rate past the reach", 1, 1e15, std::nullopt},
        {"a distance of 1e300", 1e300, 1, std::nullopt},
        {"a rate that is no number", 100, std::nan(""), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CMileage m;
        // With kind 0 the statutory rate would be taken and OwnRate ignored, so the large rates
        // need kind 1.
        m.RateKind = 1;
        m.Distance = c.Distance;
        m.OwnRate = c.OwnRate;
        try {
            CalculateMileage(m);
            if (c.Expected)
                EXPECT_EQ(m.Result, FloatToCurr(*c.Expected));
            else
                ADD_FAILURE() << "not refused: " << m.Result.Raw();
        } catch (const ERangeError& e) {
            // A throw is right only for a row without an expected amount; a row that has one fails
            // here with the exception's text.
            EXPECT_FALSE(c.Expected) << e.what();
            EXPECT_EQ(e.Message(), Currency::OutOfRangeMessage());
        }
    }
}

TEST(MileageScriptTest, PrintsTheStatement)
{
    SetUpCalcTests();
    for (const int rateKind : {0, 1}) {
        SCOPED_TRACE(rateKind);
        CMileage m;
        m.RateKind = std::uint8_t(rateKind);
        m.Distance = 1234.5;
        // Used for rate kind 1 alone: 1234.5 × 0.8 = 987.60, against 1234.5 × 1.15 = 1419.675,
        // rounded to 1419.68, for kind 0.
        m.OwnRate = 0.8;
        CalculateMileage(m);
        TMileageScript script(m);
        script.SetTitle(u"Kilometrówka"_s);
        // A fixed time keeps the generated text the same on each run, as the comparison with the
        // golden file needs.
        script.SetGeneratedAt(ComposeDateTime(EncodeDate(2026, 3, 3), EncodeTime(14, 5, 9, 0)));
        TScriptLines lines;
        script.Make(lines);
        EXPECT_TRUE(MatchesGolden(QStringLiteral(LG_TEST_DATA "/Mileage%1.golden").arg(rateKind),
                                  lines.join('\n') + '\n'));
        EXPECT_EQ(XmllintErrors(lines), QString());
        QString text = RenderToPdfText(lines, u"mileage.pdf"_s);
        // No-break spaces (U+00A0 and U+202F) become plain ones, so that a grouped amount matches
        // "1 419,68" whichever of them the text uses.
        text.replace(QChar(0xA0), u' ').replace(QChar(0x202F), u' ');
        const QString expected =
            rateKind == 0 ? u"Należna kilometrówka: 1 419,68"_s : u"Należna kilometrówka: 987,60"_s;
        EXPECT_TRUE(text.contains(expected)) << text.toStdString();
        EXPECT_EQ(text.contains(u"Rodzaj pojazdu: samochód powyżej 900 cm3"_s), rateKind == 0);
    }
}

class MileageWindowTest : public CalcTestGround, public testing::Test
{
protected:
    // Returns null when no child of type T has that name. The tests dereference the result
    // directly, so the names must match those the window sets.
    template <typename T> T* Get(const char16_t* name)
    {
        return FWindow.findChild<T*>(QString::fromUtf16(name));
    }
    bool Printable() { return Get<QPushButton>(u"BPrint")->isEnabled(); }

    // Declared before the window, which is built from its Environment and must be destroyed first.
    TestCalcEnvironment FEnv;
    TCLV300VAR26_ML FWindow{FEnv.Environment};
};

TEST_F(MileageWindowTest, ShowsRatesCalculatesAndForgetsOnAChange)
{
    FWindow.show();
    EXPECT_EQ(Get<QLineEdit>(u"ECustomRate")->text(), u"1,1500"_s);
    EXPECT_EQ(Get<QLabel>(u"LStatutoryRate2")->text(), u"1,1500"_s);
    EXPECT_FALSE(Get<QLineEdit>(u"ECustomRate")->isEnabled());
    Get<QComboBox>(u"CBVehicleType")->setCurrentIndex(0);
    EXPECT_EQ(Get<QLabel>(u"LStatutoryRate2")->text(), u"0,4200"_s);
    // Choosing another vehicle moves the statutory rate from 1,1500 to 0,4200 but leaves the own
    // rate alone.
    EXPECT_EQ(Get<QLineEdit>(u"ECustomRate")->text(), u"1,1500"_s);

    // A distance the field does not hold stops the calculation, naming the field.
    for (const QString& typed : {u"-100"_s, u"100,005"_s, u"100 km"_s}) {
        SCOPED_TRACE(typed.toStdString());
        TypeOver(*Get<QLineEdit>(u"EDistance"), typed);
        // The answer is queued before the click, because the message is asked and answered while
        // click() runs.
        FEnv.Ui.AnswerMessage(kIdOk);
        Get<QPushButton>(u"BCalculate")->click();
        EXPECT_TRUE(FEnv.Ui.Questions().back().Text.contains(u"„Przejechane kilometry”"_s))
            << FEnv.Ui.Questions().back().Text.toStdString();
        EXPECT_EQ(Get<QLineEdit>(u"EDistance")->text(), typed);
        EXPECT_TRUE(Get<QLabel>(u"LMileage")->text().isEmpty());
        EXPECT_FALSE(Printable());
    }
    TypeOver(*Get<QLineEdit>(u"EDistance"), u"100"_s);
    Get<QPushButton>(u"BCalculate")->click();
    EXPECT_EQ(Get<QLabel>(u"LMileage")->text(), u"42,00"_s);
    ASSERT_TRUE(Printable());
    const QByteArray printout = FWindow.PrintResultsFrame()->Document().join('\n');
    EXPECT_TRUE(printout.contains("Przejechane km: 100,00"));
    Get<QComboBox>(u"CBVehicleType")->setCurrentIndex(1);
    EXPECT_FALSE(Printable());

    Get<QRadioButton>(u"RBCustom")->setChecked(true);
    TypeOver(*Get<QLineEdit>(u"ECustomRate"), u"0,8"_s);
    TypeOver(*Get<QLineEdit>(u"EDistance"), u"100"_s);
    emit Get<QLineEdit>(u"EDistance")->returnPressed(); // Enter calculates too
    // The field keeps the text as typed, while the printout shows the same rate with four
    // decimals.
    EXPECT_EQ(Get<QLineEdit>(u"ECustomRate")->text(), u"0,8"_s);
    EXPECT_EQ(Get<QLabel>(u"LMileage")->text(), u"80,00"_s);
    EXPECT_TRUE(Printable());
    EXPECT_TRUE(
        FWindow.PrintResultsFrame()->Document().join('\n').contains("Stawka za km: 0,8000"));

    // A rate that carries the allowance past the reach: told at the button, no result shown.
    TypeOver(*Get<QLineEdit>(u"ECustomRate"), u"92233721"_s);
    TypeOver(*Get<QLineEdit>(u"EDistance"), u"10000000"_s);
    FEnv.Ui.AnswerMessage(kIdOk);
    Get<QPushButton>(u"BCalculate")->click();
    EXPECT_EQ(FEnv.Ui.Questions().back().Text, Currency::OutOfRangeMessage());
    EXPECT_TRUE(Get<QLabel>(u"LMileage")->text().isEmpty());
    EXPECT_FALSE(Printable());
}

} // namespace
