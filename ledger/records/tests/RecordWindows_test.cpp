// The receipt, numbering, contractor, company and partner windows and frames over the ledger
// store in process; each writes a screenshot for a look by eye.
#include "StorageTestSupport.h"
#include "TabOrderCheck.h"
#include "WindowsTestSupport.h"

#include "AppSettings.h"
#include "Book.h"
#include "CalendarWnd.h"
#include "Company.h"
#include "CompanyFrame.h"
#include "CompanyRules.h"
#include "CostUpdateReceipt.h"
#include "Customer.h"
#include "CustomerFrame.h"
#include "CustomerWnd.h"
#include "DocumentNumbering.h"
#include "InputGuard.h"
#include "LedgerValues.h"
#include "LibraryUnits.h"
#include "Partner.h"
#include "PartnerRules.h"
#include "PartnerWnd.h"
#include "PartnersFrame.h"
#include "PartnersListFrame.h"
#include "ReceiptTypeFrame.h"
#include "ReceiptWnd.h"
#include "RegistryLookups.h"
#include "ScriptedUi.h"
#include "SeqNoFrame.h"
#include "SeqNoTemplatesWnd.h"
#include "SmartListModel.h"
#include "SmartListView.h"
#include "Stream.h"
#include "TDateFrame.h"
#include "TextcodecUnit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// Runs the record windows and frames against a ledger store in process, with scripted answers
// standing in for message boxes and dialogs. A test fills or stores an object, lets a window load
// it, drives the controls and reads the result back from the object or from the store. Answers
// have to be queued before the step that asks, and the list of questions grows through a test, so
// loops compare its size with the size before the step. Settings and the default locale are shared
// by the whole process, so the fixture recreates the settings around a test and tests that change
// the locale restore it.
struct RecordWindows : ::testing::Test
{
    LedgerDatabase Db;
    ScriptedUi Ui;
    FakePrinting Printing;
    FakeSignaturePrompts Signature;
    TCalendarWnd Calendar;
    LedgerDocumentNumbering Numbering;

    RecordWindows()
    {
        RecreateSettings();
        // Mode 2 makes the windows propose the next number. Tests that need another mode set it
        // themselves: 1 recalls the last stored number, 0 leaves the field empty.
        Settings().SeqNoMode = 2;
    }
    // Recreated on the way out too, so that a mode or template changed by one test does not reach
    // the next.
    ~RecordWindows() override { RecreateSettings(); }

    // Navy text marks a number the program proposed, as opposed to a recalled one, which must not
    // have this colour.
    bool Navy(const QLineEdit& edit) const
    {
        return edit.palette().color(QPalette::Text) == QColor(0, 0, 128);
    }
};

// Qt emits activated for a choice made by the user, not for setCurrentIndex, so it is emitted by
// hand. That also makes choosing the current item again visible to a window, which the period test
// depends on.
void SelectItem(QComboBox& combo, int index)
{
    combo.setCurrentIndex(index);
    emit combo.activated(index);
}

} // namespace

TEST_F(RecordWindows, InternalReceiptIsNumberedCheckedAndStored)
{
    TInternalReceiptWnd wnd(Ui, Printing, Signature, Calendar, Numbering);
    TInternalReceipt receipt;
    receipt.DocumentData->DocumentType.SetValue(2);
    receipt.DocumentData->IssueDate.SetValue(EncodeDate(2026, 4, 14));
    // The receipt belongs to the test and has no id yet; the window works on it directly instead
    // of loading one by ObjectId.
    wnd.ExternalObject = &receipt;
    wnd.UpdateControls(TObjectBaseWnd::kStoredOnOK);
    // The store is empty, so the running number is 1, and month and year come from the issue date:
    // 14 April 2026 gives 1/04/2026.
    EXPECT_EQ(wnd.SeqNoFrame->ESerialNo->text(), u"DW/1/04/2026"_s);
    EXPECT_TRUE(Navy(*wnd.SeqNoFrame->ESerialNo));
    EXPECT_EQ(wnd.TypeFrame->Combo->currentText(), u"sprzedaż"_s);
    EXPECT_EQ(wnd.windowTitle(), u"Dowód wewnętrzny"_s);

    // A new date gives a new proposal.
    wnd.IssueDateFrame->SetDate(EncodeDate(2026, 5, 2));
    wnd.IssueDateChanged();
    EXPECT_EQ(wnd.SeqNoFrame->ESerialNo->text(), u"DW/1/05/2026"_s);

    // The save asks for a title and stops: the id stays 0, which shows that nothing was stored.
    Ui.AnswerMessage(kIdOk); // no title
    wnd.BSave->click();
    ASSERT_EQ(Ui.Questions().size(), 1u);
    EXPECT_EQ(Ui.Questions()[0].Text, u"Należy podać tytuł operacji."_s);
    EXPECT_EQ(wnd.ObjectId, 0u);

    wnd.ETitle->setText(u"Sprzedaż złomu"_s);
    wnd.EAmount->setText(u"250"_s);
    wnd.resize(460, wnd.sizeHint().height());
    SaveScreenshot(wnd, u"InternalReceiptWnd"_s);
    // With title and amount filled in, the same button stores the receipt, gives it an id and
    // closes the window as accepted, in a single commit.
    wnd.BSave->click();
    EXPECT_NE(wnd.ObjectId, 0u);
    EXPECT_EQ(wnd.result(), 1);
    EXPECT_EQ(Db.Commits, 1);
    // The issue date is now 2 May 2026, so a query over the whole of 2026 must find exactly this
    // one receipt.
    EXPECT_EQ(Db.Rows(31, {u"2026-01-01"_s, u"2026-12-31"_s}).size(), 1);
}

