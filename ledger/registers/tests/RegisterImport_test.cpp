// Booking register payments into a book month through the import windows, over the ledger
// store in process.
#include "StorageTestSupport.h"
#include "WindowsTestSupport.h"

#include "AppSettings.h"
#include "AppTexts.h"
#include "BookItem.h"
#include "BookMonth.h"
#include "CalendarWnd.h"
#include "CashRegister.h"
#include "CashRegisterImport.h"
#include "CashRegisterImportWnd.h"
#include "CashRegisterItemTypeFrame.h"
#include "CashRegisterItemWnd.h"
#include "CashRegisterMatchedPaymentsFrame.h"
#include "CashRegisterMatchedPaymentsWnd.h"
#include "CashRegisterPeriodFrame.h"
#include "CashRegisterWnd.h"
#include "CashRegistersFrame.h"
#include "CashRegistersListWnd.h"
#include "Customer.h"
#include "GuiLingo.h"
#include "LibraryUnits.h"
#include "LingoExports.h"
#include "NewCashRegisterWnd.h"
#include "PrintCashRegisterWnd.h"
#include "ScriptedUi.h"
#include "SmartListModel.h"
#include "SmartListView.h"

#include "Currency.h"
#include "DateTime.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "EditSessions.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// The account control handed to the import window, reduced to a number box. Its default range of 0
// to 99 holds the accounts used here; a larger number would be cut to 99.
class SpinAccount : public BookAccountChoice
{
public:
    QWidget& Widget() override { return *FSpin; }
    std::uint32_t GetAccount() const override { return std::uint32_t(FSpin->value()); }
    void SetAccount(std::uint32_t account) override { FSpin->setValue(int(account)); }

private:
    QSpinBox* FSpin = new QSpinBox; // the import window takes it over
};

// The book's side of the import. It notes the amounts it is shown, answers with Accept, and
// numbers the added entries from 900 without storing anything. BeforeAdding and FailWithdrawal let
// a test break a run at a chosen moment.
class FakeBooking : public CashRegisterBooking
{
public:
    TBookMonth& BookMonth() override { return *Month; }
    bool AcceptEntries(TBookItemsList& entries) override
    {
        // Amounts are noted before the answer is given, so refused entries can be checked as well.
        for (int i = 0; i < entries.GetCount(); ++i)
            Shown.push_back(entries.GetItem(i)->Amount.GetValue());
        // Runs when the payments are already matched but no entry has been added, which is where a
        // test can change the store behind the import's back.
        if (BeforeAdding)
            BeforeAdding();
        return Accept;
    }
    // As the book's booking does, the entries leave the book again when the import's session
    // rolls back.
    std::vector<AddedEntry> AddEntries(TBookItemsList& entries) override
    {
        OnRollBack([this] {
            // Counted before the throw, so a withdrawal that fails is counted too.
            ++Withdrawals;
            if (FailWithdrawal)
                throw std::runtime_error("the book cannot be stored");
        });
        std::vector<AddedEntry> added;
        for (int i = 0; i < entries.GetCount(); ++i)
            added.emplace_back(entries.GetItem(i), 900 + i);
        return added;
    }

    TBookMonth* Month = nullptr;
    std::vector<Currency> Shown;
    bool Accept = true;
    std::function<void()> BeforeAdding;
    bool FailWithdrawal = false;
    int Withdrawals = 0;
};

// Runs the import with both of its windows over a ledger database, with user answers scripted. Ui
// and Account are declared before the windows because the windows are constructed with references
// to them, and members are built in order of declaration.
struct RegisterImport : ::testing::Test
{
    LedgerDatabase Db;
    ScriptedUi Ui;
    SpinAccount Account;
    TCashRegisterImportWnd ImportWnd{Ui, Account};
    TCashRegisterMatchedPaymentsWnd MatchedWnd{Ui};
    TBook Book;
    FakeBooking Booking;

