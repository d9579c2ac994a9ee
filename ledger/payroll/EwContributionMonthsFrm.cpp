/*
 * Gives the shared contribution months table the columns of a lump-sum record and the period of
 * the record set by SetEwBook.
 */
#include "EwContributionMonthsFrm.h"

#include "EwBook.h"

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

TEwContributionMonthsFrame::TEwContributionMonthsFrame(UiServices& ui, QWidget* parent)
    : TContributionMonthsFrame(ui, parent)
{
    setObjectName(u"EwContributionMonthsFrame"_s);
}

std::vector<ContributionColumnSpec> TEwContributionMonthsFrame::Columns() const
{
    return LumpSumContributionColumns();
}

ContributionPeriod TEwContributionMonthsFrame::Period() const
{
    return PeriodOf(FRecord);
}
