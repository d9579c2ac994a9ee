#pragma once

#include "ObjectsCheckFrame.h"

class TEquipmentRecordItemWnd;

namespace Lgdataspace {
class TEquipmentRecordItemsList;
} // namespace Lgdataspace

// The items of the equipment record; a click opens the item dialog.
class TEquipmentRecordItemsFrame : public TObjectsCheckFrame
{
    Q_OBJECT
public:
    TEquipmentRecordItemsFrame(UiServices& ui, TEquipmentRecordItemWnd& itemWnd,
                               QWidget* parent = nullptr);

    void FillItem(TSmartListItem& item) override;
    bool StoreItem(TSmartListItem& item, bool flag) override;
    void SetupColumns() override;
    // Takes only an items list or none.
    virtual void SetList(TBasicObjectList* list);
    bool DoEditNew(TDataObject& object) override;
    void DoListChanged() override;
    virtual void EditItem(TSmartListItem& item);

    Lgdataspace::TEquipmentRecordItemsList* FItems = nullptr;

private:
    bool ShowItem(TDataObject& object);
    TEquipmentRecordItemWnd& FItemWnd;
};
