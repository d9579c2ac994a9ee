// Margin invoices, daily sales reports and VAT RR invoices.
#include "CorrectingInvoice.h"
#include "CorrectionLineLists.h"
#include "CorrectionLines.h"
#include "Customer.h"
#include "DailyReport.h"
#include "DocumentFixtures.h"
#include "Exception.h"
#include "InvoiceExtras.h"
#include "InvoiceFixture.h"
#include "Languages.h"
#include "MarginInvoice.h"
#include "ModelTestSupport.h"
#include "Parties.h"
#include "RRInvoice.h"
#include "WarehouseDocuments.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Lines of 100.00 at 23 %, 50.00 at 8 % and 30.00 at 23 %, one each.
struct MarginFixture
{
    MarginFixture()
    {
        UseInvoicingFactory();
        // Type 0 applies no discount, so the lines add up to 180.00 until a test picks another
        // type.
        Invoice.InvoiceData()->DiscountType().SetValue(0);
        for (const auto& [price, rate] : {std::pair{100.0, 23.0}, {50.0, 8.0}, {30.0, 23.0}})
            AddProductLine(*Invoice.GetRecords(), {u"Obraz"_s, price, 2, rate, 1});
    }
    TMarginInvoice Invoice;
};

// The caller's holder owns the invoice, and the reference returned is good only while it does. The
// issuer, Skup, is the buyer, and the recipient, Rolnik, is the farmer who sells; the tests of the
// parties rely on these roles.
TRRInvoice& NewRRInvoice(std::unique_ptr<TRRInvoice>& holder)
{
    UseInvoicingFactory();
    holder = std::make_unique<TRRInvoice>();
    holder->InvoiceData()->CalculationMode().SetValue(kNetMode);
    holder->Header()->BaseCurrency().SetValue(1);
    holder->GetIssuer()->Name().SetAsString(u"Skup"_s);
    holder->GetRecipient()->Name().SetAsString(u"Rolnik"_s);
    return *holder;
}

} // namespace

TEST(MarginInvoice, GrossOnlyTotalsAndRates)
{
    MarginFixture m;
    TMarginInvoice& invoice = m.Invoice;
    EXPECT_EQ(invoice.GetGrossValue(), Pln(180));
    // A margin invoice shows no VAT: net repeats gross, and the lines' rates only group the
    // amounts, 100.00 + 30.00 under 23 % and 50.00 under 8 %.
    EXPECT_EQ(invoice.GetNetValue(), invoice.GetGrossValue());
    EXPECT_EQ(invoice.GetTaxAmount(), Currency());
    EXPECT_EQ(invoice.GetRecalcTaxAmount(), Currency());
    ASSERT_EQ(invoice.GetTaxRateCount(), 2);
    EXPECT_EQ(invoice.GetTaxRate(0), 23.0);
    EXPECT_EQ(invoice.GetTaxRate(1), 8.0);
    EXPECT_EQ(invoice.GetTaxRate(2), 0.0);
    EXPECT_EQ(invoice.GetGrossValueForRate(23), Pln(130));
    EXPECT_EQ(invoice.GetNetValueForRate(23), Pln(130));
    EXPECT_EQ(invoice.GetTaxAmountForRate(23), Currency());
    for (const TMarginInvoiceRecord* line : invoice.GetRecords()->LiveRecords()) {
        EXPECT_EQ(line->GetRecalcGrossPrice(), line->GetGrossPrice());
        EXPECT_EQ(line->GetRecalcValue(), line->GetValue());
    }
    EXPECT_EQ(invoice.GetRecords()->GetZeroRateValue(), Currency());
}

TEST(MarginInvoice, DiscountsAndSecondCurrency)
{
    MarginFixture m;
    TMarginInvoice& invoice = m.Invoice;
    invoice.GetRecipient()->Discount().SetValue(0.1);
    invoice.InvoiceData()->DiscountType().SetValue(1);
    EXPECT_EQ(invoice.GetGrossValue(), Pln(162));
    invoice.Header()->BaseCurrency().SetValue(2);
    invoice.Header()->Recalculate().SetValue(true);
    invoice.Header()->RecalcCurrency().SetValue(1);
    invoice.Header()->ExchangeRate().SetValue(4.3);
    EXPECT_EQ(invoice.GetRecalcGrossValue(), Pln(696.60));
    // The unit price is converted without the discount, 100.00 × 4.3 = 430.00 and not 90.00 × 4.3
    // = 387.00, while the total above is the discounted 162.00 × 4.3 = 696.60.
    EXPECT_EQ(invoice.GetRecords()->GetRecord(0)->GetRecalcGrossPrice(), Pln(430));
}

