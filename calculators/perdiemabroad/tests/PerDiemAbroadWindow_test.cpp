/*
 * Drives the foreign per-diem window through its named controls, as a user would, and checks what
 * it enables, shows and refuses. The fixture finds widgets by object name, so renaming a control
 * breaks these tests. The tests cover the starting state, the rule that a change of input discards
 * the printout, and the checks on an own daily rate.
 */
#include "CLV300VAR26_AA.h"

#include "CalcTesting.h"
#include "GoOnlineFrm.h"
#include "PrintResultsFrm.h"
#include "WindowsTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Base classes are built before members and in the order listed, so CalcTestGround is ready before
// the window and its widgets are created.
class PerDiemAbroadWindowTest : public CalcTestGround, public testing::Test
{
protected:
    // Looks a control up by type and object name. EXPECT is used because ASSERT macros cannot
    // stand in a function that returns a value; a wrong name is reported together with that name.
    template <typename T> T* Get(const char16_t* name)
    {
        T* control = FWindow.findChild<T*>(QString::fromUtf16(name));
        EXPECT_NE(control, nullptr) << QString::fromUtf16(name).toStdString();
        return control;
    }
    void SelectCountry(const QString& name)
    {
        // findText gives -1 for a name that is not in the list, and that index clears the
        // selection.
        auto* list = Get<QComboBox>(u"CBCountry");
        list->setCurrentIndex(list->findText(name));
    }
    // click() does nothing on a disabled button, so a country has to be selected first.
    void Calculate() { Get<QPushButton>(u"BCalculate")->click(); }
    bool Printable() { return Get<QPushButton>(u"BPrint")->isEnabled(); }
    QString Allowance() { return Get<QLabel>(u"LAllowance")->text(); }

    // Declared before FWindow, which is constructed from it; members are destroyed in reverse
    // order, so the environment also outlives the window.
    TestCalcEnvironment FEnv;
    TCLV300VAR26_AA FWindow{FEnv.Environment};
};

TEST_F(PerDiemAbroadWindowTest, StartsAsTheUserExpects)
{
    EXPECT_EQ(FWindow.GoOnlineFrame()->CalcId(), 10);
    auto* countries = Get<QComboBox>(u"CBCountry");
    EXPECT_EQ(countries->count(), 197);
    // No country is preselected, which is why BCalculate is expected to be disabled further down.
    EXPECT_EQ(countries->currentIndex(), -1);
    EXPECT_EQ(countries->itemText(0), u"Afganistan"_s);
    // Polish order: "Łotwa" after "Luksemburg", "Środkowej" names by their first word
    EXPECT_LT(countries->findText(u"Luksemburg"_s), countries->findText(u"Łotwa"_s));
    // By code point "Ł" (U+0141) comes after every ASCII letter, so this holds only with Polish
    // collation.
    EXPECT_LT(countries->findText(u"Łotwa"_s), countries->findText(u"Macedonia Północna"_s));
    EXPECT_FALSE(Get<QPushButton>(u"BCalculate")->isEnabled());
    EXPECT_TRUE(Get<QRadioButton>(u"RBMoreThanDay")->isChecked());
    EXPECT_TRUE(Get<QSpinBox>(u"UDWholeDays")->isEnabled());
    EXPECT_FALSE(Get<QCheckBox>(u"CBBreakfast")->isEnabled());
    EXPECT_FALSE(Get<QLineEdit>(u"ECustomRate")->isEnabled());
    EXPECT_EQ(Get<QLineEdit>(u"ECustomRate")->text(), u"0,00"_s);
    EXPECT_FALSE(Printable());

    // Leaving the multi-day choice must lock both the day count and the last-day buttons.
    Get<QRadioButton>(u"RBMaxOneDay")->setChecked(true);
    EXPECT_FALSE(Get<QSpinBox>(u"UDWholeDays")->isEnabled());
    EXPECT_FALSE(Get<QRadioButton>(u"RBTrailingMax8")->isEnabled());
    Get<QCheckBox>(u"CBFeeding")->setChecked(true);
    EXPECT_TRUE(Get<QCheckBox>(u"CBSupper")->isEnabled());
}

