/*
 * Offers the three date kinds in a combo box whose row number is itself the kind, and reports a
 * user's choice through OnPeriodKindChanged.
 */
#include "CashRegisterPeriodFilterFrame.h"

#include <QComboBox>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

TCashRegisterPeriodFilterFrame::TCashRegisterPeriodFilterFrame(QWidget* parent)
    : QFrame(parent), CBFilters(new QComboBox(this))
{
    setObjectName(u"CashRegisterPeriodFilterFrame"_s);
    CBFilters->setObjectName(u"CBFilters"_s);
    CBFilters->addItems({u"data wystawienia"_s, u"termin płatności"_s, u"data ostatniej wpłaty"_s});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CBFilters);
    // The activated signal comes only from the user's choice, so SetPeriodKind does not call
    // OnPeriodKindChanged.
    connect(CBFilters, &QComboBox::activated, this,
            &TCashRegisterPeriodFilterFrame::CBFiltersSelect);
}

int TCashRegisterPeriodFilterFrame::GetPeriodKind() const
{
    const int row = CBFilters->currentIndex();
    // No selection (-1) reads as 0, the issue date, and SetPeriodKind likewise turns an unknown
    // kind into 0.
    return row == 1 || row == 2 ? row : 0;
}

void TCashRegisterPeriodFilterFrame::SetPeriodKind(int kind)
{
    CBFilters->setCurrentIndex(kind == 1 || kind == 2 ? kind : 0);
}

void TCashRegisterPeriodFilterFrame::CBFiltersSelect()
{
    if (OnPeriodKindChanged)
        OnPeriodKindChanged(this);
}
