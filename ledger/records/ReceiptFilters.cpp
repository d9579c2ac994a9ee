/*
 * Hides the period filter's check button when there is one and passes the title filter's values
 * through DistinctFilterItems before the base class gets them.
 */
#include "ReceiptFilters.h"

#include "FilterItems.h"

#include <QComboBox>
#include <QToolButton>

using namespace Qt::StringLiterals;

TListPeriodFilterExWnd::TListPeriodFilterExWnd(QWidget* parent, std::function<TDateTime()> today)
    : TListPeriodFilterWnd(parent, std::move(today))
{
    setObjectName(u"ListPeriodFilterExWnd"_s);
    if (SBCheck)
        SBCheck->setVisible(false);
    CBMonths->setMinimumWidth(238);
}

void TProductsFilterWnd::SetItems(const QStringList& list)
{
    // The incoming list is const, so the helper works on a copy.
    QStringList values = list;
    DistinctFilterItems(values);
    TListFilterWnd::SetItems(values);
}
