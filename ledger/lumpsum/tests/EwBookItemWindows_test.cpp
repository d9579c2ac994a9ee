// The lump-sum entry editor and the template windows driven as a user drives them, through the
// book windows' services as the entry grid asks for them, on a real ledger store.
#include "EwBookItemTemplateWnd.h"
#include "EwBookItemTemplatesListWnd.h"
#include "EwBookItemTemplatesPickWnd.h"
#include "EwBookItemWindows.h"
#include "EwBookItemWnd.h"
#include "LumpSumAmountEdits.h"

#include "BookTestSupport.h"
#include "BookWindowsTestSupport.h"
#include "CustomerFrame.h"
#include "InputGuard.h"
#include "ListFilterWidget.h"
#include "ListFilterWnd.h"
#include "MultiStorage.h"
#include "PartnersListFrame.h"
#include "PrintingTestEnvironment.h"
#include "SelectResultFrame.h"
#include "SelectResultGrid.h"
#include "ShellBookServices.h"
#include "ShellServices.h"
#include "SmartListView.h"
#include "TDateFrame.h"
#include "VatItemsFrame.h"
#include "VatPickFrames.h"
#include "VatRecordFrame.h"
#include "WindowsTestSupport.h"
#include "XDI.h"

#include "AppSettings.h"
#include "EwBook.h"
#include "EwBookItemTemplate.h"
#include "NumberUtils.h"
#include "VatRecord.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// Runs the lump-sum entry and template windows against a ledger database and a scripted user
// interface. A scenario usually queues lambdas and message answers in FUi, then calls a book
// service; the service opens the window, the queued lambda plays the user and returns the dialog
// result, and the test then checks the entry or the stored rows. Answers must be queued before the
// call or click that uses them, in the order the windows open. The store, the script and the 2026
// record are fixture members, so GoogleTest builds them afresh for each scenario.
class EwBookItemWindowScenarios : public testing::Test
{
protected:
    // GoogleTest calls this once, before the first scenario, so only set-up that all scenarios can
    // share belongs here. State that a scenario changes goes in SetUp.
    static void SetUpTestSuite()
    {
        UseBookTestLanguage();
        SetUpPrintingEnvironment();
    }

    // The shell's interface and the storage mode are global, so they are set again before each
    // scenario. The members, FRecord included, are already constructed when this runs.
    void SetUp() override
    {
        RecreateSettings();
        UseLedgerFactory();
        SetShellUi(&FUi);
        MultiStorage().SingleModeFolder = FFolder.path();
        MultiStorage().Mode = TMultiStorageMode::Single;
        FRecord.Year.SetValue(2026);
        FRecord.Company->FullName.SetAsString(u"Usługi Remontowe Źdźbło"_s);
    }
    // The shell keeps a plain pointer to FUi. It is cleared here because TearDown runs before the
    // fixture's members are destroyed, so the pointer doesn't outlive the object.
    void TearDown() override { SetShellUi(nullptr); }

    // The message boxes shown so far, without the modal windows run.
    QStringList Messages() const
    {
        QStringList texts;
        // Questions also records other kinds of asking, so only the message boxes are kept. They
        // stay in the order they were asked, which lets a test check them by index.
        for (const auto& asked : FUi.Questions())
            if (asked.Kind == ScriptedUi::AskKind::Message)
                texts << asked.Text;
        return texts;
    }

    // A new entry of a month of the 2026 record, as the grid adds it before the editor opens.
    TEwBookItem& NewEntry(int month, std::uint32_t status = TEwBookMonth::Open)
    {
        // The parameter is the calendar month and the list counts from zero: month 5 reads item 4.
        // Passing 0 would ask for item -1.
        TEwBookMonth& target = *FRecord.Months->GetItem(month - 1);
        target.Status.SetValue(status);
        TEwBookItem& entry = *target.Items->CreateItem();
        entry.SetInserted(true);
        // Both dates start on the 3rd of the month. Tests that cancel or refuse a change rely on
        // it: an entry made for month 6 must still read 3 June 2026 afterwards.
        entry.RevenueDate.SetValue(EncodeDate(2026, month, 3));
        entry.BookingDate.SetValue(EncodeDate(2026, month, 3));
        // The new entry gets its position from this pass. The editor shows that position, so the
        // first entry of a month reads "1" in EItemPos.
        target.Items->Renumber();
        return entry;
    }

