#pragma once

#include "BookItem.h"
#include "LedgerClassIds.h"
#include "LedgerValues.h"
#include "ObjectList.h"
#include "Properties.h"

// The record of low-value equipment expensed at once in the book instead of depreciated.
namespace Lgdataspace {

class TEquipmentRecordItem : public TBasicDataObject
{
public:
    explicit TEquipmentRecordItem(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                                  bool bare = false, bool referential = false);

    TDateProperty AcquisitionDate{this, Today(), 442};
    TVarcharProperty DocumentSeqNo{this, {}, 443};
    TVarcharProperty Name{this, {}, 444};
    TCurrencyProperty Price{this, {}, 445};
    TUnsignedIntegerProperty BookItemPos{this, 0, 446};
    TBooleanProperty Liquidated{this, false, 447};
    TDateProperty LiquidationDate{this, 0.0, 448};
    TVarcharProperty LiquidationReason{this, {}, 449};
    TUnsignedIntegerProperty RecordId{this, 0, 450};
    TUnsignedIntegerProperty BookItemId{this, 0, 451};

    // Takes over the entry that expensed the item and makes it current again; RecordId stays.
    virtual void AssignFromBookItem(const TBookItem& item);
};

class TEquipmentRecordItemsList
    : public TItemsListBase<TEquipmentRecordItem, kEquipmentRecordItemClass, 28>
{
public:
    using TItemsListBase::TItemsListBase;
};

// Object 1 of its class: a company database holds exactly one.
class TEquipmentRecord : public TBasicDataObject
{
public:
    explicit TEquipmentRecord(TBasicDataObject* owner = nullptr, int linkColumn = 0,
                              bool bare = false, bool referential = false);

    // Owned; null for a bare record.
    TEquipmentRecordItemsList* Items = nullptr;
};

// The process-wide record with its (unloaded) items list; the first call stores the empty record
// when the database has none. Lives until the program ends. Raises what the database client
// raises.
TEquipmentRecord& EquipmentRecord();
// Inserts the empty record, object 1, when the database has none yet.
void EnsureEquipmentRecordStored();

} // namespace Lgdataspace
