/*
 * Declares the salary settings, whose initial values already agree with what
 * SetEmploymentContractDefaults sets, so a new object starts as an employment contract.
 */
#pragma once

#include "EmployeeContributionYear.h"

namespace Lgdataspace {

// The salary settings of one employee, owning the employee's contribution years.
class TSalary : public TBasicDataObject
{
public:
    static constexpr std::uint16_t kClassId = 45;
    // Values for EmploymentType. They differ from TSalaryParameters::ContractKind, which counts
    // the same two kinds as 0 and 1, so one can't be assigned to the other unchanged.
    enum : std::uint32_t
    {
        etEmploymentContract = 1,
        etCivilContract = 2
    };
    // Values for CostsMode; the employment preset picks cmFixed, the civil one cmByRate, and
    // neither picks cmNone.
    enum : std::uint32_t
    {
        cmByRate = 1,
        cmFixed = 2,
        cmNone = 3
    };

    explicit TSalary(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false);

    TCurrencyProperty BaseSalary{this, {}, 942};
    TUnsignedIntegerProperty EmploymentType{this, etEmploymentContract, 943};
    TUnsignedIntegerProperty CostsMode{this, cmFixed, 944};
    // A fraction, as are the other rates here: 0.2 is 20 % and 0.0167 is 1.67 %.
    TDoubleProperty CostsRate{this, 0.2, 945};
    TBooleanProperty PaysRetirement{this, true, 946};
    TBooleanProperty PaysDisability{this, true, 947};
    TBooleanProperty PaysSickness{this, true, 948};
    TBooleanProperty PaysHealth{this, true, 949};
    TBooleanProperty PaysAccidental{this, true, 950};
    TDoubleProperty AccidentalRate{this, 0.0167, 951};
    TBooleanProperty PaysFgsp{this, true, 952};
    TBooleanProperty PaysFp{this, true, 953};
    // The default is one of the scale rates in SalaryRules.cpp, so IsScaleRate accepts it.
    TDoubleProperty TaxRate{this, 0.12, 954};
    TBooleanProperty TaxReduction{this, true, 955};
    TBooleanProperty Commuter{this, false, 956};
    TBooleanProperty TaxExempted{this, false, 957, "LG620VAR19"};
    TBooleanProperty MidClass{this, false, 958, "LG800VAR22"};
    TBooleanProperty SkipTax{this, false, 959, "LG830VAR22"};
    TIntegerProperty TaxReductionCount{this, 1, 960, "LG900VAR23"};
    // Stays null in a bare object; otherwise the constructor attaches the list.
    TEmployeeContributionYearsList* Years = nullptr;

    virtual void SetEmploymentContractDefaults();
    virtual void SetCivilContractDefaults();
};

} // namespace Lgdataspace