TEST_F(RecordWindows, CostUpdateReceiptFollowsItsTypeAndMonthLock)
{
    TCostUpdateReceipt stored;
    stored.DocumentData->DocumentType.SetValue(3);
    stored.DocumentData->SeqNo.SetAsString(u"KZM/7/03/2026"_s);
    stored.DocumentData->IssueDate.SetValue(EncodeDate(2026, 3, 31));
    stored.Data->Invoice.SetAsString(u"FV 12/2026"_s);
    // Put on a receipt whose type keeps this field disabled, so that the last expectation can show
    // that saving empties it.
    stored.Data->PaymentReceipt.SetAsString(u"old"_s);
    // Raw amounts carry four decimals, so 1234500 stands for 123.45.
    stored.Data->Amount.SetValue(Currency::FromRaw(1234500));
    Db.Store.InsertObjectTree(stored);

    TCostUpdateReceiptWnd wnd(Ui, Printing, Signature, Calendar, Numbering);
    // Here the window loads the receipt itself by id, unlike the test above, which hands over an
    // object.
    wnd.ObjectId = stored.Id();
    wnd.UpdateControls(TObjectBaseWnd::kOwnObject);
    EXPECT_EQ(wnd.SeqNoFrame->ESerialNo->text(), u"KZM/7/03/2026"_s);
    EXPECT_EQ(wnd.TypeFrame->GetReceiptType(), 3u);
    EXPECT_FALSE(wnd.EPaymentReceipt->isEnabled());

    // Changing the type swaps the number as well. The new type has no stored receipts, so its
    // series starts at 1, with the month of the issue date, 31 March 2026.
    SelectItem(*wnd.TypeFrame->Combo, 2); // increase: a new number of its own
    EXPECT_EQ(wnd.SeqNoFrame->ESerialNo->text(), u"KZW/1/03/2026"_s);
    EXPECT_TRUE(wnd.EPaymentReceipt->isEnabled());
    SelectItem(*wnd.TypeFrame->Combo, 1); // back to the loaded type: its stored number
    EXPECT_EQ(wnd.SeqNoFrame->ESerialNo->text(), u"KZM/7/03/2026"_s);

    // The flag is set directly, and UpdateControlStates then applies it: a locked month disables
    // both the month and the year of the update.
    wnd.FMonthLocked = true;
    wnd.UpdateControlStates();
    EXPECT_FALSE(wnd.CBUpdateMonth->isEnabled());
    EXPECT_FALSE(wnd.UDUpdateYear->isEnabled());
    wnd.resize(480, wnd.sizeHint().height());
    SaveScreenshot(wnd, u"CostUpdateReceiptWnd"_s);

    // Year outside 2013-2015 for art. 24d: asked, and No keeps everything.
    Ui.AnswerMessage(kIdNo);
    wnd.BSave->click();
    EXPECT_EQ(Ui.Questions().size(), 1u);
    EXPECT_EQ(Db.Commits, 0);
    // The refused save left the window usable, so a new answer is queued for the second attempt,
    // and Yes lets the one commit through.
    Ui.AnswerMessage(kIdYes);
    wnd.BSave->click();
    EXPECT_EQ(Db.Commits, 1);
    // Read into a new object, so the value comes from the store and not from the window's own
    // copy.
    TCostUpdateReceipt back;
    back.SetId(stored.Id());
    back.Retrieve(0);
    EXPECT_EQ(back.Data->PaymentReceipt.GetValue(), QString()); // not an increase
}

// A stored period the window cannot show (month 13, year 2101) is kept while the user leaves
// its controls alone; the value they show, picked by the user (chosen again, typed, stepped to),
// is stored as shown.
TEST_F(RecordWindows, APeriodPickedAsShownIsStoredAsShown)
{
    using Act = void (*)(TCostUpdateReceiptWnd&);
    // Month and Year are the actions run on the two controls; the flags say which of the two
    // stored values the save may then replace.
    struct Case
    {
        const char* What;
        Act Month, Year;
        bool MonthPicked, YearPicked;
    };
    const Act none = [](TCostUpdateReceiptWnd&) {};
    // The index does not change, so the activated signal from SelectItem is the one sign of a
    // choice.
    const Act chooseAgain = [](TCostUpdateReceiptWnd& w) {
        SelectItem(*w.CBUpdateMonth, w.CBUpdateMonth->currentIndex());
    };
    // The old text is selected first, so the typed digits replace it and spell the same year
    // again.
    const Act type = [](TCostUpdateReceiptWnd& w) {
        w.UDUpdateYear->selectAll();
        QTest::keyClicks(w.UDUpdateYear, QString::number(w.UDUpdateYear->value()));
    };
    // Goes from 2100 to 2099 and back, ending on the value shown at the start, which must still
    // count as picked.
    const Act step = [](TCostUpdateReceiptWnd& w) {
        QTest::keyClick(w.UDUpdateYear, Qt::Key_Down);
        QTest::keyClick(w.UDUpdateYear, Qt::Key_Up);
    };
    const Case cases[] = {
        {"untouched", none, none, false, false},
        {"the month chosen again", chooseAgain, none, true, false},
        {"the year typed", none, type, false, true},
        {"the year stepped away and back", none, step, false, true},
        {"both", chooseAgain, type, true, true},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TCostUpdateReceipt stored;
        stored.DocumentData->DocumentType.SetValue(5);
        // The store lives through the whole loop, so the counter gives the receipts separate
        // numbers, KZ/1 to KZ/5.
        stored.DocumentData->SeqNo.SetAsString(u"KZ/%1/03/2026"_s.arg(++number));
        stored.DocumentData->IssueDate.SetValue(EncodeDate(2026, 3, 31));
        stored.Data->UpdateMonth.SetValue(13);
        stored.Data->UpdateYear.SetValue(2101);
        Db.Store.InsertObjectTree(stored);

        TCostUpdateReceiptWnd wnd(Ui, Printing, Signature, Calendar, Numbering);
        wnd.ObjectId = stored.Id();
        const std::size_t asked = Ui.Questions().size();
        // Queued before UpdateControls because the message about the period comes while the window
        // is loading.
        Ui.AnswerMessage(kIdOk);
        wnd.UpdateControls(TObjectBaseWnd::kOwnObject);
        ASSERT_EQ(Ui.Questions().size(), asked + 1); // told at opening
        // Year 2101 is shown as 2100. The month index counts from 0, hence the + 1.
        ASSERT_EQ(wnd.UDUpdateYear->value(), 2100);
        const int shownMonth = wnd.CBUpdateMonth->currentIndex() + 1;
        // An empty selection would give 0 here, and then choosing the month again would pick
        // nothing.
        ASSERT_GE(shownMonth, 1);
        c.Month(wnd);
        c.Year(wnd);
        // The actions must leave the display as it was. Only then does a difference in the stored
        // period come from the picking and not from a changed value.
        EXPECT_EQ(wnd.UDUpdateYear->value(), 2100);
        EXPECT_EQ(wnd.CBUpdateMonth->currentIndex() + 1, shownMonth);
        wnd.BSave->click();
        // A further question would mean the save was held up; its text is printed to tell why.
        ASSERT_EQ(Ui.Questions().size(), asked + 1) << Ui.Questions().back().Text.toStdString();

        TCostUpdateReceipt back;
        back.SetId(stored.Id());
        back.Retrieve(0);
        // Month and year are decided separately. Choosing just the month again stores the shown
        // month but keeps 2101, and typing just the year stores 2100 but keeps 13.
        EXPECT_EQ(back.Data->UpdateMonth.GetValue(),
                  c.MonthPicked ? std::uint32_t(shownMonth) : 13u);
        EXPECT_EQ(back.Data->UpdateYear.GetValue(), c.YearPicked ? 2100u : 2101u);
    }
}

