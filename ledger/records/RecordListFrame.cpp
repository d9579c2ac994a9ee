/*
 * Edits the objects of a list in their own modal windows and reports each change through
 * OnChanged. OpenObject is the common path: EditItem refreshes the row after OK, and DoEditNew
 * lets its caller go on only then. The list's notifications first go to the base frame and are
 * then reported.
 */
#include "RecordListFrame.h"

#include "BaseForm.h"
#include "ObjectList.h"
#include "RecordLists.h"
#include "UiServices.h"

#include <QString>

using namespace Qt::StringLiterals;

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
    if (Ui().RunModal(*form) != QDialog::Accepted)
        return false;
    // A new object is told once it has joined the list.
    if (Objects && Objects->IndexOf(&object) >= 0) {
        Changed(EditedObjectChange(ObjectCaption(object)));
    }
    return true;
}

bool RecordListFrame::DoEditNew(TDataObject& object)
{
    if (!OpenObject(object))
        return false;
    UncheckAll();
    return true;
}

void RecordListFrame::DoObjectAdded(TDataObject& object)
{
    TObjectsCheckFrame::DoObjectAdded(object);
    Changed(NewObjectChange(ObjectCaption(object)));
}

void RecordListFrame::DoListChanged()
{
    // Deleting shifts the numbers of the rows that follow, so numbered rows are refilled; plain
    // rows need no such pass.
    if (FRows == Rows::Numbered)
        RefillItems();
    TObjectsCheckFrame::DoListChanged();
    Changed(DeletedObjectsChange());
}

void RecordListFrame::DoObjectsExchanged(TDataObject& a, TDataObject& b)
{
    TObjectsCheckFrame::DoObjectsExchanged(a, b);
    Changed(OrderChange());
}

QString RecordListFrame::ObjectCaption(const TDataObject&) const
{
    return {};
}

void RecordListFrame::Changed(const QString& change)
{
    if (OnChanged)
        OnChanged(change);
}

void RecordListFrame::EditItem(TSmartListItem& item)
{
    // A row without an object is ignored, and a cancelled window leaves the row's text as it was.
    if (TDataObject* object = ObjectOf(item); object && OpenObject(*object))
        FillItem(item);
}
