// Cost-update receipts, the proportional settlement of a purchase and the book entries filled
// from receipts, register payments and templates.
#include "BookBuilder.h"
#include "BookItemTemplate.h"
#include "CashRegister.h"
#include "CostUpdateReceipt.h"
#include "LedgerTestSupport.h"
#include "LgDataObjectFactory.h"
#include "ProportionalTaxSettlement.h"

#include "DateTime.h"

#include <gtest/gtest.h>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

namespace {

// Month and year must come from the same moment: one minute, 1/1440 of a day, after 23:59 on 31
// December 2025 both roll over together, to January 2026.
TEST(CostUpdateReceipt, UpdatePeriodIsTheMonthOfTheMomentOfCreation)
{
    const TDateTime lastMinute =
        ComposeDateTime(EncodeDate(2025, 12, 31), EncodeTime(23, 59, 0, 0));
    const UpdatePeriod december = UpdatePeriodAt(lastMinute);
    EXPECT_EQ(december.Month, 12u);
    EXPECT_EQ(december.Year, 2025u);
    const UpdatePeriod january = UpdatePeriodAt(lastMinute + 1.0 / 1440);
    EXPECT_EQ(january.Month, 1u);
    EXPECT_EQ(january.Year, 2026u);
}

TEST(CostUpdateReceipt, WholeOrBareAndItsOwnClass)
{
    UseLedgerFactory();
    // Asks the factory by class name and casts the result, so the test fails if the class is not
    // registered or is registered to build another type. Made this way, the receipt comes with its
    // nested objects and the current year already filled in.
    const auto made = LgDataObjectFactory()->CreateObject(kCostUpdateReceiptClass, false);
    const auto* receipt = dynamic_cast<const TCostUpdateReceipt*>(made.get());
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->ObjectType(), 51);
    ASSERT_NE(receipt->DocumentData, nullptr);
    ASSERT_NE(receipt->Data, nullptr);
    EXPECT_EQ(receipt->Data->UpdateYear.GetValue(), std::uint32_t(DecodeDate(Today()).Year));

    // The third argument gives a receipt without its nested objects, so code handling such a
    // receipt has to expect null in DocumentData and Data.
    TCostUpdateReceipt bare(nullptr, 0, true);
    EXPECT_EQ(bare.DocumentData, nullptr);
    EXPECT_EQ(bare.Data, nullptr);
    // The property lookup must work on the bare receipt too, so it cannot go through the nested
    // objects, which are null here.
    EXPECT_GE(bare.IndexOfProperty(682), 0);
    EXPECT_GE(bare.IndexOfProperty(1092), 0);

    TCostUpdateReceiptData data;
    data.UpdateMonth.SetValue(3);
    data.UpdateYear.SetValue(2024);
    // The round trip through XML starts from an empty object, so the 3 and 2024 read back can only
    // have come from the text.
    TCostUpdateReceiptData back;
    ASSERT_TRUE(back.ReadFromXMLText(data.XMLText()));
    EXPECT_EQ(back.UpdateMonth.GetValue(), 3u);
    EXPECT_EQ(back.UpdateYear.GetValue(), 2024u);
}