TEST_F(RecordWindows, RemindedNumberIsGrayUntilEdited)
{
    // In this mode the field recalls the last stored number of the type unchanged: 12/2026 comes
    // back as 12/2026, not as 13/2026.
    Settings().SeqNoMode = 1;
    TInternalReceipt old;
    old.DocumentData->DocumentType.SetValue(1);
    old.DocumentData->SeqNo.SetAsString(u"12/2026"_s);
    Db.Store.InsertObjectTree(old);
    TSeqNoFrame frame(Numbering);
    TInternalReceipt receipt;
    receipt.DocumentData->DocumentType.SetValue(1);
    frame.LoadSeqNo(receipt, 0);
    EXPECT_EQ(frame.ESerialNo->text(), u"12/2026"_s);
    EXPECT_TRUE(frame.IsReminder());
    EXPECT_FALSE(Navy(*frame.ESerialNo));
    // Changing the text ends the reminder, and GetSeqNo cuts the blanks at both ends before
    // handing the number out as bytes.
    frame.ESerialNo->setText(u" 13/2026 "_s);
    EXPECT_FALSE(frame.IsReminder());
    EXPECT_EQ(frame.GetSeqNo(), QByteArray("13/2026"));
    // In mode 0 loading empties the field, although a number is stored and another one was typed
    // before.
    Settings().SeqNoMode = 0;
    frame.LoadSeqNo(receipt, 0);
    EXPECT_TRUE(frame.ESerialNo->text().isEmpty());
}

TEST_F(RecordWindows, TemplatesWindowShowsTheExampleAndCancelRestores)
{
    TSeqNoTemplatesWnd wnd(Ui, Numbering);
    wnd.LoadTemplates(Settings().SeqNoTemplates());
    wnd.show();
    EXPECT_EQ(wnd.CBDocumentType->currentIndex(), 0);
    EXPECT_TRUE(wnd.EExample->text().startsWith(u"DW/1/01/2026"_s)); // the ui's clock
    // The first template has no padding, so the digits box stays disabled until its check box is
    // clicked.
    EXPECT_FALSE(wnd.UDLPadding->isEnabled());

    wnd.EPrefix->setText(u"X/"_s);
    // The handler is called directly after setText; the example must take the new prefix at once.
    wnd.EPrefixChange();
    EXPECT_EQ(wnd.EExample->text(), u"X/1/01/2026"_s);
    // Ticking the box enables the number of digits, and with 3 the running number 1 is written
    // 001.
    wnd.CBLPadding->click();
    wnd.UDLPadding->setValue(3);
    EXPECT_EQ(wnd.EExample->text(), u"X/001/01/2026"_s);
    // Typed key by key, a number of digits the box refuses leaves the example at the one last
    // taken, never at the number passed on the way (the 31 of "31.06.2026", the 21 of one past an
    // int, the 10 of 10^15); its reason names the box's own top.
    auto& digits = *wnd.UDLPadding->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    // The guard sits on the line edit inside the spin box, which is why that child is looked up
    // first.
    const TInputGuard& guard = *TInputGuard::Of(digits);
    for (const QString& typed :
         {u"31.06.2026"_s, u"2147483648"_s, u"1000000000000000"_s, u"100"_s}) {
        SCOPED_TRACE(typed.toStdString());
        TypeOver(digits, typed);
        EXPECT_FALSE(guard.Refusal().isEmpty());
        EXPECT_EQ(wnd.EExample->text(), u"X/001/01/2026"_s);
        // The date is refused for not being a whole number, so its reason is not expected to name
        // the top of 99. The other three are plain numbers that are too large.
        if (typed != u"31.06.2026"_s) {
            EXPECT_TRUE(guard.Refusal().contains(u"najwyżej 99."_s))
                << guard.Refusal().toStdString();
        }
        // Restore puts the last accepted digits back, so the example must hold still before the
        // next text is typed.
        TInputGuard::Of(digits)->Restore();
        EXPECT_EQ(wnd.EExample->text(), u"X/001/01/2026"_s);
    }
    // An accepted number goes straight into the example: four digits turn 1 into 0001.
    TypeOver(digits, u"4"_s);
    EXPECT_EQ(wnd.EExample->text(), u"X/0001/01/2026"_s);
    wnd.UDLPadding->setValue(3);
    // Another document type brings its own template, so the prefix becomes KZP/ while the edited
    // X/ stays with the first type.
    SelectItem(*wnd.CBDocumentType, 4);
    EXPECT_EQ(wnd.EPrefix->text(), u"KZP/"_s);
    wnd.resize(420, wnd.sizeHint().height());
    SaveScreenshot(wnd, u"SeqNoTemplatesWnd"_s);
    wnd.BCancel->click();

    // Written into a fresh set after Cancel, the first type has its loaded prefix DW/ and no
    // padding, not the X/ and 3 entered above.
    TSeqNoTemplates saved;
    wnd.SaveTemplates(saved);
    EXPECT_EQ(saved.FindByType(1)->Prefix(), u"DW/"_s);
    EXPECT_EQ(saved.FindByType(1)->Padding(), 0u);
}

TEST_F(RecordWindows, ContractorWindowRefusesAnIncompleteContractor)
{
    TCustomerWnd wnd(Ui, Printing, Signature);
    // Id 0 opens the window on a new contractor, and the id turns non-zero once it is stored.
    wnd.ObjectId = 0;
    wnd.UpdateControls(TObjectBaseWnd::kOwnObject);
    // A name alone is not enough: it needs the address with it, or a NIP must be given. The
    // refusal leaves the window open, so the rest can be added.
    wnd.EName->setText(u"Jan Kowalski"_s);
    Ui.AnswerMessage(kIdOk);
    wnd.BSave->click();
    EXPECT_EQ(Ui.Questions().back().Text,
              u"Należy podać albo nazwę i adres, albo co najmniej NIP kontrahenta."_s);
    wnd.MAddress->setPlainText(u"ul. Polna 1\n00-001 Warszawa"_s);
    wnd.ENIP->setText(u"526-000-12-46"_s);
    SaveScreenshot(wnd, u"CustomerWnd"_s);
    wnd.BSave->click();
    EXPECT_NE(wnd.ObjectId, 0u);
    // A single row shows that the refused attempt left nothing behind in the store.
    EXPECT_EQ(Db.Rows(25).size(), 1);
}