    // Members are destroyed in reverse order, so the record and the database go before the
    // temporary folder is deleted. Keep the folder first.
    QTemporaryDir FFolder;
    LedgerDatabase FDb;
    ScriptedUi FUi;
    FakePrinting FPrinting;
    FakeSignaturePrompts FSignature;
    TEwBook FRecord;
};

// The amount edits list the rates from 17 % down, right-aligned, named by the rate.
TEST_F(EwBookItemWindowScenarios, AmountEditsFromTheHighestRateDown)
{
    TestBookWindows books(FUi, FPrinting, FSignature);
    // The windows are given the book services and the fakes, so they are declared after books and,
    // as locals, are destroyed before it.
    EwBookItemWindows windows(books, FUi, FPrinting, FSignature);
    // The four digits are the rate in hundredths of a percent: 8,5 % gives 0850 and 12,5 % gives
    // 1250. The list runs in step with the labels below, so a rate added to one must be added at
    // the same place in the other.
    const QStringList names = {u"EAmount1700"_s, u"EAmount1500"_s, u"EAmount1400"_s,
                               u"EAmount1250"_s, u"EAmount1200"_s, u"EAmount1000"_s,
                               u"EAmount0850"_s, u"EAmount0550"_s, u"EAmount0300"_s};
    const QStringList labels = {u"Kwota 17%:"_s,   u"Kwota 15%:"_s,  u"Kwota 14%:"_s,
                                u"Kwota 12,5%:"_s, u"Kwota 12%:"_s,  u"Kwota 10%:"_s,
                                u"Kwota 8,5%:"_s,  u"Kwota 5,5%:"_s, u"Kwota 3%:"_s};
    for (QWidget* window :
         std::initializer_list<QWidget*>{&windows.EntryWnd(), &windows.TemplateWnd()}) {
        SCOPED_TRACE(window->objectName().toStdString());
        // Starts below any real row, so that an edit in row 0 passes the strict comparison. Two
        // edits sharing a row would fail it.
        int previousRow = -1;
        window->show();
        for (int i = 0; i < names.size(); ++i) {
            auto* edit = window->findChild<QLineEdit*>(names[i]);
            ASSERT_NE(edit, nullptr) << names[i].toStdString();
            // The mask leaves out the vertical flags, which would otherwise make the comparison
            // fail for an edit that is also centred vertically.
            EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            // Dropping the seven letters of "EAmount" leaves the digits, so EAmount0850 is paired
            // with LAmount0850.
            auto* label = window->findChild<QLabel*>(u"LAmount"_s + names[i].mid(7));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), labels[i]);
            auto* grid = qobject_cast<QGridLayout*>(edit->parentWidget()->layout());
            ASSERT_NE(grid, nullptr);
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(edit), &row, &column, &rows, &columns);
            EXPECT_GT(row, previousRow);
            previousRow = row;
        }
        window->hide();
    }
}

