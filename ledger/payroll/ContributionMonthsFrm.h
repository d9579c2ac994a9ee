#pragma once

#include "ContributionMonthRows.h"
#include "Currency.h"
#include "ObjectsFrame.h"

#include <vector>

namespace Lgdataspace {
class TBook;
class TContributionMonthsList;
} // namespace Lgdataspace

// The twelve months of one taxpayer's contributions as an editable grid. The months are written
// back only by StoreAll, so a refresh never loses what is being typed.
class TContributionMonthsFrame : public TObjectsFrame
{
    Q_OBJECT
public:
    TContributionMonthsFrame(UiServices& ui, QWidget* parent = nullptr);

    // Neither is owned; either may be null.
    virtual void SetList(Lgdataspace::TContributionMonthsList* list);
    void SetBook(const Lgdataspace::TBook* book) { FBook = book; }
    void FillItem(TSmartListItem& item) override;
    // Stores the row into its month; always true.
    bool StoreItem(TSmartListItem& item, bool flag) override;
    void SetupColumns() override;
    bool StoreAll(bool flag) override;
    virtual void SetMonthHealth(int month, Currency amount);

protected:
    void resizeEvent(QResizeEvent* event) override;
    virtual std::vector<ContributionColumnSpec> Columns() const;
    virtual ContributionPeriod Period() const;

    std::vector<ContributionColumnSpec> FColumns;

private:
    // The cells the row's month shows; which of them may be typed in.
    std::vector<ContributionCell> CellsOf(const TSmartListItem& item) const;
    const Lgdataspace::TBook* FBook = nullptr;
};