// The contractor as typed from the keyboard, in the window and in the frame of the entry windows:
// Enter starts the address's second line, Tab leaves the address, and the NIP typed next lands
// in the NIP.
TEST_F(RecordWindows, TabLeavesTheContractorsAddress)
{
    TCustomerWnd window(Ui, Printing, Signature);
    window.ObjectId = 0;
    window.UpdateControls(TObjectBaseWnd::kOwnObject);
    QWidget entry;
    // The frame is a child of entry, which deletes it, so the plain new needs no delete.
    auto* frame = new TCustomerFrame(&entry);
    struct Case
    {
        const char* Name;
        // A plain widget reference lets the same steps drive the contractor window and the widget
        // that merely holds the frame.
        QWidget& Window;
        QLineEdit* NameEdit;
        QPlainTextEdit* Address;
        QLineEdit* Nip;
    };
    const Case cases[] = {
        {"window", window, window.EName, window.MAddress, window.ENIP},
        {"frame", entry, frame->EName, frame->MAddress, frame->ENIP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Tab moves the focus, and focusWidget reports it, only in the active window, so the test
        // waits for activation before typing.
        c.Window.show();
        c.Window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&c.Window));
        c.NameEdit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(c.NameEdit, u"Jan Kowalski"_s);
        QTest::keyClick(c.NameEdit, Qt::Key_Tab);
        // Asserted, since a wrong stop here would send the address into another widget and make
        // the later failures hard to read.
        ASSERT_EQ(QApplication::focusWidget(), c.Address);
        QTest::keyClicks(c.Address, u"ul. Polna 1"_s);
        QTest::keyClick(c.Address, Qt::Key_Return);
        QTest::keyClicks(c.Address, u"00-001 Warszawa"_s);
        QTest::keyClick(c.Address, Qt::Key_Tab);
        // Typed into whatever holds the focus, not into the NIP edit by name; this is what proves
        // where Tab led.
        QTest::keyClicks(QApplication::focusWidget(), u"5260001246"_s);
        EXPECT_EQ(c.Address->toPlainText(), u"ul. Polna 1\n00-001 Warszawa"_s);
        EXPECT_EQ(c.Nip->text(), u"5260001246"_s);
        // Hidden so that the next case's window can become the active one.
        c.Window.hide();
    }
}

namespace {

// Stands in for the registry look-ups: it remembers what it was asked and answers VIES at once
// with fixed data for a foreign firm.
struct FakeLookups : RegistryLookups
{
    void ShowVatRegisterLookup(const QString& taxId, QWidget*) override { WhiteList = taxId; }
    bool ShowViesLookup(ViesLookup& lookup, QWidget*) override
    {
        // Copied first, because the question and the answer share one object and the lines below
        // overwrite the question.
        Asked = lookup;
        lookup.ApproxMode = true;
        lookup.TraderName = u"ACME GmbH"_s;
        lookup.TraderAddress = u"Berlin"_s;
        // Differs from TraderName on purpose of the check below, where the frame must show "ACME
        // GmbH" as the name.
        lookup.Name = u"---"_s;
        lookup.CountryCode = u"DE"_s;
        lookup.VatNumber = u"123456789"_s;
        return true;
    }
    QString WhiteList;
    ViesLookup Asked;
};

} // namespace

TEST_F(RecordWindows, ContractorFramePicksAndLooksUp)
{
    TCustomer dictionary;
    dictionary.Name.SetAsString(u"Beta sp. z o.o."_s);
    dictionary.Address.SetAsString(u"Kraków"_s);
    dictionary.VatId.SetAsString(u"PL6760001234"_s);
    Db.Store.InsertObjectTree(dictionary);

    TCustomerFrame frame;
    TCustomer own;
    // The frame edits this object and not the dictionary entry; the entry can reach it only by way
    // of the picker.
    frame.FCustomer = &own;
    frame.LoadFromObject();
    EXPECT_FALSE(frame.SBName->isEnabled());  // no picker yet
    EXPECT_FALSE(frame.popVies->isEnabled()); // no look-ups yet

    int changes = 0;
    frame.OnCustomerChange = [&](TCustomerFrame*) { ++changes; };
    // The picker returns the id of the chosen contractor, 0 for none. It captures this variable by
    // reference, so the test can change the answer between two clicks.
    std::uint32_t answer = 0;
    frame.SetPicker([&](std::uint32_t column, QWidget*) {
        EXPECT_EQ(column, 204u);
        return answer;
    });
    // With 0 returned nothing is taken over and the change callback stays silent.
    frame.SBNIP->click();
    EXPECT_EQ(changes, 0);
    answer = dictionary.Id();
    // The picked entry's data fills the fields, but the frame's object keeps id 0: the contractor
    // is copied, not linked to the dictionary.
    frame.SBNIP->click();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(frame.EName->text(), u"Beta sp. z o.o."_s);
    EXPECT_EQ(own.Id(), 0u);

    FakeLookups lookups;
    InstallRegistryLookups(&lookups);
    // The look-ups were installed after the frame had set its states; switching it off and on
    // makes it bring the menu entries up to date.
    frame.SetEnabled(false);
    frame.SetEnabled(true);
    EXPECT_TRUE(frame.popVies->isEnabled());
    frame.ENIP->setText(u"PL 676-000-12-34"_s);
    // The same text goes out in two forms: the white list gets ten bare digits, VIES the country
    // and the rest as typed, with its leading blank.
    frame.popVatRegister->trigger();
    EXPECT_EQ(lookups.WhiteList, u"6760001234"_s);
    frame.popVies->trigger();
    EXPECT_EQ(lookups.Asked.CountryCode, u"PL"_s);
    EXPECT_EQ(lookups.Asked.VatNumber, u" 676-000-12-34"_s);
    EXPECT_EQ(frame.EName->text(), u"ACME GmbH"_s);
    // The country and number of the answer are joined again for the NIP field. Unlike a pick from
    // the dictionary, a look-up does not call OnCustomerChange, so the count stays at 1.
    EXPECT_EQ(frame.ENIP->text(), u"DE123456789"_s);
    EXPECT_EQ(changes, 1);
    // The installed pointer refers to a local object, so it is taken out before that object goes
    // out of scope.
    InstallRegistryLookups(nullptr);
    frame.SaveToObject();
    EXPECT_EQ(own.Address.GetValue(), u"Berlin"_s);
    frame.resize(480, frame.sizeHint().height());
    SaveScreenshot(frame, u"CustomerFrame"_s);
}

