#pragma once

#include "Documents.h"
#include "ObjectList.h"

class TProductQuantity;
class TStockItem;
class TStockTaking;

// One stock item counted: the counted quantity against the recorded one or the stock item's
// current quantity.
class TStockTakingItem : public FvClass<TStockTakingItem>
{
public:
    static constexpr std::uint16_t kClassId = 107;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::UInt(2382), FvProp::UInt(2383),
                                                     FvProp::UInt(2384), FvProp::UInt(2385)};
    static const FvClassDecl& Decl();
    explicit TStockTakingItem(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                              bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}

    // Null for a bare line.
    TStockItem* StockItem() const;
    TProductQuantity* Counted() const;
    TProductQuantity* Recorded() const;

    // Counted less the reference quantity.
    virtual double GetDifference() const;
    // The larger of the decimals of the counted and the reference quantity.
    virtual int GetDifferencePrecision() const;
    virtual TStockTaking* GetStockTaking() const;

private:
    const TProductQuantity* Reference() const;
};

class TStockTakingItemsList : public TItemsListBase<TStockTakingItem, 107, 0>
{
public:
    using TItemsListBase::TItemsListBase;
    virtual TStockTaking* GetStockTaking() const;
    // Deletes every live line whose stock item names no product; true when there was none.
    virtual bool DeleteLinesWithoutProduct(int& count);
};

class TStockTakingData : public FvClass<TStockTakingData>
{
public:
    static constexpr std::uint16_t kClassId = 106;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::UInt(2362, 1), FvProp::Varchar(2363),
                                                     FvProp::Bool(2364), FvProp::DateTime(2365),
                                                     FvProp::Text(2366)};
    static const FvClassDecl& Decl();
    explicit TStockTakingData(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                              bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    // The lines compare with their recorded quantities, not the stock items' current ones.
    TBooleanProperty& UsesRecordedQuantities() const { return P<2364>(); }
    // Null for bare data.
    TStockTakingItemsList* Items() const;
};

// A stock-taking (document type 25).
class TStockTaking : public FvClass<TStockTaking, TBasicDocument>
{
public:
    static constexpr std::uint16_t kClassId = 108;
    static constexpr auto kProperties = FvJoin(TBasicDocument::kProperties, {FvProp::UInt(2402)});
    static const FvClassDecl& Decl();
    explicit TStockTaking(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                          bool referential = false);

    // Null for a bare stock-taking.
    TStockTakingData* StockTakingData() const;
    virtual TStockTakingItemsList* GetItems() const;
};
