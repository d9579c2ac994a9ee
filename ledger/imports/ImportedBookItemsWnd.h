#pragma once

#include "BaseForm.h"
#include "InvoiceConverters.h"

#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class TBasicDataObject;
class TBasicObjectList;
class UiServices;

namespace Lgdataspace {
class TBookItemsList;
class TEwBookItemsList;
class TBookItem;
class TEwBookItem;
} // namespace Lgdataspace

namespace Importedbookitems {

class TImportedBookItemsFrame;

// "Dokumenty do zaksięgowania": the entries an import prepared, each to be checked for
// posting. It posts nothing; the caller asks which entries are checked after OK.
class TImportedBookItemsWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TImportedBookItemsWnd(UiServices& ui, QWidget* parent = nullptr);

    // Not owned; the list must outlive the showing.
    void SetBookItems(const Lgdataspace::TBookItemsList* list);
    void SetEwBookItems(const Lgdataspace::TEwBookItemsList* list);
    // What the import noted of its entries, shown beside them and asked about at Importuj; not
    // owned, null for none.
    void SetNotes(const ImportedEntryNotes* notes) { FNotes = notes; }
    bool FShowVat = false;

    virtual void FrameItemChecked();
    virtual void UpdateImportButton();
    virtual int GetCheckedCount() const;
    virtual void Prepare();
    virtual bool IsBookItemChecked(const Lgdataspace::TBookItem& item) const;
    virtual bool IsEwBookItemChecked(const Lgdataspace::TEwBookItem& item) const;

    void BImportClick();
    void BCancelClick() { done(2); }

    QWidget* Panel1;
    QLabel* Label1;
    QWidget* Panel2;
    QPushButton* BImport;
    QPushButton* BCancel;
    TImportedBookItemsFrame* ImportedBookItemsFrame;

protected:
    void reject() override { done(2); }
    void showEvent(QShowEvent* event) override;

private:
    UiServices& FUi;
    const Lgdataspace::TBookItemsList* FBookItems = nullptr;
    const Lgdataspace::TEwBookItemsList* FEwBookItems = nullptr;
    const ImportedEntryNotes* FNotes = nullptr;
};

// The window over the entries, as the imports use it: one flag per item of the list in index
// order, true for those checked; none after Cancel. The window lets go of the list afterwards.
std::optional<std::vector<bool>> PickImportedEntries(TImportedBookItemsWnd& window, UiServices& ui,
                                                     const TBasicObjectList& entries, bool showVat,
                                                     QWidget* parent,
                                                     const ImportedEntryNotes& notes = {});

} // namespace Importedbookitems
