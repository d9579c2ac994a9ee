// Payments of a cash-basis register booked into a book month through the real import windows,
// the entry grid's logic and the ledger store in process: the user's pick, the payments'
// marks, and a failure between storing the book and storing the registers, after which a
// second run books each payment once. Also the imported-items window itself.
#include "BookItemsFrameLogic.h"
#include "BookPickFrames.h"
#include "BookTestSupport.h"
#include "CashRegisterImport.h"
#include "CashRegisterImportWnd.h"
#include "CashRegisterMatchedPaymentsWnd.h"
#include "ImportedBookItemsWnd.h"
#include "WindowsTestSupport.h"

#include "AppSettings.h"
#include "Book.h"
#include "BookItem.h"
#include "BookMonth.h"
#include "CashRegister.h"
#include "Customer.h"
#include "LibraryUnits.h"
#include "NumberUtils.h"
#include "SmartListModel.h"
#include "SmartListView.h"
#include "VatItem.h"
#include "VatRecord.h"

#include <QCheckBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// Adapter that lets the import window work with a real account frame through the BookAccountChoice
// interface. It keeps no account of its own: reading and setting go straight to the frame.
class FrameAccount : public BookAccountChoice
{
public:
    QWidget& Widget() override { return *FFrame; }
    std::uint32_t GetAccount() const override { return FFrame->GetAccount(); }
    void SetAccount(std::uint32_t account) override { FFrame->SetAccount(account); }

private:
    TBookAccountFrame* FFrame = new TBookAccountFrame; // the import window takes it over
};

// (booked, entry id) of each payment of the register's first item, as stored.
std::vector<std::pair<bool, std::uint32_t>> StoredMarks(std::uint32_t registerId)
{
    // Reads the register afresh, so the marks come from the database. Item 0 must exist, which
    // holds for registers made by StoreRegister, as it gives each exactly one item.
    TCashRegister record;
    record.SetId(registerId);
    record.Retrieve(0);
    std::vector<std::pair<bool, std::uint32_t>> marks;
    const TCashRegisterPaymentsList& payments = *record.Items->GetItem(0)->Payments;
    for (int i = 0; i < payments.GetCount(); ++i)
        marks.emplace_back(payments.GetItem(i)->Booked.GetValue(),
                           payments.GetItem(i)->BookItemId.GetValue());
    return marks;
}

// Gives the month's amounts in list order from a newly read book, to be compared with Amounts(),
// which the tests expect to agree with the store.
std::vector<Currency> StoredAmounts(std::uint32_t bookId, int month)
{
    TBook stored;
    stored.SetId(bookId);
    stored.Retrieve(0);
    std::vector<Currency> amounts;
    const TBookItemsList& items = *stored.Months->FindMonth(month)->Items;
    for (int i = 0; i < items.GetCount(); ++i)
        amounts.push_back(items.GetItem(i)->Amount.GetValue());
    return amounts;
}

// Joins the entry grid's logic to the real import: the service calls ImportCashRegisterPayments
// with the two window members, and FUi answers in place of a user. A test stores registers, queues
// the window answers and then calls FLogic.ImportCashRegister.
class CashRegisterSettlement : public BookItemsFrameFixture
{
protected:
    static void SetUpTestSuite()
    {
        UseBookTestLanguage();
        // The register windows shade their rows through the image kit.
        static const bool bound = [] {
            // Runs once per process, because the initialiser of a local static is not repeated on
            // later calls.
            InitPixkit(QStringLiteral(LG_BINARY_DIR "/pixkit.so"));
            return true;
        }();
        (void)bound;
    }

    void SetUp() override
    {
        RecreateSettings();
        // The lambda captures the fixture, not copies, so each run uses the same two windows and
        // they keep their state between runs.
        FServices.CashRegisterImport = [this](CashRegisterBooking& booking) {
            return ImportCashRegisterPayments(FUi, FImportWnd, FMatchedWnd, booking);
        };
    }

