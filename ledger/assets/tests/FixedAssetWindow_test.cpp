// The fixed asset window: its conversions, the dates typed and the first write-off following them,
// the questions on saving, the method switch and the plan tab driven through its buttons and
// dialogs.
#include "CalendarWnd.h"
#include "DepreciationFrequencyFrm.h"
#include "DepreciationModeFrm.h"
#include "DepreciationMonthsFrm.h"
#include "FirstDepreciationYearForm.h"
#include "FixedAsset.h"
#include "FixedAssetForm.h"
#include "FixedAssetPrintSettingsForm.h"
#include "InputGuard.h"
#include "LedgerTestSupport.h"
#include "ListFrameTestSupport.h"
#include "MonthBounds.h"
#include "NextDepreciationYearForm.h"
#include "RecalculateDepreciationForm.h"
#include "ScriptedUi.h"
#include "SmartListView.h"
#include "TDateFrame.h"
#include "TypedField.h"
#include "WindowsTestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <functional>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

struct PolishTexts
{
    PolishTexts() { LoadPolishTexts(); }
};

class FixedAssetWindow : public testing::Test, private PolishTexts
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        UseLedgerFactory();
        FAsset =
            static_cast<TFixedAsset*>(FRecord.Assets->AddItem(std::make_unique<TFixedAsset>()));
        FAsset->Name.SetAsString(u"Koparka"_s);
        FAsset->Symbol.SetAsString(u"491"_s);
        FAsset->AcquisitionDocument.SetAsString(u"FV 1"_s);
        FAsset->InitialValue.SetValue(FloatToCurr(12000));
        FAsset->DepreciationRate.SetValue(0.2);
        FAsset->UseDate.SetValue(LastDayOf(2024, 6));
        FAsset->DepreciationStart.SetValue(LastDayOf(2024, 7));
        FWnd.Object = FAsset;
        FWnd.BeginEdit(true);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    static QString Pl(QString text) { return text.replace(u' ', QLocale().groupSeparator()); }

    ScriptedUi FUi;
    FakePrinting FPrinting;
    TCalendarWnd FCalendar;
    TFirstDepreciationYearWnd FFirst;
    TNextDepreciationYearWnd FNext;
    TRecalculateDepreciationWnd FRecalc;
    TFixedAssetPrintSettingsWnd FPrint;
    TFixedAssetWnd FWnd{FUi, FPrinting, FCalendar, {FFirst, FNext, FRecalc, FPrint}};
    TFixedAssetsRecord FRecord;
    TFixedAsset* FAsset = nullptr;
};

TEST_F(FixedAssetWindow, ConversionsOfRatesAndAmounts)
{
    EXPECT_EQ(FWnd.EDepreciationRate->text(), u"20,0000"_s);
    EXPECT_EQ(FWnd.EUpdatedInitialValue->text(), QString());
    FWnd.show();
    FWnd.PageControl->setCurrentIndex(1);
    QApplication::processEvents();
    // The rate and its multiplier hold four decimals, as stored: a fifth is refused, never
    // rounded; four are kept as typed.
    struct RateCase
    {
        QLineEdit* Edit;
        const TDoubleProperty& Stored;
        double Before, Scale;
    };
    for (const RateCase& c :
         {RateCase{FWnd.EDepreciationRate, FAsset->DepreciationRate, 0.2, 100},
          RateCase{FWnd.EDepreciationMultiplier, FAsset->DepreciationMultiplier, 1, 1}}) {
        SCOPED_TRACE(c.Edit->objectName().toStdString());
        TypeOver(*c.Edit, u"14,12345"_s);
        QTest::keyClick(c.Edit, Qt::Key_Tab);
        EXPECT_EQ(c.Edit->text(), u"14,12345"_s);
        const TInputGuard* guard = TInputGuard::Of(*c.Edit);
        ASSERT_TRUE(guard && guard->Note());
        EXPECT_TRUE(guard->Note()->text().contains(u"„14,12345” ma 5 cyfr"_s));
        EXPECT_DOUBLE_EQ(c.Stored.GetValue(), c.Before);
        FUi.AnswerMessage(kIdOk);
        FWnd.done(QDialog::Accepted);
        EXPECT_TRUE(FUi.Questions().back().Text.startsWith(u"Nie zapisano:"_s));
        EXPECT_TRUE(FWnd.isVisible()) << "the window stays open";
        TypeOver(*c.Edit, u"14,1235"_s);
        QTest::keyClick(c.Edit, Qt::Key_Tab);
        EXPECT_DOUBLE_EQ(c.Stored.GetValue() * c.Scale, 14.1235);
    }
    // A grosz fraction typed is refused, never rounded: the text stays red for mending, the
    // stored amounts stay, and later changes elsewhere do not write over it.
    for (QLineEdit* edit : {FWnd.EInitialValue, FWnd.EPreviousDepreciation}) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, u"1 234,567"_s);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    EXPECT_EQ(FAsset->InitialValue.GetValue(), FloatToCurr(12000));
    EXPECT_EQ(FAsset->PreviousDepreciation.GetValue(), Currency());
    EXPECT_EQ(FWnd.EInitialValue->text(), u"1 234,567"_s);
    EXPECT_EQ(FWnd.EPreviousDepreciation->text(), u"1 234,567"_s);
    FWnd.EPreviousDepreciation->setFocus();
    QTest::keyClick(FWnd.EPreviousDepreciation, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(FWnd.EPreviousDepreciation, u"1 234,56"_s);
    QTest::keyClick(FWnd.EPreviousDepreciation, Qt::Key_Tab);
    EXPECT_EQ(FAsset->PreviousDepreciation.GetValue(), FloatToCurr(1234.56));
    EXPECT_EQ(FWnd.EPreviousDepreciation->text(), Pl(u"1 234,56"_s));
    EXPECT_EQ(FWnd.EInitialValue->text(), u"1 234,567"_s);
    FWnd.CBLiquidated->click();
    EXPECT_EQ(FWnd.EPendingDepreciationAmount->text(), u"0,00"_s);
}