// The kind of receipt decides the sign and the description. Kinds 3 and 5 turn the receipt's 100
// into -100, kind 4 keeps it positive, and kind 7 stands for a kind without a text of its own: it
// keeps both the sign and whatever description the entry already had.
TEST(BookItemFill, FromCostUpdateReceiptsByKind)
{
    struct Case
    {
        std::uint32_t Kind;
        const char16_t* Description;
        double Amount;
    };
    const Case cases[] = {
        {3, u"zmn. koszt w art. 24d ustawy o p.d.o.f.", -100},
        {4, u"zwiększ. koszt w art. 24d ustawy o p.d.o.f.", 100},
        {5, u"zmn. koszt w art. 22p ustawy o p.d.o.f.", -100},
        {7, u"unchanged", 100},
    };
    BookBuilder b(2025);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        TCostUpdateReceipt receipt;
        receipt.DocumentData->DocumentType.SetValue(c.Kind);
        receipt.DocumentData->SeqNo = u"AK/1"_s;
        receipt.DocumentData->IssueDate.SetValue(EncodeDate(2025, 4, 30));
        receipt.DocumentData->Remarks.SetAsString(u"uwagi"_s);
        receipt.Data->Amount.SetValue(FloatToCurr(100));
        // The entry starts as a sale with a free column, a customer and a VAT line, none of which
        // a cost update has. Filling these first lets the checks tell a field that was cleared
        // from one that was never touched.
        TBookItem& item = b.Add(4, Sales, 1);
        item.EventDescription = u"unchanged"_s;
        item.FreeColumn.SetValue(FloatToCurr(5));
        item.CustomerObject->Name = u"Kontrahent"_s;
        item.VatRecordObject->Items->CreateItem();
        item.AssignFromCostUpdateReceipt(receipt);
        EXPECT_EQ(item.EventDescription.GetValue(), QString::fromUtf16(c.Description));
        EXPECT_EQ(item.Amount.GetValue(), FloatToCurr(c.Amount));
        // The account moves from Sales to OtherExpenses for each kind, also for those that lower
        // the cost; the reduction shows only in the sign of the amount.
        EXPECT_EQ(item.Account.GetValue(), std::uint32_t(OtherExpenses));
        EXPECT_EQ(item.DocumentSeqNo.GetValue(), u"AK/1"_s);
        EXPECT_EQ(item.EventDate.GetValue(), EncodeDate(2025, 4, 30));
        EXPECT_EQ(item.FreeColumn.GetValue(), Currency());
        EXPECT_EQ(item.CustomerObject->Name.GetValue(), QString());
        EXPECT_TRUE(item.UndefinedCustomer.GetValue());
        EXPECT_TRUE(item.VatRecordObject->SkipVatAccounting.GetValue());
        EXPECT_EQ(item.VatRecordObject->Items->GetActiveCount(), 0);
        EXPECT_EQ(item.VatRecordObject->VatQualification.GetValue(), 1024u);
        // The receipt has a single date, 30 April, which serves both as the date of the event and
        // as the reception date of the VAT record.
        EXPECT_EQ(item.VatRecordObject->ReceptionDate.GetValue(), EncodeDate(2025, 4, 30));
    }
}

// Only the payment is handed over, yet the number, description, dates and customer come from the
// register document that owns it. The payment therefore has to be created through the document's
// Payments list, and the record has to outlive the call.
TEST(BookItemFill, FromARegisterPayment)
{
    UseLedgerFactory();
    TCashRegister record;
    TCashRegisterItem& document = *record.Items->CreateItem();
    document.SeqNo = u"FV 7/2025"_s;
    document.EventDescription = u"Usługa"_s;
    // The three document dates and the payment date all differ, so a mix-up between them shows.
    // The payment date, 10 May, becomes the entry's date; the other three go to the VAT record.
    document.IssueDate.SetValue(EncodeDate(2025, 3, 1));
    document.DateOfSale.SetValue(EncodeDate(2025, 2, 28));
    document.ReceptionDate.SetValue(EncodeDate(2025, 3, 2));
    document.Customer->Name = u"Nabywca"_s;
    // The id is not zero so that the check for 0 below proves that the customer's data is copied
    // without its identity.
    document.Customer->SetId(12);
    document.UndefinedCustomer.SetValue(false);
    TCashRegisterPayment& payment = *document.Payments->CreateItem();
    payment.SetId(44);
    payment.PaymentDate.SetValue(EncodeDate(2025, 5, 10));
    // The entry takes the 250 of this one payment, not a total of the document, so a document paid
    // in parts can give one entry for each payment.
    payment.Amount.SetValue(FloatToCurr(250));

    BookBuilder b(2025);
    TBookItem& item = b.Add(5, OtherExpenses, 1);
    // Remarks are not part of the fill and must survive it, while UndefinedCustomer starts as the
    // opposite of the document's value to show that it is overwritten.
    item.Remarks = u"kept"_s;
    item.UndefinedCustomer.SetValue(true);
    item.AssignFromCashRegisterPayment(payment);
    EXPECT_EQ(item.EventDate.GetValue(), EncodeDate(2025, 5, 10));
    EXPECT_EQ(item.DocumentSeqNo.GetValue(), u"FV 7/2025"_s);
    EXPECT_EQ(item.EventDescription.GetValue(), u"Usługa"_s);
    EXPECT_EQ(item.Amount.GetValue(), FloatToCurr(250));
    EXPECT_EQ(item.Account.GetValue(), std::uint32_t(OtherExpenses));
    EXPECT_EQ(item.Remarks.GetValue(), u"kept"_s);
    EXPECT_EQ(item.CustomerObject->Name.GetValue(), u"Nabywca"_s);
    EXPECT_EQ(item.CustomerObject->Id(), 0u); // a copy of its own
    EXPECT_FALSE(item.UndefinedCustomer.GetValue());
    EXPECT_TRUE(item.CashAccounting.GetValue());
    const TVatRecord& vat = *item.VatRecordObject;
    EXPECT_TRUE(vat.SkipVatAccounting.GetValue());
    EXPECT_EQ(vat.InvoiceDate.GetValue(), EncodeDate(2025, 3, 1));
    EXPECT_EQ(vat.DateOfSale.GetValue(), EncodeDate(2025, 2, 28));
    EXPECT_EQ(vat.ReceptionDate.GetValue(), EncodeDate(2025, 3, 2));
    EXPECT_EQ(vat.VatDate.GetValue(), 0.0);
    // The tag carries the id of the payment, which leads from the entry back to the payment it was
    // made from.
    EXPECT_EQ(item.Tag, 44u);
}

