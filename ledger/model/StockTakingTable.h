#pragma once

#include "LedgerClassIds.h"
#include "LedgerValues.h"
#include "ObjectList.h"
#include "Properties.h"

namespace Lgdataspace {

class TBook;

// The kinds of stock-taking, as a book entry marks them.
enum StockTakingType : std::uint32_t
{
    BeginStockTaking = 1,
    MidStockTaking = 2,
    EndStockTaking = 3
};

// One stock-taking entry of a book.
class TStockTakingInfoItem : public TBasicDataObject
{
public:
    explicit TStockTakingInfoItem(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                  bool bare = false, bool referential = false);

    TUnsignedIntegerProperty StockTakingTableId{this, 0, 1102};
    TUnsignedIntegerProperty BookId{this, 0, 1103};
    TUnsignedIntegerProperty BookItemId{this, 0, 1104};
    TDateProperty Date{this, 0.0, 1105};
    TVarcharProperty Description{this, {}, 1106};
    TCurrencyProperty Value{this, {}, 1107};
    // A StockTakingType.
    TUnsignedIntegerProperty Type{this, 0, 1108};
};

// Filled only by its table; never loaded by a query.
class TStockTakingInfoItemsList
    : public TItemsListBase<TStockTakingInfoItem, kStockTakingInfoItemClass, 0>
{
public:
    using TItemsListBase::TItemsListBase;

    virtual bool HasBeginStockTaking() const;
    virtual bool HasMidStockTaking() const;
    virtual bool HasEndStockTaking() const;
    // The in-year stock-takings of the latest day that has one, summed; 0 without any.
    virtual Currency GetLastMidStockTakingValue() const;

    bool Has(std::uint32_t type) const;
};

// Every stock-taking entry of a book with the totals at the beginning and the end of the year.
// Built from the book on demand, never stored.
class TStockTakingTable : public TBasicDataObject
{
public:
    explicit TStockTakingTable(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                               bool bare = false, bool referential = false);

    TCurrencyProperty BeginValue{this, {}, 1122};
    TCurrencyProperty EndValue{this, {}, 1123};

    // Owned; null for a bare table.
    TStockTakingInfoItemsList* Items = nullptr;

    // Needs a table made not bare. Replaces the content by the book's active stock-taking entries
    // of its active months, in book order, each valued at its amount plus its free-column amount.
    virtual void Calculate(const TBook& book);

    Currency GetBeginValue() const { return BeginValue.GetValue(); }
    Currency GetEndValue() const { return EndValue.GetValue(); }
};

// The yearly income of a book from its column totals and its stock-takings.
class TBookSummary : public TBasicDataObject
{
public:
    explicit TBookSummary(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                          bool referential = false);

    TUnsignedIntegerProperty Year{this, 0, 1142};
    TCurrencyProperty TotalRevenues{this, {}, 1143};
    TCurrencyProperty BeginStockTaking{this, {}, 1144};
    TCurrencyProperty GoodsAcquisition{this, {}, 1145};
    TCurrencyProperty AcquisitionSideCosts{this, {}, 1146};
    TCurrencyProperty EndStockTaking{this, {}, 1147};
    TCurrencyProperty TotalExpenses{this, {}, 1148};
    TCurrencyProperty ExcludedWagesInKind{this, {}, 1149};
    TCurrencyProperty TotalCosts{this, {}, 1150};
    TCurrencyProperty Income{this, {}, 1151};

    // table: already calculated for the same book.
    virtual void Calculate(const TBook& book, const TStockTakingTable& table);
};

} // namespace Lgdataspace
