#pragma once

#include "CalcDocScript.h"

struct CAbroadAllowance;

// The one-page statement of a foreign per-diem.
class TAbroadAllowanceScript : public TCalcDocScript
{
public:
    // allowance: lent, must outlive Make.
    explicit TAbroadAllowanceScript(const CAbroadAllowance& allowance) : FAllowance(allowance) {}

protected:
    void GenerateBody() override;

private:
    const CAbroadAllowance& FAllowance;
};
