/*
 * Keeps the equipment record as a single shared object with a fixed id and fills its items from
 * book entries. EquipmentRecord returns the shared instance after making sure that a stored one
 * exists.
 */
#include "EquipmentRecord.h"

#include "StoredSingleton.h"

namespace Lgdataspace {

TEquipmentRecordItem::TEquipmentRecordItem(TBasicDataObject* owner, int linkColumn, bool,
                                           bool referential)
    : TBasicDataObject(kEquipmentRecordItemClass, owner, linkColumn, referential)
{}

// Overwrites the whole entry, including any liquidation details, and keeps the book item's id as
// the link back.
void TEquipmentRecordItem::AssignFromBookItem(const TBookItem& item)
{
    AcquisitionDate.SetValue(item.EventDate.GetValue());
    DocumentSeqNo.Assign(item.DocumentSeqNo);
    Name.Assign(item.EventDescription);
    Price.SetValue(item.Amount.GetValue());
    BookItemPos.SetValue(std::uint32_t(item.ItemPos.GetValue()));
    Liquidated.SetValue(false);
    LiquidationDate.Clear();
    LiquidationReason.Clear();
    BookItemId.SetValue(item.Id());
}

TEquipmentRecord::TEquipmentRecord(TBasicDataObject* owner, int linkColumn, bool bare,
                                   bool referential)
    : TBasicDataObject(kEquipmentRecordClass, owner, linkColumn, referential)
{
    SetId(1);
    if (!bare)
        Items = &Attach(std::make_unique<TEquipmentRecordItemsList>(this, 450));
}

void EnsureEquipmentRecordStored()
{
    // A bare record is enough for the check, so no items list is created.
    TEquipmentRecord record(nullptr, 0, true);
    EnsureObjectOneStored(record);
}

TEquipmentRecord& EquipmentRecord()
{
    static TEquipmentRecord record;
    // A failed check is asked again on the next call.
    [[maybe_unused]] static const bool stored = (EnsureEquipmentRecordStored(), true);
    return record;
}

} // namespace Lgdataspace
