#pragma once

#include "CalcDocScript.h"

struct CDeprecInput;

// The printed depreciation schedule.
class TDepreciationScript : public TCalcDocScript
{
public:
    // input: lent with its table, must outlive Make.
    explicit TDepreciationScript(const CDeprecInput& input) : FInput(input) {}

protected:
    void GenerateBody() override;

private:
    const CDeprecInput& FInput;
};
