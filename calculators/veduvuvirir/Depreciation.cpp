#include "Depreciation.h"

#include "CalcRounding.h"

#include <algorithm>
#include <cmath>

namespace {

double R(double value)
{
    return RoundHalfUp(value, 2);
}

} // namespace

int Ceil(double value)
{
    const double whole = std::trunc(value);
    return int(whole) + (value > whole ? 1 : 0);
}

void CalculateDepreciation(const CDeprecInput& input)
{
    const double value = R(input.InitialValue);
    const double c = input.Rate * input.Multiplier;
    const bool declining = input.Method == 1;
    // The straight-line amount: for declining-balance without the multiplier.
    const double base = R((declining ? input.Rate : c) * value);
    double remaining = value;
    std::int32_t year = input.StartYear;
    bool firstYear = true;
    // Whatever the float residue, a remainder below half a grosz is no amount left.
    while (R(remaining) > 0) {
        double yearly = base;
        double monthly = R(base / 12);
        if (declining && remaining >= base) {
            // Declining-balance only while it is not below the straight-line amount (PIT act
            // art. 22k(1)); from the year it would be, the asset goes on straight-line.
            const double decliningAmount = R(remaining * c);
            if (decliningAmount >= base) {
                yearly = decliningAmount;
                monthly = R(yearly / 12);
            }
        }
        int months = 12;
        if (firstYear) {
            months = 13 - input.StartMonth;
            if (months != 12)
                yearly = months / 12.0 * yearly;
        } else if (remaining < base) {
            // No year has more than twelve months, even where the monthly amount rounds down.
            months = monthly > 0 ? std::clamp(Ceil(R(remaining) / monthly), 1, 12) : 1;
            if (months == 1)
                monthly = remaining;
            yearly = remaining;
        }
        if (R(yearly) <= 0) {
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
