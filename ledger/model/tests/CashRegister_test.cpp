// The cash-basis register: documents, their payments and the register's figures.
#include "CashRegister.h"
#include "LedgerTestSupport.h"
#include "ModelTestStore.h"

#include "DateTime.h"

#include <gtest/gtest.h>

using namespace Lgdataspace;

namespace {

// Gives each test a fresh register for 2025. The helpers return references to objects created
// inside its lists, and tests go on using them after adding more.
class CashRegisterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The record member is already constructed when SetUp runs, so the factory is in place for
        // whatever is created from here on, such as the items made by CreateItem.
        UseLedgerFactory();
        record.Year.SetValue(2025);
    }
    TCashRegisterItem& Document(double due)
    {
        TCashRegisterItem& item = *record.Items->CreateItem();
        item.TotalNetAmount.SetValue(FloatToCurr(due));
        return item;
    }
    static TCashRegisterPayment& Pay(TCashRegisterItem& item, double amount, TDateTime date,
                                     bool booked = false, std::uint32_t bookItem = 0)
    {
        TCashRegisterPayment& p = *item.Payments->CreateItem();
        p.Amount.SetValue(FloatToCurr(amount));
        p.PaymentDate.SetValue(date);
        p.Booked.SetValue(booked);
        p.BookItemId.SetValue(bookItem);
        return p;
    }
    TCashRegister record;
};

