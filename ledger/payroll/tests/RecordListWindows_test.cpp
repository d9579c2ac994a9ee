// The fixed-assets record and the payroll list: their rows, search, adding and closing.
#include "CalendarWnd.h"
#include "DateTime.h"
#include "Employee.h"
#include "EmployeeContributionMonthForm.h"
#include "EmployeeContributionYearForm.h"
#include "EmployeeForm.h"
#include "EmployeesFrm.h"
#include "FirstDepreciationYearForm.h"
#include "FixedAsset.h"
#include "FixedAssetForm.h"
#include "FixedAssetPrintSettingsForm.h"
#include "FixedAssetsFrm.h"
#include "FixedAssetsRecordForm.h"
#include "FixedAssetsRecordPrintSettingsForm.h"
#include "LedgerTestSupport.h"
#include "ListFrameTestSupport.h"
#include "MonthBounds.h"
#include "NextDepreciationYearForm.h"
#include "Payroll.h"
#include "PayrollForm.h"
#include "RecalculateDepreciationForm.h"
#include "ScriptedUi.h"
#include "WindowsTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// A base class is constructed before the members of the class that inherits it. Loading the texts
// here puts them in place before a fixture's windows are built; SetUp would be too late, as it
// runs after construction.
struct PolishTexts
{
    PolishTexts() { LoadPolishTexts(); }
};

class RecordLists : public testing::Test, private PolishTexts
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        UseLedgerFactory();
        UsePixkit();
    }
    // The default locale belongs to the whole process, so it is put back for the tests that run
    // next.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    // Column 0 is left out, so entry i of the result is column i + 1 of the view: the first text
    // is the one Cell gives for column 1.
    QStringList Row(TSmartListView& view, int row) const
    {
        QStringList texts;
        for (int c = 1; c < view.Columns().ColumnCount(); ++c)
            texts << Cell(view, row, c);
        return texts;
    }

    ScriptedUi FUi;
    FakePrinting FPrinting;
    FakeSignaturePrompts FSignature;
    TCalendarWnd FCalendar;
    // Counts the calls of the saving callback handed to the list windows. The callback returns
    // ++FSaved > 0, which is true from the first call on, so saving reports success.
    int FSaved = 0;
};

class FixedAssetsRecord : public RecordLists
{
protected:
    // Every asset starts with the value 10 000,00 and the symbol 491; the tests vary only the name
    // and the way of depreciation. The list owns the asset behind the returned reference.
    TFixedAsset& Add(const QString& name, std::uint32_t mode, double rate, double multiplier)
    {
        auto* asset =
            static_cast<TFixedAsset*>(FRecord.Assets->AddItem(std::make_unique<TFixedAsset>()));
        asset->Name.SetAsString(name);
        asset->Symbol.SetAsString(u"491"_s);
        asset->InitialValue.SetValue(Raw(10000));
        asset->DepreciationMode.SetValue(mode);
        asset->DepreciationRate.SetValue(rate);
        asset->DepreciationMultiplier.SetValue(multiplier);
        asset->UseDate.SetValue(EncodeDate(2024, 2, 1));
        asset->RegistrationDate.SetValue(EncodeDate(2024, 3, 1));
        return *asset;
    }
    TFirstDepreciationYearWnd FFirst;
    TNextDepreciationYearWnd FNext;
    TRecalculateDepreciationWnd FRecalc;
    TFixedAssetPrintSettingsWnd FCardSettings;
    // The four small windows are declared first because this one takes them while it is being
    // constructed. The same holds for FAssetWnd and FSettings with regard to FWnd.
    TFixedAssetWnd FAssetWnd{FUi, FPrinting, FCalendar, {FFirst, FNext, FRecalc, FCardSettings}};
    TFixedAssetsRecordPrintSettingsWnd FSettings;
    TFixedAssetsRecordWnd FWnd{FUi,       FPrinting, FSignature,
                               FAssetWnd, FSettings, [this] { return ++FSaved > 0; }};
    TFixedAssetsRecord FRecord;
};

