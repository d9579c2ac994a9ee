#pragma once

#include "FvDataObject.h"
#include "ObjectList.h"

class TPriceList;
class TProduct;

// One line of a price list: a product (standing for the stored one) and its prices.
class TPriceListItem : public FvClass<TPriceListItem>
{
public:
    static constexpr std::uint16_t kClassId = 102;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::UInt(2312),  FvProp::Money(2313),
                                                     FvProp::Money(2314), FvProp::UInt(2315, 1),
                                                     FvProp::Byte(2316),  FvProp::UInt(2317)};
    static const FvClassDecl& Decl();
    explicit TPriceListItem(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                            bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}

    TCurrencyProperty& NetPrice() const { return P<2313>(); }
    TCurrencyProperty& GrossPrice() const { return P<2314>(); }
    // 1: the net price is given, 2: the gross price.
    TUnsignedIntegerProperty& PriceBasis() const { return P<2315>(); }
    // Decimals of the computed price; 0 means 2.
    TByteProperty& Precision() const { return P<2316>(); }
    // Null for a bare line.
    TProduct* Product() const;
    // The id of the product's stock item as the last availability request gave it; never
    // stored, copied or sent.
    std::int32_t StockItemId = 0;

    virtual TPriceList* GetPriceList() const;
    // The price that the basis does not give, at the product's VAT rate (0 for a special rate).
    virtual void RecalculateOtherPrice();
};

class TPriceListItemsList : public TItemsListBase<TPriceListItem, 102, 0>
{
public:
    using TItemsListBase::TItemsListBase;

    virtual TPriceList* GetPriceList() const;
    // Every line, deleted ones included; the number of lines.
    virtual int RecalculateAll();
    // The stock item of every live line's product, asked of the process-wide database client
    // in one request; a reply shorter than the lines changes nothing. The main program's copy
    // asks nothing. Raises what the client raises, with no line changed.
    virtual void FetchStockAvailability(bool includeAvailability);
    // The first live line whose product name, lower-cased and trimmed, equals the name so.
    virtual TPriceListItem* FindByProductName(const QString& name) const;
};

class TPriceList : public FvClass<TPriceList>
{
public:
    static constexpr std::uint16_t kClassId = 101;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::Varchar(2292), FvProp::Text(2293),
                                                     FvProp::UInt(2294, 1)};
    static const FvClassDecl& Decl();
    explicit TPriceList(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                        bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
    TVarcharProperty& Name() const { return P<2292>(); }
    // Null for a bare price list.
    TPriceListItemsList* Lines() const;

    // The same name in any letter case (not trimmed).
    bool IsDuplicate(const TBasicDataObject& other) const override;
    // Each line's price from its product's price raised by the fraction, rounded to the
    // product's precision (0: whole units); only selected lines when asked. Deleted lines count
    // too. The number of lines priced.
    virtual int SetPricesFromProducts(double fraction, bool onlySelected);
};

// An entry of a stock item's dispatch queue.
class TDispatchQueueItem : public FvClass<TDispatchQueueItem>
{
public:
    static constexpr std::uint16_t kClassId = 103;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::UInt(2332), FvProp::UInt(2333),
                                                     FvProp::UInt(2334), FvProp::Double(2335)};
    static const FvClassDecl& Decl();
    explicit TDispatchQueueItem(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                bool bare = false, bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}
};

class TDispatchQueueItemsList : public TItemsListBase<TDispatchQueueItem, 103, 0>
{
public:
    using TItemsListBase::TItemsListBase;
};

// Whether this deliverable's stock items keep a dispatch queue (the sales-and-warehouse
// library's do not).
bool HasDispatchQueue();