// The data goes from one entry into a template and from there into another entry that starts with
// a different account and amount. The document number stays out of it: the target keeps "own" and
// never sees the source's number.
TEST(BookItemFill, FromATemplateAsTheTemplateKeptIt)
{
    BookBuilder b(2025);
    TBookItem& source = b.Add(2, GoodsPurchase, 321.5);
    source.EventDescription = u"Towar"_s;
    source.DocumentSeqNo = u"not copied"_s;
    source.CustomerObject->Name = u"Dostawca"_s;
    TVatItem& line = *source.VatRecordObject->Items->CreateItem();
    line.NetValue.SetValue(FloatToCurr(321.5));
    TBookItemTemplate keep;
    keep.AssignFromBookItem(source);

    TBookItem& target = b.Add(3, Sales, 1);
    target.DocumentSeqNo = u"own"_s;
    target.AssignFromTemplate(keep);
    EXPECT_EQ(target.Account.GetValue(), std::uint32_t(GoodsPurchase));
    EXPECT_EQ(target.Amount.GetValue(), FloatToCurr(321.5));
    EXPECT_EQ(target.EventDescription.GetValue(), u"Towar"_s);
    EXPECT_EQ(target.DocumentSeqNo.GetValue(), u"own"_s);
    EXPECT_EQ(target.CustomerObject->Name.GetValue(), u"Dostawca"_s);
    // An ASSERT, because the next check reads the line at position 0 and needs it to exist.
    ASSERT_EQ(target.VatRecordObject->Items->GetActiveCount(), 1);
    EXPECT_EQ(target.VatRecordObject->Items->GetActiveItem(0)->NetValue.GetValue(),
              FloatToCurr(321.5));
}

// --- proportional settlement

class Settlement : public testing::Test
{
protected:
    void SetUp() override { UseLedgerFactory(); }
    // The VAT is passed in rather than computed from the rate, so a test states the rounded amount
    // itself, such as 76.67 on 333.33 at 23 %, and can add lines with a rate of -1 or 0 and no
    // VAT. The gross always agrees with the other two.
    void AddLine(double net, double rate, double vat)
    {
        TVatItem& line = *s.VatItems.CreateItem();
        line.NetValue.SetValue(FloatToCurr(net));
        line.TaxRate.SetValue(rate);
        line.TaxAmount.SetValue(FloatToCurr(vat));
        line.GrossValue.SetValue(FloatToCurr(net + vat));
    }
    TProportionalTaxSettlement s;
};

