/*
 * Pure functions from one tax choice to the next; they keep no state and change no record.
 */
#include "ZUSFormLogic.h"

#include "OwnerContributions.h"

using namespace Lgdataspace;

ZUSFormLogic::TaxChoice ZUSFormLogic::Shown(int bookYear, const TContributions& contributions)
{
    const bool progressive = contributions.TaxMode.GetValue() == 1;
    // With TaxMode 1 and MidClassMode 2, a 2022 book gives 2 and a 2023 book 0.
    return {progressive,
            bookYear == 2022 && progressive ? int(contributions.MidClassMode.GetValue()) : 0};
}

ZUSFormLogic::TaxChoice ZUSFormLogic::FlatTaxPicked(TaxChoice choice)
{
    // {false, 2} becomes {false, 0}; {true, 2} passes unchanged.
    return {choice.Progressive, choice.Progressive ? choice.MidClassMode : 0};
}

ZUSFormLogic::TaxChoice ZUSFormLogic::ReliefPicked(TaxChoice choice)
{
    return {choice.Progressive || choice.MidClassMode != 0, choice.MidClassMode};
}

bool ZUSFormLogic::UsesTaxFreeAmount(bool progressive, bool checked)
{
    return progressive && checked;
}
