#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// The decimals of the calculators' rates: a percentage, an exchange rate, a rate per kilometre.
inline constexpr int kCalcRateDecimals = 4;

// An amount that is never below zero (a debt, an asset's value): two decimals, shown as amounts
// are once left; a minus is refused with the reason, as a digit too many is.
QLineEdit* NamedPositiveAmountEdit(QWidget* parent, const QString& name);
// A rate in per cent (of interest, of depreciation): 0 to 100 with kCalcRateDecimals decimals; a
// rate past 100 % is refused with the reason, never taken.
QLineEdit* NamedPercentRateEdit(QWidget* parent, const QString& name);
