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
