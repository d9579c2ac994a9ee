// Booking the payments of cash-basis registers as book entries.
#include "Book.h"
#include "BookItem.h"
#include "BookMonth.h"
#include "CashRegister.h"
#include "CashRegisterConverter.h"
#include "StorageTestSupport.h"

#include "Currency.h"
#include "DateTime.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// Wires a converter to a March 2025 book month and one register of 2025. The converter works
// through pointers to the fixture's members, so a test changes the book, the register or the
// options directly and calls Convert again. Tests that convert repeatedly clear the output lists
// in between, because those belong to the fixture and not to a run.
class ConverterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        UseLedgerFactory();
        book.Year.SetValue(2025);
        month = book.Months->CreateItem();
        month->Month.SetValue(3);
        record.Year.SetValue(2025);
        converter.BookMonth = month;
        converter.PaymentMonth = 3;
        converter.Registers = {&record};
        converter.BookItems = &entries;
        converter.ConvertedPayments = &converted;
        // Counts the reports, so that a test can tell one report per empty run from a single one.
        converter.OnNothingFound = [this](TCashRegisterConverter*) { ++nothingFound; };
    }
    // Documents are issued on 20 February while payments are sought in March. A converter that
    // went by the date of issue instead of the date of payment would therefore find nothing.
    TCashRegisterItem& Document(std::uint32_t type, const QString& seqNo = u"FV/1"_s)
    {
        TCashRegisterItem& item = *record.Items->CreateItem();
        item.ItemType.SetValue(type);
        item.SeqNo = seqNo;
        item.IssueDate.SetValue(EncodeDate(2025, 2, 20));
        return item;
    }
    // Ids start at 101 and are distinct, which lets a test recognise a payment by the Tag of its
    // entry and keeps them apart from the 0 of a collective entry.
    TCashRegisterPayment& Pay(TCashRegisterItem& item, double amount, TDateTime date,
                              bool booked = false)
    {
        TCashRegisterPayment& p = *item.Payments->CreateItem();
        p.SetId(++lastId);
        p.Amount.SetValue(FloatToCurr(amount));
        p.PaymentDate.SetValue(date);
        p.Booked.SetValue(booked);
        return p;
    }

    TBook book;
    TBookMonth* month = nullptr;
    TCashRegister record;
    TBookItemsList entries;
    std::vector<TCashRegisterPayment*> converted;
    TCashRegisterConverter converter;
    int nothingFound = 0;
    std::uint32_t lastId = 100;
};

TEST_F(ConverterTest, DefaultsOfANewConverter)
{
    const TCashRegisterConverter fresh;
    EXPECT_EQ(fresh.ItemType, 1u);
    EXPECT_EQ(fresh.BookAccount, 1u);
    // This default follows the clock, so it is compared with today's month and not with a fixed
    // number.
    EXPECT_EQ(fresh.PaymentMonth, std::uint32_t(DecodeDate(Today()).Month));
    EXPECT_FALSE(fresh.SingleBooking);
    EXPECT_FALSE(fresh.SkipBooked);
}