TEST(MarginInvoice, SchemeMarks)
{
    struct Case
    {
        std::uint32_t Scheme, Marks;
    };
    // The 0x1 comes from a single line and must reach the invoice whatever the scheme. Scheme 1
    // adds 0x20, schemes 2 to 4 add 0x40, and 0 and 5 add nothing.
    const Case cases[] = {{0, 0x1}, {1, 0x21}, {2, 0x41}, {3, 0x41}, {4, 0x41}, {5, 0x1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Scheme);
        MarginFixture m;
        m.Invoice.GetRecords()->GetRecord(1)->ItemOptions()->ProcedureMarkers().SetValue(0x1);
        m.Invoice.MarginData()->Scheme().SetValue(c.Scheme);
        m.Invoice.UpdateProcedures();
        EXPECT_EQ(m.Invoice.InvoiceData()->Procedures().GetValue(), c.Marks);
    }
}

TEST(MarginInvoice, NamesAndMissingData)
{
    MarginFixture m;
    m.Invoice.GetRecords()->GetRecord(1)->Product()->Name().SetAsString(u"Żółw"_s);
    // Differs from the name above only in the dot of the first letter; joining equal names must
    // not ignore accents.
    m.Invoice.GetRecords()->GetRecord(2)->Product()->Name().SetAsString(u"Zółw"_s);
    QStringList names;
    m.Invoice.GetNames(names, true);
    EXPECT_EQ(names, (QStringList{u"Obraz"_s, u"Żółw"_s, u"Zółw"_s}));
    const std::uint32_t flags = m.Invoice.GetMissingDataFlags();
    // Only this bit is compared: the fixture sets no number or parties, so other flags may be up.
    EXPECT_EQ(flags & TMarginInvoice::kIncompleteLines, 0u);
    m.Invoice.GetRecords()->GetRecord(0)->Product()->Unit().SetAsString(QString());
    EXPECT_EQ(m.Invoice.GetMissingDataFlags() & TMarginInvoice::kIncompleteLines,
              TMarginInvoice::kIncompleteLines);
}

TEST(MarginInvoice, CorrectionStartsFromGrossAmounts)
{
    for (const bool zeroAfter : {true, false}) {
        SCOPED_TRACE(zeroAfter);
        MarginFixture m;
        m.Invoice.MarginData()->Scheme().SetValue(3);
        TCrtInvoice correction;
        // The Before side takes the gross as its net, with zero VAT, so no VAT is split out of a
        // margin sale. With zeroAfter the After side starts at quantity 0 and no value; without
        // it, it repeats the quantity and gross of Before.
        m.Invoice.InitCorrection(correction, zeroAfter);
        EXPECT_EQ(correction.CrtInvoiceData()->CorrectedMarginScheme().GetValue(), 3u);
        EXPECT_EQ(correction.CorrectionData()->CorrectedMarginScheme().GetValue(), 3u);
        const auto lines = correction.GetRecords()->LiveRecords();
        ASSERT_EQ(lines.size(), 3u);
        const Currency values[] = {Pln(100), Pln(50), Pln(30)};
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const TCrtSubrecordBase& before = *lines[i]->Before();
            const TCrtSubrecordBase& after = *lines[i]->After();
            EXPECT_EQ(lines[i]->GetName(), u"Obraz"_s);
            EXPECT_EQ(before.NetValue().GetValue(), values[i]);
            EXPECT_EQ(before.GrossValue().GetValue(), values[i]);
            EXPECT_EQ(before.TaxAmount().GetValue(), Currency());
            EXPECT_EQ(before.Product()->NetPrice().GetValue(), values[i]);
            EXPECT_EQ(after.Quantity()->Value().GetValue(), zeroAfter ? 0.0 : 1.0);
            EXPECT_EQ(after.GrossValue().GetValue(), zeroAfter ? Currency() : values[i]);
            EXPECT_EQ(after.TaxAmount().GetValue(), Currency());
        }
    }
}

