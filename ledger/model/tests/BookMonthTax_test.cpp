#include "BookBuilder.h"
#include "LedgerTestSupport.h"

#include <gtest/gtest.h>

using namespace Lgdataspace;

namespace {

// The instalment as defined: the month's tax due less the instalments of the months before it,
// each computed the same way. Exponential; only for checking the one-pass computation.
Currency InstallmentByDefinition(const TBook& book, int index)
{
    const TBookMonth& month = *book.Months->GetItem(index);
    if (month.Status == TBookMonth::OutsideBook) {
        if (!(book.HasExternalPredecessor.GetValue() &&
              month.Month.GetValue() < book.FirstMonth.GetValue()))
            return {};
        if (const auto* record = book.Company->Contributions->Months->FindMonth(
                std::uint32_t(month.Month.GetValue())))
            return record->TaxAdvance.GetValue();
    }
    Currency due = month.GetOwnTaxDue();
    for (int i = 0; i < index; ++i)
        due -= InstallmentByDefinition(book, i);
    return due < Currency() ? Currency() : due;
}

TEST(BookMonthTax, InstalmentsOfTwelveMonthsEachComputedOnce)
{
    // 2024 scale: 12 % less 3,600 up to 120,000, above it 10,800 + 32 % (PIT act art. 27(1)).
    // Monthly income 12,000, social insurance 1,000: the basis grows by 11,000 a month;
    // December books a loss of 50,000.
    BookBuilder b(2024);
    for (int m = 1; m <= 12; ++m) {
        b.Add(m, Sales, m == 12 ? 0 : 12000);
        if (m == 12)
            b.Add(m, OtherExpenses, 50000);
        b.OwnMonth(m).PaidSocial.SetValue(FloatToCurr(1000));
    }
    b.Book.Months->ComputeAll(false);
    struct Expected
    {
        int Month;
        double Basis, Due, Installment;
    };
    constexpr Expected kMonths[] = {
        {1, 11000, 0, 0},
        {2, 22000, 0, 0},
        {3, 33000, 360, 360},
        {4, 44000, 1680, 1320},
        {5, 55000, 3000, 1320},
        {6, 66000, 4320, 1320},
        {7, 77000, 5640, 1320},
        {8, 88000, 6960, 1320},
        {9, 99000, 8280, 1320},
        {10, 110000, 9600, 1320},
        {11, 121000, 11120, 1520}, // above the threshold: 10,800 + 32 %
                                   // of 1,000
        {12, 70000, 4800, 0},      // less than paid so far: never below 0
    };
    for (const auto& e : kMonths) {
        SCOPED_TRACE(e.Month);
        const TBookMonth& month = b.Month(e.Month);
        EXPECT_EQ(month.GetTaxationBasis(), Amount(e.Basis));
        EXPECT_EQ(month.GetOwnTaxDue(), Amount(e.Due));
        EXPECT_EQ(month.GetInstallment(), Amount(e.Installment));
        EXPECT_EQ(month.GetInstallment(),
                  InstallmentByDefinition(b.Book, b.Book.Months->IndexOf(&month)));
    }
}

TEST(BookMonthTax, MonthsKeptElsewhereGiveTheAdvancePaidThere)
{
    BookBuilder b(2024);
    b.Book.FirstMonth.SetValue(3);
    b.Book.HasExternalPredecessor.SetValue(true);
    for (int m : {1, 2})
        b.Month(m).Status.SetValue(TBookMonth::OutsideBook);
    b.OwnMonth(1).TaxAdvance.SetValue(FloatToCurr(200));
    b.OwnMonth(2).TaxAdvance.SetValue(FloatToCurr(300));
    b.Add(3, Sales, 50000); // 12 % of 50,000 less 3,600 = 2,400
    b.Book.Months->ComputeAll(false);
    EXPECT_EQ(b.Month(1).GetInstallment(), Amount(200));
    EXPECT_EQ(b.Month(2).GetInstallment(), Amount(300));
    EXPECT_EQ(b.Month(3).GetInstallment(), Amount(1900));

    b.Month(3).SetClosedOnly(true); // an open month while closed months are asked for
    EXPECT_EQ(b.Month(3).GetInstallment(), Amount(0));
}

struct BasisCase
{
    const char* Name;
    int Year;
    double Income; // booked in month 1 as sales (or costs when negative)
    unsigned TaxMode;
    double PaidHealth;
    double Health;
    double Loss;
    double Basis, Tax, Due;
};

TEST(BookMonthTax, BasisTaxAndTaxDueOfOneMonth)
{
    // Scales: PIT act art. 27(1) (2021: 17 % less 525.12; 2024: 12 % less 3,600; in the
    // advances of 2020 above 85,528 none: 14,539.76 + 32 %, art. 27(1b) as then in force);
    // linear 19 % (art. 30c) with the health deduction capped at 11,600 for 2024
    // (art. 26(1)(2)(b) and (13a), Minister of Finance notice for 2024).
    const BasisCase cases[] = {
        {"rounds half a złoty away from zero", 2024, 1234.50, 1, 0, 0, 0, 1235, 0, 0},
        {"negative basis is 0", 2024, -0.50, 1, 0, 0, 0, 0, 0, 0},
        {"linear deducts the health paid", 2024, 10000, 2, 900, 0, 0, 9100, 1729, 1729},
        {"linear health deduction capped", 2024, 100000, 2, 12000, 0, 0, 88400, 16796, 16796},
        {"loss carried forward", 2024, 50000, 1, 0, 0, 20000, 30000, 0, 0},
        {"2021 tax due less health contributions", 2021, 50000, 1, 0, 381.81, 0, 50000, 7974.88,
         7593},
        {"2020 above the threshold reduces nothing", 2020, 95000, 1, 0, 0, 0, 95000, 17570.80,
         17571},
        {"2022 on the health contribution is no tax credit", 2024, 50000, 1, 0, 419.46, 0, 50000,
         2400, 2400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        BookBuilder b(c.Year);
        if (c.Income >= 0)
            b.Add(1, Sales, c.Income);
        else
            b.Add(1, OtherExpenses, -c.Income);
        b.Own().TaxMode.SetValue(c.TaxMode);
        b.Own().IncludeLoss.SetValue(c.Loss != 0);
        b.Own().Loss.SetValue(FloatToCurr(c.Loss));
        b.OwnMonth(1).PaidHealth.SetValue(FloatToCurr(c.PaidHealth));
        b.OwnMonth(1).Health.SetValue(FloatToCurr(c.Health));
        b.Book.Months->ComputeAll(false);
        const TBookMonth& month = b.Month(1);
        EXPECT_EQ(month.GetTaxationBasis(), Amount(c.Basis));
        EXPECT_EQ(month.GetOwnTax(), Amount(c.Tax));
        EXPECT_EQ(month.GetOwnTaxDue(), Amount(c.Due));
    }
}

TEST(BookMonthTax, LinearHealthDeductionFromTheJune2022Advance)
{
    // Linear 19 % (PIT act art. 30c); the health contributions paid since January are deducted
    // from the advance for June 2022 on, up to 8,700 for 2022 (art. 26(1)(2)(b) and (13a) as
    // added by Dz.U. 2022 poz. 1265); the advances for January to May deduct nothing.
    BookBuilder b(2022);
    b.Own().TaxMode.SetValue(2);
    for (int m = 1; m <= 12; ++m) {
        b.Add(m, Sales, 10000);
        b.OwnMonth(m).PaidHealth.SetValue(FloatToCurr(1000));
    }
    b.Book.Months->ComputeAll(false);
    struct Expected
    {
        int Month;
        double Basis, Tax;
    };
    constexpr Expected kMonths[] = {
        {1, 10000, 1900},
        {5, 50000, 9500},
        {6, 54000, 10260},   // 60,000 less the 6,000 paid since January
        {12, 111300, 21147}, // 12,000 paid, 8,700 deducted
    };
    for (const auto& e : kMonths) {
        SCOPED_TRACE(e.Month);
        EXPECT_EQ(b.Month(e.Month).GetTaxationBasis(), Amount(e.Basis));
        EXPECT_EQ(b.Month(e.Month).GetOwnTax(), Amount(e.Tax));
    }
}

TEST(BookMonthTax, MiddleClassReliefMonthlyOnTheRevenueOfTheYear)
{
    // Jan-May 2022 relief on the revenue so far (PIT act art. 26(1)(2aa) as of 1 Jan 2022):
    // revenue 68,412 gives (4,569.92 - 4,566) / 0.17 = 23.06 off the basis.
    BookBuilder b(2022);
    b.Add(1, Sales, 68412);
    b.Add(1, OtherExpenses, 18412);
    b.Own().MidClassMode.SetValue(1);
    b.Book.Months->ComputeAll(false);
    EXPECT_EQ(b.Month(1).GetTaxationBasis(), Amount(49977)); // 50,000 - 23.06, whole złoty
    b.Own().MidClassMode.SetValue(2);
    EXPECT_EQ(b.Month(1).GetTaxationBasis(), Amount(50000));
}

TEST(BookMonthTax, StockTakingDifference)
{
    BookBuilder b(2024);
    b.Add(1, Sales, 30000);
    b.Add(7, Sales, 30000);
    b.AddStockTaking(1, 1, 1, 10000.01);
    b.AddStockTaking(6, 2, 30, 7000);
    b.AddStockTaking(6, 2, 15, 500); // same month, an earlier day: counted too

    b.Book.Months->ComputeAll(false); // the flag clear caches no difference
    EXPECT_EQ(b.Month(7).GetTaxationBasis(), Amount(60000));
    EXPECT_EQ(b.Month(7).GetStockTakingDifference(), Amount(2500.01));

    b.Book.Months->ComputeAll(true);
    EXPECT_EQ(b.Month(5).GetStockTakingDifference(), Amount(0)); // no intermediate yet
    EXPECT_EQ(b.Month(7).GetTaxationBasis(), Amount(57500));     // 57,499.99 rounded
    EXPECT_EQ(b.Book.Months->GetStockTakingDifferenceTotal(), Amount(3000.01)); // latest day
    b.AddStockTaking(12, 3, 31, 4000);
    EXPECT_EQ(b.Book.Months->GetStockTakingDifferenceTotal(), Amount(6000.01));

    // half of 10,000.01 is 5,000.005: half a grosz rounds away from zero
    BookBuilder openingOnly(2024);
    openingOnly.AddStockTaking(1, 1, 1, 10000.01);
    TPartner half;
    half.Share.SetValue(0.5);
    EXPECT_EQ(openingOnly.Book.Months->GetPartnerStockTakingDifferenceTotal(half), Amount(5000.01));

    BookBuilder noOpening(2024);
    noOpening.AddStockTaking(6, 2, 30, 7000);
    noOpening.AddStockTaking(12, 3, 31, 4000);
    EXPECT_EQ(noOpening.Month(12).GetStockTakingDifference(), Amount(0));
    EXPECT_EQ(noOpening.Book.Months->GetStockTakingDifferenceTotal(), Amount(0));
}

// A share counts with every decimal of the per cent the partner window takes: the partner's
// sales, the stock-taking difference and the month's basis of tax.
TEST(BookMonthTax, APartnersShareCountsEveryDecimal)
{
    struct ShareCase
    {
        double Share;
        double Sales, Opening;
        double PartnerSales, PartnerDifference, Basis;
    };
    const ShareCase cases[] = {
        // 33,3333 %: 39 999,96 of 120 000,00, 9 999,99 of 30 000,00, a basis of 29 999,97.
        {0.333333, 120000, 30000, 39999.96, 9999.99, 30000},
        // 12,3457 % of 10 000,00 is 1 234,57; of 0,05 it is 0,0061728, so 0,01.
        {0.123457, 10000, 0.05, 1234.57, 0.01, 1235},
        // 0,35 % of 1,50 is 0,00525: half a grosz and more rounds up.
        {0.0035, 1.5, 0, 0.01, 0, 0},
    };
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(c.Share);
        BookBuilder b(2024);
        TPartner& partner = b.AddPartner(c.Share);
        b.Add(1, Sales, c.Sales);
        b.AddStockTaking(1, 1, 1, c.Opening);
        b.AddStockTaking(1, 2, 31, 0);
        b.Book.Months->ComputeAll(true);
        EXPECT_EQ(b.Month(1).GetPartnerSales(partner), Amount(c.PartnerSales));
        EXPECT_EQ(b.Month(1).GetPartnerStockTakingDifference(partner), Amount(c.PartnerDifference));
        EXPECT_EQ(b.Month(1).GetPartnerTaxationBasis(&partner), Amount(c.Basis));
    }
}

TEST(BookMonthTax, PartnersHaveTheirShareAndTheirOwnRules)
{
    BookBuilder b(2024);
    TPartner& first = b.AddPartner(0.5);
    TPartner& second = b.AddPartner(0.5);
    second.Contributions->TaxMode.SetValue(2);
    b.Add(1, Sales, 100000.01);
    b.AddStockTaking(1, 1, 1, 10000.01);
    b.AddStockTaking(1, 2, 31, 0);
    second.Contributions->Months->FindMonth(1)->PaidSocial.SetValue(FloatToCurr(1000));
    b.Book.Months->ComputeAll(true);

    // 50,000.005 rounds to 50,000.01; less half the difference 5,000.01
    EXPECT_EQ(b.Month(1).GetPartnerTaxationBasis(&first), Amount(45000));
    EXPECT_EQ(b.Month(1).GetPartnerTax(first), Amount(1800));
    EXPECT_EQ(b.Month(1).GetPartnerTaxationBasis(&second), Amount(44000));
    EXPECT_EQ(b.Month(1).GetPartnerTaxDue(second), Amount(8360));
    EXPECT_EQ(b.Month(2).GetPartnerInstallment(second), Amount(0));
    EXPECT_EQ(b.Month(1).GetPartnerInstallment(second), Amount(8360));
    // the owner's figures are 0 in a partnership, a partner's outside one
    EXPECT_EQ(b.Month(1).GetTaxationBasis(), Amount(0));
    EXPECT_EQ(b.Month(1).GetInstallment(), Amount(0));
    TPartner stranger;
    EXPECT_EQ(b.Month(1).GetPartnerTaxationBasis(&stranger), Amount(0));
    EXPECT_EQ(b.Month(1).GetPartnerTaxationBasis(nullptr), Amount(0));

    b.Book.Company->Partnership.SetValue(false);
    EXPECT_EQ(b.Month(1).GetPartnerInstallment(first), Amount(0));
}

} // namespace
