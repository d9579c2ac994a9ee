/*
 * Declares a window that supplies InterestCalcWnd with rate table 1 and a print title, and shows
 * that table on request.
 */
#pragma once

#include "InterestCalcWnd.h"

// The tax-arrears interest calculator's main window (table 1).
class TCLV300VAR26_TI : public InterestCalcWnd
{
    Q_OBJECT
public:
    explicit TCLV300VAR26_TI(CalcEnvironment& environment, QWidget* parent = nullptr);

    void BParamsClick() { ShowRatesTable(1); }

protected:
    Vartaxcalc::CInterestRatesArray* RatesTable() override;
    QString PrintTitle() const override { return QStringLiteral("Odsetki podatkowe"); }
};
