#pragma once

#include "PagedMonthScript.h"

#include "Currency.h"
#include "EwBookFigures.h"

#include <array>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Lgdataspace {
class TEwBookItem;
class TEwBookMonth;
} // namespace Lgdataspace

// One month of the lump-sum revenue record: revenue by the nine lump-sum rates, with the page
// total, the amount carried over and the total since the start of the month under every page.
class TEwBookMonthScript : public PagedMonthScript<Lgdataspace::TEwBookItem>
{
public:
    void LoadLayoutParams(const TMySettings& settings) override;

    Lgdataspace::TEwBookMonth* FEwBookMonth = nullptr;

    // The rates of the columns, highest first.
    static constexpr double kRates[] = {17, 15, 14, 12.5, 12, 10, 8.5, 5.5, 3};

protected:
    void WriteTableHeader() override;
    std::span<const MonthColumn> Columns() const override;
    void WriteItemRow(const Lgdataspace::TEwBookItem& item, int index) override;
    void WritePageSums(const Lgdataspace::TEwBookItem* first,
                       const Lgdataspace::TEwBookItem* last) override;

    // The record's figures frozen and the running totals of the month's entries worked out
    // once for all pages.
    void BeginFigures() override;
    void EndFigures() override;

    int EntryCount() const override;
    const Lgdataspace::TEwBookItem* EntryAt(int index) const override;
    bool IsPrinted(const Lgdataspace::TEwBookItem& item) const override;
    QString MakeTitle() const override;

private:
    // Up to and including the entry, as TEwBookItem::GetRunningTotalAtRate and GetRunningTotal
    // answer it: by rate in the order of kRates, then the total.
    Currency RunningTotal(const Lgdataspace::TEwBookItem& item, std::size_t rate) const;

    std::array<std::vector<Currency>, std::size(kRates) + 1> FRunningTotals;
    std::unordered_map<const Lgdataspace::TEwBookItem*, std::size_t> FEntryIndex;
    std::unique_ptr<Lgdataspace::TEwBookFiguresScope> FFigures;
};