TEST(DailyReport, NoRecipientAndItsDiscount)
{
    UseInvoicingFactory();
    TDailyReport report;
    report.Header()->Recipient()->Name().SetAsString(u"Ktoś"_s);
    // With type 1 a recipient's discount would halve the sales. A daily report returns no
    // recipient, so the lines get no discount although the header still holds one.
    report.Header()->Recipient()->Discount().SetValue(0.5);
    report.InvoiceData()->DiscountType().SetValue(1);
    report.InvoiceData()->CalculationMode().SetValue(kGrossMode);
    AddProductLine(*report.GetRecords(), {u"Bilet"_s, 12.30, 2, 23, 2});
    AddProductLine(*report.GetRecords(), {u"Bilet ulgowy"_s, 6.15, 2, 23, 1});
    EXPECT_EQ(report.GetRecipient(), nullptr);
    EXPECT_EQ(report.GetRecords()->GetRecord(0)->GetDiscount(), 0.0);
    EXPECT_EQ(report.GetGrossValue(), Pln(30.75));
    EXPECT_EQ(report.GetTaxAmount(), report.GetRecords()->GetTaxAmount());
    // 2 × 12.30 + 6.15 = 30.75 gross, and 30.75 × 23 / 123 = 5.75.
    EXPECT_EQ(report.GetTaxAmount(), Pln(5.75));
    EXPECT_EQ(report.GetTaxAmountForRate(23), Pln(5.75));
    EXPECT_EQ(report.GetPaymentDate(), 0.0);
    EXPECT_EQ(report.GetSeller(), report.GetIssuer());
    EXPECT_EQ(report.ReportType()->GetValue(), 1u);
}

TEST(DailyReport, MissingData)
{
    struct Case
    {
        const char16_t* Number;
        const char16_t* Name;
        const char16_t* Address;
        std::uint32_t Flags;
    };
    // A blank address counts as missing just like an empty name, and the two share one flag. The
    // first row shows that the added line raises nothing of its own. The whole value is compared,
    // so a further flag would fail the case.
    const Case cases[] = {
        {u"R/1", u"Sklep", u"Rynek 1", 0},
        {u"", u"Sklep", u"Rynek 1", 1},
        {u"R/1", u"Sklep", u" ", TDailyReport::kSellerMissing},
        {u"R/1", u"", u"Rynek 1", TDailyReport::kSellerMissing},
    };
    UseInvoicingFactory();
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Name).toStdString());
        TDailyReport report;
        report.Header()->Number().SetAsString(QString::fromUtf16(c.Number));
        report.GetSeller()->Name().SetAsString(QString::fromUtf16(c.Name));
        report.GetSeller()->Address().SetAsString(QString::fromUtf16(c.Address));
        AddProductLine(*report.GetRecords(), {});
        EXPECT_EQ(report.GetMissingDataFlags(), c.Flags);
    }
}

TEST(RRInvoice, FundAmounts)
{
    struct Case
    {
        // Method 1 pays by quantity: 7.5 units × 0.001 = 0.0075, rounded to 0.01. Method 2 takes
        // Share of the net: 1000.00 × 0.000125 = 0.125 becomes 0.13. Method 3 is neither and gives
        // zero. With Round the amount goes to whole currency units, so 1.50 becomes 2.00 and the
        // amount by quantity 0.00.
        std::uint32_t Method;
        double Share;
        bool Round;
        double Fund;
    };
    // Net 1000.00 in lines of quantity 3 and 4.5; 0.001 a unit.
    const Case cases[] = {
        {2, 0.001, true, 1.00},
        {2, 0.0015, false, 1.50},
        {2, 0.0015, true, 2.00},
        {1, 0, false, 0.01},
        {1, 0, true, 0.00},
        {3, 0.001, false, 0.00},
        // A share keeps the decimals past the fourth: 0,125 % and 0,135 % of 1 000,00.
        {2, 0.00125, false, 1.25},
        {2, 0.00135, false, 1.35},
        {2, 0.000125, false, 0.13},
        {2, 0.000135, false, 0.14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Method << " " << c.Share << " " << c.Round);
        std::unique_ptr<TRRInvoice> holder;
        TRRInvoice& invoice = NewRRInvoice(holder);
        AddProductLine(*invoice.GetRecords(), {u"Mleko"_s, 250, 1, 7, 3});
        // 55.5556 × 4.5 = 250.0002 brings the net to 1000.00. The four-place resolution is needed:
        // a price of 55.56 would give 250.02 and stop the test at the ASSERT.
        AddProductLine(*invoice.GetRecords(), {u"Mleko"_s, 55.5556, 1, 7, 4.5})
            .Product()
            ->PriceResolution()
            .SetValue(4);
        ASSERT_EQ(invoice.GetNetValue(), Pln(1000));
        invoice.CompensateFund()->SetValue(true);
        invoice.FundCompensationMethod()->SetValue(c.Method);
        invoice.FundNetPercent()->SetValue(c.Share);
        invoice.ApproximateFundAmount()->SetValue(c.Round);
        EXPECT_EQ(invoice.GetFundAmount(), Pln(c.Fund));
        EXPECT_EQ(invoice.GetPayableAmount(), invoice.GetGrossValue() - Pln(c.Fund));
        invoice.CompensateFund()->SetValue(false);
        EXPECT_EQ(invoice.GetFundAmount(), Currency());
        EXPECT_EQ(invoice.GetPayableAmount(), invoice.GetGrossValue());
    }
}