TEST_F(Settlement, HalfOfTheVatSplitOverTheRatesTheLastTakingTheRest)
{
    AddLine(1000, 23, 230);
    AddLine(500, 8, 40);
    s.VatMode = TProportionalTaxSettlement::Proportional;
    s.VatSettledFraction = 0.5;
    // The lines add up to 1,500 net and 270 VAT. Half of each is 750 and 135, together 885 gross,
    // and the other 135 of VAT stays unsettled.
    EXPECT_EQ(s.GetSettledVatNet(), Amount(750));
    EXPECT_EQ(s.GetSettledVatTax(), Amount(135));
    EXPECT_EQ(s.GetSettledVatGross(), Amount(885));
    EXPECT_EQ(s.GetUnsettledVatTax(), Amount(135));
    // The book takes the whole net amount, not the settled half, plus the VAT that is not settled:
    // 1,500 + 135 = 1,635.
    EXPECT_EQ(s.GetBookBaseAmount(), Amount(1635));

    BookBuilder b(2025);
    TBookItem& item = b.Add(1, GoodsPurchase, 1);
    // The line has an id, so it stays in the list as deleted and this reference can still be read
    // after ApplyToBookItem. The active count leaves it out, which is why two lines are expected
    // below and not three.
    TVatItem& old = *item.VatRecordObject->Items->CreateItem();
    old.SetId(5); // stored: only marked deleted
    s.ApplyToBookItem(item);
    EXPECT_EQ(item.Amount.GetValue(), FloatToCurr(1635));
    const TVatItemsList& lines = *item.VatRecordObject->Items;
    EXPECT_TRUE(old.Deleted());
    ASSERT_EQ(lines.GetActiveCount(), 2);
    const TVatItem& first = *lines.GetActiveItem(0);
    const TVatItem& second = *lines.GetActiveItem(1);
    EXPECT_EQ(first.TaxRate.GetValue(), 23.0);
    EXPECT_EQ(first.NetValue.GetValue(), FloatToCurr(500));
    EXPECT_EQ(first.TaxAmount.GetValue(), FloatToCurr(115));
    EXPECT_EQ(first.GrossValue.GetValue(), FloatToCurr(615));
    EXPECT_EQ(second.TaxRate.GetValue(), 8.0);
    // The last rate gets what is left of the settled totals, not its own rounded half: 750 - 500 =
    // 250 net and 135 - 115 = 20 VAT. The lines therefore add up to the totals whatever the
    // rounding.
    EXPECT_EQ(second.NetValue.GetValue(), FloatToCurr(250));
    EXPECT_EQ(second.TaxAmount.GetValue(), FloatToCurr(20));
    EXPECT_EQ(second.GrossValue.GetValue(), FloatToCurr(270));
    EXPECT_TRUE(first.Inserted());
    EXPECT_FALSE(item.VatRecordObject->SkipVatAccounting.GetValue());
}

TEST_F(Settlement, VatUpToAnAmount)
{
    AddLine(1000, 23, 230);
    AddLine(500, 8, 40);
    s.VatMode = TProportionalTaxSettlement::UpToAmount;
    s.VatSettledAmount = Amount(100);
    EXPECT_EQ(s.GetSettledVatTax(), Amount(100));
    EXPECT_EQ(s.GetSettledVatNet(), Amount(555.56)); // 1,500 x 100 / 270
    // A cap above the document's VAT settles no more than there is: 1,000 against 270 gives 270,
    // and the net follows whole.
    s.VatSettledAmount = Amount(1000);
    EXPECT_EQ(s.GetSettledVatTax(), Amount(270));
    EXPECT_EQ(s.GetSettledVatNet(), Amount(1500));
    EXPECT_EQ(s.GetSettledVatGross(), Amount(1770));
}

TEST_F(Settlement, WithoutAnyVatACapSettlesTheWholeDocument)
{
    AddLine(1000, -1, 0);
    AddLine(500, 0, 0);
    s.VatMode = TProportionalTaxSettlement::UpToAmount;
    // With a VAT total of 0 the ratio of cap to VAT cannot be formed, so the net amount is settled
    // whole instead of being divided by zero. The cap of 50 does not turn up as tax either.
    s.VatSettledAmount = Amount(50);
    EXPECT_EQ(s.GetSettledVatTax(), Amount(0));
    EXPECT_EQ(s.GetSettledVatNet(), Amount(1500));
    BookBuilder b(2025);
    TBookItem& item = b.Add(1, GoodsPurchase, 1);
    s.ApplyToBookItem(item);
    const TVatItemsList& lines = *item.VatRecordObject->Items;
    ASSERT_EQ(lines.GetActiveCount(), 2);
    EXPECT_EQ(lines.GetActiveItem(0)->TaxAmount.GetValue(), Currency());
    EXPECT_EQ(lines.GetNetTotal(), Amount(1500));
}

