// The company's record windows (fixed assets, equipment, payroll) as a user drives them with
// keys and clicks: what an object's window saved stays stored whatever closes the record, Enter
// opens the highlighted row and never closes the record, and the question before closing comes
// only for a change that could not be stored, naming it and keeping it unless told otherwise.
#include "CalendarWnd.h"
#include "CompanyRecordWnd.h"
#include "Employee.h"
#include "EmployeeContributionMonthForm.h"
#include "EmployeeContributionYearForm.h"
#include "EmployeeForm.h"
#include "EmployeesFrm.h"
#include "EquipmentRecord.h"
#include "EquipmentRecordForm.h"
#include "EquipmentRecordItemForm.h"
#include "EquipmentRecordItemsFrm.h"
#include "FirstDepreciationYearForm.h"
#include "FixedAsset.h"
#include "FixedAssetForm.h"
#include "FixedAssetPrintSettingsForm.h"
#include "FixedAssetsFrm.h"
#include "FixedAssetsRecordForm.h"
#include "FixedAssetsRecordPrintSettingsForm.h"
#include "LedgerTestSupport.h"
#include "ListFrameTestSupport.h"
#include "NextDepreciationYearForm.h"
#include "OpenWindows.h"
#include "Payroll.h"
#include "PayrollForm.h"
#include "RecalculateDepreciationForm.h"
#include "SaveBookWnds.h"
#include "StorageTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// A user who answers every message box nobody scripted with its default button, as Enter does,
// but who stores an object with data missing on purpose: that question defaults to "Nie".
class EnterAnsweringUi : public ScriptedUi
{
public:
    // Runs once, while the next message box is up.
    std::function<void()> WhileUp;

    int AskMessage(const QString& text, unsigned flags, const QString& caption) override
    {
        if (const std::function<void()> meanwhile = std::exchange(WhileUp, {}))
            meanwhile();
        if (FScripted == 0)
            AnswerMessage(text.contains(u"z niekompletnymi danymi"_s)
                              ? kIdYes
                              : LayoutOfMessageBox(flags).Default);
        else
            --FScripted;
        return ScriptedUi::AskMessage(text, flags, caption);
    }
    void Answer(int result)
    {
        ++FScripted;
        AnswerMessage(result);
    }
    // The questions before closing the record, old and new wording alike.
    int CloseQuestions() const
    {
        int count = 0;
        for (const Asked& asked : Questions())
            count +=
                asked.Kind == AskKind::Message && (asked.Text.contains(u"odrzucić zmiany"_s) ||
                                                   asked.Text.contains(u"Nie udało się zapisać"_s));
        return count;
    }

private:
    int FScripted = 0;
};

// The windows every record opens its objects in.
struct ObjectWindows
{
    explicit ObjectWindows(UiServices& ui) : Ui(ui) {}
    UiServices& Ui;
    FakePrinting Printing;
    FakeSignaturePrompts Signature;
    TCalendarWnd Calendar;
    TFirstDepreciationYearWnd First;
    TNextDepreciationYearWnd Next;
    TRecalculateDepreciationWnd Recalc;
    TFixedAssetPrintSettingsWnd CardSettings;
    TFixedAssetWnd AssetWnd{Ui, Printing, Calendar, {First, Next, Recalc, CardSettings}};
    TFixedAssetsRecordPrintSettingsWnd RecordSettings;
    TEquipmentRecordItemWnd ItemWnd{Ui, Calendar};
    TSaveHtmlBookWnd Html{Ui};
    TSaveXlsBookWnd Xls{Ui};
    TSaveCsvBookWnd Csv{Ui};
    TEmployeeContributionYearWnd YearWnd;
    TEmployeeContributionMonthWnd MonthWnd{Ui, Printing, Calendar};
    TEmployeeWnd EmployeeWnd{Ui, Printing, Calendar, YearWnd, MonthWnd};
};

template <class List> QStringList Names(List& list, const std::function<QString(int)>& name)
{
    QStringList names;
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetItem(i)->IsNotDeleted())
            names << name(i);
    return names;
}

// One record window: how it is made, the list it shows, the field its object's window names the
// object in, and the names of the record's objects as the store holds them.
struct RecordCase
{
    const char* Name;
    std::function<std::unique_ptr<TCompanyRecordWnd>(ObjectWindows&)> Make;
    std::function<RecordListFrame&(TCompanyRecordWnd&)> List;
    QString NameField;
    std::function<QStringList()> StoredNames;
};

void PrintTo(const RecordCase& record, std::ostream* out)
{
    *out << record.Name;
}