    RegisterImport()
    {
        LoadPolishTexts();
        // A static local is initialised once per process, so the library is bound a single time
        // however many tests construct the fixture.
        static const bool bound = [] {
            InitPixkit(QStringLiteral(LG_BINARY_DIR "/pixkit.so"));
            return true;
        }();
        (void)bound;
        // The book is March 2026, and the default choices of the import window follow from it.
        Book.Year.SetValue(2026);
        Booking.Month = Book.Months->CreateItem();
        Booking.Month->Month.SetValue(3);
    }

    // Stores a register holding one revenue document with the given payments, and returns the id
    // of the stored register. The name also goes into the document number and the customer's name,
    // which keeps registers apart.
    std::uint32_t StoreRegister(int year, const QString& name,
                                std::initializer_list<std::pair<double, TDateTime>> payments,
                                bool booked = false)
    {
        TCashRegister record;
        record.Year.SetValue(year);
        record.Name = name;
        TCashRegisterItem& item = *record.Items->CreateItem();
        item.SeqNo = u"FV/"_s + name;
        item.ItemType.SetValue(1);
        item.IssueDate.SetValue(EncodeDate(year, 2, 1));
        item.Customer->Name = u"Kontrahent "_s + name;
        for (const auto& [amount, date] : payments) {
            TCashRegisterPayment& p = *item.Payments->CreateItem();
            p.Amount.SetValue(FloatToCurr(amount));
            p.PaymentDate.SetValue(date);
            p.Booked.SetValue(booked);
        }
        Db.Store.InsertObjectTree(record);
        return record.Id();
    }
    // Reads the register back from the store, so the result shows what was written and not what
    // the windows hold in memory. It looks at the first document only, the one StoreRegister
    // makes.
    static std::vector<std::pair<bool, std::uint32_t>> Booked(std::uint32_t id)
    {
        TCashRegister record;
        record.SetId(id);
        record.Retrieve(0);
        std::vector<std::pair<bool, std::uint32_t>> flags;
        const TCashRegisterPaymentsList& payments = *record.Items->GetItem(0)->Payments;
        for (int i = 0; i < payments.GetCount(); ++i)
            flags.emplace_back(payments.GetItem(i)->Booked.GetValue(),
                               payments.GetItem(i)->BookItemId.GetValue());
        return flags;
    }
};

TEST_F(RegisterImport, ChosenPaymentsBecomeEntriesAndAreBooked)
{
    // This payment falls in March 2026 as well, but its register belongs to 2025 and starts
    // unchecked. It must remain open at the end, which shows that the choice of registers is
    // respected.
    const std::uint32_t old = StoreRegister(2025, u"2025"_s, {{50, EncodeDate(2026, 3, 2)}});
    const std::uint32_t current = StoreRegister(2026, u"2026"_s,
                                                {{100, EncodeDate(2026, 3, 10)},
                                                 {30, EncodeDate(2026, 3, 12)},
                                                 {70, EncodeDate(2026, 4, 1)}});

    // Answers are queued before the import starts and used up in the order in which it opens its
    // windows: first the choice of registers, then the matched payments.
    Ui.AnswerModal([&](QDialog&) {
        // The registers of the book's year are checked; the month is the book month's.
        const SmartListModel& rows = ImportWnd.RegistersFrame->ListView->Items();
        EXPECT_EQ(rows.Count(), 2);
        EXPECT_EQ(ImportWnd.RegistersFrame->CheckedIds(), std::vector<std::uint32_t>{current});
        EXPECT_EQ(ImportWnd.GetPaymentMonth(), 3);
        EXPECT_EQ(ImportWnd.GetBookAccount(), 1);
        SaveScreenshot(ImportWnd, u"CashRegisterImportWnd"_s);
        ImportWnd.BNextClick();
        return ImportWnd.result();
    });
    Ui.AnswerModal([&](QDialog&) {
        TCashRegisterMatchedPaymentsFrame& frame = *MatchedWnd.PaymentsFrame;
        // Of the three payments in the checked register, 100 and 30 fall in March and start
        // checked; 70 is paid in April.
        EXPECT_EQ(frame.GetCount(), 2);
        EXPECT_EQ(frame.GetCheckedCount(), 2);
        MatchedWnd.resize(900, 300);
        SaveScreenshot(MatchedWnd, u"CashRegisterMatchedPaymentsWnd"_s);
        // Unchecks the second row, the payment of 30, so 100 alone goes on to the book.
        frame.ListView->Items().Items(1).SetChecked(false);
        MatchedWnd.BNextClick();
        return MatchedWnd.result();
    });
    ASSERT_TRUE(ImportCashRegisterPayments(Ui, ImportWnd, MatchedWnd, Booking));
    EXPECT_EQ(Booking.Shown, std::vector<Currency>{FloatToCurr(100)});
    // The run is written as a single transaction.
    EXPECT_EQ(Db.Commits, 1);
    // The payment of 100 is booked under the first id handed out; the unchecked one and the April
    // one keep a clear flag and no book item.
    EXPECT_EQ(Booked(current),
              (std::vector<std::pair<bool, std::uint32_t>>{{true, 900}, {false, 0}, {false, 0}}));
    EXPECT_EQ(Booked(old), (std::vector<std::pair<bool, std::uint32_t>>{{false, 0}}));
}