// The grid asks for a new entry: the user types it with a KSeF number, which turns the VAT
// document kind to a KSeF invoice, answers the contractor question No, fills the contractor in
// and saves; the entry holds what was typed.
TEST_F(EwBookItemWindowScenarios, NewEntryTypedAndSaved)
{
    TestBookWindows books(FUi, FPrinting, FSignature);
    EXPECT_FALSE(books.Services().HasEwTemplatePicker());
    EwBookItemWindows windows(books, FUi, FPrinting, FSignature);
    // Constructing EwBookItemWindows is what registers the template picker with the services,
    // hence the opposite answer two lines earlier.
    EXPECT_TRUE(books.Services().HasEwTemplatePicker());
    TEwBookItem& entry = NewEntry(5);
    // Only queued here; the lambda runs when EditEwBookItem opens the editor further down.
    FUi.AnswerModal([this](QDialog& dialog) {
        // The cast is unchecked. It holds only while the queued answers follow the order in which
        // the windows open.
        auto& editor = static_cast<TEwBookItemWnd&>(dialog);
        EXPECT_EQ(editor.windowTitle(), u"Wpis do ewidencji ryczałtu"_s);
        EXPECT_EQ(editor.EItemPos->text(), u"1"_s);
        // isVisibleTo tells whether the control would show if the editor were shown, so the check
        // doesn't depend on the dialog being on screen.
        EXPECT_TRUE(editor.GBVat->isVisibleTo(&editor));
        EXPECT_FALSE(editor.CBSelectedPartnerOnly->isVisibleTo(&editor));
        EXPECT_TRUE(editor.BSave->isEnabled());
        EXPECT_TRUE(editor.BSaveAsTemplate->isEnabled());
        editor.EDocumentSeqno->setText(u" FV/5/2026 "_s);
        auto* kind = editor.VatRecordFrame->VatDocumentTypeFrame;
        // The kind is first set to 3 so that both moves can be seen: typing the number turns it to
        // 1, and clearing the number brings back 3 rather than some default. The number is then
        // typed again, so 1 is what gets saved.
        kind->SetValue(3);
        editor.EKsefNo->setText(u"5260250274-20260503-0A1B2C-3D"_s);
        EXPECT_EQ(kind->GetValue(), 1u);
        editor.EKsefNo->clear();
        EXPECT_EQ(kind->GetValue(), 3u);
        editor.EKsefNo->setText(u"5260250274-20260503-0A1B2C-3D"_s);
        // The space groups thousands and the comma marks decimals. The third decimal is rounded on
        // storing, so 1 000,126 becomes 1000.13.
        editor.findChild<QLineEdit*>(u"EAmount0850"_s)->setText(u"1 000,126"_s);
        // A typed zero is an amount, unlike an empty edit. The 17 % rate is therefore stored too,
        // and the entry ends with two rates.
        editor.findChild<QLineEdit*>(u"EAmount1700"_s)->setText(u"0"_s);
        editor.ERemarks->setText(u"  materiały  "_s);
        // The box is answered while click is still running, so its answer must be queued first.
        FUi.AnswerMessage(kIdNo);
        editor.BSave->click(); // the contractor question, answered No: still open
        EXPECT_EQ(editor.result(), 0);
        editor.CustomerFrame->EName->setText(u"Spółdzielnia „Zorza”"_s);
        editor.CustomerFrame->ENIP->setText(u"6570012345"_s);
        SaveScreenshot(editor, u"ewbook-entry-typed"_s);
        editor.BSave->click();
        return editor.result();
    });
    ASSERT_TRUE(books.Services().EditEwBookItem(entry));
    // Without this check, a window or question that never appeared would go unnoticed, together
    // with the expectations inside its lambda.
    EXPECT_TRUE(FUi.ScriptUsedUp());
    EXPECT_EQ(Messages(), QStringList{u"Powinny zostać podane albo nazwa i adres, albo co "
                                      u"najmniej NIP kontrahenta. Na pewno kontynuować z "
                                      u"niekompletnymi danymi?"_s});
    // The spaces typed around the number are gone, as they are from the remarks.
    EXPECT_EQ(entry.DocumentSeqNo.GetValue(), u"FV/5/2026"_s);
    EXPECT_EQ(entry.KsefNo.GetValue(), u"5260250274-20260503-0A1B2C-3D"_s);
    EXPECT_EQ(entry.VatRecordObject->VatDocumentType.GetValue(), 1u);
    EXPECT_EQ(entry.Amounts->GetAmountAtRate(8.5), FloatToCurr(1000.13));
    ASSERT_NE(entry.Amounts->FindRate(17.0), nullptr);
    EXPECT_EQ(entry.Amounts->GetRatesCount(), 2);
    EXPECT_EQ(entry.Remarks.GetValue(), u"materiały"_s);
    EXPECT_EQ(entry.CustomerObject->Name.GetValue(), u"Spółdzielnia „Zorza”"_s);
}