// Types a date into the frame's field key by key, as the user does.
void TypeDate(TTDateFrame& frame, const QString& text)
{
    frame.EDate->selectAll();
    QTest::keyClicks(frame.EDate, text);
}

TEST_F(FixedAssetWindow, TypedDatesAreStoredAndTheFirstWriteOffFollowsThem)
{
    struct Date
    {
        const char16_t* Typed;
        TDateTime Value;
    };
    struct Case
    {
        Date Purchase;
        Date Use;
        Date Registration;
        TDateTime FirstWriteOff;
    };
    const Case cases[] = {
        {{u"02.03.2026", EncodeDate(2026, 3, 2)},
         {u"05.03.2026", EncodeDate(2026, 3, 5)},
         {u"05.03.2026", EncodeDate(2026, 3, 5)},
         LastDayOf(2026, 4)},
        {{u"15.11.2025", EncodeDate(2025, 11, 15)},
         {u"5.3.2026", EncodeDate(2026, 3, 5)},
         {u"31.03.2026", EncodeDate(2026, 3, 31)},
         LastDayOf(2026, 4)},
        // entered in the record late: from the month after the entry
        {{u"02.03.2026", EncodeDate(2026, 3, 2)},
         {u"05.03.2026", EncodeDate(2026, 3, 5)},
         {u"10.05.2026", EncodeDate(2026, 5, 10)},
         LastDayOf(2026, 6)},
        {{u"20.12.2025", EncodeDate(2025, 12, 20)},
         {u"31.12.2025", EncodeDate(2025, 12, 31)},
         {u"31.12.2025", EncodeDate(2025, 12, 31)},
         LastDayOf(2026, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Registration.Typed).toStdString());
        // A new asset: every date today, the first write-off the month after.
        auto& asset =
            *static_cast<TFixedAsset*>(FRecord.Assets->AddItem(std::make_unique<TFixedAsset>()));
        FWnd.Object = &asset;
        FWnd.BeginEdit(true);
        TypeDate(*FWnd.AcquisitionDateFrame, QString::fromUtf16(c.Purchase.Typed));
        TypeDate(*FWnd.UseDateFrame, QString::fromUtf16(c.Use.Typed));
        TypeDate(*FWnd.RegistrationDateFrame, QString::fromUtf16(c.Registration.Typed));
        EXPECT_EQ(FWnd.DepreciationStartFrame->TakenDate(), c.FirstWriteOff);
        EXPECT_TRUE(FWnd.ApplyControls(false));
        EXPECT_EQ(asset.AcquisitionDate.GetValue(), c.Purchase.Value);
        EXPECT_EQ(asset.UseDate.GetValue(), c.Use.Value);
        EXPECT_EQ(asset.RegistrationDate.GetValue(), c.Registration.Value);
        EXPECT_EQ(asset.DepreciationStart.GetValue(), c.FirstWriteOff);
        FWnd.Object = nullptr;
    }
}