// A register that cannot be stored fails the run: the registers stored before it get their
// payments back open, also when taking the entries back out of the book fails as well.
TEST_F(RegisterImport, AFailedRunLeavesTheRegistersAsTheyWere)
{
    // The second pass makes the withdrawal throw too, to show that a failure while undoing the
    // book does not stop the registers from being undone.
    for (const bool withdrawalFails : {false, true}) {
        SCOPED_TRACE(withdrawalFails);
        const std::uint32_t first = StoreRegister(2026, u"A"_s, {{100, EncodeDate(2026, 3, 10)}});
        const std::uint32_t second = StoreRegister(2026, u"B"_s, {{40, EncodeDate(2026, 3, 11)}});
        Ui.AnswerModal([&](QDialog&) {
            ImportWnd.BNextClick();
            return ImportWnd.result();
        });
        Ui.AnswerModal([&](QDialog&) {
            MatchedWnd.BNextClick();
            return MatchedWnd.result();
        });
        Booking.FailWithdrawal = withdrawalFails;
        Booking.Withdrawals = 0;
        // Deletes the second register once its payment has been matched. Storing it later fails,
        // at a point where the first register has had its turn.
        Booking.BeforeAdding = [&] {
            TCashRegister gone;
            gone.SetId(second);
            gone.Retrieve(0);
            Db.Store.DeleteObjectTree(gone);
        };
        // Only the fact that the failure reaches the caller matters here, not its type.
        EXPECT_ANY_THROW(ImportCashRegisterPayments(Ui, ImportWnd, MatchedWnd, Booking));
        // Exactly one withdrawal, whether or not it fails itself.
        EXPECT_EQ(Booking.Withdrawals, 1);
        // The counter runs over both passes, so neither of them may commit.
        EXPECT_EQ(Db.Commits, 0);
        EXPECT_EQ(Booked(first), (std::vector<std::pair<bool, std::uint32_t>>{{false, 0}}));
    }
}

