#pragma once

#include "PagedMonthScript.h"

#include "BookColumns.h"

#include <memory>

namespace Lgdataspace {
class TBookFiguresScope;
class TBookItem;
class TBookMonth;
} // namespace Lgdataspace

// One month of the revenue-and-expense book in the columns of the book's form version, with the
// page sums, the amounts carried over and the year-to-date totals under every page.
class TBookMonthScript : public PagedMonthScript<Lgdataspace::TBookItem>
{
public:
    TBookMonthScript();
    ~TBookMonthScript() override;

    void LoadLayoutParams(const TMySettings& settings) override;

    // The three summary rows of one page; both null: a page without entries. While measuring,
    // the month's own figures.
    void GeneratePageSummary(const Lgdataspace::TBookItem* first,
                             const Lgdataspace::TBookItem* last);

    Lgdataspace::TBookMonth* FBookMonth = nullptr;

protected:
    void WriteTableHeader() override;
    std::span<const MonthColumn> Columns() const override;
    void WriteItemRow(const Lgdataspace::TBookItem& item, int index) override;
    void WritePageSums(const Lgdataspace::TBookItem* first,
                       const Lgdataspace::TBookItem* last) override;

    int EntryCount() const override;
    const Lgdataspace::TBookItem* EntryAt(int index) const override;
    bool IsPrinted(const Lgdataspace::TBookItem& item) const override;
    QString MakeTitle() const override;
    void BeginFigures() override;
    void EndFigures() override;

private:
    std::unique_ptr<Lgdataspace::TBookFiguresScope> FFigures;
};
