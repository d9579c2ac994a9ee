#include "Depreciation.h"

#include "ExactDecimal.h"

#include <algorithm>

namespace {

using Rounding = ExactDecimal::Rounding;

// The figure in whole grosze, halves away from zero; one beyond an amount's range is refused.
Currency Cents(const ExactDecimal& value)
{
    return value.ToAmount(2, Rounding::HalfAwayFromZero);
}

// amount × multiplier ÷ divisor rounded once to grosze.
Currency Part(Currency amount, std::int64_t multiplier, std::int64_t divisor)
{
    return Currency::MulDiv(amount, multiplier, divisor, 2, AmountRounding::HalfAwayFromZero);
}

} // namespace

void CalculateDepreciation(const CDeprecInput& input)
{
    // The typed figures as the decimals the user typed, not their binary neighbours.
    const ExactDecimal rate = ExactDecimal::FromDouble(input.Rate);
    const ExactDecimal multiplied = rate * ExactDecimal::FromDouble(input.Multiplier);
    const Currency value = Cents(ExactDecimal::FromDouble(input.InitialValue));
    const bool declining = input.Method == 1;
    // The straight-line amount: for declining-balance without the multiplier.
    const Currency base =
        Cents(ExactDecimal::FromCurrency(value) * (declining ? rate : multiplied));
    // Every remainder is the previous one less the write-off shown, both in whole grosze.
    Currency remaining = value;
    std::int32_t year = input.StartYear;
    bool firstYear = true;
    while (remaining > Currency()) {
        Currency yearly = base;
        Currency monthly = Part(base, 1, 12);
        if (declining && remaining >= base) {
            // Declining-balance only while it is not below the straight-line amount (PIT act
            // art. 22k(1)); from the year it would be, the asset goes on straight-line.
            const Currency decliningAmount =
                Cents(ExactDecimal::FromCurrency(remaining) * multiplied);
            if (decliningAmount >= base) {
                yearly = decliningAmount;
                monthly = Part(yearly, 1, 12);
            }
        }
        int months = 12;
        if (firstYear) {
            months = 13 - input.StartMonth;
            if (months != 12)
                yearly = Part(yearly, months, 12);
        } else if (remaining < base) {
            // No year has more than twelve months, even where the monthly amount rounds down.
            const std::int64_t needed =
                monthly > Currency()
                    ? WholeQuotient(remaining, monthly, AmountRounding::AwayFromZero)
                    : 1;
            months = int(std::clamp<std::int64_t>(needed, 1, 12));
            if (months == 1)
                monthly = remaining;
            yearly = remaining;
        }
        if (yearly <= Currency()) {
            // An amount of 0.00 would never end the schedule: the rest goes in one month.
            months = 1;
            monthly = remaining;
            yearly = remaining;
        }
        remaining -= yearly;
        auto row = std::make_unique<Vartaxcalc::CAnnualDeprec>();
        row->Year = year;
        row->Yearly = yearly;
        row->Monthly = monthly;
        row->Months = months;
        row->Remaining = remaining;
        input.Schedule->Add(std::move(row));
        ++year;
        firstYear = false;
    }
}
