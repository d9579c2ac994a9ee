#pragma once

#include "RecordListFrame.h"

class TEquipmentRecordItemWnd;

namespace Lgdataspace {
class TEquipmentRecordItemsList;
} // namespace Lgdataspace

// The items of the equipment record; a double click opens the item dialog.
class TEquipmentRecordItemsFrame : public RecordListFrame
{
    Q_OBJECT
public:
    TEquipmentRecordItemsFrame(UiServices& ui, TEquipmentRecordItemWnd& itemWnd,
                               QWidget* parent = nullptr);

    void FillItem(TSmartListItem& item) override;
    void SetupColumns() override;
    QString ObjectCaption(const TDataObject& object) const override;
    // Takes only an items list or none.
    void SetList(TBasicObjectList* list) override;

    Lgdataspace::TEquipmentRecordItemsList* FItems = nullptr;

protected:
    TBaseForm* WindowFor(TDataObject& object) override;

private:
    TEquipmentRecordItemWnd& FItemWnd;
};
