#include "RecordListFrame.h"

#include "BaseForm.h"
#include "RecordLists.h"
#include "UiServices.h"

RecordListFrame::RecordListFrame(UiServices& ui, Rows rows, QWidget* parent)
    : TObjectsCheckFrame(ui, parent), FRows(rows)
{
    SetUpRecordList(*this, [this](TSmartListItem& item) { EditItem(item); });
}

bool RecordListFrame::StoreItem(TSmartListItem&, bool)
{
    return true;
}

bool RecordListFrame::OpenObject(TDataObject& object)
{
    TBaseForm* form = WindowFor(object);
    if (!form)
        return false;
    const TDynamicPopupScope popup(*form, window());
    return Ui().RunModal(*form) == QDialog::Accepted;
}

bool RecordListFrame::DoEditNew(TDataObject& object)
{
    if (!OpenObject(object))
        return false;
    UncheckAll();
    return true;
}

void RecordListFrame::DoListChanged()
{
    if (FRows == Rows::Numbered)
        RefillItems();
    TObjectsCheckFrame::DoListChanged();
}

void RecordListFrame::EditItem(TSmartListItem& item)
{
    if (TDataObject* object = ObjectOf(item); object && OpenObject(*object))
        FillItem(item);
}
