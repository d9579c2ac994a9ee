// Receipts and fiscal receipts: their figures and the conversions with invoices and dispatch
// notes.
#include "Customer.h"
#include "DocumentFixtures.h"
#include "InvoiceFixture.h"
#include "ModelTestSupport.h"
#include "Receipts.h"
#include "WarehouseDocuments.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks the totals of plain receipts, which know gross amounts and no tax, and of fiscal
// receipts, which do carry VAT, then the conversions between fiscal receipts, invoices and
// dispatch notes. The conversion tests fill a source document, convert it into a fresh target and
// compare the fields one by one. CreateFromInvoice, CreateFromFiscalReceipt and
// CreateFromDispatchNote report success through their result, and a refused invoice has to leave
// the receipt untouched. FiscalInvoice supplies the invoice for several of these tests, with
// values chosen so that a field that is copied, translated or reset shows up as such.
TReceiptRecord& AddReceiptLine(TReceipt& receipt, double price, double rate, double quantity,
                               double discount = 0)
{
    auto& line = static_cast<TReceiptRecord&>(
        AddProductLine(*receipt.GetRecords(), {u"Kawa"_s, price, 2, rate, quantity}));
    line.Product()->Discount().SetValue(discount);
    return line;
}

// An invoice of two fiscal products (and a deleted line that is not), paid by card, to a buyer
// with a discount of his own.
struct FiscalInvoice
{
    // Each test builds its own instance, since some change the currency, a fiscal name or the
    // payment mode afterwards.
    FiscalInvoice() : Invoice(kGrossMode)
    {
        TRegularInvoice& i = Invoice.Invoice();
        i.GetIssuer()->Name().SetAsString(u"Sprzedawca"_s);
        i.GetRecipient()->Name().SetAsString(u"Nabywca"_s);
        i.GetRecipient()->TaxId().SetAsString(u"526-000-00-00"_s);
        i.GetRecipient()->Discount().SetValue(0.05);
        // With type 1 the buyer's own discount of 0.05 applies. A receipt made from this invoice
        // carries the same rate as a document discount, type 2.
        Invoice.Data().DiscountType().SetValue(1);
        Invoice.Data().FirstStockSetting().SetValue(4);
        Invoice.Data().SecondStockSetting().SetValue(2);
        Invoice.Data().SourceDocumentId().SetValue(70);
        Invoice.Data().Scope().SetValue(1);
        i.GetPaymentTerms()->PaymentMode().SetValue(4);
        i.SetId(33);
        for (const double price : {12.30, 4.10}) {
            TRegInvoiceRecord& line = Invoice.Add({price, TProduct::kGrossGiven, 23, 2});
            line.Product()->Fiscal().SetValue(true);
            // arg() prints a double without trailing zeros, so the names become "KAWA 12.3" and
            // "KAWA 4.1", which the tests expect literally.
            line.Product()->FiscalName().SetAsString(u"KAWA %1"_s.arg(price));
        }
        TRegInvoiceRecord& gone = Invoice.Add({1, TProduct::kGrossGiven, 23, 1});
        // Marked as a stored line that was deleted, it has to be passed over by conversions. It
        // has no fiscal name, and a live line with a blank one makes CreateFromInvoice refuse the
        // invoice.
        gone.SetInserted(false);
        gone.SetDeleted(true);
    }
    InvoiceFixture Invoice;
};

} // namespace

TEST(Receipt, GrossOnlyTotals)
{
    struct Case
    {
        // Type 0 applies no discount, 2 the document's and 3 the product's own. The document
        // discount of 0.2 is set in each case, so the totals show that it counts with type 2
        // alone.
        std::uint32_t DiscountType;
        double DocumentDiscount;
        double Gross;
    };
    // Lines 12.30 × 2 and 0.99 × 3 (product discount 10 %).
    const Case cases[] = {{0, 0.2, 27.57}, {3, 0.2, 27.27}, {2, 0.2, 22.05}};
    UseInvoicingFactory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.DiscountType);
        TReceipt receipt;
        receipt.InvoiceData()->DiscountType().SetValue(c.DiscountType);
        receipt.InvoiceData()->Discount().SetValue(c.DocumentDiscount);
        AddReceiptLine(receipt, 12.30, 23, 2);
        AddReceiptLine(receipt, 0.99, 8, 3, 0.1);
        EXPECT_EQ(receipt.GetGrossValue(), Pln(c.Gross));
        // Net equals gross and the tax is zero although the lines carry rates of 23 and 8: a
        // receipt does not split its amounts by rate.
        EXPECT_EQ(receipt.GetNetValue(), receipt.GetGrossValue());
        EXPECT_EQ(receipt.GetTaxAmount(), Currency());
        EXPECT_EQ(receipt.GetRecalcGrossValue(), receipt.GetGrossValue());
        EXPECT_EQ(receipt.GetRecalcTaxAmount(), Currency());
        EXPECT_EQ(receipt.GetTaxRateCount(), 0);
    }
}