TEST_F(ConverterTest, WhichPaymentsAreTaken)
{
    struct Case
    {
        const char* Name;
        std::uint32_t DocumentType;
        TDateTime Date;
        bool Booked;
        std::uint32_t PaymentMonth;
        bool SkipBooked;
        bool Taken;
    };
    // The first row is the plain match, and the others change what should exclude the payment, or,
    // for the booked payment without SkipBooked, what should not. Rows with March 2026 show that
    // the year counts too: the book month is March 2025, so neither period 3 nor period 13 takes
    // them.
    const Case cases[] = {
        {"in the month", 1, EncodeDate(2025, 3, 10), false, 3, false, true},
        {"another month", 1, EncodeDate(2025, 4, 1), false, 3, false, false},
        {"the month of another year belongs to another book month", 1, EncodeDate(2026, 3, 10),
         false, 3, false, false},
        {"the later-years choice takes nothing", 1, EncodeDate(2026, 3, 10), false, 13, false,
         false},
        {"a document of the other type", 2, EncodeDate(2025, 3, 10), false, 3, false, false},
        {"booked, skipped", 1, EncodeDate(2025, 3, 10), true, 3, true, false},
        {"booked, taken again when not skipped", 1, EncodeDate(2025, 3, 10), true, 3, false, true},
        {"undated", 1, 0.0, false, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        record.Items->ClearItems();
        // The document and its payment are built afresh for each row, after the old items are
        // cleared, so marks left by the previous conversion cannot leak into this one.
        TCashRegisterPayment& p = Pay(Document(c.DocumentType), 10, c.Date, c.Booked);
        converter.PaymentMonth = c.PaymentMonth;
        converter.SkipBooked = c.SkipBooked;
        entries.ClearItems();
        converted.clear();
        EXPECT_EQ(converter.Convert(), c.Taken);
        // Convert leaves its choice on the payment itself, as the Selected mark, besides returning
        // it through the lists.
        EXPECT_EQ(p.Selected(), c.Taken);
        EXPECT_EQ(entries.GetCount(), c.Taken ? 1 : 0);
        EXPECT_EQ(converted.size(), c.Taken ? 1u : 0u);
    }
}

// The first run has no document at all and the second has one without payments. Both return false
// and both report, which makes two reports.
TEST_F(ConverterTest, NothingToConvertIsReported)
{
    EXPECT_FALSE(converter.Convert());
    Document(1);
    EXPECT_FALSE(converter.Convert());
    EXPECT_EQ(nothingFound, 2);
    EXPECT_EQ(entries.GetCount(), 0);
}

TEST_F(ConverterTest, OneEntryPerPaymentSortedByDateWithTheirPayments)
{
    TCashRegisterItem& item = Document(1, u"FV/7"_s);
    item.EventDescription = u"Usługa"_s;
    item.DateOfSale.SetValue(EncodeDate(2025, 2, 19));
    item.UndefinedCustomer.SetValue(true);
    // Added out of date order on purpose: 15, 3, 9. The entries must come out as 3, 9, 15, while
    // the list of converted payments keeps the register's order.
    TCashRegisterPayment& p15 = Pay(item, 15, EncodeDate(2025, 3, 15));
    TCashRegisterPayment& p3 = Pay(item, 3, EncodeDate(2025, 3, 3));
    TCashRegisterPayment& p9 = Pay(item, 9, EncodeDate(2025, 3, 9));
    converter.BookAccount = 2;

    ASSERT_TRUE(converter.Convert());
    ASSERT_EQ(entries.GetCount(), 3);
    const TCashRegisterPayment* order[] = {&p3, &p9, &p15};
    for (int i = 0; i < 3; ++i) {
        const TBookItem& entry = *entries.GetItem(i);
        EXPECT_EQ(entry.EventDate.GetValue(), order[i]->PaymentDate.GetValue());
        EXPECT_EQ(entry.Amount.GetValue(), order[i]->Amount.GetValue());
        // The entry carries the id of the payment it came from.
        EXPECT_EQ(entry.Tag, order[i]->Id());
        EXPECT_EQ(entry.Account.GetValue(), 2u);
        EXPECT_EQ(entry.DocumentSeqNo.GetValue(), u"FV/7"_s);
        EXPECT_EQ(entry.EventDescription.GetValue(), u"Usługa"_s);
        EXPECT_TRUE(entry.CashAccounting.GetValue());
        EXPECT_TRUE(entry.UndefinedCustomer.GetValue());
        EXPECT_TRUE(entry.VatRecordObject->SkipVatAccounting.GetValue());
        EXPECT_EQ(entry.VatRecordObject->InvoiceDate.GetValue(), EncodeDate(2025, 2, 20));
        EXPECT_EQ(entry.VatRecordObject->DateOfSale.GetValue(), EncodeDate(2025, 2, 19));
        // The invoice and sale dates are copied from the document, but the VAT date stays empty
        // because the entry is left out of VAT accounting.
        EXPECT_EQ(entry.VatRecordObject->VatDate.GetValue(), 0.0);
    }
    EXPECT_EQ(converted, (std::vector<TCashRegisterPayment*>{&p15, &p3, &p9}));
}

TEST_F(ConverterTest, CollectiveEntryOfTheMonth)
{
    struct Case
    {
        const char* Name;
        int Year;
        int Month;
        std::uint32_t Type;
        TDateTime Date;
        QString Text;
    };
    // The collective entry is dated on the last day of the book month. February 2028 has 29 days,
    // so a fixed length of 28 would fail the second row. Its text joins the word for the type with
    // the two-digit month and the year, and serves as both description and document number.
    const Case cases[] = {
        {"revenues of March", 2025, 3, 1, EncodeDate(2025, 3, 31), u"Sprzedaż 03.2025"_s},
        {"costs of February in a leap year", 2028, 2, 2, EncodeDate(2028, 2, 29),
         u"Zakupy 02.2028"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        record.Items->ClearItems();
        entries.ClearItems();
        converted.clear();
        // Only the book and its month move to the case's period. The register stays at 2025, so
        // the year 2028 in the second row's date and text cannot have been taken from it.
        book.Year.SetValue(c.Year);
        month->Month.SetValue(c.Month);
        TCashRegisterItem& item = Document(c.Type);
        Pay(item, 100, EncodeDate(c.Year, c.Month, 5));
        Pay(item, 23.45, EncodeDate(c.Year, c.Month, 6));
        converter.ItemType = c.Type;
        converter.PaymentMonth = std::uint32_t(c.Month);
        converter.SingleBooking = true;
        converter.BookAccount = c.Type == 1 ? 1 : 6;

        ASSERT_TRUE(converter.Convert());
        ASSERT_EQ(entries.GetCount(), 1);
        const TBookItem& entry = *entries.GetItem(0);
        EXPECT_EQ(entry.EventDate.GetValue(), c.Date);
        // Both payments are summed: 100 + 23.45 = 123.45.
        EXPECT_EQ(entry.Amount.GetValue(), FloatToCurr(123.45));
        EXPECT_EQ(entry.EventDescription.GetValue(), c.Text);
        EXPECT_EQ(entry.DocumentSeqNo.GetValue(), c.Text);
        EXPECT_EQ(entry.Account.GetValue(), converter.BookAccount);
        // No single payment stands behind this entry, so its Tag names none.
        EXPECT_EQ(entry.Tag, 0u);
        EXPECT_TRUE(entry.UndefinedCustomer.GetValue());
        EXPECT_TRUE(entry.CashAccounting.GetValue());
        const TVatRecord& vat = *entry.VatRecordObject;
        EXPECT_TRUE(vat.SkipVatAccounting.GetValue());
        // A collective entry covers several documents, so none of their dates is carried over,
        // unlike in the entries made per payment.
        for (const TDateProperty* date :
             {&vat.VatDate, &vat.InvoiceDate, &vat.DateOfSale, &vat.ReceptionDate})
            EXPECT_EQ(date->GetValue(), 0.0);
        EXPECT_EQ(converted.size(), 2u);
    }
}

// The confirmation runs after the payments are marked and before entries are made. It can drop
// single payments by clearing their marks, or refuse the whole run through accept.
TEST_F(ConverterTest, TheConfirmationDecidesWhatIsConverted)
{
    TCashRegisterItem& item = Document(1);
    TCashRegisterPayment& kept = Pay(item, 10, EncodeDate(2025, 3, 1));
    TCashRegisterPayment& dropped = Pay(item, 20, EncodeDate(2025, 3, 2));
    int asked = 0;
    converter.OnConfirmPayments = [&](TCashRegisterConverter*, const TCashRegisterList& registers,
                                      bool& accept) {
        ++asked;
        EXPECT_EQ(registers, converter.Registers);
        // Consent is the preset answer, so a handler that leaves accept alone lets the run go on.
        EXPECT_TRUE(accept);
        dropped.SetSelected(false);
    };
    ASSERT_TRUE(converter.Convert());
    ASSERT_EQ(entries.GetCount(), 1);
    EXPECT_EQ(entries.GetItem(0)->Tag, kept.Id());
    EXPECT_EQ(converted, (std::vector<TCashRegisterPayment*>{&kept}));

    entries.ClearItems();
    converted.clear();
    converter.OnConfirmPayments = [](TCashRegisterConverter*, const TCashRegisterList&,
                                     bool& accept) { accept = false; };
    // A refusal ends the run with false, and neither output list receives anything.
    EXPECT_FALSE(converter.Convert());
    EXPECT_EQ(entries.GetCount(), 0);
    EXPECT_TRUE(converted.empty());

    // A handler that clears every mark still gets its (empty) collective entry.
    converter.SingleBooking = true;
    converter.OnConfirmPayments = [&](TCashRegisterConverter*, const TCashRegisterList&, bool&) {
        kept.SetSelected(false);
        dropped.SetSelected(false);
    };
    ASSERT_TRUE(converter.Convert());
    ASSERT_EQ(entries.GetCount(), 1);
    // The run still counts as successful; the sum over no payments is zero.
    EXPECT_EQ(entries.GetItem(0)->Amount.GetValue(), Currency());
}

TEST_F(ConverterTest, AddedEntriesBookTheirPayments)
{
    TCashRegisterItem& item = Document(1);
    TCashRegisterPayment& first = Pay(item, 10, EncodeDate(2025, 3, 1));
    TCashRegisterPayment& second = Pay(item, 20, EncodeDate(2025, 3, 2));
    ASSERT_TRUE(converter.Convert());
    // Only the first entry was accepted into the book.
    converter.MarkBooked(*entries.GetItem(0), 501);
    EXPECT_TRUE(first.Booked.GetValue());
    EXPECT_EQ(first.BookItemId.GetValue(), 501u);
    EXPECT_TRUE(first.IsBooked());
    EXPECT_FALSE(second.Booked.GetValue());

    // Payments settled together are booked with the collective entry, so a later run that skips
    // booked payments leaves them alone.
    entries.ClearItems();
    // Only the flag is reopened; the book item id 501 stays behind. The check for 777 below
    // therefore also proves that a new booking replaces an older id.
    first.Booked.SetValue(false);
    converter.SingleBooking = true;
    ASSERT_TRUE(converter.Convert());
    // The Tag of this entry is 0, yet one call has to reach both payments.
    converter.MarkBooked(*entries.GetItem(0), 777);
    for (const TCashRegisterPayment* p : {&first, &second}) {
        EXPECT_TRUE(p->Booked.GetValue());
        EXPECT_EQ(p->BookItemId.GetValue(), 777u);
    }
    entries.ClearItems();
    converter.SkipBooked = true;
    // Both payments are booked by now, so with SkipBooked nothing is left to convert.
    EXPECT_FALSE(converter.Convert());
}

} // namespace
