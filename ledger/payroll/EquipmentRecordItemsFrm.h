#pragma once

#include "CheckListFrame.h"

class TEquipmentRecordItemWnd;

// The items of the equipment record; a click opens the item dialog.
class TEquipmentRecordItemsFrame : public TCheckListFrame
{
    Q_OBJECT
public:
    TEquipmentRecordItemsFrame(UiServices& ui, TEquipmentRecordItemWnd& itemWnd,
                               QWidget* parent = nullptr);

    QStringList RowTexts(int row, const TBasicDataObject& object) const override;
    std::unique_ptr<TBasicDataObject> CreateObject() const override;
    bool EditNew(TBasicDataObject& object) override;
    void EditItem(int row) override;

private:
    TEquipmentRecordItemWnd& FItemWnd;
};