    // Stores a register with one item and the given payments, and returns its id. The payments
    // fall on successive days from 1 March 2026, so {100, 30, 70} are paid on 1, 2 and 3 March,
    // within the month the test books into.
    std::uint32_t StoreRegister(const QString& name, std::initializer_list<double> payments)
    {
        TCashRegister record;
        record.Year.SetValue(2026);
        record.Name = name;
        TCashRegisterItem& item = *record.Items->CreateItem();
        item.SeqNo = u"FV/"_s + name;
        item.ItemType.SetValue(1);
        item.IssueDate.SetValue(EncodeDate(2026, 2, 1));
        item.Customer->Name = u"Kontrahent "_s + name;
        int day = 1;
        for (const double amount : payments) {
            TCashRegisterPayment& p = *item.Payments->CreateItem();
            p.Amount.SetValue(FloatToCurr(amount));
            p.PaymentDate.SetValue(EncodeDate(2026, 3, day++));
        }
        // Stores the register with its item, customer and payments in one call; the id is read
        // only afterwards.
        FDb.Store.InsertObjectTree(record);
        return record.Id();
    }

    // The import window with its preset registers and skipping booked payments, then the
    // matched payments as found.
    void AnswerWindows()
    {
        // Only queued here: the lambda runs when the import asks for the window. Each import uses
        // up two answers, so AnswerWindows must be called before every run.
        FUi.AnswerModal([this](QDialog&) {
            // Ticked before the click, which is what takes the window's choices onward. It makes
            // no difference on the first run, when nothing is booked, but narrows the third to one
            // payment.
            FImportWnd.CBSkipAlreadyBooked->setChecked(true);
            FImportWnd.BNextClick();
            return FImportWnd.result();
        });
        FUi.AnswerModal([this](QDialog&) {
            FMatchedWnd.BNextClick();
            return FMatchedWnd.result();
        });
    }

    // Declared before FImportWnd, which takes it in its constructor and so needs it built first
    // and destroyed last.
    FrameAccount FAccount;
    TCashRegisterImportWnd FImportWnd{FUi, FAccount};
    TCashRegisterMatchedPaymentsWnd FMatchedWnd{FUi};
};

TEST_F(CashRegisterSettlement, AFailureBeforeTheSaveBooksNothingTwice)
{
    auto book = MakeStoredBook(2026, 1);
    TBookMonth& month = *book->Months->FindMonth(3);
    FLogic.SetBookItems(month.Items);
    // An entry from before the import; its amount of 1 must stay first in every list below,
    // whether a run fails or succeeds.
    TBookItem& earlier = *month.Items->CreateItem();
    earlier.SetInserted(true);
    earlier.Amount.SetValue(FloatToCurr(1));
    FLogic.StoreBook();
    // Drops the save made by the preparation, so later counts concern the imports alone.
    FServices.Saves = 0;
    const std::uint32_t first = StoreRegister(u"A"_s, {100, 30, 70});
    const std::uint32_t second = StoreRegister(u"B"_s, {55});

    // The second register disappears while the user picks the entries: its store fails after
    // the book and the first register were stored.
    AnswerWindows();
    FServices.PickImported = [&](const TBasicObjectList& entries) {
        // Three payments of the first register and one of the second.
        EXPECT_EQ(entries.GetCount(), 4);
        TBasicDataObject::DeleteObjects(TCashRegister().ObjectType(), {second});
        // One flag per offered entry, in list order; false leaves the entry out.
        return std::optional<std::vector<bool>>({true, false, true, true});
    };
    EXPECT_ANY_THROW(FLogic.ImportCashRegister());
    // The failed run must leave no trace in the grid, in the stored book or on the first register,
    // although the last two had already been written.
    EXPECT_EQ(Amounts(), std::vector<Currency>{FloatToCurr(1)});
    EXPECT_EQ(StoredAmounts(book->Id(), 3), std::vector<Currency>{FloatToCurr(1)});
    EXPECT_EQ(StoredMarks(first),
              (std::vector<std::pair<bool, std::uint32_t>>{{false, 0}, {false, 0}, {false, 0}}));
    EXPECT_EQ(FServices.Saves, 0);

    // Run again, skipping booked payments: every payment is offered once more; two of three
    // are kept, and they are booked with their new entries.
    AnswerWindows();
    FServices.PickImported = [&](const TBasicObjectList& entries) {
        // The second register is gone, so only the first one's three payments remain.
        EXPECT_EQ(entries.GetCount(), 3);
        return std::optional<std::vector<bool>>({true, false, true});
    };
    const std::vector<TBasicDataObject*> added = FLogic.ImportCashRegister();
    // Must stop the test on a wrong count, because added[0] and added[1] are used below.
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(Amounts(),
              (std::vector<Currency>{FloatToCurr(1), FloatToCurr(100), FloatToCurr(70)}));
    EXPECT_EQ(StoredAmounts(book->Id(), 3),
              (std::vector<Currency>{FloatToCurr(1), FloatToCurr(100), FloatToCurr(70)}));
    // The earlier entry holds position 1, so the payment of 100 gets 2 and that of 70 gets 3.
    EXPECT_EQ(static_cast<const TBookItem*>(added[1])->ItemPos.GetValue(), 3);
    // Each mark must carry the id of its own entry: the third payment belongs to added[1], not
    // added[2], because the second one was left out.
    EXPECT_EQ(StoredMarks(first), (std::vector<std::pair<bool, std::uint32_t>>{
                                      {true, added[0]->Id()}, {false, 0}, {true, added[1]->Id()}}));
    EXPECT_EQ(FServices.Saves, 1);

    // A third run finds only the payment left out.
    AnswerWindows();
    // With no pick set, everything offered is kept, here the single payment of 30.
    FServices.PickImported = nullptr;
    ASSERT_EQ(FLogic.ImportCashRegister().size(), 1u);
    // The 30 goes to the end although it was paid before the 70: the import appends and does not
    // sort by date.
    EXPECT_EQ(Amounts(), (std::vector<Currency>{FloatToCurr(1), FloatToCurr(100), FloatToCurr(70),
                                                FloatToCurr(30)}));
    EXPECT_TRUE(FUi.ScriptUsedUp());
}