TEST_F(RegisterImport, NothingFoundAndRefusals)
{
    // The payment falls in May while the book month is March, so the matching comes up empty.
    StoreRegister(2026, u"2026"_s, {{100, EncodeDate(2026, 5, 10)}});
    Ui.AnswerModal([&](QDialog&) {
        ImportWnd.BNextClick();
        return ImportWnd.result();
    });
    Ui.AnswerMessage(kIdOk);
    // The import window comes back after the notice; the user leaves it.
    Ui.AnswerModal(QDialog::Rejected);
    EXPECT_FALSE(ImportCashRegisterPayments(Ui, ImportWnd, MatchedWnd, Booking));
    // Question 0 is the import window, 1 the notice and 2 the import window again, which the user
    // leaves. The matched payments are not shown when there are none.
    EXPECT_EQ(Ui.Questions()[1].Text,
              u"Nie znaleziono płatności spełniających wybrane kryteria."_s);
    EXPECT_EQ(Ui.Questions().back().Kind, ScriptedUi::AskKind::Modal);

    // The converted entries turned down: the window comes back, nothing is written.
    const std::uint32_t id = StoreRegister(2026, u"B"_s, {{40, EncodeDate(2026, 3, 10)}});
    Ui.AnswerModal([&](QDialog&) {
        ImportWnd.BNextClick();
        return ImportWnd.result();
    });
    // Accepts the matched payments as they were marked; the rejection queued next is for the
    // import window, which returns once the book turns the entries down.
    Ui.AnswerModal(QDialog::Accepted);
    Ui.AnswerModal(QDialog::Rejected);
    Booking.Accept = false;
    EXPECT_FALSE(ImportCashRegisterPayments(Ui, ImportWnd, MatchedWnd, Booking));
    // The amount was shown to the user, although nothing came of it.
    EXPECT_EQ(Booking.Shown, std::vector<Currency>{FloatToCurr(40)});
    EXPECT_EQ(Db.Commits, 0);
    EXPECT_EQ(Booked(id), (std::vector<std::pair<bool, std::uint32_t>>{{false, 0}}));
    Booking.Shown.clear();

    // No register checked.
    ImportWnd.BookMonth = Booking.Month;
    ImportWnd.Prepare();
    ImportWnd.RegistersFrame->UncheckAll();
    Ui.AnswerMessage(kIdOk);
    ImportWnd.BNextClick();
    EXPECT_EQ(Ui.Questions().back().Text, u"Należy wybrać przynajmniej jedną ewidencję kasową."_s);
    EXPECT_NE(ImportWnd.result(), QDialog::Accepted);
    EXPECT_TRUE(Booking.Shown.empty());
}

TEST_F(RegisterImport, TheAccountFollowsTheType)
{
    struct Case
    {
        int Type;
        std::uint32_t Before, After;
    };
    // The pairs where the account changes are costs on 1 or 2, which move to 6, and revenues on 6,
    // which move to 1. The last two already suit their type and must be left alone.
    const Case cases[] = {{2, 1, 6}, {2, 2, 6}, {1, 6, 1}, {2, 4, 4}, {1, 2, 2}};
    for (const Case& c : cases) {
        // The account is set before the type, so the change of type has an account to correct.
        Account.SetAccount(c.Before);
        ImportWnd.ItemTypeFrame->SetValue(c.Type);
        ImportWnd.ItemTypeChanged();
        EXPECT_EQ(ImportWnd.GetBookAccount(), int(c.After)) << c.Type << ' ' << c.Before;
    }
}

TEST_F(RegisterImport, MatchedPaymentsNeedAChoiceAndAskAboutBookedOnes)
{
    // This register is never stored: the window shows whatever payments the registers handed to it
    // hold in memory.
    TCashRegister record;
    record.Year.SetValue(2026);
    TCashRegisterItem& item = *record.Items->CreateItem();
    item.ItemType.SetValue(2);
    item.Customer->VatId = u"PL-111"_s;
    TCashRegisterPayment& booked = *item.Payments->CreateItem();
    booked.Booked.SetValue(true);
    // Selected as the matching would leave it, and booked already, which is what brings up the
    // question below.
    booked.SetSelected(true);
    MatchedWnd.Registers = {&record};
    MatchedWnd.ShowPayments();
    TCashRegisterMatchedPaymentsFrame& frame = *MatchedWnd.PaymentsFrame;
    ASSERT_EQ(frame.GetCount(), 1);
    const SmartListModel& rows = frame.ListView->Items();
    // Column 4 shows the tax number without its hyphen, and column 5 the type in words.
    EXPECT_EQ(rows.data(rows.index(0, 4), Qt::DisplayRole).toString(), u"PL111"_s);
    EXPECT_EQ(rows.data(rows.index(0, 5), Qt::DisplayRole).toString(), u"koszt"_s);

    // With its only row unchecked the window has nothing to pass on, so it gives a notice and
    // stays open.
    frame.ListView->Items().Items(0).SetChecked(false);
    Ui.AnswerMessage(kIdOk);
    MatchedWnd.BNextClick();
    EXPECT_EQ(Ui.Questions().back().Text,
              u"Należy wybrać co najmniej jedną płatność do zaksięgowania."_s);
    frame.ListView->Items().Items(0).SetChecked(true);
    // Booking a payment twice needs the user's consent: No keeps the window open with the choice
    // intact, and Yes, given below to the same question, accepts it.
    Ui.AnswerMessage(kIdNo);
    MatchedWnd.BNextClick();
    EXPECT_TRUE(Ui.Questions().back().Text.startsWith(u"Wśród wybranych do zaksięgowania"_s));
    EXPECT_NE(MatchedWnd.result(), QDialog::Accepted);
    Ui.AnswerMessage(kIdYes);
    MatchedWnd.BNextClick();
    EXPECT_EQ(MatchedWnd.result(), QDialog::Accepted);
    // The payment leaves the window still selected, ready to be converted although it was booked
    // before.
    EXPECT_TRUE(booked.Selected());
}

} // namespace