const RecordCase kCases[] = {
    {"FixedAssets",
     [](ObjectWindows& w) -> std::unique_ptr<TCompanyRecordWnd> {
         return std::make_unique<TFixedAssetsRecordWnd>(w.Ui, w.Printing, w.Signature, w.AssetWnd,
                                                        w.RecordSettings);
     },
     [](TCompanyRecordWnd& wnd) -> RecordListFrame& {
         return *static_cast<TFixedAssetsRecordWnd&>(wnd).FixedAssetsFrame;
     },
     u"EName"_s,
     [] {
         TFixedAssetsRecord record;
         record.SetId(1);
         record.Retrieve(0);
         return Names(*record.Assets,
                      [&](int i) { return record.Assets->GetItem(i)->Name.GetValue(); });
     }},
    {"Equipment",
     [](ObjectWindows& w) -> std::unique_ptr<TCompanyRecordWnd> {
         return std::make_unique<TEquipmentRecordWnd>(
             w.Ui, w.Printing, w.Signature, w.ItemWnd,
             TEquipmentRecordWnd::ExportWindows{w.Html, w.Xls, w.Csv});
     },
     [](TCompanyRecordWnd& wnd) -> RecordListFrame& {
         return *static_cast<TEquipmentRecordWnd&>(wnd).ItemsFrame;
     },
     u"EName"_s,
     [] {
         TEquipmentRecord record;
         record.SetId(1);
         record.Retrieve(0);
         return Names(*record.Items,
                      [&](int i) { return record.Items->GetItem(i)->Name.GetValue(); });
     }},
    {"Payroll",
     [](ObjectWindows& w) -> std::unique_ptr<TCompanyRecordWnd> {
         return std::make_unique<TPayrollWnd>(w.Ui, w.Printing, w.Signature, w.EmployeeWnd);
     },
     [](TCompanyRecordWnd& wnd) -> RecordListFrame& {
         return *static_cast<TPayrollWnd&>(wnd).EmployeesFrame;
     },
     u"ELastName"_s,
     [] {
         TPayroll payroll;
         payroll.SetId(1);
         payroll.Retrieve(0);
         return Names(*payroll.Employees,
                      [&](int i) { return payroll.Employees->GetItem(i)->LastName.GetValue(); });
     }},
};

class CompanyRecordWindows : public testing::TestWithParam<RecordCase>, private ListPolishTexts
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        UseLedgerFactory();
        UsePixkit();
        FWnd = GetParam().Make(FWindows);
        FWnd->UpdateControls(TObjectBaseWnd::kOwnObject);
        FWnd->show();
        QApplication::setActiveWindow(FWnd.get());
        List().ListView->setFocus();
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    RecordListFrame& List() { return GetParam().List(*FWnd); }
    // The object's window filled in as a user would: the name typed, "Zapisz" clicked.
    void AnswerSaved(const QString& name)
    {
        FUi.AnswerModal([this, name](QDialog& dialog) {
            auto* edit = dialog.findChild<QLineEdit*>(GetParam().NameField);
            EXPECT_TRUE(edit);
            if (edit)
                edit->setText(name);
            dialog.findChild<QPushButton*>(u"BOK"_s)->click();
            return dialog.result();
        });
    }
    // The object's window opened and closed with "Anuluj"; its object name is kept.
    void AnswerLookedAt(QString* opened)
    {
        FUi.AnswerModal([opened](QDialog& dialog) {
            *opened = dialog.objectName();
            return int(QDialog::Rejected);
        });
    }
    void Key(Qt::Key key)
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        QTest::keyClick(focused, key);
    }

    LedgerDatabase FDb;
    EnterAnsweringUi FUi;
    ObjectWindows FWindows{FUi};
    std::unique_ptr<TCompanyRecordWnd> FWnd;
};

