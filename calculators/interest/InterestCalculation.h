#pragma once

#include "Currency.h"
#include "ExactDecimal.h"
#include "InterestRates.h"

#include <QString>

#include <cstdint>

namespace Vartaxcalc {

// Interest held exactly: a decimal over the whole divisor the day count gives (the days of a
// year), so that pieces add up without loss and are rounded once, where they are shown.
class ExactInterest
{
public:
    ExactInterest() = default;
    ExactInterest(const ExactDecimal& numerator, std::int64_t divisor);

    ExactInterest operator+(const ExactInterest& other) const;
    ExactInterest& operator+=(const ExactInterest& other) { return *this = *this + other; }
    // To 0..4 decimals, halves away from zero. Interest beyond an amount's range is refused
    // (ERangeError, OutOfRangeMessage()).
    Currency ToAmount(int decimals) const;
    static QString OutOfRangeMessage();

private:
    ExactDecimal FNumerator = ExactDecimal::FromInteger(0);
    std::int64_t FDivisor = 1;
};

// One line of a computation: the part of the asked period that one rate period covers.
struct CInterestAmount
{
    CCalcDate FirstDay;
    CCalcDate LastDay;
    ExactInterest Interest; // unrounded
    double Rate = 0;
    std::uint8_t BasePeriod = CInterestRate::PerYear;
};

class CInterestAmountsArray : public CommonContainer<CInterestAmount>
{
};

// One computation of interest on a capital over a period, from one rate table, in exact decimal
// on the capital and rates as their decimals. Nothing is rounded here.
class CInterestCalculation
{
public:
    void Compute();

    CCalcDate FirstDay;
    CCalcDate LastDay;
    double Capital = 0;
    CInterestRatesArray* RatesTable = nullptr; // not owned
    // Per-year rates over 366 in a leap year; otherwise always over 365.
    bool LeapYears = false;
    ExactInterest Interest;
    CInterestAmountsArray* Lines = nullptr; // optional, not owned
};

} // namespace Vartaxcalc
