/*
 * Holds the figures of one conversion, set by the caller, for GenerateBody to write out; it
 * computes none of them.
 */
#pragma once

#include "CalcDocScript.h"
#include "Currency.h"
#include "DateTime.h"

// The printout of one currency conversion.
class TCurrExchangeScript : public TCalcDocScript
{
public:
    TCurrExchangeScript();

    QString FSourceCurrency;
    QString FTargetCurrency;
    double FRate = 0;
    Currency FAmount;
    Currency FResult;
    bool FNBPRate = false;
    TDateTime FRateDate = 0;

protected:
    void GenerateBody() override;
};