// The VAT line of a lump-sum entry: a refused net or rate leaves its VAT and gross empty, not
// worked out from the value before, and the entry is not saved; the value typed next shows its
// own figures.
TEST_F(EwBookItemWindowScenarios, VatAndGrossBesideARefusedNetShowEmpty)
{
    TestBookWindows books(FUi, FPrinting, FSignature);
    EwBookItemWindows windows(books, FUi, FPrinting, FSignature);
    TEwBookItem& entry = NewEntry(7);
    FUi.AnswerModal([this](QDialog& dialog) {
        auto& editor = static_cast<TEwBookItemWnd&>(dialog);
        editor.show();
        // Typing below goes to the application's focus widget, which Qt reports only while one of
        // its windows is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
        TVatItemsFrame& lines = *editor.VatRecordFrame->VatItemsFrame;
        lines.BAdd->click();
        // An ASSERT macro returns without a value, so it can't be used in a lambda that returns
        // the dialog result. The failure is added by hand and the script left before Items(0) is
        // read.
        if (lines.ListView->Items().Count() != 1) {
            ADD_FAILURE() << "no VAT line added";
            return 0;
        }
        TSmartListItem& line = lines.ListView->Items().Items(0);
        // Sends the text key by key, so the cell meets it as keyboard input and can judge it as
        // such. Selecting all first makes the first key replace the old content. If no line edit
        // has the focus, nothing is typed and the checks that follow fail.
        const auto typeInto = [&lines](int column, const QString& text) {
            lines.ListView->FocusCell(0, column);
            auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (!cell)
                return;
            cell->selectAll();
            for (const QChar c : text) {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(cell, &key);
            }
        };
        // Column 0 is the net, 1 the rate, 2 the VAT and 3 the gross. With a rate of 8 and a net
        // of 100, the VAT is 8,00 and the gross 108,00.
        typeInto(1, u"8"_s);
        typeInto(0, u"100"_s);
        EXPECT_EQ(line.GetValues(3).toString(), u"108,00"_s);
        // The cases build on one another, so their order matters. At 8 %, 200 gives 16,00 and
        // 216,00, and 300 gives 24,00 and 324,00. The last case changes the rate while the net
        // stays 300, so 23 % gives 69,00 and 369,00.
        const struct
        {
            int Column;
            const char16_t* Refused;
            const char16_t* Good;
            const char16_t* Vat;
            const char16_t* Gross;
        } cases[] = {
            {0, u"1,234", u"200", u"16,00", u"216,00"},
            {0, u"abc", u"300", u"24,00", u"324,00"},
            {1, u"abc", u"23", u"69,00", u"369,00"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(QString::fromUtf16(c.Refused).toStdString());
            typeInto(c.Column, QString::fromUtf16(c.Refused));
            EXPECT_EQ(line.GetValues(2).toString(), QString());
            EXPECT_EQ(line.GetValues(3).toString(), QString());
            // The loop variable is a reference into the array, so comparing addresses picks the
            // first case and takes one picture, not three.
            if (&c == &cases[0])
                SaveScreenshot(editor, u"lump-sum-entry-vat-beside-refused-net"_s);
            // Each round uses up one answer for the refusal message, which is why three messages
            // are expected at the end.
            FUi.AnswerMessage(kIdOk);
            editor.BSave->click();
            EXPECT_EQ(editor.result(), 0) << "saved with a refused cell";
            typeInto(c.Column, QString::fromUtf16(c.Good));
            EXPECT_EQ(line.GetValues(2).toString(), QString::fromUtf16(c.Vat));
            EXPECT_EQ(line.GetValues(3).toString(), QString::fromUtf16(c.Gross));
        }
        editor.BCancel->click();
        return editor.result();
    });
    EXPECT_FALSE(books.Services().EditEwBookItem(entry));
    EXPECT_TRUE(FUi.ScriptUsedUp());
    const QStringList told = Messages();
    // This must stop the test on a wrong count, because the loop below indexes the list.
    ASSERT_EQ(told.size(), 3);
    const QString named[] = {u"Netto"_s, u"Netto"_s, u"%"_s};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(told[i].startsWith(u"Nie zapisano: pole „%1”"_s.arg(named[i])))
            << told[i].toStdString();
}

// Cancelling after a refused question gives the entry back whole, contractor and VAT part too;
// a closed month opens read-only.
TEST_F(EwBookItemWindowScenarios, CancelRestoresAndClosedMonthsAreReadOnly)
{
    TestBookWindows books(FUi, FPrinting, FSignature);
    EwBookItemWindows windows(books, FUi, FPrinting, FSignature);
    TEwBookItem& entry = NewEntry(6);
    entry.DocumentSeqNo.SetAsString(u"R/1"_s);
    entry.CustomerObject->VatId.SetAsString(u"6570012345"_s);
    entry.Amounts->SetAmountAtRate(FloatToCurr(50), 3.0);
    entry.VatRecordObject->VatQualification.SetValue(1);
    FUi.AnswerModal([this](QDialog& dialog) {
        auto& editor = static_cast<TEwBookItemWnd&>(dialog);
        editor.EDocumentSeqno->setText(u"inny"_s);
        editor.findChild<QLineEdit*>(u"EAmount0300"_s)->clear();
        editor.CBUndefinedCustomer->click();
        EXPECT_FALSE(editor.CustomerFrame->isEnabled());
        editor.VatRecordFrame->CBSkipVatAccounting->click();
        // The entry belongs to June, and 1 July falls outside its month. That raises the question
        // about the revenue date, and answering No keeps the editor open.
        editor.RevenueDateFrame->SetDate(EncodeDate(2026, 7, 1));
        FUi.AnswerMessage(kIdNo);
        editor.BSave->click();
        EXPECT_EQ(editor.result(), 0);
        editor.BCancel->click();
        return editor.result();
    });
    EXPECT_FALSE(books.Services().EditEwBookItem(entry));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].startsWith(u"Data przychodu"_s));
    // The save attempt came before the cancel, so these checks also show that a refused save
    // leaves no typed value behind in the entry.
    EXPECT_EQ(entry.DocumentSeqNo.GetValue(), u"R/1"_s);
    EXPECT_EQ(entry.Amounts->GetAmountAtRate(3.0), FloatToCurr(50));
    EXPECT_FALSE(entry.UndefinedCustomer.GetValue());
    EXPECT_EQ(entry.CustomerObject->VatId.GetValue(), u"6570012345"_s);
    EXPECT_FALSE(entry.VatRecordObject->SkipVatAccounting.GetValue());
    EXPECT_EQ(entry.RevenueDate.GetValue(), EncodeDate(2026, 6, 3));

    // A second entry in the same record, this time in a closed month. The message list isn't reset
    // in between, so a count still at 1 at the end means this editor asked nothing.
    TEwBookItem& closed = NewEntry(2, TEwBookMonth::Closed);
    FUi.AnswerModal([](QDialog& dialog) {
        auto& editor = static_cast<TEwBookItemWnd&>(dialog);
        EXPECT_EQ(editor.windowTitle(), u"Wpis do ewidencji ryczałtu [TYLKO ODCZYT]"_s);
        EXPECT_FALSE(editor.BSave->isEnabled());
        EXPECT_FALSE(editor.BSaveAsTemplate->isEnabled());
        editor.EDocumentSeqno->setText(u"zmiana"_s);
        // Ends the dialog by code, going round the disabled save button, to show that the
        // read-only state doesn't rest on the button alone.
        editor.done(1); // refused: nothing is stored
        editor.BCancel->click();
        return editor.result();
    });
    EXPECT_FALSE(books.Services().EditEwBookItem(closed));
    EXPECT_TRUE(closed.DocumentSeqNo.GetValue().isEmpty());
    EXPECT_EQ(Messages().size(), 1);
}

