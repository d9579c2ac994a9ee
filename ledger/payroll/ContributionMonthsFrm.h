#pragma once

#include "ContributionMonthRows.h"
#include "Currency.h"

#include <QFrame>

#include <vector>

class QTableWidget;

namespace Lgdataspace {
class TBook;
class TContributionMonthsList;
} // namespace Lgdataspace

// The twelve months of one taxpayer's contributions as an editable table. The months are
// written back only by ValidateAll, so a refresh never loses what is being typed.
class TContributionMonthsFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TContributionMonthsFrame(QWidget* parent = nullptr);

    // Neither is owned; either may be null.
    virtual void SetList(Lgdataspace::TContributionMonthsList* list);
    void SetBook(const Lgdataspace::TBook* book) { FBook = book; }
    virtual void RefreshList();
    // Stores every row into its month; always true.
    virtual bool ValidateAll(bool validate);
    virtual void SetupColumns();
    virtual void SetMonthHealth(int month, Currency amount);
    void RepaintList();
    int RowCount() const;
    // The cells of a row as the user sees them (for the window's tests).
    std::vector<TContributionCell> RowCells(int row) const;
    void SetCellText(int row, int column, const QString& text);

    QTableWidget* ListView = nullptr;

protected:
    virtual std::vector<TContributionColumnSpec> Columns() const;
    virtual TContributionPeriod Period() const;

    Lgdataspace::TContributionMonthsList* FList = nullptr;
    std::vector<TContributionColumnSpec> FColumns;

private:
    const Lgdataspace::TBook* FBook = nullptr;
};
