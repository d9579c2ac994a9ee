#include "EwContributionMonthsFrm.h"

#include "EwBook.h"

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

TEwContributionMonthsFrame::TEwContributionMonthsFrame(QWidget* parent)
    : TContributionMonthsFrame(parent)
{
    setObjectName(u"EwContributionMonthsFrame"_s);
}

std::vector<TContributionColumnSpec> TEwContributionMonthsFrame::Columns() const
{
    return LumpSumContributionColumns();
}

TContributionPeriod TEwContributionMonthsFrame::Period() const
{
    return PeriodOf(FRecord);
}
