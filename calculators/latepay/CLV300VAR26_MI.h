#pragma once

#include "InterestCalcWnd.h"

class QCheckBox;

// The late-payment interest calculator's main window: commercial transactions, the debtor a
// public healthcare entity (table 4) or any other (table 5).
class TCLV300VAR26_MI : public InterestCalcWnd
{
    Q_OBJECT
public:
    explicit TCLV300VAR26_MI(CalcEnvironment& environment, QWidget* parent = nullptr);

    void popHealthcareClick() { ShowRatesTable(4); }
    void popNonHealthcareClick() { ShowRatesTable(5); }

protected:
    Vartaxcalc::CInterestRatesArray* RatesTable() override;
    QString PrintTitle() const override;

private:
    QCheckBox* FHealthcare = nullptr;
};
