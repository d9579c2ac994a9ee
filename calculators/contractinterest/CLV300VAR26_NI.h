#pragma once

#include "InterestCalcWnd.h"
#include "InterestRates.h"

class QComboBox;

// The contractual interest calculator's main window: one rate the user gives, per day or per
// year, over the whole period; no stored table.
class TCLV300VAR26_NI : public InterestCalcWnd
{
    Q_OBJECT
public:
    explicit TCLV300VAR26_NI(CalcEnvironment& environment, QWidget* parent = nullptr);

    virtual bool IsYearlyRate() const;

protected:
    bool CheckOtherInputs() override;
    Vartaxcalc::CInterestRatesArray* RatesTable() override;
    QString PrintTitle() const override { return QStringLiteral("Odsetki umowne"); }
    bool ShowBasePeriod() const override { return true; }

private:
    QLineEdit* FRate = nullptr;
    QComboBox* FBasePeriod = nullptr;
    double FRateValue = 0;
    Vartaxcalc::CInterestRatesArray FTable;
};
