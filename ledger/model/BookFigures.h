#pragma once

#include "BookColumns.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Lgdataspace {

class TBookItem;
class TBookMonth;
class TBookMonthsList;

// The figures of a whole book computed in one pass over its entries: each month's column and
// VAT totals, its year-to-date totals, and every entry's running sums in number order, kept in
// arrays read in entry order, so that no figure walks the entries again. The months held are
// the list's active months.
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
    // The VAT sums of a held month's entries, whatever the book's VAT setting; null otherwise.
    const VatTotals* MonthVat(const TBookMonth& month) const;
    // The entry's year-to-date figure of a column kind (a BookColumn) when the entry was in a
    // held month; nothing otherwise.
    std::optional<Currency> EntryCumulative(const TBookItem& item, int kind) const;

private:
    struct MonthFigures
    {
        std::int32_t Number;
        ColumnTotals Totals;
        ColumnTotals Before;
        ColumnTotals UpTo;
        VatTotals Vat;
    };
    // An entry of a held month, at the place its slot names.
    struct EntryFigures
    {
        const TBookItem* Item;
        std::int32_t Month;
        // Index of the running sum up to the entry's number; -1 before the month's first.
        std::int32_t Sum;
    };
    // A counted entry's number and booking.
    struct Booking
    {
        std::int32_t ItemPos;
        int Account;
        Currency Amount;
    };

    void AddMonth(const TBookMonth& month);
    void AddRunningSums(std::vector<Booking>& bookings, std::size_t firstEntry,
                        const std::vector<std::int32_t>& positions);
    const MonthFigures* Find(const TBookMonth& month) const;
    template <typename Include> ColumnTotals SumMonths(Include include) const;

    std::vector<const TBookMonth*> FMonthKeys;
    std::vector<MonthFigures> FMonths;
    std::vector<EntryFigures> FEntries;
    std::vector<ColumnTotals> FSums;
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