TEST(Receipt, SecondCurrencyAndQuantityZero)
{
    UseInvoicingFactory();
    TReceipt receipt;
    receipt.Header()->BaseCurrency().SetValue(2);
    receipt.Header()->Recalculate().SetValue(true);
    receipt.Header()->RecalcCurrency().SetValue(1);
    receipt.Header()->ExchangeRate().SetValue(4.2);
    TReceiptRecord& line = AddReceiptLine(receipt, 10.00, 23, 3);
    // The price is multiplied by the exchange rate, 10.00 × 4.2 = 42.00, and three units make
    // 126.00.
    EXPECT_EQ(line.GetRecalcListGrossPrice(), Pln(42.00));
    EXPECT_EQ(line.GetRecalcGrossValue(), Pln(126.00));
    EXPECT_EQ(line.GetRecalcGrossPrice(), Pln(42.00));
    EXPECT_EQ(receipt.GetRecalcNetValue(), Pln(126.00));
    line.Quantity()->Value().SetValue(0);
    // With a quantity of zero the recalculated unit price is defined as zero.
    EXPECT_EQ(line.GetRecalcGrossPrice(), Currency());
    receipt.Header()->Recalculate().SetValue(false);
    // Without recalculation the line's own price comes back, even though the quantity is still
    // zero.
    EXPECT_EQ(line.GetRecalcGrossPrice(), Pln(10.00));
}

TEST(Receipt, MissingDataAndNames)
{
    UseInvoicingFactory();
    TReceipt receipt;
    receipt.Header()->Number().SetAsString(u"P/1"_s);
    receipt.GetIssuer()->Name().SetAsString(u"Firma"_s);
    receipt.GetIssuer()->Address().SetAsString(u"Ulica 1"_s);
    receipt.GetIssuer()->TaxId().SetAsString(u"1"_s);
    // With the recipient declared undefined, no buyer data is asked for and the flags can be 0.
    receipt.Header()->UndefinedRecipient().SetValue(true);
    AddReceiptLine(receipt, 1, 23, 1);
    EXPECT_EQ(receipt.GetMissingDataFlags(), 0u);
    // A unit made of blanks counts as missing, which is enough to mark the lines as incomplete.
    AddReceiptLine(receipt, 1, 23, 1).Product()->Unit().SetAsString(u" "_s);
    EXPECT_EQ(receipt.GetMissingDataFlags(), TReceipt::kIncompleteLines);
    QStringList names;
    receipt.GetNames(names, true);
    // Two lines share the name, yet it is listed once.
    EXPECT_EQ(names, QStringList{u"Kawa"_s});
}

// Rounded once on the rate's gross sum: three lines of 0.03 at 23 % carry 0.02 of VAT.
TEST(FiscalReceipt, VatOfTheRatesGrossSum)
{
    UseInvoicingFactory();
    TFiscalReceipt receipt;
    // Net mode is set on purpose: the tax is still taken from the gross sum, 0.09 × 23 / 123 =
    // 0.0168, so 0.02. Rounding each line's 0.0056 to 0.01 would add up to 0.03.
    receipt.InvoiceData()->CalculationMode().SetValue(kNetMode);
    for (int i = 0; i < 3; ++i)
        AddProductLine(*receipt.GetRecords(), {u"Guma"_s, 0.03, 2, 23, 1});
    EXPECT_EQ(receipt.GetGrossValue(), Pln(0.09));
    EXPECT_EQ(receipt.GetTaxAmount(), Pln(0.02));
    EXPECT_EQ(receipt.GetTaxAmountForRate(23), Pln(0.02));
}

