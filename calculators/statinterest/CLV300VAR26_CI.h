#pragma once

#include "InterestCalcWnd.h"

class QRadioButton;

// The statutory interest calculator's main window: interest for the use of capital (table 2)
// or for delay (table 3).
class TCLV300VAR26_CI : public InterestCalcWnd
{
    Q_OBJECT
public:
    explicit TCLV300VAR26_CI(CalcEnvironment& environment, QWidget* parent = nullptr);

    void popCapitalClick() { ShowRatesTable(2); }
    void popDelayClick() { ShowRatesTable(3); }

protected:
    Vartaxcalc::CInterestRatesArray* RatesTable() override;
    QString PrintTitle() const override;

private:
    QRadioButton* FCapital = nullptr;
    QRadioButton* FDelay = nullptr;
};
