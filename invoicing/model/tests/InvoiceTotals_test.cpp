// Invoice line values and the totals by VAT rate of the three calculation modes.
#include "DecimalReference.h"
#include "FvDataVersions.h"
#include "InvoiceFixture.h"
#include "InvoiceLineLists.h"
#include "ModelTestSupport.h"
#include "PriceLists.h"
#include "Stream.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// On a line, net mode fills only the net, gross mode only the gross, and per product mode fills
// net, VAT and gross. The first two work out VAT later, on the totals by rate, so the same lines
// can give different VAT in different modes.
constexpr std::uint32_t kNet = 1;
constexpr std::uint32_t kGross = 2;
constexpr std::uint32_t kPerProduct = 3;

} // namespace

TEST(InvoiceLine, ValuesByModeAndPriceBasis)
{
    struct Case
    {
        std::uint32_t Mode;
        LineSpec Line;
        double Net, Vat, Gross, NetPrice, GrossPrice;
    };
    // The inner braces follow LineSpec: price, basis, rate, quantity, discount. In the first row
    // 10.00 net at 23 % gives a 12.30 gross price, and three pieces give 30.00, 6.90 and 36.90.
    // Rates below zero add no VAT. Net mode reads the net price even with basis 2, gross mode the
    // gross price even with basis 1. A zero quantity clears the values but not the unit prices.
    // Mode 4 is none of the three and yields zeros.
    const Case cases[] = {
        {kPerProduct, {10.00, 1, 23, 3}, 30.00, 6.90, 36.90, 10.00, 12.30},
        {kPerProduct, {12.30, 2, 23, 1}, 10.00, 2.30, 12.30, 10.00, 12.30},
        // A price basis other than net or gross computes from the gross price, without prices.
        {kPerProduct, {12.30, 0, 23, 1}, 10.00, 2.30, 12.30, 0, 0},
        {kPerProduct, {100.00, 1, -1, 1}, 100.00, 0, 100.00, 100.00, 100.00},
        {kPerProduct, {100.00, 2, -3, 2}, 200.00, 0, 200.00, 100.00, 100.00},
        // 9.99 less 10 % is 8.99; its VAT at 8 % on 2 pieces is 1.44.
        {kPerProduct, {9.99, 1, 8, 2, 0.10}, 17.98, 1.44, 19.42, 8.99, 9.71},
        {kPerProduct, {9.99, 1, 8, 2, 1.0}, 0, 0, 0, 0, 0},
        {kPerProduct, {10.00, 1, 23, 0}, 0, 0, 0, 10.00, 12.30},
        {kNet, {10.00, 2, 23, 3}, 30.00, 0, 0, 10.00, 0},
        {kGross, {12.30, 1, 23, 2}, 0, 0, 24.60, 0, 12.30},
        {4, {12.30, 1, 23, 2}, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.Mode << " price " << c.Line.Price
                                        << " basis " << c.Line.Basis);
        InvoiceFixture invoice(c.Mode);
        const TRegInvoiceRecord& line = invoice.Add(c.Line);
        EXPECT_EQ(line.GetNetValue(), Pln(c.Net));
        EXPECT_EQ(line.GetTaxAmount(), Pln(c.Vat));
        EXPECT_EQ(line.GetGrossValue(), Pln(c.Gross));
        EXPECT_EQ(line.GetDiscountedNetPrice(), Pln(c.NetPrice));
        EXPECT_EQ(line.GetDiscountedGrossPrice(), Pln(c.GrossPrice));
        // Without a second currency every recalculated value is the value itself.
        EXPECT_EQ(line.GetRecalcNetValue(), c.Mode == kGross ? Currency() : line.GetNetValue());
        EXPECT_EQ(line.GetRecalcGrossValue(), c.Mode == kNet ? Currency() : line.GetGrossValue());
    }
}

