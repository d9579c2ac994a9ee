#include "BookFigures.h"

#include "BookMonth.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Lgdataspace {

namespace {

constexpr std::size_t kCacheLine = 64;

// Asks for the memory of an object or a part of it ahead of its use.
void Prefetch(const void* first, std::size_t size)
{
    const char* bytes = static_cast<const char*>(first);
    for (std::size_t offset = 0; offset < size; offset += kCacheLine)
        __builtin_prefetch(bytes + offset);
    __builtin_prefetch(bytes + size - 1);
}

template <typename Part> void PrefetchPart(const Part& part)
{
    Prefetch(&part, sizeof(Part));
}

// An entry's objects lie apart, each reached only through the one before it: the entry, its
// VAT record, the record's list of lines, the lines. The entries of a block are asked for level
// by level, so that the memory waits of the whole block overlap instead of following each other.
constexpr int kBlock = 16;

// For the addresses of an item's parts alone, never read through: the typed access would read
// the item's type first, and wait for it. A typed list holds items of its class only.
template <typename Object> const Object* AddressOf(const TBasicObjectList& list, int index)
{
    return static_cast<const Object*>(list.GetItem(index));
}

void PrefetchEntries(const TBookItemsList& items, int first, int end)
{
    std::array<const TVatRecord*, kBlock> records{};
    for (int j = first; j < end; ++j) {
        const auto* item = AddressOf<TBookItem>(items, j);
        if (!item)
            continue;
        Prefetch(item, sizeof(TBasicDataObject));
        PrefetchPart(item->ItemPos);
        PrefetchPart(item->Amount);
        PrefetchPart(item->Account);
        PrefetchPart(item->Investment);
        PrefetchPart(item->StockTaking);
        PrefetchPart(item->SkipFromHealth);
        PrefetchPart(item->VatRecordObject);
    }
    for (int j = first; j < end; ++j) {
        const TBookItem* item = items.GetItem(j);
        const TVatRecord* record = item ? item->VatRecordObject : nullptr;
        records[std::size_t(j - first)] = record;
        if (!record)
            continue;
        Prefetch(record, sizeof(TBasicDataObject));
        PrefetchPart(record->SkipVatAccounting);
        PrefetchPart(record->Items);
    }
    std::array<const TVatItemsList*, kBlock> lists{};
    for (int k = 0; k < end - first; ++k) {
        const TVatRecord* record = records[std::size_t(k)];
        lists[std::size_t(k)] = record ? record->Items : nullptr;
        if (lists[std::size_t(k)])
            Prefetch(lists[std::size_t(k)], sizeof(TVatItemsList));
    }
    for (int k = 0; k < end - first; ++k) {
        const TVatItemsList* lines = lists[std::size_t(k)];
        for (int i = 0; lines && i < lines->GetCount(); ++i) {
            const auto* line = AddressOf<TVatItem>(*lines, i);
            if (!line)
                continue;
            Prefetch(line, sizeof(TBasicDataObject));
            PrefetchPart(line->NetValue);
            PrefetchPart(line->TaxAmount);
            PrefetchPart(line->GrossValue);
        }
    }
}

} // namespace

TBookFigures::TBookFigures(const TBookMonthsList& months)
{
    std::size_t entries = 0;
    for (int i = 0; i < months.GetCount(); ++i) {
        const TBookMonth* month = months.GetItem(i);
        if (month->IsNotDeleted() && month->Items)
            entries += std::size_t(month->Items->GetCount());
    }
    FEntries.reserve(entries);
    FSums.reserve(entries);
    for (int i = 0; i < months.GetCount(); ++i) {
        const TBookMonth* month = months.GetItem(i);
        if (month->IsNotDeleted())
            AddMonth(*month);
    }
    for (MonthFigures& figures : FMonths) {
        const std::int32_t number = figures.Number;
        figures.Before = SumMonths([number](std::int32_t n) { return n < number; });
        figures.UpTo = SumMonths([number](std::int32_t n) { return n <= number; });
    }
}

// Reads each entry once, for every figure at the same time: the entries lie apart in memory,
// and a second walk would fetch them all again.
void TBookFigures::AddMonth(const TBookMonth& month)
{
    const auto index = std::int32_t(FMonths.size());
    MonthFigures figures{month.Month.GetValue(), {}, {}, {}, {}};
    ColumnTotals entryTotals;
    std::vector<Booking> bookings;
    std::vector<std::int32_t> positions;
    const std::size_t firstEntry = FEntries.size();
    if (const TBookItemsList* items = month.Items) {
        bookings.reserve(std::size_t(items->GetCount()));
        positions.reserve(std::size_t(items->GetCount()));
        for (int j = 0; j < items->GetCount(); ++j) {
            if (j % kBlock == 0)
                PrefetchEntries(*items, j, std::min(items->GetCount(), j + kBlock));
            const TBookItem* item = items->GetItem(j);
            const auto slot = std::int32_t(FEntries.size());
            // Written only when it changed: a book read again and again keeps its slots.
            if (item->FFigureSlot != slot)
                item->FFigureSlot = slot;
            FEntries.push_back({item, index, -1});
            const std::int32_t position = item->ItemPos.GetValue();
            positions.push_back(position);
            if (!item->IsNotDeleted())
                continue;
            item->AddTo(entryTotals);
            if (item->IsCountedInColumns())
                bookings.push_back(
                    {position, int(item->Account.GetValue()), item->Amount.GetValue()});
            if (const TVatItemsList* lines = item->CountedVatLines()) {
                figures.Vat.Net += lines->GetNetTotal();
                figures.Vat.Tax += lines->GetTaxTotal();
                figures.Vat.Gross += lines->GetGrossTotal();
            }
        }
        entryTotals.CompleteSums();
    }
    figures.Totals = month.CountsEntries() ? entryTotals : month.OpeningTotals();
    AddRunningSums(bookings, firstEntry, positions);
    FMonthKeys.push_back(&month);
    FMonths.push_back(figures);
}