TEST_F(CashRegisterSettlement, ImportedItemsWindowKeepsTheTickedEntries)
{
    TBookItemsList entries;
    const char16_t* names[] = {u"Sklep „Żabka” & syn", u"Biuro <Kraków>", u"Łódź"};
    for (int i = 0; i < 3; ++i) {
        TBookItem& entry = *entries.CreateItem();
        // The entries differ by i: the last is dated 12 March, numbered FV/3/03/2026 and amounts
        // to 3703.50.
        entry.EventDate.SetValue(EncodeDate(2026, 3, 10 + i));
        entry.DocumentSeqNo = u"FV/%1/03/2026"_s.arg(i + 1);
        entry.CustomerObject->Name = QString::fromUtf16(names[i]);
        entry.EventDescription = u"Sprzedaż towarów"_s;
        entry.Amount.SetValue(FloatToCurr(1234.5 * (i + 1)));
        TVatItem& line = *entry.VatRecordObject->Items->CreateItem();
        line.NetValue.SetValue(FloatToCurr(1000));
        line.TaxAmount.SetValue(FloatToCurr(230));
        line.GrossValue.SetValue(FloatToCurr(1230));
    }
    // A deleted entry gets no row, so rows and entries no longer share indexes: row 1 shows entry
    // 2.
    entries.GetItem(1)->SetDeleted(true);
    TImportedBookItemsWnd wnd(FUi);
    wnd.SetBookItems(&entries);
    // Set before Refresh, which builds the columns and rows to match it.
    wnd.VatColumns = true;
    wnd.Refresh();
    ASSERT_EQ(wnd.ListView->Count(), 2);
    const SmartListModel& rows = wnd.ListView->Items();
    EXPECT_EQ(rows.data(rows.index(1, 3), Qt::DisplayRole).toString(), u"Łódź"_s);
    EXPECT_EQ(rows.data(rows.index(0, 5), Qt::DisplayRole).toString(),
              CurrencyToText(FloatToCurr(1234.5), 2, true, false));
    // Column 7 exists only with the VAT columns on; without them there are six, numbered 0 to 5.
    EXPECT_EQ(rows.data(rows.index(0, 7), Qt::DisplayRole).toString(),
              CurrencyToText(FloatToCurr(230), 2, true, false));
    // Unticks row 1, which is entry 2. Entry 1 must count as unticked too, since it has no row at
    // all.
    wnd.ListView->Items().Items(1).SetChecked(false);
    SaveScreenshot(wnd, u"ImportedBookItemsWnd"_s);
    EXPECT_TRUE(wnd.IsChecked(*entries.GetItem(0)));
    EXPECT_FALSE(wnd.IsChecked(*entries.GetItem(1)));
    EXPECT_FALSE(wnd.IsChecked(*entries.GetItem(2)));

    wnd.VatColumns = false;
    // Refreshing builds the rows anew with every tick set, so entry 2, unticked above, is checked
    // again.
    wnd.Refresh();
    EXPECT_EQ(wnd.ListView->Columns().ColumnCount(), 6);
    EXPECT_TRUE(wnd.IsChecked(*entries.GetItem(2)));
}

} // namespace