// An impossible use date is told and kept for mending, never replaced by the date in force: OK
// stops at the field and names it, and nothing is stored until the date is mended.
TEST_F(FixedAssetWindow, AnImpossibleUseDateIsToldAndKeptForMending)
{
    FWnd.show();
    QApplication::processEvents();
    QLineEdit& use = *FWnd.UseDateFrame->EDate;
    use.setFocus();
    TypeDate(*FWnd.UseDateFrame, u"31.04.2026"_s);
    QTest::keyClick(&use, Qt::Key_Tab);
    EXPECT_EQ(use.text(), u"31.04.2026"_s);
    {
        const TFollowingChanges following; // the date in force, as a view reads it
        EXPECT_EQ(FWnd.UseDateFrame->TakenDate(), LastDayOf(2024, 6));
    }
    const auto* note = FWnd.findChild<QLabel*>(u"InputRefusal"_s);
    ASSERT_TRUE(note && note->isVisible()) << "the reason shows beside the field";
    EXPECT_TRUE(note->text().contains(u"„31.04.2026” nie jest datą"_s))
        << note->text().toStdString();
    EXPECT_TRUE(FWnd.rect().contains(note->geometry()));
    SaveScreenshot(FWnd, u"asset-use-date-refused"_s);
    FUi.AnswerMessage(kIdOk);
    FWnd.done(QDialog::Accepted);
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_TRUE(FUi.Questions()[0].Text.startsWith(u"Nie zapisano: pole „Przyjęto do używania”"_s))
        << FUi.Questions()[0].Text.toStdString();
    EXPECT_TRUE(FWnd.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &use);
    EXPECT_EQ(FAsset->UseDate.GetValue(), LastDayOf(2024, 6));
    TypeDate(*FWnd.UseDateFrame, u"30.04.2026"_s);
    EXPECT_FALSE(note->isVisible());
    EXPECT_TRUE(FWnd.ApplyControls(false));
    EXPECT_EQ(FAsset->UseDate.GetValue(), EncodeDate(2026, 4, 30));
    FWnd.done(QDialog::Rejected);
}

TEST_F(FixedAssetWindow, AFirstWriteOffTheUserTypedStays)
{
    // The fixture's asset starts its write-offs in July 2024, the month after its use date; the
    // registration date (today) is later, so that July was set by hand.
    TypeDate(*FWnd.UseDateFrame, u"10.01.2024"_s);
    EXPECT_EQ(FWnd.DepreciationStartFrame->TakenDate(), LastDayOf(2024, 7));
    TypeDate(*FWnd.DepreciationStartFrame, u"31.03.2024"_s);
    TypeDate(*FWnd.RegistrationDateFrame, u"15.01.2024"_s);
    EXPECT_TRUE(FWnd.ApplyControls(false));
    EXPECT_EQ(FAsset->DepreciationStart.GetValue(), LastDayOf(2024, 3));
}