TEST(RRInvoice, FundPerUnitOfTheQuantitiesSummedExactly)
{
    struct Case
    {
        // 1.00005 + 2 = 3.00005 goes up to 3.0001 and makes 300.01. Such halves have no exact
        // binary value, so a sum of plain doubles could land just below the half and give 300.00.
        std::vector<double> Quantities;
        double Fund;
    };
    // The sum taken to four places, halves up, then at 100,00 a unit.
    const Case cases[] = {
        {{1.00005, 2}, 300.01},
        {{0.00005}, 0.01},
        {{2.5, 0.00025, 1}, 350.03},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Fund);
        std::unique_ptr<TRRInvoice> holder;
        TRRInvoice& invoice = NewRRInvoice(holder);
        for (const double quantity : c.Quantities)
            AddProductLine(*invoice.GetRecords(), {u"Mleko"_s, 1, 1, 7, quantity});
        invoice.CompensateFund()->SetValue(true);
        invoice.FundCompensationMethod()->SetValue(TRRInvoiceData::kPerUnit);
        invoice.FundPerUnitRate()->SetValue(Pln(100));
        invoice.ApproximateFundAmount()->SetValue(false);
        EXPECT_EQ(invoice.GetFundAmount(), Pln(c.Fund));
    }
}

TEST(RRInvoice, PartiesAndBalanceFollowWhoPrints)
{
    std::unique_ptr<TRRInvoice> holder;
    TRRInvoice& invoice = NewRRInvoice(holder);
    AddProductLine(*invoice.GetRecords(), {u"Zboże"_s, 1000, 1, 7, 1});
    TSettlement* settlement = invoice.GetSettlements()->CreateItem();
    settlement->Amount().SetValue(Pln(-70));
    // Printed by the buyer, its issuer: the farmer is the seller as issued.
    EXPECT_EQ(invoice.GetIssuerAsIssued(), invoice.GetRecipient());
    EXPECT_EQ(invoice.GetRecipientAsIssued(), invoice.GetIssuer());
    EXPECT_EQ(invoice.GetGrossWithSettlements(), Pln(1000));
    // While the buyer prints, the balance is turned negative; PrintedBy 1 restores the sign and
    // the parties' own order. The 1000.00 is the gross of 1070.00 less the settlement of 70.00.
    EXPECT_EQ(invoice.GetBalanceBase(), Pln(-1000));
    invoice.Header()->PrintedBy().SetValue(1);
    EXPECT_EQ(invoice.GetIssuerAsIssued(), invoice.GetIssuer());
    EXPECT_EQ(invoice.GetBalanceBase(), Pln(1000));
}

TEST(RRInvoice, RecalculatedPayableAmount)
{
    std::unique_ptr<TRRInvoice> holder;
    TRRInvoice& invoice = NewRRInvoice(holder);
    AddProductLine(*invoice.GetRecords(), {u"Zboże"_s, 1000, 1, 7, 1});
    invoice.Header()->ExchangeRate().SetValue(4);
    invoice.CompensateFund()->SetValue(true);
    // The share is left at its default, 0.1 % as the result shows: 1070.00 gross less 1.00 is
    // 1069.00, and a quarter of that is 267.25.
    invoice.FundCompensationMethod()->SetValue(TRRInvoiceData::kNetShare);
    invoice.ApproximateFundAmount()->SetValue(false);
    // Converted whether or not the invoice recalculates: 1069.00 at 4 from the home currency.
    EXPECT_EQ(invoice.GetPayableAmount(), Pln(1069));
    EXPECT_EQ(invoice.GetRecalcPayableAmount(), Pln(267.25));
    invoice.CompensateFund()->SetValue(false);
    EXPECT_EQ(invoice.GetRecalcPayableAmount(), invoice.GetRecalcGrossValue());
}

