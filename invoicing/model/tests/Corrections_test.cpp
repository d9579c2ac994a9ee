// Correction lines, their totals by VAT rate, correcting invoices and notes, and corrections
// made from regular invoices.
#include "CorrectingInvoice.h"
#include "CorrectionLineLists.h"
#include "DecimalReference.h"
#include "InvoiceFixture.h"
#include "ModelTestSupport.h"
#include "Parties.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Values of the invoice's calculation mode. In net mode VAT comes from the net sum of a rate, in
// gross mode from its gross sum; per product, each line's rounded values are added up. The choice
// shows in the last cent, as the totals test below demonstrates.
constexpr std::uint32_t kNet = 1;
constexpr std::uint32_t kGross = 2;
constexpr std::uint32_t kPerProduct = 3;

// One side of a correction line, before or after. Tests fill it by position, as in {10.00, 1, 23,
// 3, 0.1}, so reordering the fields silently changes their meaning.
struct PartSpec
{
    double Price = 0;
    // 1 takes Price as the net unit price, 2 as the gross one.
    std::uint32_t Basis = 1;
    // In percent; -1 stands for exempt, the value SetExempt() leaves on the lines.
    double Rate = 23;
    double Quantity = 1;
    // A fraction, not a percentage: 0.1 is 10 %, and 1.0 brings the line's values to zero.
    double Discount = 0;
    std::uint8_t Decimals = 0;
};

// Holds a correcting invoice set up for one calculation mode and adds lines to it. Parts are
// computed while they are added, so a test that needs another discount type sets it before calling
// Add().
class CorrectionFixture
{
public:
    explicit CorrectionFixture(std::uint32_t mode, bool margin = false)
    {
        UseInvoicingFactory();
        FInvoice = std::make_unique<TCrtInvoice>();
        FInvoice->InvoiceData()->CalculationMode().SetValue(mode);
        // With type 3 each part's own discount counts; type 2, used by some cases, applies the
        // document's discount instead.
        FInvoice->InvoiceData()->DiscountType().SetValue(3);
        FInvoice->Header()->BaseCurrency().SetValue(1);
        // Type 9 makes it a margin correction, whose amounts carry no VAT: net equals gross.
        FInvoice->CorrectionData()->CorrectedType().SetValue(margin ? 9 : 1);
    }
    TCrtInvoice& Invoice() { return *FInvoice; }
    TCrtInvoiceRecordsList& Lines() { return *FInvoice->GetRecords(); }

    // Both parts computed as the correction's mode computes them.
    TCrtInvoiceRecord& Add(const PartSpec& before, const PartSpec& after)
    {
        TCrtInvoiceRecord* line = Lines().CreateItem();
        // Lines start as newly added. Tests that delete a line clear this flag first, so that it
        // counts as one already stored.
        line->SetInserted(true);
        line->NameProperty() = u"Towar"_s;
        Fill(*line->Before(), before);
        Fill(*line->After(), after);
        return *line;
    }

private:
    static void Fill(TCrtSubrecordBase& part, const PartSpec& spec)
    {
        TProduct& p = *part.Product();
        p.Unit() = u"szt."_s;
        // Both prices receive the same number, whichever is the basis. Per product, Recalculate()
        // replaces the other one, turning 10.00 net into 12.30 gross at 23 %; in net and gross
        // mode it stays as filled in.
        p.NetPrice().SetValue(Pln(spec.Price));
        p.GrossPrice().SetValue(Pln(spec.Price));
        p.PriceBasis().SetValue(spec.Basis);
        p.VatRate().SetValue(spec.Rate);
        p.Discount().SetValue(spec.Discount);
        p.PriceResolution().SetValue(spec.Decimals);
        part.Quantity()->Value().SetValue(spec.Quantity);
        // Has to come last: it works from the price, rate, discount and quantity set above, and
        // from the mode of the invoice the part belongs to.
        part.Recalculate();
    }

    std::unique_ptr<TCrtInvoice> FInvoice;
};

struct Totals
{
    double Net, Vat, Gross;
};

