/*
 * Adapts the contribution months table to a lump-sum record by overriding its columns and its
 * period.
 */
#pragma once

#include "ContributionMonthsFrm.h"

namespace Lgdataspace {
class TEwBook;
}

// The lump-sum record's table: no tax advance.
class TEwContributionMonthsFrame : public TContributionMonthsFrame
{
    Q_OBJECT
public:
    TEwContributionMonthsFrame(UiServices& ui, QWidget* parent = nullptr);
    void SetEwBook(const Lgdataspace::TEwBook* record) { FRecord = record; }

protected:
    std::vector<ContributionColumnSpec> Columns() const override;
    ContributionPeriod Period() const override;

private:
    // Not owned; null when there are no contributions to show, as TEwZUSWnd passes it.
    const Lgdataspace::TEwBook* FRecord = nullptr;
};