TEST_F(FixedAssetWindow, SavingAsksAndCancelRestores)
{
    FWnd.EName->clear();
    FWnd.ESymbol->clear();
    FUi.AnswerMessage(kIdYes);
    FUi.AnswerMessage(kIdNo);
    FWnd.done(QDialog::Accepted);
    ASSERT_EQ(FUi.Questions().size(), 2u);
    EXPECT_TRUE(FUi.Questions()[1].Text.startsWith(u"Nie podano symbolu KŚT."_s));
    EXPECT_EQ(FAsset->Name.GetValue(), QString());
    FWnd.done(QDialog::Rejected);
    EXPECT_EQ(FAsset->Name.GetValue(), u"Koparka"_s);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_F(FixedAssetWindow, PlanTabAddsRecalculatesAndDeletes)
{
    // The first year proposes the year of the first write-off, not below the year of use.
    FUi.AnswerModal([](QDialog& dialog) {
        auto& first = dynamic_cast<TFirstDepreciationYearWnd&>(dialog);
        EXPECT_EQ(first.GetMinYear(), 2024);
        EXPECT_EQ(first.GetYear(), 2024);
        return int(QDialog::Accepted);
    });
    FWnd.BAddNextDepreciationYearClick();
    ASSERT_EQ(FWnd.CBDepreciationYears->count(), 1);
    TSmartListView& grid = *FWnd.DepreciationMonthsFrame->ListView;
    ASSERT_EQ(grid.Count(), 12);
    EXPECT_EQ(Cell(grid, 6, 1), u"200,00"_s);
    EXPECT_EQ(Cell(grid, 0, 1), u"0,00"_s);
    FWnd.PageControl->setCurrentIndex(2);
    SaveScreenshot(FWnd, u"FixedAssetWnd-plan"_s);

    // Ticking "Zaksięgowano" lowers what is left at once.
    SetCell(grid, 6, 2, true);
    EXPECT_EQ(FWnd.EPendingDepreciationAmount->text(), Pl(u"11 800,00"_s));

    // Unbooked months refuse the next year.
    FUi.AnswerMessage(kIdOk);
    FWnd.BAddNextDepreciationYearClick();
    EXPECT_TRUE(FUi.Questions().back().Text.startsWith(u"Nie można dodać kolejnego roku"_s));

    // A recalculation from August after an improvement.
    FWnd.PageControl->setCurrentIndex(1);
    FWnd.EImprovementValue->setText(u"6000"_s);
    FWnd.ValuesChanged();
    FUi.AnswerModal([](QDialog& dialog) {
        dynamic_cast<TRecalculateDepreciationWnd&>(dialog).CBMonth->setCurrentIndex(7);
        return int(QDialog::Accepted);
    });
    FWnd.BRecalculateClick();
    EXPECT_EQ(Cell(grid, 6, 1), u"200,00"_s);
    // 17,800 left x 20 % on the base 18,000: 3,600 a year, 300 a month for August to December.
    EXPECT_EQ(Cell(grid, 7, 1), u"300,00"_s);
    EXPECT_EQ(Cell(grid, 11, 1), u"300,00"_s);

    FUi.AnswerMessage(kIdYes);
    FWnd.BDeleteDepreciationYearClick();
    EXPECT_EQ(FWnd.CBDepreciationYears->count(), 0);
    EXPECT_FALSE(FWnd.DepreciationMonthsFrame->isVisibleTo(&FWnd));
    EXPECT_TRUE(FUi.ScriptUsedUp());

    // Cancel brings the plan back as it was: empty.
    FWnd.done(QDialog::Rejected);
    EXPECT_EQ(FAsset->Years->GetActiveCount(), 0);
    EXPECT_EQ(FAsset->ImprovementValue.GetValue(), Currency());
}

TEST_F(FixedAssetWindow, OneOffClearsThePlanAfterAsking)
{
    FUi.AnswerModal(QDialog::Accepted);
    FWnd.BAddNextDepreciationYearClick();
    ASSERT_EQ(FAsset->Years->GetActiveCount(), 1);
    FWnd.DepreciationModeFrame->SetDepreciationMode(3);
    FUi.AnswerMessage(kIdNo);
    FWnd.DepreciationModeChanged();
    EXPECT_EQ(FWnd.DepreciationModeFrame->GetDepreciationMode(), 1);
    EXPECT_EQ(FAsset->Years->GetActiveCount(), 1);

    FWnd.DepreciationModeFrame->SetDepreciationMode(3);
    FUi.AnswerMessage(kIdYes);
    FWnd.DepreciationModeChanged();
    EXPECT_EQ(FAsset->Years->GetActiveCount(), 0);
    EXPECT_EQ(FAsset->DepreciationFrequency.GetValue(), 0u);
    EXPECT_EQ(FAsset->DepreciationRate.GetValue(), 0.0);
    EXPECT_FALSE(FWnd.EDepreciationRate->isEnabled());
    EXPECT_EQ(FWnd.DepreciationFrequencyFrame->GetDepreciationFrequency(), 0);

    FWnd.DepreciationModeFrame->SetDepreciationMode(1);
    FWnd.DepreciationModeChanged();
    EXPECT_EQ(FWnd.DepreciationFrequencyFrame->GetDepreciationFrequency(), 1);
    FWnd.PageControl->setCurrentIndex(1);
    SaveScreenshot(FWnd, u"FixedAssetWnd-settings"_s);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// The plan's months take amounts as the fields do: 552,825 and "55a,2" are refused with the
// reason, 552,83 is taken.
TEST_F(FixedAssetWindow, APlanMonthTakesOnlyWhatItHolds)
{
    FUi.AnswerModal([](QDialog&) { return int(QDialog::Accepted); });
    FWnd.BAddNextDepreciationYearClick();
    const TInputCheck amount =
        FWnd.DepreciationMonthsFrame->ListView->Columns().Columns(1).InputCheck();
    ASSERT_TRUE(amount) << "the month's amount is on the rule";
    EXPECT_TRUE(amount(u"552,825"_s).startsWith(u"„552,825” ma 3 cyfry"_s));
    EXPECT_FALSE(amount(u"55a,2"_s).isEmpty());
    EXPECT_TRUE(amount(u"552,83"_s).isEmpty());
}

// Types text key by key into whatever holds the focus, as the keyboard does.
void TypeKeys(const QString& text)
{
    for (const QChar key : text)
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
}

// A plan month typed key by key into the grid keeps its editor open and every key: the whole
// text is what the month takes once the cell is left, and what the window's figures and saving
// use; a refused text stays in the open editor with its reason, and the month keeps its amount.
TEST_F(FixedAssetWindow, APlanMonthTypedKeyByKeyKeepsEveryKey)
{
    FUi.AnswerModal(QDialog::Accepted);
    FWnd.BAddNextDepreciationYearClick();
    TSmartListView& grid = *FWnd.DepreciationMonthsFrame->ListView;
    ASSERT_EQ(grid.Count(), 12);
    auto& july = *FAsset->Years->GetItem(0)->Months->GetItem(6);
    SetCell(grid, 6, 2, true); // booked: what is left follows its amount
    FWnd.show();
    FWnd.PageControl->setCurrentIndex(2);
    FWnd.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&FWnd));
    struct Case
    {
        const char16_t* Typed;
        Qt::Key Leave;
        const char16_t* Reason; // null: taken
        double Amount;
        const char16_t* Shown;
        const char16_t* Left;
    };
    const Case cases[] = {
        {u"3480", Qt::Key_Return, nullptr, 3480, u"3 480,00", u"8 520,00"},
        {u"1 234,56", Qt::Key_Tab, nullptr, 1234.56, u"1 234,56", u"10 765,44"},
        {u"1,234", Qt::Key_Return, u"„1,234” ma 3 cyfry", 1234.56, nullptr, u"10 765,44"},
        {u"abc", Qt::Key_Tab, u"„abc” nie jest liczbą", 1234.56, nullptr, u"10 765,44"},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf16(c.Typed);
        SCOPED_TRACE(typed.toStdString());
        grid.Select(6, 1);
        grid.setFocus();
        TypeKeys(typed);
        ASSERT_TRUE(grid.Editing()) << "the cell stays in editing while the user types";
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor && grid.isAncestorOf(editor));
        EXPECT_EQ(editor->text(), typed);
        QTest::keyClick(editor, c.Leave);
        EXPECT_EQ(july.Amount.GetValue(), FloatToCurr(c.Amount));
        EXPECT_EQ(FWnd.EPendingDepreciationAmount->text(), Pl(QString::fromUtf16(c.Left)));
        if (c.Reason) {
            EXPECT_TRUE(grid.Editing()) << "a refused text stays for mending";
            EXPECT_EQ(editor->text(), typed);
            const TInputGuard* guard = TInputGuard::Of(*editor);
            ASSERT_TRUE(guard);
            EXPECT_TRUE(guard->Refusal().startsWith(QString::fromUtf16(c.Reason)))
                << guard->Refusal().toStdString();
            EXPECT_TRUE(guard->Note() && guard->Note()->isVisible()) << "the reason shows";
            SaveScreenshot(FWnd, u"asset-plan-month-refused"_s);
            QTest::keyClick(editor, Qt::Key_Escape);
            EXPECT_FALSE(grid.Editing());
        } else {
            EXPECT_FALSE(grid.Editing());
            EXPECT_EQ(Cell(grid, 6, 1), Pl(QString::fromUtf16(c.Shown)));
        }
        EXPECT_EQ(july.Amount.GetValue(), FloatToCurr(c.Amount));
    }
    // Going to the page of the figures leaves the cell.
    grid.Select(6, 1);
    grid.setFocus();
    TypeKeys(u"3480"_s);
    ASSERT_TRUE(grid.Editing());
    QTabBar& tabs = *FWnd.PageControl->tabBar();
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(1).center());
    ASSERT_EQ(FWnd.PageControl->currentIndex(), 1);
    EXPECT_FALSE(grid.Editing());
    EXPECT_FALSE(grid.isAncestorOf(QApplication::focusWidget()))
        << "the focus stays where the user put it";
    EXPECT_EQ(july.Amount.GetValue(), FloatToCurr(3480));
    EXPECT_EQ(FWnd.EPendingDepreciationAmount->text(), Pl(u"8 520,00"_s));
    FWnd.PageControl->setCurrentIndex(2);
    // Saving while the editor is still open stores the month as typed.
    grid.Select(7, 1);
    grid.setFocus();
    TypeKeys(u"552,83"_s);
    ASSERT_TRUE(grid.Editing());
    FWnd.done(QDialog::Accepted);
    EXPECT_EQ(FAsset->Years->GetItem(0)->Months->GetItem(7)->Amount.GetValue(),
              FloatToCurr(552.83));
    EXPECT_EQ(july.Amount.GetValue(), FloatToCurr(3480));
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// A plan month writes off no more than is left of the asset's value and nothing below zero: such a
// text stays in its cell with the reason, the month keeps its amount.
TEST_F(FixedAssetWindow, APlanMonthWritesOffAtMostWhatIsLeftAndNothingBelowZero)
{
    FAsset->InitialValue.SetValue(FloatToCurr(31467));
    FWnd.BeginEdit(true);
    FUi.AnswerModal(QDialog::Accepted);
    FWnd.BAddNextDepreciationYearClick();
    TSmartListView& grid = *FWnd.DepreciationMonthsFrame->ListView;
    ASSERT_EQ(grid.Count(), 12);
    TDepreciationMonthsList& months = *FAsset->Years->GetItem(0)->Months;
    for (int i = 0; i < months.GetCount(); ++i)
        months.GetItem(i)->Amount.SetValue(Currency());
    FWnd.DepreciationMonthsFrame->RefillItems();
    FWnd.show();
    FWnd.PageControl->setCurrentIndex(2);
    FWnd.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&FWnd));
    struct Case
    {
        int Row;
        const char16_t* Typed;
        const char16_t* Reason; // null: taken
        double July, August;
    };
    const Case cases[] = {
        {6, u"31 467,01", u"„31 467,01” to więcej, niż ta wartość może wynosić", 0, 0},
        {6, u"-5,00", u"Ta wartość nie może być ujemna.", 0, 0},
        {6, u"-367,12", u"Ta wartość nie może być ujemna.", 0, 0},
        {6, u"31 000", nullptr, 31000, 0},
        {7, u"467,01", u"„467,01” to więcej, niż ta wartość może wynosić", 31000, 0},
        {7, u"467", nullptr, 31000, 467},
        {6, u"31 467", u"„31 467” to więcej, niż ta wartość może wynosić", 31000, 467},
        {6, u"31 000,00", nullptr, 31000, 467},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf16(c.Typed);
        SCOPED_TRACE(typed.toStdString());
        grid.Select(c.Row, 1);
        grid.setFocus();
        TypeKeys(typed);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor && grid.isAncestorOf(editor));
        QTest::keyClick(editor, Qt::Key_Return);
        if (c.Reason) {
            EXPECT_TRUE(grid.Editing()) << "a refused text stays for mending";
            const TInputGuard* guard = TInputGuard::Of(*editor);
            ASSERT_TRUE(guard);
            EXPECT_TRUE(guard->Refusal().startsWith(QString::fromUtf16(c.Reason)))
                << guard->Refusal().toStdString();
            QTest::keyClick(editor, Qt::Key_Escape);
        }
        EXPECT_FALSE(grid.Editing());
        EXPECT_EQ(months.GetItem(6)->Amount.GetValue(), FloatToCurr(c.July));
        EXPECT_EQ(months.GetItem(7)->Amount.GetValue(), FloatToCurr(c.August));
    }
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// The yearly rate is a part of the value: at most 100 %, and never below zero.
TEST_F(FixedAssetWindow, TheYearlyRateIsAtMostTheWholeValue)
{
    FWnd.show();
    FWnd.PageControl->setCurrentIndex(1);
    QApplication::processEvents();
    const struct
    {
        const char16_t* Typed;
        const char16_t* Reason; // null: taken
        double Stored;
    } cases[] = {
        {u"101", u"„101” to więcej, niż ta wartość może wynosić", 0.2},
        {u"100,0001", u"„100,0001” to więcej, niż ta wartość może wynosić", 0.2},
        {u"-1", u"Ta wartość nie może być ujemna.", 0.2},
        {u"100", nullptr, 1},
        {u"14,1235", nullptr, 0.141235},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.Typed);
        SCOPED_TRACE(typed.toStdString());
        TypeOver(*FWnd.EDepreciationRate, typed);
        QTest::keyClick(FWnd.EDepreciationRate, Qt::Key_Tab);
        const TInputGuard* guard = TInputGuard::Of(*FWnd.EDepreciationRate);
        ASSERT_TRUE(guard);
        if (c.Reason) {
            ASSERT_TRUE(guard->Note()) << "the reason shows beside the field";
            EXPECT_TRUE(guard->Refusal().startsWith(QString::fromUtf16(c.Reason)))
                << guard->Refusal().toStdString();
            FUi.AnswerMessage(kIdOk);
            FWnd.done(QDialog::Accepted);
            EXPECT_TRUE(
                FUi.Questions().back().Text.startsWith(u"Nie zapisano: pole „Stawka roczna (%)”"_s))
                << FUi.Questions().back().Text.toStdString();
            EXPECT_TRUE(FWnd.isVisible());
            QTest::keyClick(FWnd.EDepreciationRate, Qt::Key_Escape);
        } else {
            EXPECT_EQ(guard->Refusal(), QString());
        }
        EXPECT_NEAR(FAsset->DepreciationRate.GetValue(), c.Stored, 1e-12);
    }
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// A choice that works the plan out from what is typed (the depreciation mode, chosen by the
// keyboard) stops at a value or date the window refused: the asset keeps its mode and what it
// held, and the user is told which field. Mended, the same choice goes on.
TEST_F(FixedAssetWindow, AModeChosenPastARefusedFieldChangesNothing)
{
    FWnd.show();
    QApplication::processEvents();
    const struct
    {
        QLineEdit* Edit;
        const char16_t* Refused;
        const char16_t* Mended;
        const char16_t* Caption;
    } cases[] = {
        {FWnd.EInitialValue, u"12000x", u"15000", u"Wartość początkowa"},
        {FWnd.UseDateFrame->EDate, u"31.04.2026", u"30.04.2026", u"Przyjęto do używania"},
    };
    QComboBox* modes = FWnd.DepreciationModeFrame->CBDictionary;
    const auto choose = [&](Qt::Key key) {
        ShowPagesOf(*modes);
        modes->setFocus();
        QTest::keyClick(modes, key);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Caption).toStdString());
        const auto mode = FAsset->DepreciationMode.GetValue();
        const Currency value = FAsset->InitialValue.GetValue();
        const TDateTime use = FAsset->UseDate.GetValue();
        ShowPagesOf(*c.Edit);
        TypeOver(*c.Edit, QString::fromUtf16(c.Refused));
        QTest::keyClick(c.Edit, Qt::Key_Tab);
        ASSERT_FALSE(GuardOf(*c.Edit).Refusal().isEmpty());
        const std::size_t asked = FUi.Questions().size();
        FUi.AnswerMessage(kIdOk);
        choose(mode == TFixedAsset::dmLinear ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(FUi.Questions().size(), asked + 1);
        EXPECT_TRUE(FUi.Questions().back().Text.startsWith(
            u"Nie można wykonać polecenia: pole „"_s + QString::fromUtf16(c.Caption)))
            << FUi.Questions().back().Text.toStdString();
        EXPECT_EQ(FAsset->DepreciationMode.GetValue(), mode);
        EXPECT_EQ(FAsset->InitialValue.GetValue(), value);
        EXPECT_EQ(FAsset->UseDate.GetValue(), use);
        EXPECT_EQ(c.Edit->text(), QString::fromUtf16(c.Refused));

        ShowPagesOf(*c.Edit);
        TypeOver(*c.Edit, QString::fromUtf16(c.Mended));
        QTest::keyClick(c.Edit, Qt::Key_Tab);
        choose(Qt::Key_Up);
        choose(Qt::Key_Down);
        EXPECT_EQ(FAsset->DepreciationMode.GetValue(),
                  std::uint32_t(FWnd.DepreciationModeFrame->GetDepreciationMode()));
    }
    EXPECT_EQ(FAsset->InitialValue.GetValue(), FloatToCurr(15000));
    EXPECT_EQ(FAsset->UseDate.GetValue(), EncodeDate(2026, 4, 30));
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// An asset with a yearly plan and "12000x" typed as its value: "jednorazowa" chosen by a click
// in the list, the wheel or a key is refused before anything is asked, and the box keeps showing
// the mode the asset holds; a choice the program passes on (the frame telling of its change) stops
// before any of the asset changes, and the box shows the asset's mode again. Mended and saved,
// the asset is what the window showed: its mode, its plan, its rate. With nothing refused, the
// same choice asks and clears the plan.
TEST_F(FixedAssetWindow, AOneOffChosenPastARefusedValueKeepsThePlan)
{
    FUi.AnswerModal(QDialog::Accepted);
    FWnd.BAddNextDepreciationYearClick();
    ASSERT_EQ(FAsset->Years->GetActiveCount(), 1);
    FWnd.show();
    QApplication::processEvents();
    ShowPagesOf(*FWnd.EInitialValue);
    TypeOver(*FWnd.EInitialValue, u"12000x"_s);
    QTest::keyClick(FWnd.EInitialValue, Qt::Key_Tab);
    QComboBox* modes = FWnd.DepreciationModeFrame->CBDictionary;
    const int oneOff = modes->findText(u"jednorazowa"_s);
    ASSERT_GE(oneOff, 0);
    const QString held = modes->currentText();
    const auto wheel = [modes] {
        const QPoint at = modes->rect().center();
        QWheelEvent event(at, modes->mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(modes, &event);
    };
    const struct
    {
        const char* Name;
        std::function<void()> Choose;
    } ways[] = {
        {"a click in the list",
         [&] {
             modes->showPopup();
             QAbstractItemView& view = *modes->view();
             QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                               view.visualRect(view.model()->index(oneOff, 0)).center());
         }},
        {"the wheel", wheel},
        {"the End key",
         [&] {
             modes->setFocus();
             QTest::keyClick(modes, Qt::Key_End);
         }},
        {"the program",
         [&] {
             modes->setCurrentIndex(oneOff);
             emit modes->activated(oneOff);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        ShowPagesOf(*modes);
        const std::size_t asked = FUi.Questions().size();
        FUi.AnswerMessage(kIdOk);
        way.Choose();
        QApplication::processEvents();
        ASSERT_EQ(FUi.Questions().size(), asked + 1) << "nothing asked of the plan";
        EXPECT_TRUE(FUi.Questions().back().Text.startsWith(
            u"Nie można wykonać polecenia: pole „Wartość początkowa"_s))
            << FUi.Questions().back().Text.toStdString();
        EXPECT_EQ(modes->currentText(), held) << "the box shows the mode the asset holds";
        EXPECT_EQ(FAsset->DepreciationMode.GetValue(), std::uint32_t(TFixedAsset::dmLinear));
        EXPECT_EQ(FAsset->Years->GetActiveCount(), 1);
        EXPECT_EQ(FAsset->InitialValue.GetValue(), FloatToCurr(12000));
    }
    ShowPagesOf(*FWnd.EInitialValue);
    TypeOver(*FWnd.EInitialValue, u"12000"_s);
    QTest::keyClick(FWnd.EInitialValue, Qt::Key_Tab);
    FWnd.done(QDialog::Accepted);
    EXPECT_EQ(FAsset->DepreciationMode.GetValue(), std::uint32_t(TFixedAsset::dmLinear));
    EXPECT_EQ(FAsset->Years->GetActiveCount(), 1);
    EXPECT_DOUBLE_EQ(FAsset->DepreciationRate.GetValue(), 0.2);
    EXPECT_NE(FAsset->DepreciationFrequency.GetValue(), 0u);

    FWnd.BeginEdit(true);
    FWnd.show();
    ShowPagesOf(*modes);
    FUi.AnswerMessage(kIdYes);
    modes->setFocus();
    QTest::keyClick(modes, Qt::Key_End);
    EXPECT_TRUE(FUi.Questions().back().Text.contains(u"spowoduje ich usunięcie"_s));
    EXPECT_EQ(FAsset->Years->GetActiveCount(), 0);
    EXPECT_EQ(modes->currentText(), u"jednorazowa"_s);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

} // namespace

// Past a refused value the window keeps the user at it: another tab, by a click on it, the wheel
// over the tabs or Ctrl+Tab, does not open, the field keeps the focus with its reason beside it and
// the next keys mend it; a command pressed past it is told at once, before anything runs.
TEST_F(FixedAssetWindow, ARefusedValueKeepsTheUserAtIt)
{
    bool calculatorRan = false;
    FWnd.RunCalculator = [&] { calculatorRan = true; };
    FWnd.show();
    FWnd.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&FWnd));
    QTabBar& tabs = *FWnd.PageControl->tabBar();
    const int plan = FWnd.PageControl->indexOf(
        FWnd.PageControl->findChild<QWidget*>(u"TSDepreciationAccounting"_s));
    ASSERT_GE(plan, 0);
    const struct
    {
        const char* Way;
        std::function<void()> Change;
    } changes[] = {
        {"click",
         [&] { QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(plan).center()); }},
        {"wheel",
         [&] {
             const QPoint at = tabs.tabRect(plan).center();
             QWheelEvent event(at, tabs.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(&tabs, &event);
         }},
        {"Ctrl+Tab",
         [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.Way);
        ShowPagesOf(*FWnd.EInitialValue);
        const int page = FWnd.PageControl->currentIndex();
        TypeOver(*FWnd.EInitialValue, u"12000x"_s);
        change.Change();
        EXPECT_EQ(FWnd.PageControl->currentIndex(), page);
        EXPECT_EQ(QApplication::focusWidget(), FWnd.EInitialValue);
        const QLabel* note = GuardOf(*FWnd.EInitialValue).Note();
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        EXPECT_EQ(FWnd.EInitialValue->text(), u"12000"_s);
        change.Change();
        EXPECT_NE(FWnd.PageControl->currentIndex(), page);
    }

    const struct
    {
        const char* Way;
        std::function<void()> Press;
    } presses[] = {
        {"click", [&] { QTest::mouseClick(FWnd.BCalculator, Qt::LeftButton); }},
        {"space",
         [&] {
             FWnd.BCalculator->setFocus(Qt::TabFocusReason);
             QTest::keyClick(FWnd.BCalculator, Qt::Key_Space);
         }},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.Way);
        ShowPagesOf(*FWnd.EDepreciationRate);
        TypeOver(*FWnd.EDepreciationRate, u"20,5x"_s);
        const std::size_t asked = FUi.Questions().size();
        FUi.AnswerMessage(kIdOk);
        press.Press();
        EXPECT_TRUE(FUi.ScriptUsedUp());
        ASSERT_EQ(FUi.Questions().size(), asked + 1);
        EXPECT_TRUE(FUi.Questions().back().Text.contains(u"„Stawka roczna (%)”"_s))
            << FUi.Questions().back().Text.toStdString();
        EXPECT_FALSE(calculatorRan);
        EXPECT_EQ(QApplication::focusWidget(), FWnd.EDepreciationRate);
        QTest::keyClick(FWnd.EDepreciationRate, Qt::Key_Escape);
    }
    EXPECT_TRUE(FUi.ScriptUsedUp());
}
