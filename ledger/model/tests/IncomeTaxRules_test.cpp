#include "IncomeTaxRules.h"

#include "Amounts.h"
#include "Exception.h"

#include <limits>
#include <optional>

#include <gtest/gtest.h>

using namespace Lgdataspace;

namespace {

struct ProgressiveCase
{
    Currency Income;
    std::uint32_t Year;
    std::uint32_t Month;
    bool Reducing;
    Currency Tax;
};

// Sources: PIT act (ustawa o podatku dochodowym od osób fizycznych) art. 27(1) in the wording of
// each period; in the advances of 2017-2021 the reducing amount only up to 85,528 of income so
// far (art. 27(1b) as then in force); 17.75 % and 548.30 in the advances computed from
// 1 October 2019, the September advance included (Dz.U. 2019 poz. 1835 art. 6(3)); 2022:
// Dz.U. 2021 poz. 2105; from the advance for June 2022: Dz.U. 2022 poz. 1265 (12 %, reducing
// amount 3,600).
constexpr ProgressiveCase kProgressive[] = {
    {Pln(0), 2016, 1, true, Pln(0)},
    {Pln(-100), 2024, 1, true, Pln(0)},
    // 2016: 18 % up to 85,528 less 556.02; above, 14,839.02 + 32 % (the threshold is lower band)
    {Pln(85528), 2016, 12, true, Pln(14839.02)},
    {Pln(85528.01), 2016, 12, true, Pln(14839.02)},
    {Pln(100000), 2016, 12, true, Pln(19470.06)},
    {Pln(100000), 2016, 12, false, Pln(20026.08)},
    // 2017-2018 scale
    {Pln(10000), 2018, 3, true, Pln(1243.98)},
    {Pln(10000), 2018, 3, false, Pln(1800)},
    {Pln(3000), 2018, 3, true, Pln(0)},
    // 2017-2021: the threshold itself still reduces; a złoty above it, 32 % and no reducing
    // amount, with or without the flag
    {Pln(85528), 2018, 12, true, Pln(14839.02)},
    {Pln(85529), 2018, 12, true, Pln(15395.36)},
    {Pln(85529), 2018, 12, false, Pln(15395.36)},
    {Pln(85528), 2019, 11, true, Pln(14632.92)},
    {Pln(85529), 2019, 11, true, Pln(15181.54)},
    {Pln(85528), 2021, 12, true, Pln(14014.64)},
    {Pln(85529), 2021, 12, true, Pln(14540.08)},
    // December 2020, base 95,000: 14,539.76 + 32 % of 9,472
    {Pln(95000), 2020, 12, true, Pln(17570.80)},
    // cut-over August/September 2019: 18 % / 17.75 % with 548.30
    {Pln(10000), 2019, 8, true, Pln(1243.98)},
    {Pln(10000), 2019, 9, true, Pln(1226.70)},
    {Pln(20000), 2019, 9, true, Pln(3001.70)},
    {Pln(10000), 2019, 10, true, Pln(1226.70)},
    // 2020-2021: 17 %, 525.12
    {Pln(50000), 2021, 12, true, Pln(7974.88)},
    // cut-over May/June 2022: 17 % less 5,100 / 12 % less 3,600, whatever the flag
    {Pln(100000), 2022, 5, true, Pln(11900)},
    {Pln(100000), 2022, 5, false, Pln(11900)},
    {Pln(100000), 2022, 6, true, Pln(8400)},
    {Pln(30000), 2022, 6, true, Pln(0)},
    {Pln(150000), 2022, 6, true, Pln(20400)},
    // a year after the last row keeps the last scale
    {Pln(150000), 2030, 1, false, Pln(20400)},
    // x.xx5 rounds away from zero: 18 % of 30,000.25 is 5,400.045; 12 % of 30,000.125 is
    // 3,600.015
    {Pln(30000.25), 2018, 3, false, Pln(5400.05)},
    {Pln(30000.125), 2024, 1, true, Pln(0.02)},
};

TEST(IncomeTaxRules, ProgressiveTaxFollowsTheScaleOfThePeriod)
{
    for (const auto& c : kProgressive) {
        SCOPED_TRACE(testing::Message() << c.Year << "/" << c.Month << " " << c.Income.Raw());
        EXPECT_EQ(CalcProgressiveTax(c.Income, c.Year, c.Month, c.Reducing), c.Tax);
    }
}

TEST(IncomeTaxRules, LinearTaxIsNineteenPerCentToTheCent)
{
    // PIT act art. 30c(1)
    struct Case
    {
        Currency Income;
        Currency Tax;
    };
    constexpr Case kCases[] = {
        {Pln(1000), Pln(190)},
        {Pln(0.05), Pln(0.01)}, // 0.0095 rounds away from zero
        {Pln(0), Pln(0)},
        {Pln(-10), Pln(0)},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(CalcLinearTax(c.Income), c.Tax) << c.Income.Raw();
}

TEST(IncomeTaxRules, MiddleClassReliefOnlyInJanuaryToMay2022)
{
    // PIT act art. 26(1)(2aa) and art. 32(2a) as added by Dz.U. 2021 poz. 2105, repealed for
    // payouts from July 2022 and for the annual settlement by Dz.U. 2022 poz. 1265.
    struct Case
    {
        bool Monthly;
        Currency Revenue;
        std::uint32_t Year, Month;
        Currency Relief;
    };
    constexpr Case kCases[] = {
        {false, Pln(68412), 2022, 1, Pln(23.06)},     {false, Pln(68411.99), 2022, 1, Pln(0)},
        {false, Pln(102588), 2022, 5, Pln(13452.24)}, {false, Pln(133692), 2022, 1, Pln(15.53)},
        {false, Pln(133692.01), 2022, 1, Pln(0)},     {false, Pln(100000), 2022, 6, Pln(0)},
        {false, Pln(100000), 2023, 1, Pln(0)},        {false, Pln(100000), 2021, 12, Pln(0)},
        {true, Pln(8549), 2022, 3, Pln(1121.00)},     {true, Pln(8549.01), 2022, 3, Pln(1121.94)},
        {true, Pln(5700.99), 2022, 3, Pln(0)},        {true, Pln(11141.01), 2022, 3, Pln(0)},
        {true, Pln(8549), 2022, 6, Pln(0)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << c.Monthly << " " << c.Revenue.Raw() << " " << c.Year << "/" << c.Month);
        const Currency relief = c.Monthly ? CalcMonthlyMiddleClassRelief(c.Revenue, c.Year, c.Month)
                                          : CalcMiddleClassRelief(c.Revenue, c.Year, c.Month);
        EXPECT_EQ(relief, c.Relief);
    }
}

TEST(IncomeTaxRules, LinearTaxHealthDeductionIsCappedPerYear)
{
    // PIT act art. 26(1)(2)(b) and (13a), from the advance for June 2022 with what was paid
    // since January (Dz.U. 2022 poz. 1265); caps announced by the Minister of Finance for each
    // year: 8,700 (2022), 10,200 (2023), 11,600 (2024), 12,900 (2025), 14,100 (2026). A later
    // year keeps the last cap.
    struct Case
    {
        Currency Paid;
        std::uint32_t Year, Month;
        Currency Deductible;
    };
    constexpr Case kCases[] = {
        {Pln(9000), 2021, 12, Pln(0)},      {Pln(2000), 2022, 1, Pln(0)},
        {Pln(2000), 2022, 5, Pln(0)},       {Pln(2000), 2022, 6, Pln(2000)},
        {Pln(9000), 2022, 12, Pln(8700)},   {Pln(9000), 2023, 1, Pln(9000)},
        {Pln(20000), 2023, 12, Pln(10200)}, {Pln(20000), 2024, 12, Pln(11600)},
        {Pln(20000), 2025, 12, Pln(12900)}, {Pln(20000), 2026, 12, Pln(14100)},
        {Pln(20000), 2031, 12, Pln(14100)}, {Pln(-5), 2024, 3, Pln(-5)},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(LimitLinearTaxHealthDeduction(c.Paid, c.Year, c.Month), c.Deductible)
            << c.Paid.Raw() << " " << c.Year << "/" << c.Month;
}

TEST(IncomeTaxRules, CurrencyProductRoundsHalvesToEven)
{
    EXPECT_EQ(MultiplyCurrency(Currency::FromRaw(5), Pln(0.5)), Currency::FromRaw(2));
    EXPECT_EQ(MultiplyCurrency(Currency::FromRaw(7), Pln(0.5)), Currency::FromRaw(4));
    EXPECT_EQ(MultiplyCurrency(Currency::FromRaw(-7), Pln(0.5)), Currency::FromRaw(-4));
    EXPECT_EQ(MultiplyCurrency(Pln(0.05), Pln(0.19)), Pln(0.0095));
}

// A product or share past an amount's reach is refused; the largest that fits is kept whole.
TEST(IncomeTaxRules, CurrencyProductPastItsReachIsRefused)
{
    const Currency top = Currency::FromRaw(std::numeric_limits<std::int64_t>::max());
    const Currency bottom = Currency::FromRaw(std::numeric_limits<std::int64_t>::min());
    struct Case
    {
        const char* Name;
        Currency (*Run)(Currency, Currency);
        Currency A, B;
        std::optional<Currency> Result;
    };
    const auto times = [](Currency a, Currency b) { return MultiplyCurrency(a, b); };
    const auto rate = [](Currency a, Currency b) { return TimesRate(a, b); };
    const auto twelfth = [](Currency a, Currency) { return ScaledToCents(a, 1, 12); };
    const auto doubled = [](Currency a, Currency) { return ScaledToCents(a, 2, 1); };
    const Case cases[] = {
        {"top times one", times, top, Pln(1), top},
        {"top times two", times, top, Pln(2), std::nullopt},
        {"bottom times minus one", times, bottom, Pln(-1), std::nullopt},
        {"large times large", times, Pln(100000000), Pln(100000000), std::nullopt},
        {"at a rate of 200 %", rate, Pln(500000000000000), Pln(2), std::nullopt},
        {"at a rate of 100 %", rate, Pln(500000000000000), Pln(1), Pln(500000000000000)},
        {"a twelfth of the bottom", twelfth, bottom, {}, Currency::FromRaw(-768614336404564700)},
        {"doubled past the top", doubled, Pln(500000000000000), {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Result)
            EXPECT_EQ(c.Run(c.A, c.B), *c.Result);
        else
            EXPECT_THROW(c.Run(c.A, c.B), ERangeError);
    }
}

} // namespace