TEST_F(RecordWindows, CompanyFrameSwitchesLegalForm)
{
    // The book has no id yet, so the legal form of its company can still be changed.
    TBook book;
    TCompany& company = *book.Company;
    company.Partnership.SetValue(true);
    company.FullName.SetAsString(u"Nowak i Wspólnicy s.c."_s);
    TCompanyFrame frame(Ui, Calendar);
    // Set before loading; it keeps the full name enabled for a person too, as checked after the
    // switch.
    frame.FNameAlwaysEditable = true;
    int changes = 0;
    frame.OnLegalFormChange = [&](TCompanyFrame*) { ++changes; };
    frame.FCompany = &company;
    frame.LoadFromObject();
    // Filling the radio buttons from the object must not pass for a choice made by the user.
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(frame.IsPartnership());
    EXPECT_FALSE(frame.Edit(kCompanyFirstName)->isEnabled());
    EXPECT_TRUE(frame.RBPerson->isEnabled());

    // A click is such a choice: it calls back once and opens the personal fields, and SaveToObject
    // then carries the new form and the name into the company.
    frame.RBPerson->click();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(frame.Edit(kCompanyFirstName)->isEnabled());
    EXPECT_TRUE(frame.Edit(kCompanyFullName)->isEnabled()); // always editable here
    frame.Edit(kCompanyFirstName)->setText(u"Jan"_s);
    frame.SaveToObject();
    EXPECT_FALSE(company.Partnership.GetValue());
    EXPECT_EQ(company.FirstName.GetValue(), u"Jan"_s);

    // Once the book has an id, loading the same company again locks the legal form.
    book.SetId(3);
    frame.LoadFromObject();
    EXPECT_FALSE(frame.RBPartnership->isEnabled());
    frame.resize(560, frame.sizeHint().height());
    SaveScreenshot(frame, u"CompanyFrame"_s);
}

// A PESEL, NIP or REGON typed with a wrong check digit is warned about as the field is left; the
// text stays as typed. Right numbers, foreign tax numbers and empty fields pass in silence.
TEST_F(RecordWindows, IdentifiersTypedWrongAreWarnedAbout)
{
    // The three places where such numbers are typed share one script of answers and one list of
    // questions.
    TCompanyFrame company(Ui, Calendar);
    TPartnerWnd partner(Ui, Calendar);
    TCustomerWnd contractor(Ui, Printing, Signature);
    struct Case
    {
        QLineEdit* Edit;
        const char16_t* Typed;
        const char16_t* Warning; // null: none
    };
    // The last digit is checked against a weighted sum. NIP 725180112 gives 138, and 138 mod 11 is
    // 6, so 725-18-01-126 passes and ...127 does not. REGON 12345678 gives 192, and 192 mod 11 is
    // 5, so 123456785 passes. Numbers a digit short, such as the PESEL 9001011234, are warned
    // about as well, while hyphens and the PL prefix do no harm.
    const Case cases[] = {
        {company.Edit(kCompanyPesel), u"90010112345",
         u"Numer PESEL 90010112345 jest nieprawidłowy"},
        {company.Edit(kCompanyPesel), u"44051401359", nullptr},
        {company.Edit(335), u"725-18-01-127", u"Numer NIP 725-18-01-127 jest nieprawidłowy"},
        {company.Edit(335), u"725-18-01-126", nullptr},
        {company.Edit(336), u"12345678", u"Numer REGON 12345678 jest nieprawidłowy"},
        {company.Edit(336), u"123456785", nullptr},
        {partner.Edit(408), u"9001011234", u"Numer PESEL 9001011234 jest nieprawidłowy"},
        {partner.Edit(406), u"PL7251801126", nullptr},
        {contractor.ENIP, u"5260001247", u"Numer NIP 5260001247 jest nieprawidłowy"},
        {contractor.ENIP, u"DE123456789", nullptr},
        {contractor.ENIP, u"", nullptr},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf16(c.Typed);
        SCOPED_TRACE(typed.toStdString());
        const std::size_t asked = Ui.Questions().size();
        // Queued only where a warning is due, so that an answer left over at the end means a
        // warning that did not come.
        if (c.Warning)
            Ui.AnswerMessage(kIdOk);
        // Several cases use the same edit, so the text of the previous one is removed first.
        c.Edit->clear();
        QTest::keyClicks(c.Edit, typed);
        // Return makes a line edit report that editing is finished, just as leaving it does, so
        // the windows need not be shown or active.
        QTest::keyClick(c.Edit, Qt::Key_Return);
        ASSERT_EQ(Ui.Questions().size(), asked + (c.Warning ? 1 : 0));
        if (c.Warning) {
            EXPECT_TRUE(Ui.Questions().back().Text.startsWith(QString::fromUtf16(c.Warning)));
        }
        EXPECT_EQ(c.Edit->text(), typed);
    }
    EXPECT_TRUE(Ui.ScriptUsedUp());
}

