#pragma once

#include "CalcDocScript.h"

struct CDomesticAllowance;

// The one-page statement of a domestic per-diem.
class TDomesticAllowanceScript : public TCalcDocScript
{
public:
    // allowance: lent, must outlive Make.
    explicit TDomesticAllowanceScript(const CDomesticAllowance& allowance) : FAllowance(allowance)
    {}

protected:
    void GenerateBody() override;

private:
    const CDomesticAllowance& FAllowance;
};
