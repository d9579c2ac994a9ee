#pragma once

#include "InterestRates.h"

namespace Vartaxcalc {

// One line of a computation: the part of the asked period that one rate period covers.
struct CInterestAmount
{
    CCalcDate FirstDay;
    CCalcDate LastDay;
    double Interest = 0; // unrounded
    double Rate = 0;
    std::uint8_t BasePeriod = CInterestRate::PerYear;
};

class CInterestAmountsArray : public CommonContainer<CInterestAmount>
{
};

// One computation of interest on a capital over a period, from one rate table. Nothing is
// rounded here.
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
    double Interest = 0;
    CInterestAmountsArray* Lines = nullptr; // optional, not owned
};

} // namespace Vartaxcalc
