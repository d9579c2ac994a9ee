#pragma once

#include "CalcDocScript.h"

namespace Vartaxcalc {
class CCalcDate;
class CInterestCalculation;
class ExactInterest;
} // namespace Vartaxcalc

// A day in the regional settings' short form, as the interest windows and printouts show it.
QString CalcDateText(const Vartaxcalc::CCalcDate& date);

// The printout of one interest computation: the inputs, the total and one table row per line.
class TInterestScript : public TCalcDocScript
{
public:
    const Vartaxcalc::CInterestCalculation* Calculation = nullptr; // not owned
    // The rate column ends in " / r" or " / d".
    bool ShowBasePeriod = false;

protected:
    void GenerateBody() override;
};

// The text of a line's rate as the result list and the printout show it: the per cent with four
// decimals, with the base period's suffix when asked for.
QString RateCellText(double rate, std::uint8_t basePeriod, bool showBasePeriod);
// The text of an interest rounded to decimals, as the result list and the printout show it; one
// beyond an amount's range is refused (ERangeError, ExactInterest::OutOfRangeMessage()).
QString InterestText(const Vartaxcalc::ExactInterest& interest, int decimals);