// Tab walks the partner window's fields as it shows them, top to bottom, the birth date after
// the last name: a date typed after Tab from "Nazwisko" lands in the date, not in the NIP.
TEST_F(RecordWindows, PartnerWindowTabsThroughItsFieldsAsShown)
{
    TCompany company;
    TPartner* partner = company.Partners->CreateItem();
    TPartnerWnd wnd(Ui, Calendar);
    wnd.FPartner = partner;
    wnd.LoadControls();
    wnd.show();
    wnd.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wnd));
    // The order is taken from where the fields stand on the screen, which gives something to hold
    // the real Tab order against.
    const std::vector<QWidget*> shown = TabStopsInShownOrder(wnd);
    ASSERT_GE(shown.size(), 18u); // 15 edits, the date, the share and the buttons
    // Edit 403 is the first name and 404 the last name, at index 1, so the date has to stand at
    // index 2.
    EXPECT_EQ(shown.front(), wnd.Edit(403));
    EXPECT_EQ(shown[2], wnd.BirthDateFrame->EDate);
    EXPECT_EQ(shown.back(), wnd.BCancel);
    // The keys themselves, from the first name round to it again.
    shown.front()->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> reached;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Noted before the key is sent, so the list begins with the first field. One Tab per stop
        // must then close the ring at that field again.
        reached.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), shown.front());
    QStringList reachedNames, shownNames;
    for (const QWidget* w : reached)
        reachedNames << TabStopName(*w);
    for (const QWidget* w : shown)
        shownNames << TabStopName(*w);
    // Compared as joined names, so a failure prints both orders in full.
    EXPECT_EQ(reachedNames.join(u' ').toStdString(), shownNames.join(u' ').toStdString());
    EXPECT_EQ(TabOrderFaults(wnd).join(u'\n').toStdString(), "");

    wnd.Edit(404)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(wnd.Edit(404), Qt::Key_Tab);
    // Sent to the focused widget; an empty edit 406 then shows that no part of the date went
    // astray.
    QTest::keyClicks(QApplication::focusWidget(), u"12.05.1980"_s);
    EXPECT_EQ(wnd.BirthDateFrame->EDate->text(), u"12.05.1980"_s);
    EXPECT_EQ(wnd.Edit(406)->text(), QString());
}

TEST_F(RecordWindows, PartnerWindowAndChoice)
{
    // Takes a copy of the current default, to be restored below. The Polish locale is needed
    // because shares are typed with a decimal comma.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    TCompany company;
    company.Partnership.SetValue(true);
    TPartner* partner = company.Partners->CreateItem();
    partner->SetId(8);
    TPartnerWnd wnd(Ui, Calendar);
    wnd.FPartner = partner;
    wnd.LoadControls();
    // A new partner starts with the whole, a share of 1.0.
    EXPECT_EQ(wnd.EShare->text(), u"100"_s);
    wnd.Edit(403)->setText(u" Anna "_s);
    wnd.Edit(404)->setText(u"Lis"_s);
    // A share holds four decimals of a per cent: a fifth is refused and the save stops.
    wnd.EShare->setFocus();
    wnd.EShare->selectAll();
    QTest::keyClicks(wnd.EShare, u"33,33333"_s);
    Ui.AnswerMessage(kIdOk);
    wnd.BSave->click();
    EXPECT_TRUE(Ui.ScriptUsedUp());
    // The save is all or nothing: the share is refused, so the valid first name is not written to
    // the partner either.
    EXPECT_EQ(wnd.result(), 0);
    EXPECT_DOUBLE_EQ(partner->Share.GetValue(), 1.0);
    EXPECT_EQ(partner->FirstName.GetValue(), QString());
    wnd.EShare->selectAll();
    QTest::keyClicks(wnd.EShare, u"33,3333"_s);
    SaveScreenshot(wnd, u"PartnerWnd"_s);
    wnd.BSave->click();
    // 33,3333 per cent is stored as the fraction 0.333333, and the blanks around the name are
    // gone.
    EXPECT_DOUBLE_EQ(partner->Share.GetValue(), 0.333333);
    EXPECT_EQ(partner->FirstName.GetValue(), u"Anna"_s);
    QLocale::setDefault(previous);

    TPartnersListFrame choice;
    choice.FPartners = company.Partners;
    // Offering the owner has no effect while the company is a partnership, so the partner is
    // listed with the id 8 given above.
    choice.FOfferOwner = true;
    choice.Fill();
    EXPECT_EQ(choice.CBPartners->currentText(), u"Anna Lis"_s);
    EXPECT_EQ(choice.GetSelectedPartnerId(), 8u);
    company.Partnership.SetValue(false);
    // The list is built by Fill, so it has to run again after the legal form changes. The owner's
    // item carries no partner and gives id 0.
    choice.Fill();
    EXPECT_EQ(choice.CBPartners->currentText(), u"Właściciel firmy"_s);
    EXPECT_EQ(choice.GetSelectedPartnerId(), 0u);
}

// A share is a per cent of the partnership: one above 100 % or below 0 is refused in its field,
// and the save stops, naming the field, where the partners' shares together would pass 100 %.
TEST_F(RecordWindows, ASharePassesNeitherAWholeNorTheOtherPartnersShares)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    struct Case
    {
        const char16_t* Typed;
        double Others;        // the other partners' shares together, one of them deleted
        const char16_t* Note; // the refusal beside the field; null when the field takes it
        const char16_t* Stop; // the start of the message that stops the save; null: saved
        double Stored;
    };
    // The partner starts with share 1, so that is what a refused case leaves stored. 40 % with the
    // others' 70 % makes 110 % and stops the save; 30 % makes exactly 100 % and passes. "-1,23456"
    // breaks two rules at once and is refused for its sign.
    const Case cases[] = {
        {u"165", 0, u"„165” to więcej, niż ta wartość może wynosić: najwyżej 100.", nullptr, 1},
        {u"100,0001", 0, u"„100,0001” to więcej", nullptr, 1},
        {u"-5", 0, u"Ta wartość nie może być ujemna.", nullptr, 1},
        {u"-1,23456", 0, u"Ta wartość nie może być ujemna.", nullptr, 1},
        {u"40", 0.7, nullptr,
         u"„Udział w spółce (%)”: 40 % razem z udziałami pozostałych "
         u"wspólników (70 %) to więcej niż 100 %.",
         1},
        {u"30", 0.7, nullptr, nullptr, 0.3},
        {u"100", 0, nullptr, nullptr, 1},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf16(c.Typed);
        SCOPED_TRACE(typed.toStdString());
        TCompany company;
        company.Partnership.SetValue(true);
        TPartner* partner = company.Partners->CreateItem();
        partner->Share.SetValue(1);
        TPartner* other = company.Partners->CreateItem();
        other->Share.SetValue(c.Others);
        company.Partners->CreateItem()->Share.SetValue(0.5);
        // This partner holds 50 % but is marked deleted and must not count; otherwise the cases
        // with 30 and 100 could not be saved.
        company.Partners->GetItem(2)->SetDeleted(true);
        TPartnerWnd wnd(Ui, Calendar);
        wnd.FPartner = partner;
        wnd.LoadControls();
        wnd.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&wnd));
        wnd.EShare->setFocus();
        wnd.EShare->selectAll();
        QTest::keyClicks(wnd.EShare, typed);
        QTest::keyClick(wnd.EShare, Qt::Key_Tab);
        // Handles what the Tab left in the event queue before the note is looked at.
        QApplication::processEvents();
        const TInputGuard& guard = GuardOf(*wnd.EShare);
        if (c.Note) {
            // Asserted because the pointer is followed just below.
            ASSERT_TRUE(guard.Note());
            SaveScreenshot(wnd, u"PartnerWnd-share-refused"_s);
            EXPECT_TRUE(guard.Note()->text().contains(QString::fromUtf16(c.Note)))
                << guard.Note()->text().toStdString();
        } else {
            EXPECT_EQ(guard.Refusal(), QString());
        }
        // Counted after the typing, so the difference below covers the save alone.
        const std::size_t asked = Ui.Questions().size();
        // A refused field and a total that is too high both bring one message on saving, and
        // ScriptUsedUp confirms that it came.
        if (c.Note || c.Stop)
            Ui.AnswerMessage(kIdOk);
        wnd.BSave->click();
        EXPECT_TRUE(Ui.ScriptUsedUp());
        if (c.Stop) {
            ASSERT_EQ(Ui.Questions().size(), asked + 1);
            EXPECT_TRUE(Ui.Questions().back().Text.startsWith(QString::fromUtf16(c.Stop)))
                << Ui.Questions().back().Text.toStdString();
        }
        EXPECT_EQ(wnd.result(), c.Note || c.Stop ? 0 : int(QDialog::Accepted));
        EXPECT_DOUBLE_EQ(partner->Share.GetValue(), c.Stored);
        EXPECT_EQ(wnd.EShare->text(), typed) << "what was typed stays to be mended";
    }
    QLocale::setDefault(previous);
}

