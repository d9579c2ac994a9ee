#pragma once

#include "Currency.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Lgdataspace {

class TEwBookMonth;
class TEwBookMonthsList;

// One month's revenue figures read from a single pass over its entries: the totals, and per
// entry its revenue in total and at each rate, kept in contiguous arrays so that running totals
// need no second walk over the entries.
class TEwBookMonthFigures
{
public:
    const TEwBookMonth& Month() const { return *FMonth; }
    std::int32_t Number() const { return FNumber; }
    // The entries the month held when the figures were computed.
    std::size_t EntryCount() const { return FStates.size(); }
    Currency Total() const { return FTotal; }
    Currency SkipFromHealthTotal() const { return FSkipFromHealthTotal; }
    Currency TotalAtRate(double rate) const;
    // As TEwBookItemsList::GetRunningTotals and GetRunningTotalsAtRate.
    std::vector<Currency> RunningTotals() const;
    std::vector<Currency> RunningTotalsAtRate(double rate) const;

private:
    friend class TEwBookFigures;
    enum EntryState : std::uint8_t
    {
        Deleted,
        Booked,
        LeftOut
    };
    // A booked entry's revenue at one rate: its first amount there, as FindRate reads it.
    struct RateAmount
    {
        std::uint32_t Entry;
        std::uint32_t Rate;
        Currency Amount;
    };
    // The index of the rate among FRates; none when no booked entry has revenue at it.
    std::optional<std::uint32_t> RateIndex(double rate) const;
    template <typename Value> std::vector<Currency> RunningTotalsOf(Value value) const;

    const TEwBookMonth* FMonth = nullptr;
    std::int32_t FNumber = 0;
    Currency FTotal;
    Currency FSkipFromHealthTotal;
    std::vector<EntryState> FStates;
    // Per entry in list order; 0 for entries not booked.
    std::vector<Currency> FEntryTotals;
    // The rates in the order first met, and each one's month total.
    std::vector<double> FRates;
    std::vector<Currency> FRateTotals;
    // In entry order; most entries have revenue at one or two rates only.
    std::vector<RateAmount> FAmounts;
};

// A whole record's figures: each active month's, and totals to date summed over them.
class TEwBookFigures
{
public:
    explicit TEwBookFigures(const TEwBookMonthsList& months);

    // Null for a month the figures do not hold (deleted, or of another list).
    const TEwBookMonthFigures* Find(const TEwBookMonth& month) const;
    // Over the active months numbered up to number.
    Currency TotalToDate(std::int32_t number) const;
    Currency TotalAtRateToDate(std::int32_t number, double rate) const;

private:
    std::vector<TEwBookMonthFigures> FMonths;
};

// Freezes a record's figures while it is open: every month total, total to date and running
// total read in the meantime comes from one pass over the entries. Entries, amounts and flags
// must not change within the scope. A nested scope over the same months uses the outer one's
// figures.
class TEwBookFiguresScope
{
public:
    explicit TEwBookFiguresScope(const TEwBookMonthsList& months);
    ~TEwBookFiguresScope();
    TEwBookFiguresScope(const TEwBookFiguresScope&) = delete;
    TEwBookFiguresScope& operator=(const TEwBookFiguresScope&) = delete;

private:
    const TEwBookMonthsList& FMonths;
    bool FOwns = false;
};

} // namespace Lgdataspace