// The running sums of the month's counted entries in number order, and for each entry of the
// month the sum up to its number. Entries mostly come in number order: a cursor follows them,
// and only an entry numbered below the one before it is looked up.
void TBookFigures::AddRunningSums(std::vector<Booking>& bookings, std::size_t firstEntry,
                                  const std::vector<std::int32_t>& positions)
{
    const auto byPosition = [](const Booking& a, const Booking& b) {
        return a.ItemPos < b.ItemPos;
    };
    if (!std::is_sorted(bookings.begin(), bookings.end(), byPosition))
        std::stable_sort(bookings.begin(), bookings.end(), byPosition);
    const std::size_t firstSum = FSums.size();
    ColumnTotals sum;
    for (const Booking& booking : bookings) {
        if (IsBookingColumn(booking.Account))
            sum[booking.Account] += booking.Amount;
        sum.CompleteSums();
        FSums.push_back(sum);
    }
    std::size_t cursor = 0;
    std::int32_t furthest = std::numeric_limits<std::int32_t>::min();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const std::int32_t position = positions[i];
        std::size_t upTo = 0;
        if (position >= furthest) {
            while (cursor < bookings.size() && bookings[cursor].ItemPos <= position)
                ++cursor;
            furthest = position;
            upTo = cursor;
        } else {
            const auto cursorAt = bookings.begin() + std::ptrdiff_t(cursor);
            upTo = std::size_t(std::upper_bound(bookings.begin(), cursorAt, position,
                                                [](std::int32_t pos, const Booking& booking) {
                                                    return pos < booking.ItemPos;
                                                }) -
                               bookings.begin());
        }
        if (upTo > 0)
            FEntries[firstEntry + i].Sum = std::int32_t(firstSum + upTo - 1);
    }
}

const TBookFigures::MonthFigures* TBookFigures::Find(const TBookMonth& month) const
{
    const auto found = std::find(FMonthKeys.begin(), FMonthKeys.end(), &month);
    return found == FMonthKeys.end() ? nullptr : &FMonths[std::size_t(found - FMonthKeys.begin())];
}

ColumnTotals TBookFigures::MonthTotals(const TBookMonth& month) const
{
    const MonthFigures* figures = Find(month);
    return figures ? figures->Totals : month.ComputeColumnTotals();
}

template <typename Include> ColumnTotals TBookFigures::SumMonths(Include include) const
{
    ColumnTotals sum;
    for (const auto& m : FMonths)
        if (include(m.Number))
            sum += m.Totals;
    return sum;
}

ColumnTotals TBookFigures::TotalsBefore(const TBookMonth& month) const
{
    if (const MonthFigures* figures = Find(month))
        return figures->Before;
    const std::int32_t number = month.Month.GetValue();
    return SumMonths([number](std::int32_t n) { return n < number; });
}

ColumnTotals TBookFigures::TotalsUpTo(const TBookMonth& month) const
{
    if (const MonthFigures* figures = Find(month))
        return figures->UpTo;
    const std::int32_t number = month.Month.GetValue();
    return SumMonths([number](std::int32_t n) { return n <= number; });
}

const VatTotals* TBookFigures::MonthVat(const TBookMonth& month) const
{
    const MonthFigures* figures = Find(month);
    return figures ? &figures->Vat : nullptr;
}

std::optional<Currency> TBookFigures::EntryCumulative(const TBookItem& item, int kind) const
{
    const std::int32_t slot = item.FFigureSlot;
    if (slot < 0 || std::size_t(slot) >= FEntries.size())
        return std::nullopt;
    const EntryFigures& entry = FEntries[std::size_t(slot)];
    if (entry.Item != &item)
        return std::nullopt;
    Currency sum = FMonths[std::size_t(entry.Month)].Before[kind];
    if (entry.Sum >= 0)
        sum += FSums[std::size_t(entry.Sum)][kind];
    return sum;
}

TBookFiguresScope::TBookFiguresScope(TBookMonthsList& months) : FMonths(months)
{
    if (months.FFigures)
        return;
    months.FFigures = std::make_unique<TBookFigures>(months);
    FOwns = true;
}

TBookFiguresScope::~TBookFiguresScope()
{
    if (FOwns)
        FMonths.FFigures.reset();
}

} // namespace Lgdataspace