TEST(InvoiceLine, DiscountFollowsTheDocumentsDiscountType)
{
    struct Case
    {
        std::uint32_t Type;
        double Expected;
    };
    // The three sources hold different discounts, 0.05 for the recipient, 0.2 for the document and
    // 0.1 for the product, so the result tells which one was read. Type 0 gives none, and the
    // unknown type 7 is treated like 2, the document's.
    const Case cases[] = {{0, 0}, {1, 0.05}, {2, 0.2}, {3, 0.1}, {7, 0.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        InvoiceFixture invoice(kPerProduct);
        const TRegInvoiceRecord& line = invoice.Add({10.00, 1, 23, 1, 0.1});
        // Changed after the line was added under type 3: GetDiscount goes by the document's
        // present type, so a line must not keep the discount it started with.
        invoice.Data().DiscountType().SetValue(c.Type);
        invoice.Data().Discount().SetValue(0.2);
        invoice.Invoice().GetRecipient()->Discount().SetValue(0.05);
        EXPECT_DOUBLE_EQ(line.GetDiscount(), c.Expected);
    }
    // The document discount stays a fraction.
    InvoiceFixture invoice(kPerProduct);
    invoice.Data().Discount().SetValue(1.5);
    EXPECT_DOUBLE_EQ(invoice.Data().Discount().GetValue(), 1.0);
}

TEST(InvoiceTotals, ByModeAndRate)
{
    struct Case
    {
        const char* Name;
        std::uint32_t Mode;
        std::vector<LineSpec> Lines;
        double Net, Vat, Gross;
    };
    // Per product, each line rounds its own VAT: 0.03 × 23 % = 0.0069 becomes 0.01, and twice that
    // is 0.02. Gross mode takes the VAT out of the rate's gross, 100.00 × 23 / 123 = 18.70, and
    // leaves 81.30 net. With two rates the VAT is 10.05 × 23 % = 2.31 plus 5.00 × 8 % = 0.40. The
    // exempt 50.00 goes into the net whole, so 81.30 becomes 131.30.
    const Case cases[] = {
        // One VAT per rate from the summed nets: round(0.06 × 23 %) = 0.01.
        {"net mode rounds per rate", kNet, {{0.03, 1, 23}, {0.03, 1, 23}}, 0.06, 0.01, 0.07},
        {"per product sums the lines",
         kPerProduct,
         {{0.03, 1, 23}, {0.03, 1, 23}},
         0.06,
         0.02,
         0.08},
        {"gross mode splits the rate's gross", kGross, {{100.00, 2, 23}}, 81.30, 18.70, 100.00},
        {"net mode, two rates",
         kNet,
         {{10.00, 1, 23}, {5.00, 1, 8}, {0.05, 1, 23}},
         15.05,
         2.71,
         17.76},
        {"gross mode, exempt apart",
         kGross,
         {{100.00, 2, 23}, {50.00, 2, -1}},
         131.30,
         18.70,
         150.00},
        {"per product, both bases",
         kPerProduct,
         {{10.00, 1, 23, 3}, {12.30, 2, 23}},
         40.00,
         9.20,
         49.20},
        {"empty", kNet, {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        InvoiceFixture invoice(c.Mode);
        for (const LineSpec& spec : c.Lines)
            invoice.Add(spec);
        const TRegularInvoice& doc = invoice.Invoice();
        EXPECT_EQ(doc.GetNetValue(), Pln(c.Net));
        EXPECT_EQ(doc.GetTaxAmount(), Pln(c.Vat));
        EXPECT_EQ(doc.GetGrossValue(), Pln(c.Gross));
        // The rate rows add up to the totals.
        Currency net, vat, gross;
        for (int i = 0; i < doc.GetTaxRateCount(); ++i) {
            net += doc.GetNetValueForRate(doc.GetTaxRate(i));
            vat += doc.GetTaxAmountForRate(doc.GetTaxRate(i));
            gross += doc.GetGrossValueForRate(doc.GetTaxRate(i));
        }
        EXPECT_EQ(net, doc.GetNetValue());
        EXPECT_EQ(vat, doc.GetTaxAmount());
        EXPECT_EQ(gross, doc.GetGrossValue());
    }
}

TEST(InvoiceTotals, RatesAreGroupedExactlyAndSortedDown)
{
    InvoiceFixture invoice(kNet);
    for (const double rate : {23.0, 8.0, 23.0, -1.0, -3.0, 0.0, -2.0})
        invoice.Add({1.00, 1, rate});
    std::vector<double> rates;
    invoice.Lines().GetTaxRates(rates);
    EXPECT_EQ(rates, (std::vector<double>{23, 8, 0, -1, -2, -3}));
    EXPECT_EQ(invoice.Invoice().GetTaxRateCount(), 6);
    // An index past either end gives 0.0, which is also the real rate at index 2 here. A caller
    // can't tell the two apart and has to stay within GetTaxRateCount.
    EXPECT_EQ(invoice.Invoice().GetTaxRate(6), 0.0);
    EXPECT_EQ(invoice.Invoice().GetTaxRate(-1), 0.0);
    EXPECT_TRUE(invoice.Invoice().HasTaxRate(-2));
    EXPECT_FALSE(invoice.Invoice().HasTaxRate(5));
    // The special rates compute as 0 % but keep their own groups.
    EXPECT_EQ(invoice.Invoice().GetNetValueForRate(-1), Pln(1.00));
    EXPECT_EQ(invoice.Invoice().GetTaxAmountForRate(-1), Currency());
    EXPECT_EQ(invoice.Invoice().GetTaxAmountForRate(23), Pln(0.46));
}

TEST(InvoiceTotals, DeletedLinesCountNowhere)
{
    InvoiceFixture invoice(kPerProduct);
    invoice.Add({10.00, 1, 23});
    TRegInvoiceRecord& stored = invoice.Add({5.00, 1, 8});
    // Add marks its lines as inserted. Clearing the mark makes this one count as already stored,
    // so MarkDeleted keeps it in the list instead of dropping it.
    stored.SetInserted(false);
    TRegInvoiceRecord& incomplete = invoice.Add({1.00, 1, 5});
    incomplete.Product()->Unit() = u" "_s;
    EXPECT_FALSE(invoice.Lines().AreAllComplete());
    invoice.Lines().MarkDeleted(&stored);
    invoice.Lines().MarkDeleted(&incomplete);
    EXPECT_EQ(invoice.Lines().GetCount(), 2); // the stored line waits for its deletion
    EXPECT_EQ(invoice.Invoice().GetGrossValue(), Pln(12.30));
    EXPECT_EQ(invoice.Invoice().GetTaxRateCount(), 1);
    EXPECT_TRUE(invoice.Lines().AreAllComplete());
    QStringList names;
    // GetNames returns the number of lines it counted, not of different names: NamesStayUnicode
    // gets 3 for two names. The 1 therefore shows that the stored line, deleted but still in the
    // list, is passed over.
    EXPECT_EQ(invoice.Lines().GetNames(names, true), 1);
}

TEST(InvoiceTotals, LargestTotalMayBeNegative)
{
    InvoiceFixture invoice(kPerProduct);
    // Largest goes by sign, not by size. A maximum that starts from zero would return 0.00 here,
    // so the search has to start from one of the amounts.
    invoice.Add({10.00, 1, 23, -1});
    // Of -10.00, -2.30 and -12.30 the VAT is the largest.
    EXPECT_EQ(invoice.Lines().GetLargestTotal(), Pln(-2.30));
    EXPECT_EQ(invoice.Invoice().GetLargestAmount(), Pln(-2.30));
}

TEST(InvoiceTotals, SecondCurrency)
{
    struct Case
    {
        const char* Name;
        std::uint32_t Mode;
        LineSpec Line;
        std::uint32_t Base, Second, Type;
        double Net, Vat, Gross;
    };
    // Type 1: 0.99 × 4.2105 = 4.17 and 0.23 × 4.2105 = 0.97, together 5.14. Type 2 converts the
    // net and takes VAT on the result, 4.17 × 23 % = 0.96, so the gross is 5.13. Type 3 converts
    // the gross, 1.22 × 4.2105 = 5.14, takes out VAT of 5.14 × 23 / 123 = 0.96 and leaves 4.18
    // net. The last row has the same currency on both sides, so the rate must change nothing.
    const Case cases[] = {
        // 0.99 + 0.23 = 1.22 at 4.2105: each amount, the net, or the gross converted.
        {"per product, each", kPerProduct, {0.99, 1, 23}, 2, 1, 1, 4.17, 0.97, 5.14},
        {"per product, from net", kPerProduct, {0.99, 1, 23}, 2, 1, 2, 4.17, 0.96, 5.13},
        {"per product, from gross", kPerProduct, {0.99, 1, 23}, 2, 1, 3, 4.18, 0.96, 5.14},
        {"net mode", kNet, {0.99, 1, 23}, 2, 1, 1, 4.17, 0.97, 5.14},
        {"gross mode", kGross, {1.22, 2, 23}, 2, 1, 1, 4.17, 0.97, 5.14},
        // From the home currency the amounts are divided by the rate.
        {"home currency out", kPerProduct, {100.00, 1, 23}, 1, 2, 1, 23.75, 5.46, 29.21},
        {"home into home", kPerProduct, {100.00, 1, 23}, 1, 1, 1, 100.00, 23.00, 123.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        InvoiceFixture invoice(c.Mode);
        invoice.Add(c.Line);
        invoice.Recalculate(c.Base, c.Second, 4.2105, 1, c.Type);
        const TRegularInvoice& doc = invoice.Invoice();
        EXPECT_EQ(doc.GetRecalcNetValue(), Pln(c.Net));
        EXPECT_EQ(doc.GetRecalcTaxAmount(), Pln(c.Vat));
        EXPECT_EQ(doc.GetRecalcGrossValue(), Pln(c.Gross));
        EXPECT_EQ(doc.GetRecalcGrossValueForRate(23), Pln(c.Gross));
    }
}

TEST(InvoiceLine, UnitPricesInTheSecondCurrency)
{
    InvoiceFixture invoice(kPerProduct);
    TRegInvoiceRecord& line = invoice.Add({0.99, 1, 23, 3});
    invoice.Recalculate(2, 1, 4.2105, 1, 1);
    // The line is converted as a whole: 0.99 × 3 = 2.97, and 2.97 × 4.2105 = 12.51. The unit price
    // is that value divided by the quantity, 12.51 / 3 = 4.17.
    EXPECT_EQ(line.GetRecalcNetValue(), Pln(12.51));
    EXPECT_EQ(line.GetRecalcNetPrice(), Pln(4.17));
    EXPECT_EQ(line.GetRecalcListNetPrice(), Pln(4.17));
    EXPECT_EQ(line.GetRecalcGrossPrice(), Currency()); // only gross mode has one
    // A line without quantity has no unit price to go back to.
    line.Quantity()->Value().SetValue(0);
    EXPECT_EQ(line.GetRecalcNetPrice(), Currency());
    // The same line now computes in gross mode, with the quantity still zero. The unit price stays
    // zero, but the list price needs no quantity: Add also stored 0.99 as the gross price, and
    // 0.99 × 4.2105 = 4.17.
    invoice.Data().CalculationMode().SetValue(kGross);
    EXPECT_EQ(line.GetRecalcGrossPrice(), Currency());
    EXPECT_EQ(line.GetRecalcListGrossPrice(), Pln(4.17));
}

TEST(InvoiceLine, OutsideADocumentEverythingIsZero)
{
    UseInvoicingFactory();
    TRegInvoiceRecord line;
    // In a per product document these figures would give 20.00 net. Without a document there is no
    // calculation mode to go by, and the getters have to return zero in spite of the null invoice.
    line.Product()->NetPrice().SetValue(Pln(10));
    line.Product()->PriceBasis().SetValue(1);
    line.Quantity()->Value().SetValue(2);
    EXPECT_EQ(line.GetInvoice(), nullptr);
    EXPECT_EQ(line.GetNetValue(), Currency());
    EXPECT_EQ(line.GetRecalcNetPrice(), Currency());
    EXPECT_EQ(line.GetDiscount(), 0.0);
    TRegInvoiceRecord bare(nullptr, 0, true);
    EXPECT_EQ(bare.GetGrossValue(), Currency());
    EXPECT_FALSE(bare.IsComplete());

    TRegularInvoiceRecordsList list;
    list.CreateItem()->Product()->GrossPrice().SetValue(Pln(5));
    EXPECT_EQ(list.GetInvoice(), nullptr);
    EXPECT_EQ(list.GetGrossValue(), Currency());
    EXPECT_EQ(list.GetTaxAmountForRate(0), Currency());
    EXPECT_EQ(list.GetRecalcNetValue(), Currency());
}

// Whole invoices of random lines in each mode, also in a second currency, against Python's
// decimal arithmetic.
TEST(InvoiceTotals, AgreeWithDecimalArithmetic)
{
    const auto cases = DecimalReferenceCases(u"invoice"_s, 1500, 56);
    // With no cases the loop below would check nothing and the test would pass, so an empty set
    // stops it here.
    ASSERT_FALSE(cases.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Inputs.join(u' ').toStdString());
        InvoiceFixture invoice(std::uint32_t(c.Inputs[0].toInt()));
        const auto base = std::uint32_t(c.Inputs[1].toInt());
        // The second currency is 2 for a base of 1 and otherwise 1. It can be set before the lines
        // exist, since the figures are worked out when they are read.
        invoice.Recalculate(base, base == 1 ? 2 : 1, c.Inputs[2].toDouble(), c.Inputs[3].toInt(),
                            std::uint32_t(c.Inputs[4].toInt()));
        // Six inputs make a line, in the order of LineSpec. The condition wants the whole group
        // present: with 17 inputs the lines start at 5 and 11, and a shorter rest at the end would
        // be left out.
        for (qsizetype i = 5; i + 5 < c.Inputs.size(); i += 6)
            invoice.Add({c.Inputs[i].toDouble(), std::uint32_t(c.Inputs[i + 1].toInt()),
                         c.Inputs[i + 2].toDouble(), c.Inputs[i + 3].toDouble(),
                         c.Inputs[i + 4].toDouble(), std::uint8_t(c.Inputs[i + 5].toInt())});
        const TRegularInvoice& doc = invoice.Invoice();
        const Currency expected[] = {
            FloatToCurr(c.Expected[0].toDouble()), FloatToCurr(c.Expected[1].toDouble()),
            FloatToCurr(c.Expected[2].toDouble()), FloatToCurr(c.Expected[3].toDouble()),
            FloatToCurr(c.Expected[4].toDouble()), FloatToCurr(c.Expected[5].toDouble())};
        ASSERT_EQ(doc.GetNetValue(), expected[0]);
        ASSERT_EQ(doc.GetTaxAmount(), expected[1]);
        ASSERT_EQ(doc.GetGrossValue(), expected[2]);
        ASSERT_EQ(doc.GetRecalcNetValue(), expected[3]);
        ASSERT_EQ(doc.GetRecalcTaxAmount(), expected[4]);
        ASSERT_EQ(doc.GetRecalcGrossValue(), expected[5]);
    }
}

TEST(InvoiceLines, PriceListAndCalculationBase)
{
    struct Case
    {
        // EntryBasis is what the price list holds, Basis what the line must end with. Net mode
        // forces 1 and gross mode 2; per product the entry decides, and its 0 is turned into 2.
        // From 10.00 net the gross is 12.30, and from 12.00 gross the net is 12.00 / 1.23 = 9.76.
        std::uint32_t Mode, EntryBasis;
        std::uint32_t Basis;
        double Net, Gross;
    };
    // The entry gives 10.00 net and 12.00 gross (stale); the mode decides the basis, and the
    // other price follows from it at 23 %.
    const Case cases[] = {
        {kNet, 2, 1, 10.00, 12.30},
        {kGross, 1, 2, 9.76, 12.00},
        {kPerProduct, 1, 1, 10.00, 12.30},
        {kPerProduct, 0, 2, 9.76, 12.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Mode << " " << c.EntryBasis);
        InvoiceFixture invoice(c.Mode);
        TRegInvoiceRecord& line = invoice.Add({1.00, 1, 23});
        // The entry's name differs in case only, Ś included, so the match has to fold letters
        // outside ASCII too.
        line.Product()->Name() = u"Śruba"_s;
        TPriceList prices;
        TPriceListItem* entry = prices.Lines()->CreateItem();
        entry->Product()->Name() = u"ŚRUBA"_s;
        entry->NetPrice().SetValue(Pln(10));
        entry->GrossPrice().SetValue(Pln(12));
        entry->PriceBasis().SetValue(c.EntryBasis);
        EXPECT_EQ(invoice.Lines().ApplyPriceList(prices), 1);
        EXPECT_EQ(line.Product()->PriceBasis().GetValue(), c.Basis);
        EXPECT_EQ(line.Product()->NetPrice().GetValue(), Pln(c.Net));
        EXPECT_EQ(line.Product()->GrossPrice().GetValue(), Pln(c.Gross));
    }
}

TEST(OrderSpecification, TaxSettings)
{
    struct Case
    {
        const char* Name;
        TCrtTaxSettings Next;
        double Rate;
        std::uint32_t Basis;
    };
    TCrtTaxSettings domestic;
    const auto with = [&](auto change) {
        TCrtTaxSettings s = domestic;
        change(s);
        return s;
    };
    // The basis follows CalculationMode, the rate the other settings. Exempt gives -1 and reverse
    // charge -3; Territoriality 1 takes RateA, 2 takes RateB, and another value such as 7 gives 0.
    // NoDocumentRate leaves the product's own 23 even with Territoriality 1.
    const Case cases[] = {
        {"unchanged", domestic, 23, 1},
        {"mode only", with([](auto& s) { s.CalculationMode = 2; }), 23, 2},
        {"exempt", with([](auto& s) { s.Exempt = true; }), -1, 1},
        {"reverse charge", with([](auto& s) { s.ReverseCharge = true; }), -3, 1},
        {"intra-Community", with([](auto& s) {
             s.Territoriality = 1;
             s.RateA = 5;
         }),
         5, 1},
        {"export", with([](auto& s) {
             s.Territoriality = 2;
             s.RateB = 8;
         }),
         8, 1},
        {"other territory", with([](auto& s) { s.Territoriality = 7; }), 0, 1},
        {"rates kept", with([](auto& s) {
             s.Territoriality = 1;
             s.NoDocumentRate = true;
         }),
         23, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        InvoiceFixture invoice(kPerProduct);
        TOrderSpecificationItem* item = invoice.Invoice().GetOrderSpecification()->CreateItem();
        item->SetInserted(true);
        TProduct& product = *item->Product();
        product.VatRate().SetValue(23);
        product.PriceBasis().SetValue(1);
        product.NetPrice().SetValue(Pln(100));
        invoice.Invoice().GetOrderSpecification()->ApplyTaxSettings(domestic, &c.Next);
        EXPECT_EQ(product.VatRate().GetValue(), c.Rate);
        EXPECT_EQ(product.PriceBasis().GetValue(), c.Basis);
    }
}

TEST(InvoiceLines, NamesStayUnicode)
{
    InvoiceFixture invoice(kPerProduct);
    // Two names a code page without these letters would both turn into "?".
    for (const char16_t* name : {u"Ελαιόλαδο", u"Оливковое", u"Ελαιόλαδο"})
        invoice.Add({1.00}).Product()->Name() = QString::fromUtf16(name);
    QStringList names;
    EXPECT_EQ(invoice.Lines().GetNames(names, true), 3);
    EXPECT_EQ(names, (QStringList{u"Ελαιόλαδο"_s, u"Оливковое"_s}));
    // The list still holds two names from the call before. A size of 3, not 5, shows that GetNames
    // starts it afresh, and with false the repeated name stays.
    invoice.Invoice().GetNames(names, false);
    EXPECT_EQ(names.size(), 3);
    // In UTF-8 the same names, also one whose stored bytes (read from a damaged file) are no
    // UTF-8: as a QString gives them.
    TTextProperty& damaged = invoice.Add({1.00}).Product()->Name();
    damaged = u"Oliwa XY"_s;
    TMemoryStream written;
    damaged.WriteToStream(written);
    // Two bytes replace two, so a length stored with the text would still be right. 0xFF occurs
    // nowhere in UTF-8, and 0xC3 opens a two-byte sequence that is cut off here.
    TMemoryStream read(QByteArray(written.Bytes()).replace("XY", "\xff\xc3"));
    damaged.ReadFromStream(read, CurrentFvDataVersion());
    ASSERT_EQ(damaged.GetAsUTF8(), "Oliwa \xff\xc3");
    invoice.Invoice().GetNames(names, false);
    QByteArrayList utf8;
    for (const QString& name : names)
        utf8.append(name.toUtf8());
    // toUtf8 writes the replacement character for what could not be decoded, so GetNamesUtf8 has
    // to do the same and must not pass on the raw bytes that GetAsUTF8 gives.
    EXPECT_EQ(invoice.Invoice().GetNamesUtf8(), utf8);
    EXPECT_EQ(utf8.size(), 4);
}

namespace {

// Every total and rate figure of a document, as one list to compare.
std::vector<Currency> AllFigures(const TRegularInvoice& doc)
{
    std::vector<Currency> figures = {doc.GetNetValue(),        doc.GetTaxAmount(),
                                     doc.GetGrossValue(),      doc.GetRecalcNetValue(),
                                     doc.GetRecalcTaxAmount(), doc.GetRecalcGrossValue()};
    // Six totals come first, then six figures for each rate: three rates make 24 entries. A line
    // with a new rate lengthens the list, so it can't compare equal to the old one.
    for (int i = 0; i < doc.GetTaxRateCount(); ++i) {
        const double rate = doc.GetTaxRate(i);
        for (const Currency value :
             {doc.GetNetValueForRate(rate), doc.GetTaxAmountForRate(rate),
              doc.GetGrossValueForRate(rate), doc.GetRecalcNetValueForRate(rate),
              doc.GetRecalcTaxAmountForRate(rate), doc.GetRecalcGrossValueForRate(rate)})
            figures.push_back(value);
    }
    return figures;
}

} // namespace

TEST(InvoiceTotals, AFiguresScopeKeepsWhatItComputedUntilItCloses)
{
    struct Case
    {
        std::uint32_t Mode;
        bool Recalculated;
    };
    for (const Case c : {Case{kNet, false}, Case{kGross, false}, Case{kPerProduct, false},
                         Case{kNet, true}, Case{kGross, true}, Case{kPerProduct, true}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.Mode << " recalculated " << c.Recalculated);
        InvoiceFixture invoice(c.Mode);
        invoice.Add({10.00, c.Mode == kGross ? 2u : 1u, 23});
        invoice.Add({5.55, c.Mode == kGross ? 2u : 1u, 8, 3});
        invoice.Add({0.03, 1, -1});
        if (c.Recalculated)
            invoice.Recalculate(2, 1, 4.2105, 1, 1);
        const TRegularInvoice& doc = invoice.Invoice();
        const std::vector<Currency> computed = AllFigures(doc);
        {
            // The first pass inside the scope computes and keeps the figures, the second reads
            // them with another scope open. Opening a nested scope must not disturb what the outer
            // one keeps.
            const TInvoiceFiguresScope scope;
            EXPECT_EQ(AllFigures(doc), computed);
            const TInvoiceFiguresScope nested;
            EXPECT_EQ(AllFigures(doc), computed); // kept, and the same
        }
        // A line added between two scopes counts in the next one.
        invoice.Add({1.00, 1, 23});
        const std::vector<Currency> changed = AllFigures(doc);
        EXPECT_NE(changed, computed);
        std::vector<Currency> renewed;
        {
            const TInvoiceFiguresScope scope;
            EXPECT_EQ(AllFigures(doc), changed);
            // A line added while the scope is open counts once the scope is renewed.
            invoice.Add({2.00, 1, 8});
            // The old figures are expected here: while a scope is open, a change to the lines does
            // not reach what was already read. Code that edits lines inside a scope has to call
            // Renew before it reads again.
            EXPECT_EQ(AllFigures(doc), changed);
            TInvoiceFiguresScope::Renew();
            renewed = AllFigures(doc);
        }
        EXPECT_NE(renewed, changed);
        // With the scope closed the figures are computed from the lines again, so this checks that
        // the renewed ones were right and not merely different.
        EXPECT_EQ(AllFigures(doc), renewed);
    }
}
