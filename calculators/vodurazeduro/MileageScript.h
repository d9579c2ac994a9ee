#pragma once

#include "CalcDocScript.h"

struct CMileage;

// The one-page statement of a mileage allowance.
class TMileageScript : public TCalcDocScript
{
public:
    // mileage: lent, must outlive Make.
    explicit TMileageScript(const CMileage& mileage) : FMileage(mileage) {}

protected:
    void GenerateBody() override;

private:
    const CMileage& FMileage;
};