// On a correcting invoice these getters return the difference, after minus before, so a reduction
// is expected with negative amounts.
void ExpectTotals(const TCrtInvoice& invoice, const Totals& t)
{
    EXPECT_EQ(invoice.GetNetValue(), Pln(t.Net));
    EXPECT_EQ(invoice.GetTaxAmount(), Pln(t.Vat));
    EXPECT_EQ(invoice.GetGrossValue(), Pln(t.Gross));
}

} // namespace

TEST(CorrectionPart, RecalculateByMode)
{
    struct Case
    {
        const char* Name;
        std::uint32_t Mode, DiscountType;
        PartSpec Part;
        // OtherPrice is the unit price on the side that is not the basis: gross for a net basis,
        // net for a gross one.
        double Net, Vat, Gross, OtherPrice;
    };
    // In gross mode 12.30 x 2 less 10 % is 22.14 and net and VAT stay 0. Per product, 10.00 x 3
    // less 10 % gives 27.00 net, 6.21 VAT and 33.21 gross. A full discount clears the values but
    // not the unit price, which remains 12.30.
    const Case cases[] = {
        // 10.00 less the document's 10 % on 3 pieces, net mode: net only.
        {"net mode", kNet, 2, {10.00, 1, 23, 3}, 27.00, 0, 0, 10.00},
        {"gross mode", kGross, 2, {12.30, 2, 23, 2}, 0, 0, 22.14, 12.30},
        // The gross unit price follows the net one without discount; the values with it.
        {"per product, net basis",
         kPerProduct,
         3,
         {10.00, 1, 23, 3, 0.1},
         27.00,
         6.21,
         33.21,
         12.30},
        {"per product, gross basis", kPerProduct, 3, {12.30, 2, 23, 1}, 10.00, 2.30, 12.30, 10.00},
        {"full discount", kPerProduct, 3, {10.00, 1, 23, 3, 1.0}, 0, 0, 0, 12.30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CorrectionFixture fixture(c.Mode);
        fixture.Invoice().InvoiceData()->DiscountType().SetValue(c.DiscountType);
        // Set in every case, yet only discount type 2 uses it: the per-product line on a gross
        // basis keeps its full 12.30.
        fixture.Invoice().InvoiceData()->Discount().SetValue(0.1);
        // The before part is left at its defaults with a price of 0, as only the after part is
        // examined.
        TCrtInvoiceRecord& line = fixture.Add({}, c.Part);
        const TCrtSubrecordBase& part = *line.After();
        EXPECT_EQ(part.NetValue().GetValue(), Pln(c.Net));
        EXPECT_EQ(part.TaxAmount().GetValue(), Pln(c.Vat));
        EXPECT_EQ(part.GrossValue().GetValue(), Pln(c.Gross));
        const TProduct& product = *part.Product();
        const auto other = product.PriceBasis() == 1 ? product.GrossPrice().GetValue()
                                                     : product.NetPrice().GetValue();
        EXPECT_EQ(other, Pln(c.OtherPrice));
    }
}

// Runs each mode with and without margin where it matters, then checks that the per-rate figures
// add up to the document's totals.
TEST(CorrectionTotals, ByModeAndRate)
{
    struct Case
    {
        const char* Name;
        std::uint32_t Mode;
        bool Margin;
        std::vector<std::pair<PartSpec, PartSpec>> Lines;
        Totals Difference, Before;
    };
    // Per product, 0.03 at 23 % has VAT 0.01 for one piece and 0.02 for three, so each line
    // differs by 0.06 net and 0.01 VAT, and two lines by 0.12 and 0.02. Taking VAT from the summed
    // net would give 0.0276, rounded to 0.03. With the rate changed from 23 to 8, net stays and
    // VAT falls from 23.00 to 8.00, hence -15.00. With margin, VAT is 0 and net follows gross.
    const Case cases[] = {
        // One VAT from the rate's net difference 10.01: 2.30, not 2.30 + 0.00.
        {"net mode",
         kNet,
         false,
         {{{10.00, 1, 23, 0}, {10.00, 1, 23, 1}}, {{0.01, 1, 23, 1}, {0.01, 1, 23, 2}}},
         {10.01, 2.30, 12.31},
         {0.01, 0.00, 0.01}},
        {"gross mode",
         kGross,
         false,
         {{{123.00, 2, 23, 1}, {123.00, 2, 23, 2}}},
         {100.00, 23.00, 123.00},
         {100.00, 23.00, 123.00}},
        {"per product sums the lines",
         kPerProduct,
         false,
         {{{0.03, 1, 23, 1}, {0.03, 1, 23, 3}}, {{0.03, 1, 23, 1}, {0.03, 1, 23, 3}}},
         {0.12, 0.02, 0.14},
         {0.06, 0.02, 0.08}},
        {"rate changed",
         kPerProduct,
         false,
         {{{100.00, 1, 23, 1}, {100.00, 1, 8, 1}}},
         {0, -15.00, -15.00},
         {100.00, 23.00, 123.00}},
        {"margin, per product",
         kPerProduct,
         true,
         {{{100.00, 2, 23, 1}, {100.00, 2, 23, 2}}},
         {100.00, 0, 100.00},
         {100.00, 0, 100.00}},
        {"margin, gross mode",
         kGross,
         true,
         {{{50.00, 2, 23, 2}, {50.00, 2, 23, 1}}},
         {-50.00, 0, -50.00},
         {100.00, 0, 100.00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CorrectionFixture fixture(c.Mode, c.Margin);
        for (const auto& [before, after] : c.Lines)
            fixture.Add(before, after);
        TCrtInvoice& invoice = fixture.Invoice();
        ExpectTotals(invoice, c.Difference);
        EXPECT_EQ(invoice.GetNetBefore(), Pln(c.Before.Net));
        EXPECT_EQ(invoice.GetTaxBefore(), Pln(c.Before.Vat));
        EXPECT_EQ(invoice.GetGrossBefore(), Pln(c.Before.Gross));
        // Summing over the listed rates must reproduce the totals. A line whose rate changed must
        // therefore be counted in full, without its before rate needing an entry of its own.
        Currency net, vat, gross;
        for (int i = 0; i < invoice.GetTaxRateCount(); ++i) {
            net += invoice.GetNetValueForRate(invoice.GetTaxRate(i));
            vat += invoice.GetTaxAmountForRate(invoice.GetTaxRate(i));
            gross += invoice.GetGrossValueForRate(invoice.GetTaxRate(i));
        }
        EXPECT_EQ(net, invoice.GetNetValue());
        EXPECT_EQ(vat, invoice.GetTaxAmount());
        EXPECT_EQ(gross, invoice.GetGrossValue());
        // Without recalculation the recalculated differences are the differences.
        EXPECT_EQ(invoice.GetRecalcNetValue(), invoice.GetNetValue());
        EXPECT_EQ(invoice.GetRecalcGrossValue(), invoice.GetGrossValue());
    }
}

// A margin correction in net mode: the gross of a rate is the sum of the lines' own gross
// differences, so net and gross do not ask each other without end.
TEST(CorrectionTotals, MarginInNetModeTerminates)
{
    CorrectionFixture fixture(kNet, true);
    TCrtInvoiceRecord& line = fixture.Add({50.00, 1, 23, 1}, {80.00, 1, 23, 1});
    // Net mode computes only the net value of a part, so the gross values that a margin correction
    // relies on are entered by hand.
    line.Before()->GrossValue().SetValue(Pln(50));
    line.After()->GrossValue().SetValue(Pln(80));
    ExpectTotals(fixture.Invoice(), {30.00, 0, 30.00});
    // The net difference of the rate equals its gross difference, 80 - 50 = 30, because margin
    // amounts carry no VAT.
    EXPECT_EQ(fixture.Lines().GetNetDifferenceForRate(23), Pln(30));
    EXPECT_EQ(fixture.Lines().GetGrossAfter(), Pln(80));
    EXPECT_EQ(fixture.Invoice().GetRecalcNetValue(), Pln(30));
}

TEST(CorrectionTotals, RatesDeletedLinesAndLineAmounts)
{
    CorrectionFixture fixture(kPerProduct);
    // All before parts have rate 5 and the after parts 8, 23, 8 and -1, so the lists below show
    // which side a rate came from.
    for (const double rate : {8.0, 23.0, 8.0, -1.0})
        fixture.Add({1.00, 1, 5, 1}, {1.00, 1, rate, 1});
    std::vector<double> rates;
    fixture.Lines().GetTaxRates(rates);
    // Three lists with three rules: the general one is descending and leaves out 5, found only in
    // before parts; the after list keeps the order of first appearance; each holds a repeated rate
    // once. The vector is reused, so each call must replace its contents.
    EXPECT_EQ(rates, (std::vector<double>{23, 8, -1}));
    fixture.Lines().GetAfterTaxRates(rates);
    EXPECT_EQ(rates, (std::vector<double>{8, 23, -1}));
    fixture.Lines().GetBeforeTaxRates(rates);
    EXPECT_EQ(rates, (std::vector<double>{5}));
    // Index 3 is past the three rates and yields 0.0, which looks just like a real 0 % rate;
    // callers have to stay below GetTaxRateCount().
    EXPECT_EQ(fixture.Invoice().GetTaxRate(3), 0.0);
    // Unlike the list of rates, this query also looks at the before parts.
    EXPECT_TRUE(fixture.Lines().HasTaxRate(5));
    EXPECT_TRUE(fixture.Lines().AnyTaxRateChanged());

    // Index 1 is the only line with rate 23, so deleting it must remove that rate and leave 8 and
    // -1.
    TCrtInvoiceRecord& stored = *fixture.Lines().GetLineAt(1);
    stored.SetInserted(false);
    fixture.Lines().MarkDeleted(&stored);
    EXPECT_FALSE(fixture.Lines().HasTaxRate(23));
    EXPECT_EQ(fixture.Invoice().GetTaxRateCount(), 2);

    // Without amounts from the lines every amount is 0.
    fixture.Invoice().CrtInvoiceData()->AmountsFromLines().SetValue(false);
    ExpectTotals(fixture.Invoice(), {0, 0, 0});
    EXPECT_EQ(fixture.Invoice().GetGrossBefore(), Currency());
}

TEST(CorrectionTotals, SecondCurrency)
{
    struct Case
    {
        std::uint32_t Mode;
        std::uint32_t Base;
        Totals Recalc;
    };
    // A difference of 0.99 net, 0.23 VAT, 1.22 gross at 4.2105.
    const Case cases[] = {
        {kPerProduct, 2, {4.17, 0.97, 5.14}},
        {kNet, 2, {4.17, 0.97, 5.14}},
        {kPerProduct, 1, {0.24, 0.05, 0.29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Mode << " from " << c.Base);
        CorrectionFixture fixture(c.Mode);
        // A before quantity of 0 makes the difference equal to the whole after part.
        fixture.Add({0.99, 1, 23, 0}, {0.99, 1, 23, 1});
        TBasicDocumentData& h = *fixture.Invoice().Header();
        h.BaseCurrency().SetValue(c.Base);
        h.Recalculate().SetValue(true);
        // Always the other of the two currencies, so that the rate is applied in the direction the
        // case names.
        h.RecalcCurrency().SetValue(c.Base == 1 ? 2 : 1);
        h.ExchangeRate().SetValue(4.2105);
        EXPECT_EQ(fixture.Invoice().GetRecalcNetValue(), Pln(c.Recalc.Net));
        EXPECT_EQ(fixture.Invoice().GetRecalcTaxAmount(), Pln(c.Recalc.Vat));
        EXPECT_EQ(fixture.Invoice().GetRecalcGrossValue(), Pln(c.Recalc.Gross));
    }
}

TEST(CorrectionLine, QuantityDifferenceUnitsAndCompleteness)
{
    CorrectionFixture fixture(kPerProduct);
    TCrtInvoiceRecord& line = fixture.Add({1.00, 1, 23, 2.9}, {1.00, 1, 23, 3});
    // In binary floating point 3 - 2.9 is slightly more than 0.1, so this exact comparison passes
    // only if the difference is rounded.
    EXPECT_EQ(line.GetQuantityDifference()->Value().GetValue(), 0.1);
    // Both accessors must return the same object, not two equal quantities.
    EXPECT_EQ(line.Quantity(), line.GetQuantityDifference());
    EXPECT_EQ(line.GetAfterUnit(), u"szt."_s);
    EXPECT_TRUE(line.IsComplete());
    // A unit made of blanks counts as missing, and the before part alone is enough to make the
    // line incomplete. A simplified invoice drops this demand.
    line.Before()->Product()->Unit() = u" "_s;
    EXPECT_FALSE(line.IsComplete());
    fixture.Invoice().InvoiceData()->Simplified().SetValue(true);
    EXPECT_TRUE(line.IsComplete());
    // A bare line has to answer its getters with empty or zero results instead of relying on its
    // parts.
    TCrtInvoiceRecord bare(nullptr, 0, true);
    EXPECT_TRUE(bare.GetBeforeUnit().isEmpty());
    EXPECT_EQ(bare.GetNetDifference(), Currency());
    // Outside a correction a line computes nothing and crashes nowhere.
    TCrtInvoiceRecord loose;
    loose.After()->Quantity()->Value().SetValue(2);
    loose.After()->Recalculate();
    EXPECT_EQ(loose.GetGrossDifference(), Currency());
    EXPECT_EQ(loose.After()->GetRecalcNetPrice(), Currency());
}

TEST(CrtInvoice, WhoPaysFollowsTheSign)
{
    // The number is the change in gross value, not the final price: the line goes from 10.00 to
    // 10.00 plus it. A change of zero is treated like a reduction.
    const std::pair<double, bool> cases[] = {{10.00, true}, {0.00, false}, {-10.00, false}};
    for (const auto& [after, recipientPays] : cases) {
        SCOPED_TRACE(after);
        CorrectionFixture fixture(kGross);
        fixture.Add({10.00, 2, 23, 1}, {10.00 + after, 2, 23, 1});
        TCrtInvoice& invoice = fixture.Invoice();
        EXPECT_EQ(invoice.GetInvoiceRecipient(),
                  recipientPays ? invoice.GetRecipient() : invoice.GetIssuer());
        EXPECT_EQ(invoice.GetInvoiceIssuer(),
                  recipientPays ? invoice.GetIssuer() : invoice.GetRecipient());
        // A flat-rate farmer's correction is owed the other way.
        EXPECT_EQ(invoice.GetBalanceBase(), Pln(after));
        // Only the sign of the balance turns: an increase of 10.00 gives 10.00 for type 1 and
        // -10.00 for type 3.
        invoice.CorrectionData()->CorrectedType().SetValue(3);
        EXPECT_EQ(invoice.GetBalanceBase(), -Pln(after));
    }
}

TEST(CrtInvoice, TypeExemptionAndBareForm)
{
    CorrectionFixture fixture(kNet);
    TCrtInvoice& invoice = fixture.Invoice();
    // The document type is fixed by the class: assigning 1 leaves 5 in place, and the bare form
    // reports 5 as well.
    invoice.Header()->DocumentType().SetValue(1);
    EXPECT_EQ(invoice.Header()->DocumentType().GetValue(), 5u);
    TCrtInvoiceRecord& line = fixture.Add({10.00, 1, 23, 1}, {10.00, 1, 8, 2});
    TCrtInvoiceRecord& gone = fixture.Add({10.00, 1, 23, 1}, {10.00, 1, 8, 2});
    gone.SetInserted(false);
    fixture.Lines().MarkDeleted(&gone);
    invoice.InvoiceData()->ReverseCharge().SetValue(true);
    // Exempting does more than set the rates of both parts to -1: it also moves the invoice from
    // net to gross mode and clears reverse charge. The deleted line keeps its rate of 8.
    EXPECT_TRUE(invoice.SetExempt());
    EXPECT_EQ(line.Before()->VatRate(), -1.0);
    EXPECT_EQ(line.After()->VatRate(), -1.0);
    EXPECT_EQ(gone.After()->VatRate(), 8.0);
    EXPECT_EQ(invoice.InvoiceData()->CalculationMode().GetValue(), 2u);
    EXPECT_FALSE(invoice.InvoiceData()->ReverseCharge().GetValue());

    UseInvoicingFactory();
    // The header, invoice data and correction data exist even in a bare correction, but the
    // correction's own data and the lines are null. Totals must cope with that and return zero.
    TCrtInvoice bare(nullptr, 0, true);
    ASSERT_NE(bare.Header(), nullptr);
    ASSERT_NE(bare.InvoiceData(), nullptr);
    ASSERT_NE(bare.CorrectionData(), nullptr);
    EXPECT_EQ(bare.CrtInvoiceData(), nullptr);
    EXPECT_EQ(bare.GetRecords(), nullptr);
    EXPECT_EQ(bare.Header()->DocumentType().GetValue(), 5u);
    EXPECT_EQ(bare.GetGrossValue(), Currency());
}

TEST(CrtInvoice, MissingData)
{
    CorrectionFixture fixture(kPerProduct);
    TCrtInvoice& invoice = fixture.Invoice();
    // Flags are combined bit by bit, so an empty correction reports several gaps at once. Having
    // no lines is not among them: the result reaches 0 below before any line is added.
    EXPECT_EQ(invoice.GetMissingDataFlags(), 0x01u | 0x40u | 0x02u | 0x04u);
    invoice.Header()->Number() = u"K 1"_s;
    // The KSeF number alone is enough to identify the corrected invoice; its ordinary number stays
    // empty here.
    invoice.CorrectionData()->CorrectedKsefNumber() = u"KSeF-1"_s;
    TCustomer& issuer = *invoice.GetIssuer();
    issuer.Name() = u"S"_s;
    issuer.Address() = u"A"_s;
    issuer.TaxId() = u"5260001246"_s;
    TCustomer& recipient = *invoice.GetRecipient();
    recipient.TaxId() = u"1234563218"_s;
    invoice.InvoiceData()->Simplified().SetValue(true);
    EXPECT_EQ(invoice.GetMissingDataFlags(), 0u);
    // Add() gives the line a name, which is cleared again so that the missing name is the only gap
    // left.
    fixture.Add({1.00}, {1.00}).NameProperty() = QString();
    EXPECT_EQ(invoice.GetMissingDataFlags(), 0x80u);
}

TEST(CrtNote, TypeAndMissingData)
{
    UseInvoicingFactory();
    TCrtNote note;
    // A note holds on to type 4 in the same way as a correcting invoice holds on to 5.
    note.Header()->DocumentType().SetValue(5);
    EXPECT_EQ(note.Header()->DocumentType().GetValue(), 4u);
    note.Header()->Number() = u"N 1"_s;
    note.CorrectionData()->CorrectedNumber() = u"FV 1"_s;
    for (TCustomer* c : {note.GetIssuer(), note.GetRecipient(), note.GetIssuerAsIssued()}) {
        c->Name() = u"N"_s;
        c->Address() = u"A"_s;
        c->TaxId() = u"5260001246"_s;
    }
    // A purchaser with a tax id needs neither name nor address.
    note.GetRecipientAsIssued()->TaxId() = u"5260001246"_s;
    // With the parties and numbers filled in, only the two texts are missing, and each has its own
    // flag.
    EXPECT_EQ(note.GetMissingDataFlags(), 0x100u | 0x200u);
    *note.IncorrectContent() = u"było"_s;
    *note.CorrectedContent() = u"jest"_s;
    EXPECT_EQ(note.GetMissingDataFlags(), 0u);
    // A note has no invoice recipient, so callers must be ready for null, as they must for the
    // texts and correction data of a bare note.
    EXPECT_EQ(note.GetInvoiceRecipient(), nullptr);
    TCrtNote bare(nullptr, 0, true);
    EXPECT_EQ(bare.IncorrectContent(), nullptr);
    EXPECT_EQ(bare.CorrectionData(), nullptr);
}

TEST(CrtInvoice, AdditionalBuyersFollowTheRecipient)
{
    CorrectionFixture fixture(kPerProduct);
    TCrtInvoice& invoice = fixture.Invoice();
    TThirdPartiesList& theirs = *invoice.GetRecipient()->ThirdParties();
    const auto addBuyer = [](TThirdPartiesList& list, const QString& key) {
        TThirdParty* t = list.CreateItem();
        t->SetInserted(true);
        t->Role().SetValue(4);
        t->Customer()->PartyKey() = key;
        return t;
    };
    // The recipient's keys are 1, 3 and none, and the list as issued has only 2. Synchronising
    // gives the unkeyed buyer 4, one above the highest, rather than filling the gap at 2; it then
    // drops 2, which has no counterpart, and brings in the others.
    addBuyer(theirs, u"1"_s);
    addBuyer(theirs, u"3"_s);
    TThirdParty* unkeyed = addBuyer(theirs, QString());
    TThirdPartiesList& mine = *invoice.GetRecipientAsIssued()->ThirdParties();
    addBuyer(mine, u"2"_s);
    invoice.SyncAdditionalBuyers();
    EXPECT_EQ(unkeyed->Customer()->PartyKey().GetAsString(), u"4"_s);
    QStringList keys;
    // Entries marked as deleted may still sit in the list, so they are passed over before the keys
    // are compared.
    for (int i = 0; i < mine.GetCount(); ++i)
        if (mine.GetItem(i)->IsNotDeleted())
            keys.append(mine.GetItem(i)->Customer()->PartyKey().GetAsString());
    EXPECT_EQ(keys, (QStringList{u"1"_s, u"3"_s, u"4"_s}));
    // The digits and the minus sign are kept and other characters skipped, so a-1b2 reads as -12;
    // a key without digits counts as 0.
    EXPECT_EQ(AdditionalBuyerKey(u"a-1b2"_s), -12);
    EXPECT_EQ(AdditionalBuyerKey(u"x"_s), 0);
}

TEST(CorrectionFromInvoice, LinesAndReference)
{
    struct Case
    {
        bool ZeroAfter;
        double Gross;
    };
    // ZeroAfter asks for a correction that cancels the invoice, so the gross difference is the
    // full -45.51. Otherwise the after parts start equal to the before parts and the difference is
    // 0.
    const Case cases[] = {{false, 0}, {true, -45.51}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ZeroAfter);
        InvoiceFixture invoice(kPerProduct);
        invoice.Header().Number() = u"FV 3/2024"_s;
        invoice.Header().BaseCurrency().SetValue(2);
        invoice.Add({10.00, 1, 23, 3, 0.1});
        invoice.Add({12.30, 2, 23});
        // A deleted invoice line must not reach the correction: two lines are expected below, and
        // 99.00 appears in no total.
        TRegInvoiceRecord& gone = invoice.Add({99.00});
        gone.SetInserted(false);
        invoice.Lines().MarkDeleted(&gone);
        invoice.Invoice().GetRecipient()->Name() = u"Odbiorca"_s;
        TThirdParty* payer = invoice.Invoice().GetThirdParties()->CreateItem();
        payer->SetId(31); // stored with the invoice
        payer->Role().SetValue(2);
        // Starts in net mode with currency 1 on purpose, so that finding mode 3 and currency 2
        // afterwards proves they were taken over from the invoice.
        CorrectionFixture fixture(kNet);
        TCrtInvoice& correction = fixture.Invoice();
        invoice.Invoice().InitCorrection(correction, c.ZeroAfter);
        EXPECT_EQ(correction.CorrectionData()->CorrectedNumber().GetAsString(), u"FV 3/2024"_s);
        EXPECT_EQ(correction.CorrectedType(), 1u);
        EXPECT_EQ(correction.Header()->BaseCurrency().GetValue(), 2u);
        EXPECT_EQ(correction.InvoiceData()->CalculationMode().GetValue(), 3u);
        EXPECT_EQ(correction.GetRecipientAsIssued()->Name().GetAsString(), u"Odbiorca"_s);
        // The correction's own copy, never the invoice's stored entry.
        const TThirdParty* copied = correction.GetThirdParties()->GetActiveItem(0);
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->Role().GetValue(), 2u);
        EXPECT_EQ(copied->Id(), 0u);
        EXPECT_TRUE(copied->Inserted());
        ASSERT_EQ(fixture.Lines().GetCount(), 2);
        const TCrtInvoiceRecord& first = *fixture.Lines().GetLineAt(0);
        EXPECT_EQ(first.Before()->NetValue().GetValue(), Pln(27.00));
        // The 10 % discount is already inside the copied price, 9.00 instead of 10.00. Applying it
        // again would turn 27.00 into 24.30.
        EXPECT_EQ(first.Before()->Product()->NetPrice().GetValue(), Pln(9.00));
        // 27.00 + 6.21 after the 10 % discount, and 12.30.
        EXPECT_EQ(correction.GetGrossBefore(), Pln(45.51));
        EXPECT_EQ(correction.GetGrossValue(), Pln(c.Gross));
    }
}

TEST(CorrectionFromInvoice, OrderSpecificationCopied)
{
    InvoiceFixture invoice(kPerProduct);
    TOrderSpecificationItemsList& spec = *invoice.Invoice().GetOrderSpecification();
    TOrderSpecificationItem* item = spec.CreateItem();
    item->SetInserted(true);
    item->Product()->Name() = u"Etap 1"_s;
    item->Product()->NetPrice().SetValue(Pln(100));
    item->Product()->PriceBasis().SetValue(1);
    item->Product()->VatRate().SetValue(23);
    item->Quantity()->Value().SetValue(1);
    CorrectionFixture fixture(kPerProduct);
    TCrtOrderSpecificationItemsList& target = *fixture.Invoice().GetOrderSpecificationItems();
    // This empty item must be gone after copying, since the copy replaces the target's contents
    // instead of adding to them.
    target.CreateItem()->SetInserted(true); // replaced
    spec.CopyToCorrection(target);
    ASSERT_EQ(target.GetCount(), 1);
    const TCrtOrderSpecificationItem& copy = *target.GetLineAt(0);
    EXPECT_EQ(copy.NameProperty().GetAsString(), u"Etap 1"_s);
    EXPECT_EQ(copy.After()->GrossValue().GetValue(), Pln(123));
    // Before and after parts start out equal, so the copied item is worth 123.00 on either side
    // and changes nothing until it is edited.
    EXPECT_EQ(target.GetGrossDifference(), Currency());
}

// Random corrections in each mode, margin or not: differences, before and after parts against
// Python's decimal arithmetic.
TEST(CorrectionTotals, AgreeWithDecimalArithmetic)
{
    const auto cases = DecimalReferenceCases(u"correction"_s, 1500, 124);
    // Without this check an empty reference set would skip the loop and let the test pass without
    // comparing anything.
    ASSERT_FALSE(cases.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Inputs.join(u' ').toStdString());
        CorrectionFixture fixture(std::uint32_t(c.Inputs[0].toInt()), c.Inputs[1].toInt() != 0);
        // Inputs start with the mode and the margin flag, followed by eight values per line:
        // price, basis, rate and quantity before, rate and quantity after, discount, decimals.
        // Price, basis, discount and decimals are shared by both parts. The bound ignores an
        // incomplete group at the end.
        for (qsizetype i = 2; i + 7 < c.Inputs.size(); i += 8) {
            const double price = c.Inputs[i].toDouble();
            const auto basis = std::uint32_t(c.Inputs[i + 1].toInt());
            const double discount = c.Inputs[i + 6].toDouble();
            const auto decimals = std::uint8_t(c.Inputs[i + 7].toInt());
            fixture.Add({price, basis, c.Inputs[i + 2].toDouble(), c.Inputs[i + 3].toDouble(),
                         discount, decimals},
                        {price, basis, c.Inputs[i + 4].toDouble(), c.Inputs[i + 5].toDouble(),
                         discount, decimals});
        }
        const TCrtInvoice& invoice = fixture.Invoice();
        const TCrtInvoiceRecordsList& lines = fixture.Lines();
        // The order has to match the expected columns: differences first, then the before amounts,
        // then the after amounts, each as net, VAT and gross.
        const Currency figures[] = {
            invoice.GetNetValue(),  invoice.GetTaxAmount(), invoice.GetGrossValue(),
            invoice.GetNetBefore(), invoice.GetTaxBefore(), invoice.GetGrossBefore(),
            lines.GetNetAfter(),    lines.GetTaxAfter(),    lines.GetGrossAfter()};
        for (std::size_t i = 0; i < std::size(figures); ++i)
            ASSERT_EQ(figures[i], FloatToCurr(c.Expected[qsizetype(i)].toDouble()))
                << "figure " << i;
    }
}
