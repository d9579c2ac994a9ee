#include "CalcNumberFields.h"

#include "InputGuard.h"
#include "NamedControls.h"

#include <QLineEdit>

QLineEdit* NamedPositiveAmountEdit(QWidget* parent, const QString& name)
{
    QLineEdit* edit = NamedAmountEdit(parent, name);
    TInputGuard::Attach(*edit, NumberInputCheck(false, true, kAmountDecimals), AmountInputFormat());
    return edit;
}
