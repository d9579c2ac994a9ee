#pragma once

#include "BaseForm.h"

class TSmartListItem;
class TSmartListColumn;

// The base of the dialogs a cell's edit button opens; the cell sets the row and the column just
// before it shows the dialog.
class TSmartListEditDialog : public TBaseForm
{
    Q_OBJECT
public:
    using TBaseForm::TBaseForm;

    TSmartListItem* Item() const { return FItem; }
    void SetItem(TSmartListItem* value) { FItem = value; }
    TSmartListColumn* Column() const { return FColumn; }
    void SetColumn(TSmartListColumn* value) { FColumn = value; }

    void OnBeforeShellLoad() override {}
    void OnShellLoaded() override {}

private:
    TSmartListItem* FItem = nullptr;
    TSmartListColumn* FColumn = nullptr;
};
