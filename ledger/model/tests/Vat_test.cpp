/*
 * Pins down the arithmetic of a VAT line, the totals of a line list, and how a VAT record decides
 * which settlement it belongs to. The line tests set a rate and one amount, recalculate, and
 * compare net, tax and gross; the list test sums such lines and then deletes them. The record
 * tests check the starting values and then run a table of flag combinations through the side and
 * special-qualification questions.
 */
#include "BookItem.h"
#include "LedgerTestSupport.h"
#include "VatRecord.h"

#include <gtest/gtest.h>

using namespace Lgdataspace;

TEST(LedgerVatItem, NewLine)
{
    TVatItem item;
    EXPECT_EQ(item.TaxRate.GetValue(), 23.0);
    EXPECT_EQ(item.NetValue.GetValue(), Currency());
    EXPECT_EQ(item.TaxAmount.GetValue(), Currency());
    EXPECT_EQ(item.GrossValue.GetValue(), Currency());
    EXPECT_TRUE(item.LineFlag.GetValue());
}

// Mode 1 works from the net and mode 2 from the gross. From gross 100.00 at 23 the tax is 100 * 23
// / 123 = 18.70 and the net is the remainder, 81.30, so net and tax add up to the gross again.
// Negative rates give no tax.
TEST(LedgerVatItem, Recalculate)
{
    struct Case
    {
        int Mode;
        double Rate;
        double Net, Gross; // the input of the mode
        double WantNet, WantVat, WantGross;
    };
    // The 0.0625 case fixes the order of rounding: the net is first rounded to 0.06, whose 8
    // percent is 0.0048 and gives no tax. Taxing 0.0625 directly would give 0.005 and so 0.01. The
    // stored net keeps its four decimals; only tax and gross are rounded.
    const Case cases[] = {
        {1, 23, 100.00, 0, 100.00, 23.00, 123.00},
        {2, 23, 0, 123.00, 100.00, 23.00, 123.00},
        {2, 23, 0, 100.00, 81.30, 18.70, 100.00},
        {1, -1, 100.005, 0, 100.005, 0, 100.01}, // exempt: gross is the rounded net
        {1, -2, 50.00, 0, 50.00, 0, 50.00},
        {1, 23, 0.50, 0, 0.50, 0.12, 0.62}, // 0.115: half a grosz, away from zero
        {1, 23, -0.50, 0, -0.50, -0.12, -0.62},
        {1, 8, 0.0625, 0, 0.0625, 0, 0.06}, // net rounded to 0.06 first
        {1, 23, 1.50, 0, 1.50, 0.35, 1.85}, // 0.345
        {1, 23, 0, 0, 0, 0, 0},
        {2, 23, 0, -123.00, -100.00, -23.00, -123.00},
        {2, 8, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.Mode << " " << c.Rate << " " << c.Net << " " << c.Gross);
        TVatItem item;
        item.TaxRate.SetValue(c.Rate);
        item.NetValue.SetValue(FloatToCurr(c.Net));
        item.GrossValue.SetValue(FloatToCurr(c.Gross));
        item.Recalculate(c.Mode);
        EXPECT_EQ(item.NetValue.GetValue(), FloatToCurr(c.WantNet));
        EXPECT_EQ(item.TaxAmount.GetValue(), FloatToCurr(c.WantVat));
        EXPECT_EQ(item.GrossValue.GetValue(), FloatToCurr(c.WantGross));
    }
    // A mode other than 1 or 2 changes nothing, so the tax stays zero although the net is 10.
    TVatItem untouched;
    untouched.NetValue.SetValue(FloatToCurr(10));
    untouched.Recalculate(3);
    EXPECT_EQ(untouched.TaxAmount.GetValue(), Currency());
}

TEST(LedgerVatItem, ListTotalsAndRates)
{
    UseLedgerFactory();
    // The list is taken from a book item so that the links back from list, line and record can be
    // checked as well.
    TBookItem entry;
    TVatItemsList& list = *entry.VatRecordObject->Items;
    const struct
    {
        double Rate, Net, Vat;
    } lines[] = {{23, 100, 23}, {8, 50, 4}, {23, 10.01, 2.30}, {-1, 7, 0}, {8, 1, 0.08}};
    for (const auto& l : lines) {
        TVatItem* item = list.CreateItem();
        item->TaxRate.SetValue(l.Rate);
        item->NetValue.SetValue(FloatToCurr(l.Net));
        item->Recalculate(TVatItem::FromNet);
        EXPECT_EQ(item->TaxAmount.GetValue(), FloatToCurr(l.Vat));
    }
    // Totals add the tax already rounded on each line: 23 + 4 + 2.30 + 0 + 0.08 = 29.38, where the
    // 2.30 comes from 2.3023.
    EXPECT_EQ(list.GetNetTotal(), Amount(168.01));
    EXPECT_EQ(list.GetTaxTotal(), Amount(29.38));
    EXPECT_EQ(list.GetGrossTotal(), Amount(197.39));
    // The 99 put in beforehand must vanish: CollectTaxRates replaces the vector's content instead
    // of adding to it.
    std::vector<double> rates{99};
    list.CollectTaxRates(rates);
    EXPECT_EQ(rates, (std::vector<double>{23, 8, -1}));
    EXPECT_EQ(list.GetNetTotalForRate(23), Amount(110.01));
    EXPECT_EQ(list.GetTaxTotalForRate(8), Amount(4.08));
    EXPECT_EQ(list.GetGrossTotalForRate(-1), Amount(7));
    EXPECT_EQ(list.GetNetTotalForRate(5), Amount(0));
    EXPECT_EQ(list.GetBookItem(), &entry);
    EXPECT_EQ(list.GetItem(0)->GetBookItem(), &entry);
    EXPECT_EQ(entry.VatRecordObject->GetBookItem(), &entry);

    list.GetItem(0)->SetInserted(false); // a stored line is marked, the others removed
    list.MarkAllDeleted();
    EXPECT_EQ(list.GetNetTotal(), Amount(0));
    EXPECT_EQ(list.GetGrossTotal(), Amount(0));
    // The vector still holds three rates from the earlier call, so this also shows that a list
    // with no live lines empties it.
    list.CollectTaxRates(rates);
    EXPECT_TRUE(rates.empty());
    EXPECT_EQ(TVatItemsList().GetBookItem(), nullptr);
}