// A revenue date typed for a sale moves the VAT dates along; a hidden entry's does not. A
// hidden entry leaves its health box off; a partnership shows the partner choice.
// An impossible revenue date typed stays for mending with its reason: saving stops at the field
// and names it, and the entry keeps its date.
TEST_F(EwBookItemWindowScenarios, AnImpossibleRevenueDateIsToldAndKept)
{
    TestBookWindows books(FUi, FPrinting, FSignature);
    EwBookItemWindows windows(books, FUi, FPrinting, FSignature);
    TEwBookItem& entry = NewEntry(6);
    entry.DocumentSeqNo.SetAsString(u"R/2"_s);
    FUi.AnswerModal([this](QDialog& dialog) {
        auto& editor = static_cast<TEwBookItemWnd&>(dialog);
        editor.show();
        editor.activateWindow();
        QApplication::processEvents();
        QLineEdit& date = *editor.RevenueDateFrame->EDate;
        date.setFocus();
        date.selectAll();
        // June has 30 days, so the text has the form of a date but names none. It is typed by
        // keys, as in the VAT cells, rather than set.
        for (const QChar c : u"31.06.2026"_s) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&date, &key);
        }
        // Tab leaves the field, the moment at which the typed text would be taken or refused.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(&date, &tab);
        EXPECT_EQ(date.text(), u"31.06.2026"_s) << "kept, not replaced by the date in force";
        {
            const TFollowingChanges following; // the date in force, as a view reads it
            EXPECT_EQ(editor.RevenueDateFrame->TakenDate(), EncodeDate(2026, 6, 3));
        }
        const auto* note = editor.findChild<QLabel*>(u"InputRefusal"_s);
        // The pointer is tested first, so a missing label fails the expectation instead of
        // crashing the run.
        EXPECT_TRUE(note && note->isVisible()) << "the reason shows beside the field";
        SaveScreenshot(editor, u"lump-sum-entry-refused-date"_s);
        FUi.AnswerMessage(kIdOk);
        editor.BSave->click();
        EXPECT_EQ(editor.result(), 0);
        editor.BCancel->click();
        return editor.result();
    });
    EXPECT_FALSE(books.Services().EditEwBookItem(entry));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].startsWith(
        u"Nie zapisano: pole „Data przychodu” zawiera tekst, którego nie przyjęto. „31.06.2026” "
        u"nie jest datą"_s))
        << Messages()[0].toStdString();
    EXPECT_EQ(entry.RevenueDate.GetValue(), EncodeDate(2026, 6, 3));
}