TEST_P(CompanyRecordWindows, WhatItsWindowSavedOutlivesEnterAndCancel)
{
    // "Dodaj", the new object saved in its window.
    AnswerSaved(u"Pierwszy"_s);
    QTest::mouseClick(List().BAdd, Qt::LeftButton);
    ASSERT_EQ(List().GetCount(), 1);
    EXPECT_EQ(GetParam().StoredNames(), QStringList{u"Pierwszy"_s});

    // Enter, Enter: each opens the highlighted row; the record stays open.
    QString first;
    QString second;
    AnswerLookedAt(&first);
    AnswerLookedAt(&second);
    Key(Qt::Key_Return);
    Key(Qt::Key_Enter);
    EXPECT_TRUE(FWnd->isVisible());
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(second, first);

    // The row edited and saved in its window, then the record cancelled: nothing to ask.
    AnswerSaved(u"Zmieniony"_s);
    Key(Qt::Key_Return);
    QTest::mouseClick(FWnd->BCancel, Qt::LeftButton);
    EXPECT_FALSE(FWnd->isVisible());
    EXPECT_EQ(FUi.CloseQuestions(), 0);
    EXPECT_EQ(GetParam().StoredNames(), QStringList{u"Zmieniony"_s});
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_P(CompanyRecordWindows, DeletingAndAddingAreStoredAsTheyHappen)
{
    AnswerSaved(u"Pierwszy"_s);
    QTest::mouseClick(List().BAdd, Qt::LeftButton);
    AnswerSaved(u"Drugi"_s);
    QTest::mouseClick(List().BAdd, Qt::LeftButton);
    ASSERT_EQ(List().GetCount(), 2);
    List().ListView->Items().Items(0).SetChecked(true);
    // Its question defaults to keeping; the user answers Yes.
    FUi.Answer(kIdYes);
    List().BDelete->click();
    EXPECT_EQ(GetParam().StoredNames(), QStringList{u"Drugi"_s});
    AnswerSaved(u"Trzeci"_s);
    QTest::mouseClick(List().BAdd, Qt::LeftButton);
    EXPECT_EQ(GetParam().StoredNames(), (QStringList{u"Drugi"_s, u"Trzeci"_s}));
    Key(Qt::Key_Escape);
    EXPECT_FALSE(FWnd->isVisible());
    EXPECT_EQ(FUi.CloseQuestions(), 0);
    EXPECT_EQ(GetParam().StoredNames(), (QStringList{u"Drugi"_s, u"Trzeci"_s}));
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_P(CompanyRecordWindows, EscapeWithNothingUnsavedClosesWithoutAsking)
{
    Key(Qt::Key_Escape);
    EXPECT_FALSE(FWnd->isVisible());
    EXPECT_EQ(FUi.CloseQuestions(), 0);
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_P(CompanyRecordWindows, EnterPressesOnlyAFocusedButton)
{
    for (const QPushButton* button : FWnd->findChildren<QPushButton*>())
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
    // Enter in the search phrase searches; the record stays open.
    List().ESearchPhrase->setFocus();
    QTest::keyClicks(List().ESearchPhrase, u"nic"_s);
    Key(Qt::Key_Return);
    EXPECT_TRUE(FWnd->isVisible());
    FWnd->BCancel->setFocus();
    Key(Qt::Key_Return);
    EXPECT_FALSE(FWnd->isVisible());
    EXPECT_EQ(FUi.CloseQuestions(), 0);
}

TEST_P(CompanyRecordWindows, AChangeThatCouldNotBeStoredIsNamedAndKeptByDefault)
{
    // A record handed out read-only cannot store what its object's window saved.
    FWnd->Object->SetReadOnly(true);
    AnswerSaved(u"Niezapisany"_s);
    QTest::mouseClick(List().BAdd, Qt::LeftButton);
    EXPECT_TRUE(GetParam().StoredNames().isEmpty());

    // Enter on the question keeps the window open.
    QTest::mouseClick(FWnd->BCancel, Qt::LeftButton);
    ASSERT_EQ(FUi.CloseQuestions(), 1);
    const ScriptedUi::Asked& asked = FUi.Questions().back();
    EXPECT_TRUE(asked.Text.contains(u"„Niezapisany”"_s)) << asked.Text.toStdString();
    EXPECT_EQ(LayoutOfMessageBox(asked.Flags).Default, kIdNo);
    EXPECT_TRUE(FWnd->isVisible());

    // Told to drop it, the window closes.
    FUi.Answer(kIdYes);
    Key(Qt::Key_Escape);
    EXPECT_EQ(FUi.CloseQuestions(), 2);
    EXPECT_FALSE(FWnd->isVisible());
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

// The program's close, coming while the record asks about a change it could not store, stops
// there and asks nothing over the question, however often it comes; "Nie" keeps the record and
// drops the close, "Tak" lets the record go and the close goes on once.
TEST_P(CompanyRecordWindows, TheProgramsCloseMeetingItsQuestionStopsThere)
{
    FWnd->Object->SetReadOnly(true);
    AnswerSaved(u"Niezapisany"_s);
    QTest::mouseClick(List().BAdd, Qt::LeftButton);
    for (const int answer : {kIdNo, kIdYes}) {
        SCOPED_TRACE(answer == kIdYes ? "Tak" : "Nie");
        const std::size_t asked = FUi.Questions().size();
        int stopped = 0;
        int carriedOn = 0;
        bool keptMeanwhile = false;
        FUi.WhileUp = [&] {
            for (int time = 0; time < 2; ++time)
                if (!LeaveOpenWindows([&] { ++carriedOn; }))
                    ++stopped;
            keptMeanwhile = FWnd->isVisible() && FUi.Questions().size() == asked;
        };
        FUi.Answer(answer);
        QTest::mouseClick(FWnd->BCancel, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(stopped, 2);
        EXPECT_TRUE(keptMeanwhile);
        EXPECT_EQ(FUi.Questions().size(), asked + 1);
        EXPECT_EQ(FUi.CloseQuestions(), answer == kIdYes ? 2 : 1);
        EXPECT_EQ(FWnd->isVisible(), answer == kIdNo);
        EXPECT_EQ(carriedOn, answer == kIdYes ? 1 : 0);
    }
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

INSTANTIATE_TEST_SUITE_P(Records, CompanyRecordWindows, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RecordCase>& param) {
                             return std::string(param.param.Name);
                         });

} // namespace
