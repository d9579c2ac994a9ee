#pragma once

#include "BaseForm.h"

class QPushButton;
class TBasicDataObject;
class TBasicObjectList;
class TSmartListView;
class UiServices;

namespace Lgdataspace {
class TBookItemsList;
class TEwBookItemsList;
} // namespace Lgdataspace

// "Dokumenty do zaksięgowania": the entries an import made, each with a check mark (all ticked
// at first); the caller copies the ticked ones after OK.
class TImportedBookItemsWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TImportedBookItemsWnd(UiServices& ui, QWidget* parent = nullptr);

    // The list is not owned and must outlive the showing.
    void SetBookItems(const Lgdataspace::TBookItemsList* items);
    void SetEwBookItems(const Lgdataspace::TEwBookItemsList* items);
    void Refresh();
    // False for an entry that is not shown or not ticked.
    bool IsChecked(const TBasicDataObject& entry) const;

    bool VatColumns = false;
    TSmartListView* ListView;
    QPushButton* BOk;
    QPushButton* BCancel;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyColumnWidths();

    const TBasicObjectList* FItems = nullptr;
};
