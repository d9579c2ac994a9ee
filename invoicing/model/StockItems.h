/*
 * Models stock as a tree: a TStock holds stock items, and a stock item holds its product, its
 * present quantity, its events and a dispatch queue. The numbers in kProperties are the columns
 * that Decl links the owned objects by, so the two must agree. A booking adds an event with the
 * signed change and the resulting quantity, writes that result to the item's quantity and then
 * trims the event list. The quantity and the newest event therefore have to be changed together.
 */
#pragma once

#include "FvDataObject.h"
#include "ObjectList.h"

// Forward declarations are enough because the accessors only return pointers; code that uses the
// objects needs their own headers.
class TProduct;
class TProductQuantity;
class TDispatchQueueItemsList;

// One booking on a stock item: when, by which document, by how much, and the quantity after it.
class TStockItemEvent : public FvClass<TStockItemEvent>
{
public:
    static constexpr std::uint16_t kClassId = 76;
    // Columns 1557, 1558 and 1566 are the links of the three quantities, in the order of Change,
    // UpdatedQuantity and ThirdQuantity.
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(1552),
        FvProp::DateTime(1553).Caption("STOCKITEMEVENT_TIME"),
        FvProp::Text(1554).Caption("STOCKITEMEVENT_DESCRIPTION"),
        FvProp::UInt(1555),
        FvProp::UInt(1556),
        FvProp::UInt(1557).Caption("STOCKITEMEVENT_QUANTITY_CHANGE"),
        FvProp::UInt(1558).Caption("STOCKITEMEVENT_UPDATED_QUANTITY"),
        FvProp::UInt(1559).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17),
        FvProp::Money(1560).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17),
        FvProp::Byte(1561, 2).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17),
        FvProp::Money(1562).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17),
        FvProp::Byte(1563, 2).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17),
        FvProp::UInt(1564).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17),
        FvProp::UInt(1565).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17),
        FvProp::UInt(1566).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17),
        FvProp::UInt(1567).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17),
        FvProp::UInt(1568).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17),
    };
    static const FvClassDecl& Decl();
    // The time defaults to the moment of construction.
    explicit TStockItemEvent(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                             bool bare = false, bool referential = false);

    TDateTimeProperty& EventTime() const { return P<1553>(); }
    TTextProperty& Description() const { return P<1554>(); }
    // Id and type together name the document of the booking. Booking leaves both untouched when
    // the line has no document above it.
    TUnsignedIntegerProperty& DocumentId() const { return P<1555>(); }
    TUnsignedIntegerProperty& DocumentType() const { return P<1556>(); }
    // Null for a bare event.
    TProductQuantity* Change() const;
    // The item's quantity after this change, not the change itself: taking 2 from 10 stores -2 in
    // Change and 8 here.
    TProductQuantity* UpdatedQuantity() const;
    TProductQuantity* ThirdQuantity() const;
};

class TStockItemEventsList : public TItemsListBase<TStockItemEvent, 76, 79>
{
public:
    using TItemsListBase::TItemsListBase;
    // Deletes the oldest live events until at most limit remain; 0 keeps all.
    virtual void Trim(int limit);
};

// A product's quantity in one stock.
class TStockItem : public FvClass<TStockItem>
{
public:
    static constexpr std::uint16_t kClassId = 74;
    static constexpr FvPropertyDecl kProperties[] = {
        FvProp::UInt(1512),
        FvProp::UInt(1513),
        FvProp::UInt(1514, 1),
        FvProp::Money(1515).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17),
        FvProp::Byte(1516).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17),
        FvProp::UInt(1517).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17),
        FvProp::UInt(1518).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17),
        FvProp::UInt(1519).Since(FvVersion::FV340VAR19, WmVersion::WM140VAR17),
    };
    static const FvClassDecl& Decl();
    explicit TStockItem(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                        bool referential = false)
        : FvClass(owner, linkColumn, bare, referential)
    {}

    // The same column that links the owned product, so it can be read without going through
    // Product().
    TUnsignedIntegerProperty& ProductId() const { return P<1512>(); }
    // Declared with 1, the number a new TStock takes as its id, so a new item belongs to that
    // stock unless told otherwise.
    TUnsignedIntegerProperty& StockId() const { return P<1514>(); }
    // Null for a bare stock item.
    TProduct* Product() const;
    // The present quantity, which booking overwrites with the result of the newest event.
    TProductQuantity* Quantity() const;
    // The history behind the quantity. Trimming it does not alter the quantity, so the remaining
    // changes need not add up to it.
    TStockItemEventsList* Events() const;
    TDispatchQueueItemsList* DispatchQueue() const;
};

using TStockItemsList = TItemsListBase<TStockItem, 74, 78>;

// A stock: its texts and its stock items. A new stock is stock 1.
class TStock : public FvClass<TStock>
{
public:
    static constexpr std::uint16_t kClassId = 75;
    static constexpr FvPropertyDecl kProperties[] = {FvProp::Varchar(1532), FvProp::Text(1533)};
    static const FvClassDecl& Decl();
    explicit TStock(TBasicDataObject* owner = nullptr, int linkColumn = 0, bool bare = false,
                    bool referential = false);

    // Linked by column 1514 of the items, the one StockId() reads.
    TStockItemsList* Items() const;
};