namespace {

// The captions a user reads in a window, by control name, and its title under its own name
// unless the window makes its title itself.
std::vector<std::pair<QString, QString>> Captions(QWidget& window, bool withTitle)
{
    std::vector<std::pair<QString, QString>> captions;
    if (withTitle)
        captions.emplace_back(window.objectName(), window.windowTitle());
    // The search goes through nested children too, so captions inside embedded frames are
    // collected along with the window's own.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        QString text;
        if (const auto* label = qobject_cast<QLabel*>(control))
            text = label->text();
        else if (const auto* button = qobject_cast<QAbstractButton*>(control))
            text = button->text();
        else if (const auto* box = qobject_cast<QGroupBox*>(control))
            text = box->title();
        // The register's year is a value, not a caption.
        if (!control->objectName().isEmpty() && !text.isEmpty() &&
            control->objectName() != u"LYear"_s)
            captions.emplace_back(control->objectName(), text);
    }
    return captions;
}

// The cash-basis register windows take their texts from their language sections like every
// other window: each section names every caption as the window shows it.
TEST_F(RegisterImport, WindowsHaveTheirTextsInLanguageSections)
{
    // The order of these locals matters: the later windows take references to the earlier ones,
    // and destruction runs in reverse.
    FakePrinting printing;
    FakeSignaturePrompts signature;
    TCalendarWnd calendar;
    TCashRegisterItemWnd itemWnd(Ui, printing, signature, calendar);
    TPrintCashRegisterWnd printWnd(Ui);
    TCashRegisterWnd registerWnd(Ui, printing, signature, itemWnd, printWnd);
    TNewCashRegisterWnd newWnd(Ui);
    TCashRegistersListWnd listWnd(Ui, printing, registerWnd, newWnd);
    // The flag is false for windows that compose their own title, which therefore has no fixed
    // text to compare.
    const std::pair<QWidget*, bool> windows[] = {
        {&itemWnd, false}, {&printWnd, true},  {&registerWnd, false}, {&newWnd, true},
        {&listWnd, false}, {&ImportWnd, true}, {&MatchedWnd, true}};
    for (const auto& [window, withTitle] : windows) {
        // A section is named after the window's object name in capitals, so renaming a window
        // means renaming its section.
        const QString section = window->objectName().toUpper();
        SCOPED_TRACE(section.toStdString());
        // Taken before the texts are applied, so that the last check can compare both states.
        const auto captions = Captions(*window, withTitle);
        for (const auto& [name, text] : captions)
            EXPECT_EQ(LanguageText(section, name), text) << (name + u"\t="_s + text).toStdString();
        EXPECT_TRUE(LG_ENTRY(Guilingo(), GTL_UpdateMe)(window));
        // Applying the section must change nothing. This also catches a text that would land on
        // the wrong control, which the lookup by name above cannot show.
        EXPECT_EQ(Captions(*window, withTitle), captions);
    }
}

} // namespace