TEST(FiscalReceipt, FromAnInvoiceFieldByField)
{
    FiscalInvoice source;
    TFiscalReceipt receipt;
    ASSERT_TRUE(receipt.CreateFromInvoice(source.Invoice.Invoice()));
    EXPECT_EQ(receipt.GetIssuer()->Name().GetAsString(), u"Sprzedawca"_s);
    EXPECT_EQ(receipt.GetRecipientAsIssued()->TaxId().GetAsString(), u"526-000-00-00"_s);
    // The buyer's tax id is carried over even though the receipt marks its recipient as undefined.
    EXPECT_TRUE(receipt.Header()->UndefinedRecipient().GetValue());
    EXPECT_EQ(receipt.InvoiceData()->DiscountType().GetValue(), 2u);
    EXPECT_EQ(receipt.InvoiceData()->Discount().GetValue(), 0.05);
    EXPECT_EQ(receipt.InvoiceData()->FirstStockSetting().GetValue(), 4u);
    // The first stock setting is copied, while the second, 2 on the invoice, goes back to 0.
    EXPECT_EQ(receipt.InvoiceData()->SecondStockSetting().GetValue(), 0u);
    EXPECT_EQ(receipt.ReceiptData()->PaymentMode().GetValue(), 2u);
    // The receipt refers to the invoice by id and class, and the invoice's own source document,
    // 70, is kept beside that reference.
    EXPECT_EQ(receipt.ReceiptData()->SourceId().GetValue(), 33u);
    EXPECT_EQ(receipt.ReceiptData()->SourceClassId().GetValue(), TRegularInvoice::kClassId);
    EXPECT_EQ(receipt.InvoiceData()->SourceDocumentId().GetValue(), 70u);
    EXPECT_EQ(receipt.InvoiceData()->Scope().GetValue(), 1u);
    const auto lines = receipt.GetRecords()->LiveRecords();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]->Product()->FiscalName().GetAsString(), u"KAWA 4.1"_s);
    EXPECT_EQ(lines[1]->Quantity()->Value().GetValue(), 2.0);
    EXPECT_EQ(lines[1]->Product()->PriceBasis().GetValue(), TProduct::kGrossGiven);
    // The lines are new records whose products have no id yet, so saving the receipt cannot touch
    // the invoice's rows.
    EXPECT_TRUE(lines[0]->Inserted());
    EXPECT_EQ(lines[0]->Product()->Id(), 0u);
    // 2 × 12.30 and 2 × 4.10 less the document discount of 5 % (0.62 and 0.21 a unit).
    EXPECT_EQ(receipt.GetGrossValue(), Pln(31.14));
    QStringList names;
    receipt.GetNames(names, false);
    EXPECT_EQ(names, (QStringList{u"KAWA 12.3"_s, u"KAWA 4.1"_s}));
}

TEST(FiscalReceipt, RefusedInvoicesChangeNothing)
{
    for (int refusal = 0; refusal < 2; ++refusal) {
        SCOPED_TRACE(refusal);
        FiscalInvoice source;
        // The first pass uses another base currency, the second a blank fiscal name on the second
        // line. Either one is enough for a refusal.
        if (refusal == 0)
            source.Invoice.Header().BaseCurrency().SetValue(2);
        else
            source.Invoice.Lines().GetRecord(1)->Product()->FiscalName().SetAsString(u" "_s);
        TFiscalReceipt receipt;
        EXPECT_FALSE(receipt.CreateFromInvoice(source.Invoice.Invoice()));
        // No lines, issuer or recipient flag may have been written, so a caller can go on using
        // the receipt after a refusal.
        EXPECT_EQ(receipt.GetRecords()->GetCount(), 0);
        EXPECT_TRUE(receipt.GetIssuer()->Name().IsEmpty());
        EXPECT_FALSE(receipt.Header()->UndefinedRecipient().GetValue());
    }
}

TEST(FiscalReceipt, PaymentModesBothWays)
{
    struct Case
    {
        // Terms is the invoice's mode, Fiscal the receipt's, and TermsBack the mode of an invoice
        // made from that receipt. The way back is not always the inverse: 0 and 1 both become
        // fiscal 0, which returns as 7.
        std::uint32_t Terms, Fiscal, TermsBack;
    };
    // Terms: 0 cash, 2 paid in cash, 4 card, 7 skip, 8 voucher, 9 cheque, 10 credit.
    const Case cases[] = {{0, 0, 7}, {2, 1, 2}, {4, 2, 4},   {7, 0, 7},
                          {8, 3, 8}, {9, 4, 9}, {10, 5, 10}, {1, 0, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Terms);
        FiscalInvoice source;
        source.Invoice.Invoice().GetPaymentTerms()->PaymentMode().SetValue(c.Terms);
        TFiscalReceipt receipt;
        ASSERT_TRUE(receipt.CreateFromInvoice(source.Invoice.Invoice()));
        EXPECT_EQ(receipt.ReceiptData()->PaymentMode().GetValue(), c.Fiscal);
        TRegularInvoice back;
        ASSERT_TRUE(back.CreateFromFiscalReceipt(receipt));
        EXPECT_EQ(back.GetPaymentTerms()->PaymentMode().GetValue(), c.TermsBack);
    }
    // A fiscal mode beyond the known 0 to 5 falls back to 7 as well, and mode 0 has no text, just
    // like the unknown 7.
    EXPECT_EQ(PaymentModeOfFiscal(6), 7u);
    EXPECT_TRUE(FiscalPaymentModeText(7, -1).isEmpty());
    EXPECT_TRUE(FiscalPaymentModeText(0, -1).isEmpty());
}