TEST_F(CashRegisterTest, PaidBookedAndRemainingAmounts)
{
    struct Case
    {
        const char* Name;
        double Due;
        std::vector<double> Paid;
        double Remaining;
    };
    // Remaining stops at zero once the payments reach the due amount: 100 - (30 + 20) = 50, while
    // 150 against 100 gives 0. For the correction |-40| is below |-100|, so the signed difference
    // -100 - (-40) = -60 remains.
    const Case cases[] = {
        {"nothing paid", 100, {}, 100},
        {"paid in part", 100, {30, 20}, 50},
        {"paid exactly", 100, {60, 40}, 0},
        {"overpaid", 100, {150}, 0},
        {"a correction: absolute values compared, signed ones subtracted", -100, {-40}, -60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TCashRegisterItem& item = Document(c.Due);
        for (double amount : c.Paid)
            Pay(item, amount, EncodeDate(2025, 2, 1));
        EXPECT_EQ(item.Payments->GetRemainingAmount(), Amount(c.Remaining));
        EXPECT_EQ(item.Payments->GetBookedAmount(), Amount(0));
        EXPECT_EQ(item.Payments->GetUnbookedAmount(), item.Payments->GetTotalAmount());
        EXPECT_EQ(item.Payments->GetCashRegisterItem(), &item);
        EXPECT_EQ(item.GetCashRegister(), &record);
    }
}

TEST_F(CashRegisterTest, BookedMarksAndDeletedPayments)
{
    TCashRegisterItem& item = Document(1000);
    Pay(item, 100, EncodeDate(2025, 1, 10), true, 0); // booked without an entry
    EXPECT_EQ(item.Payments->GetBookedAmount(), Amount(100));
    // The mark alone adds 100 to the booked amount, but IsBooked and HasBookedPayments also want
    // an entry id other than 0. The next payment has both, with entry 7.
    EXPECT_FALSE(item.Payments->GetItem(0)->IsBooked());
    EXPECT_FALSE(item.Payments->HasBookedPayments());
    Pay(item, 200, EncodeDate(2025, 1, 11), true, 7);
    EXPECT_TRUE(item.Payments->HasBookedPayments());
    TCashRegisterPayment& gone = Pay(item, 300, EncodeDate(2025, 1, 12));
    gone.SetDeleted(true);
    EXPECT_EQ(item.Payments->GetTotalAmount(), Amount(300));
    EXPECT_EQ(item.Payments->GetUnbookedAmount(), Amount(0));
    // Booked more than paid, after a payment was lowered.
    item.Payments->GetItem(1)->Amount.SetValue(FloatToCurr(50));
    // The live payments are now -20 and 50, both still marked as booked, so nothing is left to
    // book.
    item.Payments->GetItem(0)->Amount.SetValue(FloatToCurr(-20));
    EXPECT_EQ(item.Payments->GetUnbookedAmount(), Amount(0));
}

TEST_F(CashRegisterTest, LastPaymentIsTheLatestDayTheLastAmongEquals)
{
    TCashRegisterItem& item = Document(1000);
    EXPECT_EQ(item.Payments->GetLastPayment(), nullptr);
    // The fraction is a time of day, 0.9 being 21:36. Only the day counts, so the second payment,
    // added later for the same day, wins although its time is earlier.
    Pay(item, 1, EncodeDate(2025, 3, 5) + 0.9);
    TCashRegisterPayment& second = Pay(item, 2, EncodeDate(2025, 3, 5));
    Pay(item, 3, EncodeDate(2025, 3, 4));
    EXPECT_EQ(item.Payments->GetLastPayment(), &second);
    Pay(item, 4, EncodeDate(2025, 3, 9)).SetDeleted(true);
    EXPECT_EQ(item.Payments->GetLastPayment(), &second);
}

TEST_F(CashRegisterTest, RegisterFiguresCountTheActiveDocumentsAndThePaymentsOfItsYear)
{
    TCashRegisterItem& a = Document(1000);
    Pay(a, 400, EncodeDate(2025, 3, 1), true, 3);
    Pay(a, 100, EncodeDate(2025, 4, 1));
    TCashRegisterItem& b = Document(500);
    Pay(b, 200, EncodeDate(2025, 12, 31));
    Pay(b, 300, EncodeDate(2026, 1, 2), true, 4); // next year's income
    Pay(b, 10, 0.0);                              // undated: the register's year
    // A deleted document takes its payments with it: this one would otherwise raise all three
    // figures by 9999.
    TCashRegisterItem& gone = Document(9999);
    Pay(gone, 9999, EncodeDate(2025, 5, 1), true, 5);
    gone.SetDeleted(true);
    EXPECT_EQ(record.Items->GetTotalNetAmount(), Amount(1500));
    // 400 + 100 + 200 + 10 = 710, without the 300 of 2026, which is missing from the booked 400
    // for the same reason.
    EXPECT_EQ(record.Items->GetTotalNetPaid(), Amount(710));
    EXPECT_EQ(record.Items->GetTotalNetBooked(), Amount(400));
    // 500 - (200 + 300 + 10) is below zero and gives 0; with the payments of 2025 alone 290 would
    // remain.
    EXPECT_EQ(b.Payments->GetRemainingAmount(), Amount(0)); // every payment settles the debt
    EXPECT_EQ(record.Items->GetCashRegister(), &record);

    // A list outside a register has no year to compare with, so the payment of 2026 counts in
    // full.
    TCashRegisterItemsList loose;
    TCashRegisterItem& c = *loose.CreateItem();
    Pay(c, 300, EncodeDate(2026, 1, 2));
    EXPECT_EQ(loose.GetTotalNetPaid(), Amount(300));
    EXPECT_EQ(loose.GetCashRegister(), nullptr);
}

TEST_F(CashRegisterTest, BookEntriesLoadedWhileTheyExist)
{
    ModelTestDatabase db;
    db.Store.RegisterClass(kBookItemClass, {}, QStringLiteral("Data\\c18.dat"), false, 0);
    TBookItem entry(nullptr, 0, true);
    const std::uint32_t id = entry.Insert();
    ASSERT_NE(id, 0u);
    TCashRegisterItem& item = Document(100);
    TCashRegisterPayment& payment = Pay(item, 100, EncodeDate(2025, 1, 1), true, id);
    payment.BookItemId2.SetValue(id + 1000); // deleted meanwhile
    ASSERT_NE(payment.BookItem, nullptr);
    EXPECT_EQ(payment.BookItem->CustomerObject, nullptr);
    EXPECT_EQ(payment.GetChildCount(), 0); // holders are never stored with the payment
    // Loading fills the holders the payment already has. An id that finds no entry leaves its
    // holder in place with Id 0 instead of a null pointer, so success is read from the id.
    item.Payments->LoadBookItems();
    EXPECT_EQ(payment.BookItem->Id(), id);
    EXPECT_EQ(payment.BookItem2->Id(), 0u);
    // Built directly instead of by a list, this payment has no holder, and the last call passes
    // simply by returning.
    TCashRegisterPayment bare(nullptr, 0, true);
    EXPECT_EQ(bare.BookItem, nullptr);
    bare.LoadBookItems();
}

} // namespace