TEST_F(Settlement, NoVatSettledOrABookWithoutVat)
{
    AddLine(1000, 23, 230);
    s.VatMode = TProportionalTaxSettlement::None;
    EXPECT_EQ(s.GetSettledVatTax(), Amount(0));
    // Nothing is settled, so all 230 of VAT goes into the cost: 1,000 + 230 = 1,230. With
    // UnsettledVatToBook off only the net 1,000 remains.
    EXPECT_EQ(s.GetBookBaseAmount(), Amount(1230));
    s.UnsettledVatToBook = false;
    EXPECT_EQ(s.GetBookBaseAmount(), Amount(1000));
    // Set back because ApplyToBookItem below is expected to book 1,230.
    s.UnsettledVatToBook = true;

    BookBuilder b(2025);
    TBookItem& item = b.Add(1, GoodsPurchase, 1);
    s.ApplyToBookItem(item);
    EXPECT_TRUE(item.VatRecordObject->SkipVatAccounting.GetValue());
    EXPECT_EQ(item.VatRecordObject->Items->GetActiveCount(), 0);
    EXPECT_EQ(item.Amount.GetValue(), FloatToCurr(1230));

    s.VatMode = TProportionalTaxSettlement::Full;
    // The book's own setting outranks the mode: even with the VAT settled in full, the entry gets
    // no VAT lines. The amount still follows the mode, and Full leaves no VAT to add to the 1,000.
    b.Book.VatTaxable.SetValue(false);
    TBookItem& other = b.Add(1, GoodsPurchase, 1);
    s.ApplyToBookItem(other);
    EXPECT_TRUE(other.VatRecordObject->SkipVatAccounting.GetValue());
    EXPECT_EQ(other.VatRecordObject->Items->GetActiveCount(), 0);
    EXPECT_EQ(other.Amount.GetValue(), FloatToCurr(1000));
}

// BookMode divides the book base, here 1,000, independently of how the VAT is settled. The settled
// and unsettled parts add up to that base: 400 + 600. Each mode reads its own field, so the cap of
// 400 no longer counts once the mode is Proportional and 20 % gives 200.
TEST_F(Settlement, BookAmountByMode)
{
    AddLine(1000, 23, 230);
    s.BookMode = TProportionalTaxSettlement::UpToAmount;
    s.BookSettledAmount = Amount(400);
    EXPECT_EQ(s.GetSettledBookAmount(), Amount(400));
    EXPECT_EQ(s.GetUnsettledBookAmount(), Amount(600));
    s.BookMode = TProportionalTaxSettlement::Proportional;
    s.BookSettledFraction = 0.2;
    EXPECT_EQ(s.GetSettledBookAmount(), Amount(200));
    s.BookMode = TProportionalTaxSettlement::None;
    EXPECT_EQ(s.GetSettledBookAmount(), Amount(0));
}

TEST_F(Settlement, OneRateTakesTheSettledAmountsAndNoLineChangesNothing)
{
    BookBuilder b(2025);
    TBookItem& item = b.Add(1, GoodsPurchase, 77);
    item.VatRecordObject->Items->CreateItem();
    // Without source lines the call must leave the entry as it is, both the amount of 77 and the
    // VAT line already there; clearing first would lose them.
    s.ApplyToBookItem(item); // no source line
    EXPECT_EQ(item.Amount.GetValue(), FloatToCurr(77));
    EXPECT_EQ(item.VatRecordObject->Items->GetActiveCount(), 1);

    // A single rate is also the last one, so it takes the settled totals directly. A third of
    // 76.67 is 25.5567, rounded to 25.56, and the entry's earlier line is replaced, which keeps
    // the count at one.
    AddLine(333.33, 23, 76.67);
    s.VatMode = TProportionalTaxSettlement::Proportional;
    s.VatSettledFraction = 1.0 / 3;
    s.ApplyToBookItem(item);
    ASSERT_EQ(item.VatRecordObject->Items->GetActiveCount(), 1);
    const TVatItem& line = *item.VatRecordObject->Items->GetActiveItem(0);
    EXPECT_EQ(line.NetValue.GetValue(), s.GetSettledVatNet());
    EXPECT_EQ(line.TaxAmount.GetValue(), FloatToCurr(25.56));
}

} // namespace
