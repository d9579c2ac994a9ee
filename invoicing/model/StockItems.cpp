/*
 * Declares which sub-objects and lists the stock classes own and gives typed access to them. The
 * accessors fetch an owned object by its position in the class's kOwned table, so the order of a
 * table and the numbers passed to Owned must change together. New events also get their time here,
 * and an event list can be cut to a limit.
 */
#include "StockItems.h"

#include "PriceLists.h"
#include "Product.h"
#include "Quantities.h"

#include <QDateTime>

const FvClassDecl& TStockItemEvent::Decl()
{
    // The quantities come before the link properties that follow them in the table.
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TProductQuantity>(TProductQuantity::kClassId, 1557),
        FvSubObject<TProductQuantity>(TProductQuantity::kClassId, 1558),
        FvSubObject<TProductQuantity>(TProductQuantity::kClassId, 1566),
    };
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TStockItemEvent::TStockItemEvent(TBasicDataObject* owner, int linkColumn, bool bare,
                                 bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    // The clock is read once, so the date and the time belong to the same moment even at midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate day = now.date();
    const QTime time = now.time();
    // The time of day is added as a fraction of a day: 18:00 is 64800000 ms, which gives 0.75.
    EventTime().SetValue(EncodeDate(day.year(), day.month(), day.day()) +
                         time.msecsSinceStartOfDay() / 86400000.0);
}

TProductQuantity* TStockItemEvent::Change() const
{
    return Owned<TProductQuantity>(0);
}

TProductQuantity* TStockItemEvent::UpdatedQuantity() const
{
    return Owned<TProductQuantity>(1);
}

TProductQuantity* TStockItemEvent::ThirdQuantity() const
{
    return Owned<TProductQuantity>(2);
}

void TStockItemEventsList::Trim(int limit)
{
    if (limit <= 0)
        return;
    // Marking an event deleted takes it out of the active count, which ends the loop. With five
    // live events and a limit of 3, the first two go.
    while (GetActiveCount() > limit)
        MarkDeleted(GetActiveItem(0));
}

const FvClassDecl& TStockItem::Decl()
{
    // Product is at 0, Quantity at 1, Events at 5 and DispatchQueue at 6; an entry put in between
    // shifts the later ones.
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TProduct>(TProduct::kClassId, 1512, true),
        FvSubObject<TProductQuantity>(TProductQuantity::kClassId, 1513),
        FvSubObject<TProductQuantity>(TProductQuantity::kClassId, 1517),
        FvSubObject<TProductQuantity>(TProductQuantity::kClassId, 1518),
        FvSubObject<TProductQuantity>(TProductQuantity::kClassId, 1519),
        FvList<TStockItemEventsList>(TStockItemEvent::kClassId, 1552),
        FvList<TDispatchQueueItemsList>(TDispatchQueueItem::kClassId, 2332),
    };
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TProduct* TStockItem::Product() const
{
    return Owned<TProduct>(0);
}

TProductQuantity* TStockItem::Quantity() const
{
    return Owned<TProductQuantity>(1);
}

TStockItemEventsList* TStockItem::Events() const
{
    return Owned<TStockItemEventsList>(5);
}

TDispatchQueueItemsList* TStockItem::DispatchQueue() const
{
    return Owned<TDispatchQueueItemsList>(6);
}

const FvClassDecl& TStock::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {FvList<TStockItemsList>(TStockItem::kClassId, 1514)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TStock::TStock(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    SetId(1);
}

TStockItemsList* TStock::Items() const
{
    return Owned<TStockItemsList>(0);
}