// A share is the decimal typed: the partner's part of an amount rounds a half grosz up both as
// typed and once the company is stored and read again, and the window shows the share it took.
TEST_F(RecordWindows, ASharesFiguresAreTheSameTypedAndReloaded)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    struct Case
    {
        const char16_t* Typed;
        std::int64_t Amount; // in grosze
        std::int64_t Part;   // the partner's, in grosze
    };
    // The cases with 11,11 to 88,88 land on half a grosz: 11,11 % of 5000 is 555.5, which becomes
    // 556, and of 125000 it is 13887.5, which becomes 13888. A share slightly below the decimal
    // typed would tip these down. The others come out whole, such as 12,345 % of 20000, which is
    // 2469.
    const Case cases[] = {
        {u"11,11", 5000, 556},    {u"11,11", 125000, 13888}, {u"22,22", 2500, 556},
        {u"44,44", 1250, 556},    {u"88,88", 625, 556},      {u"33,3333", 12000000, 3999996},
        {u"12,345", 20000, 2469}, {u"0,0001", 5000000, 5},   {u"100", 1, 1},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf16(c.Typed);
        SCOPED_TRACE(typed.toStdString());
        // Raw amounts have four decimals and a grosz is the second, so one grosz is 100 raw units.
        const Currency amount = Currency::FromRaw(c.Amount * 100);
        const Currency part = Currency::FromRaw(c.Part * 100);
        TCompany company;
        company.Partnership.SetValue(true);
        TPartner* partner = company.Partners->CreateItem();
        TPartnerWnd wnd(Ui, Calendar);
        wnd.FPartner = partner;
        wnd.LoadControls();
        wnd.EShare->setFocus();
        wnd.EShare->selectAll();
        QTest::keyClicks(wnd.EShare, typed);
        wnd.BSave->click();
        ASSERT_EQ(wnd.result(), int(QDialog::Accepted));
        EXPECT_EQ(Lgdataspace::ShareOf(amount, partner->Share.GetValue()), part);

        Db.Store.InsertObjectTree(company);
        TMemoryStream stream;
        // Writing the store to a stream and loading it into a second one plays the part of closing
        // and reopening the program.
        Db.Store.SaveToStream(stream, false);
        Dbstorage::TLgDBStorage restarted;
        // Saving leaves the position at the end, so the stream is rewound before it is read.
        stream.SetPosition(0);
        restarted.LoadFromStream(stream);
        TCompany reloaded;
        // The id survives the trip through the stream and is all that is needed to find the
        // company and its partners again.
        reloaded.SetId(company.Id());
        restarted.RetrieveObjectTree(reloaded);
        ASSERT_EQ(reloaded.Partners->GetCount(), 1);
        const TPartner& again = *reloaded.Partners->GetItem(0);
        EXPECT_EQ(Lgdataspace::ShareOf(amount, again.Share.GetValue()), part);
        // Compared exactly and not to within rounding: the reloaded share has to be the very same
        // number.
        EXPECT_EQ(again.Share.GetValue(), partner->Share.GetValue());
        // Its text form, as the object's XML writes it, reads back as the same share.
        TPartner written;
        written.Share.SetAsString(partner->Share.GetAsString());
        EXPECT_EQ(written.Share.GetValue(), partner->Share.GetValue());
        TPartnerWnd shown(Ui, Calendar);
        shown.FPartner = reloaded.Partners->GetItem(0);
        shown.LoadControls();
        // The reloaded share has to be shown just as it was typed, with no decimals added or lost.
        EXPECT_EQ(shown.EShare->text(), typed);
    }
    QLocale::setDefault(previous);
}

// Every date of the receipt and partner windows is typed as well as picked.
TEST_F(RecordWindows, EveryDateFieldTakesATypedDate)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    TInternalReceiptWnd internal(Ui, Printing, Signature, Calendar, Numbering);
    TCostUpdateReceiptWnd costUpdate(Ui, Printing, Signature, Calendar, Numbering);
    TPartnerWnd partner(Ui, Calendar);
    // The list type is spelled out because the three pointers have different types and none could
    // be deduced.
    for (QWidget* window : std::initializer_list<QWidget*>{&internal, &costUpdate, &partner}) {
        const QList<TTDateFrame*> frames = window->findChildren<TTDateFrame*>();
        // Without this a window in which no date frame is found would pass without testing
        // anything.
        ASSERT_FALSE(frames.isEmpty());
        for (TTDateFrame* frame : frames) {
            SCOPED_TRACE((window->objectName() + u' ' + frame->objectName()).toStdString());
            // Day, month and year part all hold a value first, so the typed date has to replace an
            // existing one.
            frame->SetDate(EncodeDate(2026, 12, 28));
            frame->EDate->selectAll();
            QTest::keyClicks(frame->EDate, u"15.06.2026"_s);
            // Read without leaving the field: the date counts as soon as its last digit is typed.
            EXPECT_EQ(frame->TakenDate(), EncodeDate(2026, 6, 15));
        }
    }
    QLocale::setDefault(previous);
}

