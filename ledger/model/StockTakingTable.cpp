/*
 * Gathers a book's stock-taking entries into a table and derives the yearly income from that table
 * and the book's column totals. TStockTakingTable::Calculate must run first, for the same book,
 * because TBookSummary::Calculate only reads the table's totals and items. The item list answers
 * which kinds of stock-taking exist, and that decides which closing value the summary uses.
 */
#include "StockTakingTable.h"

#include "Book.h"

#include "DateTime.h"

namespace Lgdataspace {

TStockTakingInfoItem::TStockTakingInfoItem(TBasicDataObject* owner, int linkColumn, bool,
                                           bool referential)
    : TBasicDataObject(kStockTakingInfoItemClass, owner, linkColumn, referential)
{}

bool TStockTakingInfoItemsList::Has(std::uint32_t type) const
{
    for (int i = 0; i < GetCount(); ++i) {
        const TStockTakingInfoItem* item = GetItem(i);
        if (item->IsNotDeleted() && item->Type == type)
            return true;
    }
    return false;
}

bool TStockTakingInfoItemsList::HasBeginStockTaking() const
{
    return Has(BeginStockTaking);
}
bool TStockTakingInfoItemsList::HasMidStockTaking() const
{
    return Has(MidStockTaking);
}
bool TStockTakingInfoItemsList::HasEndStockTaking() const
{
    return Has(EndStockTaking);
}

// The first pass finds the latest day, the second adds up that day's entries. With 5,000 on 30
// June and 2,000 and 1,500 on 30 September, the result is 3,500. Without in-year entries the
// second pass matches nothing and the sum stays 0.
Currency TStockTakingInfoItemsList::GetLastMidStockTakingValue() const
{
    TDateTime latest = 0;
    for (int i = 0; i < GetCount(); ++i) {
        const TStockTakingInfoItem* item = GetItem(i);
        if (item->IsNotDeleted() && item->Type == MidStockTaking)
            latest = std::max(latest, DateOf(item->Date.GetValue()));
    }
    Currency sum;
    for (int i = 0; i < GetCount(); ++i) {
        const TStockTakingInfoItem* item = GetItem(i);
        if (item->IsNotDeleted() && item->Type == MidStockTaking &&
            DateOf(item->Date.GetValue()) == latest)
            sum += item->Value.GetValue();
    }
    return sum;
}

TStockTakingTable::TStockTakingTable(TBasicDataObject* owner, int linkColumn, bool bare,
                                     bool referential)
    : TBasicDataObject(kStockTakingTableClass, owner, linkColumn, referential)
{
    // A bare table has no list, and Calculate uses Items without a null check.
    if (!bare)
        Items = &Attach(std::make_unique<TStockTakingInfoItemsList>(this, 1102));
}

void TStockTakingTable::Calculate(const TBook& book)
{
    Currency begin, end;
    // Emptying the list first keeps a repeated calculation from counting entries twice.
    while (Items->GetCount() > 0)
        Items->DeleteItemAt(Items->GetCount() - 1);
    // A book without a month list skips the loop and ends with an empty table and zero totals.
    for (int i = 0; book.Months && i < book.Months->GetCount(); ++i) {
        const TBookMonth* month = book.Months->GetItem(i);
        if (!month->IsNotDeleted() || !month->Items)
            continue;
        for (int j = 0; j < month->Items->GetCount(); ++j) {
            const TBookItem* entry = month->Items->GetItem(j);
            const std::optional<Currency> stock =
                entry->IsNotDeleted() ? entry->StockTakingValue() : std::nullopt;
            // Tests whether there is a value, not whether it is zero: a closing stock of 0 still
            // gets its item, which HasEndStockTaking must find.
            if (!stock)
                continue;
            const Currency value = *stock;
            auto made = std::make_unique<TStockTakingInfoItem>();
            made->SetInserted(true);
            // The reference is taken before the move, since made is empty once the list has taken
            // the object.
            TStockTakingInfoItem& item = *made;
            Items->AddItem(std::move(made));
            const std::uint32_t type = entry->StockTakingType.GetValue();
            item.BookItemId.SetValue(entry->Id());
            item.BookId.SetValue(book.Id());
            item.Type.SetValue(type);
            item.Date.SetValue(entry->EventDate.GetValue());
            item.Description = entry->EventDescription.GetAsString();
            item.Value.SetValue(value);
            // Several entries of one kind add up. In-year ones are listed but enter neither total;
            // the summary reads them through GetLastMidStockTakingValue.
            if (type == BeginStockTaking)
                begin += value;
            else if (type == EndStockTaking)
                end += value;
        }
    }
    BeginValue.SetValue(begin);
    EndValue.SetValue(end);
}

TBookSummary::TBookSummary(TBasicDataObject* owner, int linkColumn, bool, bool referential)
    : TBasicDataObject(kBookSummaryClass, owner, linkColumn, referential)
{}

void TBookSummary::Calculate(const TBook& book, const TStockTakingTable& table)
{
    const TBookMonthsList* months = book.Months;
    // Calls the given total on the month list, or yields zero when the book has none.
    const auto figure = [months](Currency (TBookMonthsList::*total)() const) {
        return months ? (months->*total)() : Currency();
    };
    Year.SetValue(std::uint32_t(book.Year.GetValue()));
    const Currency revenues = figure(&TBookMonthsList::GetTotalRevenueTotal);
    const Currency begin = table.GetBeginValue();
    const Currency goods = figure(&TBookMonthsList::GetGoodsPurchaseTotal);
    const Currency sideCosts = figure(&TBookMonthsList::GetSideCostsTotal);
    // A closing stock-taking decides even at value 0; without one the latest in-year one counts.
    const TStockTakingInfoItemsList* items = table.Items;
    // With no closing entry and in-year stock of 3,500 on the latest day, 3,500 is deducted; with
    // neither kind, 0.
    const Currency end = !items || items->HasEndStockTaking() ? table.GetEndValue()
                                                              : items->GetLastMidStockTakingValue();
    const Currency expenses = figure(&TBookMonthsList::GetTotalExpensesTotal);
    const Currency wagesInKind;
    // Opening stock 10,000, goods 50,000, side costs 1,000, closing stock 12,000 and expenses
    // 20,000 give costs of 69,000; revenues of 100,000 then leave an income of 31,000.
    const Currency costs = begin + goods + sideCosts - end + expenses - wagesInKind;
    TotalRevenues.SetValue(revenues);
    // Inside this class BeginStockTaking and EndStockTaking name the properties, which hide the
    // enumerators of the same name used by the table.
    BeginStockTaking.SetValue(begin);
    GoodsAcquisition.SetValue(goods);
    AcquisitionSideCosts.SetValue(sideCosts);
    EndStockTaking.SetValue(end);
    TotalExpenses.SetValue(expenses);
    ExcludedWagesInKind.SetValue(wagesInKind);
    TotalCosts.SetValue(costs);
    Income.SetValue(revenues - costs);
}

} // namespace Lgdataspace
