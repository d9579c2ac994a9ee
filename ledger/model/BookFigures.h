#pragma once

#include "BookColumns.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Lgdataspace {

class TBookMonth;
class TBookMonthsList;

// The column figures of a whole book computed in one pass: each month's totals once, and per
// month the entries' running sums in number order, so year-to-date figures of months and of
// entries need no second walk over earlier months.
class TBookFigures
{
public:
    explicit TBookFigures(const TBookMonthsList& months);

    // The month's own figures; computed directly for a month the list did not hold.
    ColumnTotals MonthTotals(const TBookMonth& month) const;
    // Over the active months numbered below the month's number.
    ColumnTotals TotalsBefore(const TBookMonth& month) const;
    // Over the active months numbered up to the month's number.
    ColumnTotals TotalsUpTo(const TBookMonth& month) const;
    // Whether the month was among the active months the figures were computed for.
    bool Holds(const TBookMonth& month) const { return Find(month) != nullptr; }
    // The counted entries of a held month numbered up to itemPos.
    ColumnTotals EntriesUpTo(const TBookMonth& month, std::int32_t itemPos) const;

private:
    struct RunningSum
    {
        std::int32_t ItemPos;
        ColumnTotals Sum;
    };
    struct HealthMonthFigures
    {
        const TBookMonth* Month;
        std::int32_t Number;
        ColumnTotals Totals;
        std::vector<RunningSum> Entries;
    };
    const HealthMonthFigures* Find(const TBookMonth& month) const;
    template <typename Include> ColumnTotals SumMonths(Include include) const;

    std::vector<HealthMonthFigures> FMonths;
};

// Freezes a book's figures while it is open: every figure read in the meantime comes from one
// computation. Entries, statuses and the closed-only flags must not change within the scope.
// A nested scope over the same months uses the outer one's figures.
class TBookFiguresScope
{
public:
    explicit TBookFiguresScope(TBookMonthsList& months);
    ~TBookFiguresScope();
    TBookFiguresScope(const TBookFiguresScope&) = delete;
    TBookFiguresScope& operator=(const TBookFiguresScope&) = delete;

private:
    TBookMonthsList& FMonths;
    bool FOwns = false;
};

} // namespace Lgdataspace