TEST_F(FixedAssetsRecord, RowsSearchAndAdding)
{
    Add(u"Biurko ABC"_s, TFixedAsset::dmOneOff, 0, 1);
    TFixedAsset& car = Add(u"Samochód"_s, TFixedAsset::dmLinear, 0.2, 1.5);
    car.Liquidated.SetValue(true);
    car.LiquidationDate.SetValue(EncodeDate(2024, 9, 30));
    FWnd.ExternalObject = &FRecord;
    FWnd.UpdateControls(2);
    TSmartListView& view = *FWnd.FixedAssetsFrame->ListView;
    ASSERT_EQ(view.Count(), 2);
    // The whole row is compared exactly, so the plain space in each expected amount is replaced by
    // the group separator of the Polish locale, a different character. The date is the use date, 1
    // February, not the registration date of 1 March.
    EXPECT_EQ(Row(view, 0),
              (QStringList{u"1"_s, u"Biurko ABC"_s, u"491"_s, u"01.02.2024"_s,
                           u"10 000,00"_s.replace(u' ', QLocale().groupSeparator()),
                           u"jednorazowa"_s, u"n/d"_s, u"0,00"_s,
                           u"10 000,00"_s.replace(u' ', QLocale().groupSeparator()), u"n/d"_s}));
    EXPECT_EQ(Cell(view, 1, 6), u"liniowa / miesięcznie"_s);
    // The rate shown includes the multiplier: 0.2 * 1.5 = 0.3, that is 30,0000%.
    EXPECT_EQ(Cell(view, 1, 7), u"30,0000%"_s);
    EXPECT_EQ(Cell(view, 1, 9), u"0,00"_s);
    EXPECT_EQ(Cell(view, 1, 10), u"30.09.2024"_s);

    TFixedAssetsFrame& frame = *FWnd.FixedAssetsFrame;
    // "abc" has to match "Biurko ABC", so case does not matter here either.
    frame.ESearchPhrase->setText(u"abc"_s);
    frame.SBSearchItemClick();
    EXPECT_TRUE(frame.IsObjectChecked(*FRecord.Assets->GetItem(0)));
    // No asset has "abc" in the field now chosen. The failed search shows a message, whose answer
    // must be waiting, and it also clears the mark left by the search before.
    frame.CBSearchField->setCurrentIndex(1);
    FUi.AnswerMessage(kIdOk);
    frame.SBSearchItemClick();
    EXPECT_EQ(frame.GetCheckedCount(), 0);

    // Adding opens the asset window. Rejecting it leaves the two rows as they were; accepting it
    // adds a third, which comes in unchecked.
    FUi.AnswerModal(QDialog::Rejected);
    frame.AddNew();
    EXPECT_EQ(frame.GetCount(), 2);
    FUi.AnswerModal(QDialog::Accepted);
    frame.AddNew();
    EXPECT_EQ(frame.GetCount(), 3);
    EXPECT_EQ(frame.GetCheckedCount(), 0);
    SaveScreenshot(FWnd, u"FixedAssetsRecordWnd"_s);

    // The additions count as changes, so Cancel asks before dropping them. After the answer No the
    // window can still save, and the callback is reached exactly once.
    FUi.AnswerMessage(kIdNo);
    FWnd.BCancelClick();
    EXPECT_EQ(FUi.Questions().back().Text, u"Na pewno odrzucić zmiany?"_s);
    FWnd.BSaveClick();
    EXPECT_EQ(FSaved, 1);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

class PayrollList : public RecordLists
{
protected:
    TEmployee& Add(const QString& last, const QString& street, bool archival)
    {
        auto* e =
            static_cast<TEmployee*>(FPayroll.Employees->AddItem(std::make_unique<TEmployee>()));
        e->FirstName.SetAsString(u"Jan"_s);
        e->LastName.SetAsString(last);
        e->Street.SetAsString(street);
        e->Archival.SetValue(archival);
        return *e;
    }
    TEmployeeContributionYearWnd FYearWnd;
    TEmployeeContributionMonthWnd FMonthWnd{FUi, FPrinting, FCalendar};
    TEmployeeWnd FEmployeeWnd{FUi, FPrinting, FCalendar, FYearWnd, FMonthWnd};
    // Besides the windows declared above, which must exist first, this takes the saving callback
    // that counts in FSaved.
    TPayrollWnd FWnd{FUi, FPrinting, FSignature, FEmployeeWnd, [this] { return ++FSaved > 0; }};
    TPayroll FPayroll;
};

TEST_F(PayrollList, ArchivalSearchAndEditing)
{
    Add(u"Kowalski"_s, u"Długa"_s, false);
    TEmployee& former = Add(u"Nowak"_s, u"Krótka"_s, true);
    FWnd.ExternalObject = &FPayroll;
    FWnd.UpdateControls(2);
    TEmployeesFrame& frame = *FWnd.EmployeesFrame;
    // The archival Nowak is left out of the rows until the box is clicked.
    ASSERT_EQ(frame.GetCount(), 1);
    EXPECT_EQ(Cell(*frame.ListView, 0, 1), u"Kowalski Jan"_s);
    EXPECT_EQ(Cell(*frame.ListView, 0, 5), u"umowa o pracę"_s);
    frame.CBShowArchival->click();
    ASSERT_EQ(frame.GetCount(), 2);

    frame.ESearchPhrase->setText(u"kowal"_s);
    frame.SBSearchItemClick();
    EXPECT_TRUE(frame.ListView->Items().Items(0).GetChecked());
    // Now the street is searched. Row 1 is Nowak, visible because archival rows are switched on.
    frame.CBSearchField->setCurrentIndex(1);
    frame.ESearchPhrase->setText(u"krót"_s);
    frame.SBSearchItemClick();
    EXPECT_TRUE(frame.ListView->Items().Items(1).GetChecked());
    SaveScreenshot(FWnd, u"PayrollWnd"_s);

    // Unmarking the archival flag with archival rows hidden keeps the row; marking removes it.
    frame.CBShowArchival->click();
    // Stands in for the user ticking the archival box and accepting. It is queued first since
    // EditItem does not return until the dialog is answered.
    FUi.AnswerModal([](QDialog& dialog) {
        auto& wnd = dynamic_cast<TEmployeeWnd&>(dialog);
        wnd.CBArchival->setChecked(true);
        wnd.done(QDialog::Accepted);
        return wnd.result();
    });
    frame.EditItem(frame.ListView->Items().Items(0));
    // Archival rows are hidden again, so the employee just marked drops out of the view while
    // staying in the payroll.
    EXPECT_EQ(frame.GetCount(), 0);
    EXPECT_TRUE(FPayroll.Employees->GetItem(0)->Archival.GetValue());
    EXPECT_TRUE(former.Archival.GetValue());
    // An answer left over would mean that the employee window was never opened.
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

} // namespace
