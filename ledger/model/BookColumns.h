#pragma once

#include "Currency.h"

#include <array>

namespace Lgdataspace {

// The column kinds of the revenue-and-expense book (the printed column in brackets). Entries
// book into 1-6 and 9; 7 and 8 are sums.
enum BookColumn : int
{
    Sales = 1,         // 7
    OtherRevenue = 2,  // 8
    GoodsPurchase = 3, // 10
    SideCosts = 4,     // 11
    Wages = 5,         // 12
    OtherExpenses = 6, // 13
    TotalRevenue = 7,  // 9 = 7 + 8
    TotalExpenses = 8, // 14 = 12 + 13
    ResearchCosts = 9, // 16
};

// The column's number in the printed book form of the year: from 2026 the KSeF number and the
// contractor's identifier come before the amounts.
constexpr int PrintedColumnNumber(BookColumn column, int year)
{
    constexpr int kNumbers[] = {0, 7, 8, 10, 11, 12, 13, 9, 14, 16};
    return kNumbers[column] + (year >= 2026 ? 2 : 0);
}

inline bool IsBookColumn(int kind)
{
    return kind >= Sales && kind <= ResearchCosts;
}

inline bool IsBookingColumn(int kind)
{
    return (kind >= Sales && kind <= OtherExpenses) || kind == ResearchCosts;
}

// One figure per column kind, and at index 0 the amount excluded from the health-contribution
// basis.
struct ColumnTotals
{
    static constexpr int kHealthExcluded = 0;

    std::array<Currency, 10> Values{};

    Currency& operator[](int kind) { return Values[std::size_t(kind)]; }
    Currency operator[](int kind) const { return Values[std::size_t(kind)]; }
    // Sets the two sum columns from their parts.
    void CompleteSums()
    {
        Values[TotalRevenue] = Values[Sales] + Values[OtherRevenue];
        Values[TotalExpenses] = Values[Wages] + Values[OtherExpenses];
    }
    Currency TotalCosts() const
    {
        return Values[GoodsPurchase] + Values[SideCosts] + Values[TotalExpenses];
    }
    Currency Income() const { return Values[TotalRevenue] - TotalCosts(); }
    ColumnTotals& operator+=(const ColumnTotals& other)
    {
        for (std::size_t i = 0; i < Values.size(); ++i)
            Values[i] += other.Values[i];
        return *this;
    }
};

// The net, tax and gross sums of VAT lines.
struct VatTotals
{
    Currency Net;
    Currency Tax;
    Currency Gross;
};

} // namespace Lgdataspace