TEST_F(PerDiemAbroadWindowTest, CalculatesAndKeepsThePrintoutOnlyWhileInputsStay)
{
    SelectCountry(u"Japonia"_s);
    Calculate();
    // One whole day with no remainder gives exactly the daily rate. The thousands separator is a
    // no-break space, replaced here for the comparison.
    EXPECT_EQ(Allowance().replace(QChar(0xA0), u' '), u"7 532,00 JPY"_s);
    ASSERT_TRUE(Printable());
    EXPECT_TRUE(FWindow.PrintResultsFrame()->Document().join('\n').contains("Japonia"));

    // The changes run in this order on one window and add up. Each must differ from the state left
    // by those before it, since Qt sends no change signal when a value stays the same.
    const std::function<void()> changes[] = {
        [&] { Get<QSpinBox>(u"UDWholeDays")->setValue(3); },
        [&] { Get<QRadioButton>(u"RBTrailingMax8")->setChecked(true); },
        [&] { SelectCountry(u"Niemcy"_s); },
        [&] { Get<QRadioButton>(u"RBMax8Hours")->setChecked(true); },
        [&] { Get<QCheckBox>(u"CBFeeding")->setChecked(true); },
        [&] { Get<QLineEdit>(u"ECustomRate")->setText(u"5"_s); },
    };
    int i = 0;
    for (const auto& change : changes) {
        SCOPED_TRACE(i++);
        // The previous change took the printout away, so it is made anew; the assertion after it
        // ensures that the loss seen below comes from this change alone.
        Calculate();
        ASSERT_TRUE(Printable());
        change();
        EXPECT_FALSE(Printable());
        EXPECT_TRUE(FWindow.PrintResultsFrame()->Document().isEmpty());
    }
}

TEST_F(PerDiemAbroadWindowTest, AnOwnRateMustBeANumberAboveZero)
{
    SelectCountry(u"Niemcy"_s);
    Get<QRadioButton>(u"RBCustomRate")->setChecked(true);
    auto* rate = Get<QLineEdit>(u"ECustomRate");
    // What the field does not hold is refused, naming it; a rate of none is told as before.
    for (const QString& typed : {u"abc"_s, u"-12,3"_s, u"12,345"_s}) {
        SCOPED_TRACE(typed.toStdString());
        TypeOver(*rate, typed);
        // The answer is prepared before the click, because the message comes up while the click is
        // being handled.
        FEnv.Ui.AnswerMessage(kIdOk);
        Calculate();
        // Refused text stays as typed, so that the user can correct it. The samples are a word, a
        // negative number and a number with three decimals.
        EXPECT_EQ(rate->text(), typed);
        EXPECT_TRUE(FEnv.Ui.Questions().back().Text.contains(u"„Stawka własna”"_s))
            << FEnv.Ui.Questions().back().Text.toStdString();
        EXPECT_FALSE(Printable());
    }
    // Zero is a number the field accepts, so it is the window's own check that refuses it, with a
    // different message.
    TypeOver(*rate, u"0"_s);
    FEnv.Ui.AnswerMessage(kIdOk);
    Calculate();
    EXPECT_TRUE(
        FEnv.Ui.Questions().back().Text.startsWith(u"Jeśli wybrano zastosowanie własnej"_s));
    EXPECT_FALSE(Printable());

    TypeOver(*rate, u"12,3"_s);
    Get<QRadioButton>(u"RBMaxHalfDay")->setChecked(true);
    Calculate();
    // An accepted rate is rewritten with two decimals. Half a day then pays 12.30/2 = 6.15, still
    // in the currency of the chosen country.
    EXPECT_EQ(rate->text(), u"12,30"_s);
    EXPECT_EQ(Allowance(), u"6,15 EUR"_s);
    EXPECT_TRUE(Printable());
}

} // namespace