TEST(FiscalReceipt, InvoiceFromAReceipt)
{
    UseInvoicingFactory();
    TFiscalReceipt receipt;
    receipt.GetIssuer()->Name().SetAsString(u"Sklep"_s);
    receipt.GetRecipientAsIssued()->TaxId().SetAsString(u"PL123"_s);
    receipt.Header()->UndefinedRecipient().SetValue(false);
    receipt.InvoiceData()->DiscountType().SetValue(2);
    receipt.InvoiceData()->Discount().SetValue(0.1);
    receipt.InvoiceData()->OrderId().SetValue(9);
    AddProductLine(*receipt.GetRecords(), {u"Chleb"_s, 5.00, 2, 5, 3});
    // A deleted line must not reach the invoice, whose single live line gives 4.50 × 3 = 13.50
    // after the discount of 10 %.
    TStockManagingRecordBase& gone = AddProductLine(*receipt.GetRecords(), {u"Bułka"_s});
    gone.SetInserted(false);
    gone.SetDeleted(true);

    TRegularInvoice invoice;
    ASSERT_TRUE(invoice.CreateFromFiscalReceipt(receipt));
    EXPECT_EQ(invoice.GetIssuer()->Name().GetAsString(), u"Sklep"_s);
    EXPECT_EQ(invoice.GetRecipientAsIssued()->TaxId().GetAsString(), u"PL123"_s);
    // A receipt holds gross prices, so the invoice made from it has to calculate in gross mode.
    EXPECT_EQ(invoice.InvoiceData()->CalculationMode().GetValue(), kGrossMode);
    EXPECT_EQ(invoice.InvoiceData()->DiscountType().GetValue(), 2u);
    EXPECT_EQ(invoice.InvoiceData()->Discount().GetValue(), 0.1);
    EXPECT_EQ(invoice.InvoiceData()->OrderId().GetValue(), 9u);
    ASSERT_EQ(invoice.GetRecords()->LiveRecords().size(), 1u);
    EXPECT_EQ(invoice.GetGrossValue(), Pln(13.50));
}

TEST(FiscalReceipt, WithDispatchNotes)
{
    UseInvoicingFactory();
    // The note's id 12 and its document type 18 become the receipt's source reference, and the
    // order id moves from the inventory data to the invoice data.
    TGoodsDispatchedNote note;
    note.SetId(12);
    note.Header()->BaseCurrency().SetValue(1);
    note.InventoryData()->OrderId().SetValue(5);
    note.GetIssuer()->Name().SetAsString(u"Magazyn"_s);
    note.GetRecipient()->TaxId().SetAsString(u"777"_s);
    TStockManagingRecordBase& line = AddProductLine(*note.GetLines(), {u"Mleko"_s, 3, 2, 5, 4});
    line.Product()->Fiscal().SetValue(true);
    line.Product()->FiscalName().SetAsString(u"MLEKO"_s);

    TFiscalReceipt receipt;
    ASSERT_TRUE(receipt.CreateFromDispatchNote(note));
    EXPECT_EQ(receipt.GetIssuer()->Name().GetAsString(), u"Magazyn"_s);
    EXPECT_EQ(receipt.GetRecipientAsIssued()->TaxId().GetAsString(), u"777"_s);
    EXPECT_EQ(receipt.InvoiceData()->SourceDocumentId().GetValue(), 12u);
    EXPECT_EQ(receipt.InvoiceData()->SourceDocumentType().GetValue(), 18u);
    EXPECT_EQ(receipt.InvoiceData()->OrderId().GetValue(), 5u);
    EXPECT_EQ(receipt.ReceiptData()->PaymentMode().GetValue(), 0u);
    EXPECT_EQ(receipt.GetGrossValue(), Pln(12.00));

    // Back to a note: only lines kept in stock; the buyer's tax id only when it is known.
    receipt.GetRecords()->GetRecord(0)->SetStockItemId(3);
    AddProductLine(*receipt.GetRecords(), {u"Usługa"_s});
    receipt.Header()->UndefinedRecipient().SetValue(false);
    TGoodsDispatchedNote back;
    receipt.CopyToDispatchNote(back);
    EXPECT_EQ(back.GetLines()->GetCount(), 1);
    EXPECT_EQ(back.GetRecipient()->TaxId().GetAsString(), u"777"_s);
    EXPECT_FALSE(back.Header()->UndefinedRecipient().GetValue());
    EXPECT_EQ(back.InventoryData()->OrderId().GetValue(), 5u);
    // The receipt still holds the tax id 777. The flag alone keeps it off the second note, which
    // is a fresh one so that nothing lingers from the first copy.
    receipt.Header()->UndefinedRecipient().SetValue(true);
    TGoodsDispatchedNote anonymous;
    receipt.CopyToDispatchNote(anonymous);
    EXPECT_TRUE(anonymous.Header()->UndefinedRecipient().GetValue());
    EXPECT_TRUE(anonymous.GetRecipient()->TaxId().IsEmpty());
}
