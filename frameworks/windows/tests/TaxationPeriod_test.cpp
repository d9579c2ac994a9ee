/*
 * Compares the first and last days of monthly and quarterly periods with a table of dates; Until
 * is the last day itself, not the day after.
 */
#include "TaxationPeriod.h"

#include <gtest/gtest.h>

namespace {

TEST(TaxationPeriod, MonthsAndQuartersEndOnTheirLastDay)
{
    struct Case
    {
        bool Quarterly;
        int Year, Number;
        TDateTime Since, Until;
    };
    // The cases cover February in a leap and a common year, and periods that end with the year.
    const Case cases[] = {
        {false, 2024, 2, EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 29)},
        {false, 2023, 2, EncodeDate(2023, 2, 1), EncodeDate(2023, 2, 28)},
        {false, 2025, 12, EncodeDate(2025, 12, 1), EncodeDate(2025, 12, 31)},
        {true, 2023, 4, EncodeDate(2023, 10, 1), EncodeDate(2023, 12, 31)},
        {true, 2024, 1, EncodeDate(2024, 1, 1), EncodeDate(2024, 3, 31)},
    };
    for (const Case& c : cases) {
        const TaxationPeriod p =
            c.Quarterly ? QuarterlyPeriod(c.Year, c.Number) : MonthlyPeriod(c.Year, c.Number);
        EXPECT_EQ(p.Since, c.Since) << c.Year << '/' << c.Number;
        EXPECT_EQ(p.Until, c.Until) << c.Year << '/' << c.Number;
    }
}

} // namespace