// Drives the editor directly, without a modal run, so the test does by hand what the service
// otherwise does: it sets Entry, loads the controls and stores them. The same window is used
// throughout, and later steps start from the state the earlier ones left.
TEST_F(EwBookItemWindowScenarios, RevenueDateHiddenEntriesAndPartners)
{
    TestBookWindows books(FUi, FPrinting, FSignature);
    EwBookItemWindows windows(books, FUi, FPrinting, FSignature);
    TEwBookItemWnd& editor = windows.EntryWnd();
    // Set before LoadControls, because the partner box is shown for a partnership and stays hidden
    // for the record as the fixture makes it.
    FRecord.Company->Partnership.SetValue(true);
    TEwBookItem& entry = NewEntry(4);
    entry.VatRecordObject->VatQualification.SetValue(1);
    editor.Entry = &entry;
    editor.LoadControls(true);
    editor.show();
    EXPECT_TRUE(editor.CBSelectedPartnerOnly->isVisible());
    EXPECT_FALSE(editor.PartnersFrame->isVisible());
    editor.CBSelectedPartnerOnly->click();
    EXPECT_TRUE(editor.PartnersFrame->isVisible());

    editor.RevenueDateFrame->SetDate(EncodeDate(2026, 4, 20));
    // The test calls the handler itself after setting the date. Both VAT dates then move from 3 to
    // 20 April.
    editor.RevenueDateChanged();
    ASSERT_TRUE(editor.StoreEntry(false));
    EXPECT_EQ(entry.VatRecordObject->VatDate.GetValue(), EncodeDate(2026, 4, 20));
    EXPECT_EQ(entry.VatRecordObject->ReceptionDate.GetValue(), EncodeDate(2026, 4, 20));

    // Ticked first, so that hiding the entry has something to undo: the box is disabled and the
    // flag is stored as false although it was on.
    editor.CBSkipFromHealth->setChecked(true);
    editor.CBSkipFromBook->click();
    EXPECT_FALSE(editor.CBSkipFromHealth->isEnabled());
    editor.RevenueDateFrame->SetDate(EncodeDate(2026, 4, 25));
    editor.RevenueDateChanged();
    ASSERT_TRUE(editor.StoreEntry(false));
    // The revenue date is now the 25th, but the entry is left out of the book, so the VAT date
    // stays at the 20th.
    EXPECT_EQ(entry.VatRecordObject->VatDate.GetValue(), EncodeDate(2026, 4, 20));
    EXPECT_FALSE(entry.SkipFromHealth.GetValue());
    EXPECT_TRUE(entry.SkipFromBook.GetValue());
    editor.BCancelClick();
    editor.hide();
    // The test lent the entry to the window through a plain pointer, so it also takes it back.
    editor.Entry = nullptr;
}