TEST_F(RecordWindows, TypeFiltersStartOnAllAndKeepUnknownValues)
{
    TCostUpdateReceiptTypeFilterFrame filter;
    EXPECT_EQ(filter.GetReceiptType(), 0u);
    filter.SetReceiptType(3);
    EXPECT_EQ(filter.Combo->currentText(), u"zmniejszenie kosztów (art. 24d)"_s);
    // Type 7 has no item, so the filter stays on 3, whereas 0 has one and shows all.
    filter.SetReceiptType(7);
    EXPECT_EQ(filter.GetReceiptType(), 3u);
    filter.SetReceiptType(0);
    EXPECT_EQ(filter.Combo->currentText(), u"wszystkie"_s);
    TInternalReceiptTypeFrame type;
    type.SetReceiptType(2);
    // The type frame, unlike the filter, has no item for all, yet setting 0 does not keep the 2
    // chosen before: it reads back as no type.
    type.SetReceiptType(0);
    EXPECT_EQ(type.GetReceiptType(), 0u);
}

TEST_F(RecordWindows, PartnersFrameListsOpensAndColoursPartners)
{
    // The library is bound once per process, and another test may have done it already.
    if (!Pixkit().IsBound())
        InitPixkit(QStringLiteral(LG_BINARY_DIR "/pixkit.so"));
    TCompany company;
    company.Partnership.SetValue(true);
    TPartner* partner = company.Partners->CreateItem();
    partner->FirstName.SetAsString(u"Anna"_s);
    partner->LastName.SetAsString(u"Lis"_s);
    partner->Share.SetValue(0.5);
    TPartnerWnd partnerWnd(Ui, Calendar);
    TPartnersFrame frame(Ui, partnerWnd);
    frame.resize(420, 200);
    // A list of customers, which the frame must turn down by the class of its items, leaving its
    // partner list unset.
    TBasicObjectList other(kCustomerClass);
    frame.SetObjectList(&other); // not partners: ignored
    EXPECT_EQ(frame.FPartners, nullptr);
    frame.SetObjectList(company.Partners);
    frame.RefreshList();
    ASSERT_EQ(frame.GetCount(), 1);
    TSmartListItem& row = frame.ListView->Items().Items(0);
    EXPECT_EQ(row.GetValues(1).toString(), u"Anna Lis"_s);
    EXPECT_EQ(row.GetValues(2).toString(), ShareToPercentText(0.5));

    // The function runs in place of the dialog: it edits the last name and stores it as the window
    // would. The cast holds because the frame opens the partner window it was given.
    Ui.AnswerModal([](QDialog& dialog) {
        static_cast<TPartnerWnd&>(dialog).Edit(404)->setText(u"Lis-Nowak"_s);
        static_cast<TPartnerWnd&>(dialog).StoreControls();
        return int(QDialog::Accepted);
    });
    frame.OpenItem(row);
    // After an accepted dialog the row has to show the new name without another RefreshList.
    EXPECT_EQ(row.GetValues(1).toString(), u"Anna Lis-Nowak"_s);
    // A rejected dialog changes nothing, so the partner keeps the name from the accepted one.
    Ui.AnswerModal(int(QDialog::Rejected));
    frame.OpenItem(row);
    EXPECT_EQ(partner->LastName.GetValue(), u"Lis-Nowak"_s);

    frame.ItemMouseEnter(row);
    EXPECT_EQ(row.Color(), std::optional<std::uint32_t>(0xFFB366));
    // Leaving the row gives it the frame's RowColor explicitly; the colour is not just cleared.
    frame.ItemMouseLeave(row);
    EXPECT_EQ(row.Color(), std::optional<std::uint32_t>(frame.RowColor));
    frame.ApplyColumnWidths();
    SaveScreenshot(frame, u"PartnersFrame"_s);
}

TEST_F(RecordWindows, PreviewNeedsNoNumberButPrintingStoresFirst)
{
    // The printout's texts pass through the code-page library.
    static const bool bound = [] {
        // Runs once however often the test is repeated in the process, because it initialises a
        // static.
        InitTextcodec(QStringLiteral(LG_BINARY_DIR "/textcodec.so"));
        return true;
    }();
    (void)bound;
    // With this mode no number is proposed, so the receipt starts without one.
    Settings().SeqNoMode = 0;
    TInternalReceiptWnd wnd(Ui, Printing, Signature, Calendar, Numbering);
    TInternalReceipt receipt;
    receipt.DocumentData->DocumentType.SetValue(1);
    wnd.ExternalObject = &receipt;
    wnd.UpdateControls(TObjectBaseWnd::kStoredOnOK);
    wnd.ETitle->setText(u"Zakup"_s);
    wnd.BPreview->click();
    EXPECT_TRUE(Printing.Calls.join(u' ').contains(u"preview"_s))
        << Printing.Calls.join(u' ').toStdString();
    EXPECT_FALSE(Printing.LastScript.isEmpty());

    // Emptied so that calls left from the preview cannot be taken for printing.
    Printing.Calls.clear();
    Ui.AnswerMessage(kIdOk);
    // Printing saves first. The save fails for want of a number, so nothing may reach the printer.
    wnd.BPrint->click();
    EXPECT_EQ(Ui.Questions().back().Text, u"Nie można zapisać dokumentu bez numeru kolejnego."_s);
    EXPECT_TRUE(Printing.Calls.isEmpty());

    wnd.SeqNoFrame->ESerialNo->setText(u"R/1"_s);
    // With a number the receipt is committed and then printed, and Printed remembers this for the
    // Cancel that follows.
    wnd.BPrint->click();
    EXPECT_EQ(Db.Commits, 1);
    EXPECT_TRUE(wnd.Printed);
    wnd.BCancel->click(); // printed, so stored: the caller refreshes
    EXPECT_EQ(wnd.result(), QDialog::Accepted);
    // Cancel reports the window as accepted without a second commit.
    EXPECT_EQ(Db.Commits, 1);
}
