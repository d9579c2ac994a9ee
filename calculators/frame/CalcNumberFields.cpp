/*
 * Builds a named edit first and then sets a guard on it, so a caller receives the field with its
 * limits already in force.
 */
#include "CalcNumberFields.h"

#include "InputGuard.h"
#include "NamedControls.h"

#include <QLineEdit>

QLineEdit* NamedPositiveAmountEdit(QWidget* parent, const QString& name)
{
    QLineEdit* edit = NamedAmountEdit(parent, name);
    GuardAmountWithoutMinus(*edit);
    return edit;
}

QLineEdit* NamedPercentRateEdit(QWidget* parent, const QString& name)
{
    QLineEdit* edit = NamedNumberEdit(parent, name, kCalcRateDecimals);
    GuardWholePercent(*edit, kCalcRateDecimals);
    return edit;
}