// "Zapisz jako szablon..." stores a template from the entry; the picker offers it and the list
// opens, clones and counts it.
TEST_F(EwBookItemWindowScenarios, EntrySavedAsTemplatePickedListedAndCloned)
{
    TestBookWindows books(FUi, FPrinting, FSignature);
    EwBookItemWindows windows(books, FUi, FPrinting, FSignature);
    TEwBookItem& entry = NewEntry(3);
    entry.DocumentSeqNo.SetAsString(u"FV/3"_s);
    entry.CustomerObject->Name.SetAsString(u"Zakład Łąka"_s);
    entry.CustomerObject->VatId.SetAsString(u"6570012345"_s);
    entry.Amounts->SetAmountAtRate(FloatToCurr(321.5), 8.5);

    // Two windows are queued, the entry editor and then the template window its button leads to.
    // Swapping them would break the casts.
    FUi.AnswerModal([](QDialog& dialog) {
        auto& editor = static_cast<TEwBookItemWnd&>(dialog);
        editor.BSaveAsTemplate->click();
        return 2;
    });
    FUi.AnswerModal([this](QDialog& dialog) {
        auto& wnd = static_cast<TEwBookItemTemplateWnd&>(dialog);
        EXPECT_EQ(wnd.windowTitle(), u"Szablon wpisu do ewidencji ryczałtu"_s);
        EXPECT_EQ(wnd.findChild<QLineEdit*>(u"EAmount0850"_s)->text(), u"321,50"_s);
        EXPECT_TRUE(wnd.findChild<QLineEdit*>(u"EAmount1700"_s)->text().isEmpty());
        EXPECT_EQ(wnd.CustomerFrame->EName->text(), u"Zakład Łąka"_s);
        FUi.AnswerMessage(kIdOk);
        // Moves away from the name's page, so that the jump back on refusal can be seen.
        wnd.PageControl->setCurrentIndex(1);
        wnd.BSave->click(); // refused without a name: the name's page is shown
        EXPECT_EQ(wnd.PageControl->currentWidget(), wnd.TSTemplate);
        wnd.ETemplateName->setText(u"Usługa – materiały"_s);
        wnd.ERemarksAmount->setText(u"10"_s);
        // The related-sale choice belongs to purchases, as in an entry's VAT part; skipping VAT
        // turns off all but its own box.
        wnd.PageControl->setCurrentIndex(3);
        // The handler is called after each SetValue, as the test does with the revenue date. The
        // value 1 turns the sales type off and 1024 turns it on.
        wnd.VatQualificationFrame->SetValue(1);
        wnd.VatQualificationChanged();
        EXPECT_FALSE(wnd.VatSalesTypeFrame->isEnabled());
        wnd.VatQualificationFrame->SetValue(1024);
        wnd.VatQualificationChanged();
        EXPECT_TRUE(wnd.VatSalesTypeFrame->isEnabled());
        wnd.CBSkipVatAccounting->click();
        EXPECT_FALSE(wnd.BSpecialVatQualifications->isEnabled());
        EXPECT_FALSE(wnd.VatSalesTypeFrame->isEnabled());
        EXPECT_TRUE(wnd.CBSkipVatAccounting->isEnabled());
        // The second click undoes the first, so the template is saved with VAT accounting not
        // skipped.
        wnd.CBSkipVatAccounting->click();
        wnd.BSave->click();
        return wnd.result();
    });
    // The service reports no saved entry although a template was stored: saving as a template
    // doesn't count as saving the entry.
    EXPECT_FALSE(books.Services().EditEwBookItem(entry));
    EXPECT_TRUE(FUi.ScriptUsedUp());
    ASSERT_EQ(FDb.Rows(55).size(), 1);

    FUi.AnswerModal([](QDialog& dialog) {
        auto& picker = static_cast<TEwBookItemTemplatesPickWnd&>(dialog);
        EXPECT_EQ(picker.SelectResultFrame->Grid().RowCount(), 1);
        picker.SelectResultFrame->Grid().SelectRow(0);
        picker.BPick->click();
        return picker.result();
    });
    const std::optional<std::uint32_t> picked = books.Services().PickEwBookItemTemplate();
    // Must stop the test when nothing was picked, since the optional is dereferenced below.
    ASSERT_TRUE(picked.has_value());
    // Loaded into a new object by the picked id, so the values compared come from the store and
    // not from the window or the entry.
    TEwBookItemTemplate stored;
    stored.SetId(*picked);
    stored.Retrieve(0);
    EXPECT_EQ(stored.TemplateName.GetValue(), u"Usługa – materiały"_s);
    EXPECT_EQ(stored.Item->Amounts->GetAmountAtRate(8.5), FloatToCurr(321.5));
    EXPECT_EQ(stored.Item->RemarksAmount.GetValue(), FloatToCurr(10));

    TEwBookItemTemplatesListWnd list(FUi, FPrinting, windows.TemplateWnd());
    // The query runs first and the grid is then filled from it; the row count and the totals in
    // the title are read after both.
    list.RunQuery();
    list.ReloadResults();
    SelectResultGrid& rows = list.SelectResultFrame->Grid();
    ASSERT_EQ(rows.RowCount(), 1);
    EXPECT_EQ(list.windowTitle(),
              u"Szablony wpisów do ewidencji ryczałtu (łącznie: 1 / widoczne: 1)"_s);
    // Every column has its caption, as the book's templates have theirs, and the contractor's
    // filter its label.
    QStringList captions;
    const QAbstractItemModel& shown = *list.SelectResultFrame->List->model();
    for (int c = 0; c < shown.columnCount(); ++c)
        captions << shown.headerData(c, Qt::Horizontal).toString();
    QStringList wanted{u"Nazwa"_s, u"Kwota"_s, u"Kontrahent"_s, u"Sposób rozliczenia VAT"_s};
    if (XDI()->Mode == TXDI::kAdvancedView)
        wanted.removeOne(u"Kwota"_s); // hidden there
    EXPECT_EQ(captions, wanted);
    if (XDI()->Mode != TXDI::kAdvancedView) {
        EXPECT_EQ(list.CustomerFilter->GetFilterWnd()->GetDescription(), u"Kontrahent:"_s);
    }
    list.resize(900, 300);
    list.show();
    SaveScreenshot(list, u"EwBookItemTemplatesListWnd"_s);
    list.hide();
    // Cloning needs a selected row. The states are refreshed by hand after the selection.
    EXPECT_FALSE(list.AClone->isEnabled());
    rows.SelectRow(0);
    list.UpdateActionStates();
    ASSERT_TRUE(list.AClone->isEnabled());
    // The clone opens in the template window already carrying the source's name, which is changed
    // before saving.
    FUi.AnswerModal([](QDialog& dialog) {
        auto& wnd = static_cast<TEwBookItemTemplateWnd&>(dialog);
        EXPECT_EQ(wnd.ETemplateName->text(), u"Usługa – materiały"_s);
        wnd.ETemplateName->setText(u"Kopia"_s);
        wnd.BSave->click();
        return wnd.result();
    });
    list.ACloneExecute();
    EXPECT_TRUE(FUi.ScriptUsedUp());
    EXPECT_EQ(FDb.Rows(55).size(), 2);
    // Reads the source again. With two rows stored and the old name still here, the clone went
    // into its own row and didn't overwrite the template it came from.
    TEwBookItemTemplate source;
    source.SetId(*picked);
    source.Retrieve(0);
    EXPECT_EQ(source.TemplateName.GetValue(), u"Usługa – materiały"_s);
}

} // namespace