TEST(LedgerVatRecord, NewRecord)
{
    TVatRecord r;
    EXPECT_EQ(r.VatQualification.GetValue(), 1u);
    EXPECT_EQ(r.VatSalesType.GetValue(), 1u);
    // 40 is the bits 8 and 32. Neither takes effect under the starting qualification 1, as the
    // first case of the next test shows.
    EXPECT_EQ(r.SpecialVatQualifications.GetValue(), 40u);
    EXPECT_EQ(r.VatQualificationMode.GetValue(), 1u);
    EXPECT_EQ(r.VatDocumentType.GetValue(), 3u);
    for (const TDateProperty* today : {&r.VatDate, &r.InvoiceDate, &r.DateOfSale, &r.ReceptionDate})
        EXPECT_EQ(today->GetValue(), Today());
    // Unlike the four dates above, these two start at 0 and not at today.
    EXPECT_EQ(r.Corr89A1MaturityDate.GetValue(), 0.0);
    EXPECT_EQ(r.Corr89A4PaidDate.GetValue(), 0.0);
    ASSERT_NE(r.Items, nullptr);
    EXPECT_EQ(r.Items->LinkColumn(), 262);
    EXPECT_EQ(r.GetBookItem(), nullptr);
    // Built with true as its last argument, a record has no line list, so Items must be tested
    // before use. The next test builds its records this way because it needs the flags only.
    EXPECT_EQ(TVatRecord(nullptr, 0, true).Items, nullptr);
}

// For qualification 64 the options choose the sides, bit 1 for sales and bit 2 for purchase, and
// the mode says how to read them. Mode 1 includes the chosen sides and mode 2 excludes them, so
// options 3 give both sides in mode 1 and neither in mode 2.
TEST(LedgerVatRecord, SidesAndSpecialQualifications)
{
    struct Case
    {
        std::uint32_t Qualification, Special, Mode, Options;
        bool Sales, Purchase;
        std::uint32_t Effective;
    };
    // The qualification masks the stored special bits. Of 40, qualification 512 keeps 8 and 2048
    // keeps 32, while 256 keeps only the low three bits even of 0xFFFF. Under 2048 the surviving
    // bits also pick the side: 32 means sales, 2048 means purchase, and 7 or nothing means
    // neither. A qualification of 3, two bits at once, belongs to no side.
    const Case cases[] = {
        {1, 40, 1, 0, true, false, 0},
        {16, 40, 1, 0, true, true, 0},
        {512, 40, 1, 0, true, true, 8},
        {2048, 40, 1, 0, true, false, 32},
        {2048, 2048, 1, 0, false, true, 2048},
        {2048, 8192 | 7, 1, 0, false, false, 7},
        {2048, 0, 1, 0, false, false, 0},
        {64, 0, 2, 1, false, true, 0},
        {64, 0, 1, 3, true, true, 0},
        {64, 0, 2, 3, false, false, 0},
        {1024, 0, 2, 1, false, true, 0},
        {256, 0xFFFF, 1, 0, false, true, 7},
        {128, 0, 1, 0, true, false, 0},
        {3, 0, 1, 0, false, false, 0},
        {512, 8 | 16 | 32 | 8192, 1, 0, true, true, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Qualification << " " << c.Special << " " << c.Mode);
        TVatRecord r(nullptr, 0, true);
        r.VatQualification.SetValue(c.Qualification);
        r.SpecialVatQualifications.SetValue(c.Special);
        r.VatQualificationMode.SetValue(c.Mode);
        r.VatQualificationOptions.SetValue(c.Options);
        EXPECT_EQ(r.IsInSalesSettlement(), c.Sales);
        EXPECT_EQ(r.IsInPurchaseSettlement(), c.Purchase);
        EXPECT_EQ(r.GetEffectiveSpecialQualifications(), c.Effective);
    }
}