TEST(RRInvoice, CorrectionOnlyWhenPrintedByTheBuyer)
{
    std::unique_ptr<TRRInvoice> holder;
    TRRInvoice& invoice = NewRRInvoice(holder);
    invoice.Header()->Number().SetAsString(u"RR/1"_s);
    AddProductLine(*invoice.GetRecords(), {u"Zboże"_s, 1000, 1, 7, 1});
    // A third party to be left behind: the correction below must come out with no active one.
    invoice.GetThirdParties()->CreateItem()->SetInserted(true);

    invoice.Header()->PrintedBy().SetValue(1);
    TCrtInvoice refused;
    // The refusal has to come before the number and the lines are copied, so that the caller's
    // correction is still empty after the exception.
    EXPECT_THROW(invoice.InitCorrection(refused, false), Exception);
    EXPECT_TRUE(refused.CorrectionData()->CorrectedNumber().IsEmpty());
    EXPECT_EQ(refused.GetRecords()->GetCount(), 0);

    invoice.Header()->PrintedBy().SetValue(0);
    TCrtInvoice correction;
    invoice.InitCorrection(correction, false);
    EXPECT_EQ(correction.CorrectionData()->CorrectedNumber().GetAsString(), u"RR/1"_s);
    // The parties keep their places in the correction. Who sells and who buys shows in the
    // as-issued getters, which swap the two for an invoice printed by the buyer.
    EXPECT_EQ(correction.GetIssuer()->Name().GetAsString(), u"Skup"_s);
    EXPECT_EQ(correction.GetRecipient()->Name().GetAsString(), u"Rolnik"_s);
    EXPECT_EQ(correction.GetRecipientAsIssued()->Name().GetAsString(), u"Skup"_s);
    EXPECT_EQ(correction.GetIssuerAsIssued()->Name().GetAsString(), u"Rolnik"_s);
    EXPECT_EQ(correction.GetThirdParties()->GetActiveCount(), 0);
    EXPECT_EQ(correction.GetRecords()->LiveRecords().size(), 1u);
}

TEST(RRInvoice, ReceivedNoteOfTheSelectedStockLines)
{
    std::unique_ptr<TRRInvoice> holder;
    TRRInvoice& invoice = NewRRInvoice(holder);
    // The line with index 3 differs in its last figure, 0 instead of 7, which keeps it out of the
    // note: four of five lines arrive. The quantities run from 1 to 5, so a line can be told by
    // its quantity.
    for (int i = 0; i < 5; ++i)
        AddProductLine(*invoice.GetRecords(),
                       {u"Towar %1"_s.arg(i), 10, 1, 7, double(i + 1), i == 3 ? 0u : 7u});
    TGoodsReceivedNote all;
    // Nothing is selected yet, so the note takes the stock lines without narrowing them. The
    // farmer becomes the supplier.
    invoice.FillGoodsReceivedNote(all);
    EXPECT_EQ(all.GetLines()->GetCount(), 4);
    EXPECT_EQ(all.GetSupplier()->Name().GetAsString(), u"Rolnik"_s);
    EXPECT_EQ(all.GetIssuer()->Name().GetAsString(), u"Skup"_s);
    EXPECT_EQ(all.Header()->BaseCurrency().GetValue(), 1u);
    EXPECT_TRUE(all.NoteData()->Priced().GetValue());

    // A selection narrows the stock lines and does not override them: 1 and 3 are selected, but 3
    // is no stock line, so only Towar 1 with quantity 2 remains.
    for (const int i : {1, 3})
        invoice.GetRecords()->GetRecord(i)->SetSelected(true);
    TGoodsReceivedNote selected;
    invoice.FillGoodsReceivedNote(selected);
    ASSERT_EQ(selected.GetLines()->GetCount(), 1);
    EXPECT_EQ(selected.GetLines()->GetLineAt(0)->Product()->Name().GetAsString(), u"Towar 1"_s);
    EXPECT_EQ(selected.GetLines()->GetLineAt(0)->Quantity()->Value().GetValue(), 2.0);
}

TEST(RRInvoice, FundNamesOfTheActiveTexts)
{
    UseInvoicingFactory();
    // The alias is a list of names split at semicolons. The one at the end closes the second name
    // and does not begin a third, so index 2 is past the end and gives an empty name, just like
    // 100.
    LoadTestDocLanguages({{1, "[HEAD]\nSymbol=EN\nName=English\n[DBALIASES]\nRRINVOICE_FUNDS="
                              "Milk Promotion Fund;Pork Promotion Fund;\n"}},
                         {{1, 1}});
    ActivateDocLang(1);
    EXPECT_EQ(RRFundName(0), u"Milk Promotion Fund"_s);
    EXPECT_EQ(RRFundName(1), u"Pork Promotion Fund"_s);
    EXPECT_TRUE(RRFundName(2).isEmpty());
    EXPECT_TRUE(RRFundName(100).isEmpty());
    // The active language is shared state that RRFundName reads without being passed it. Left
    // loaded, these texts could reach tests that run later in the same process.
    UnloadTestLanguages();
}
