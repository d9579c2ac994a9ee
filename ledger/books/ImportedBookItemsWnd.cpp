/*
 * Shows imported entries as rows with check marks and answers which of them are ticked. VatColumns
 * and one of the entry lists are to be set before Refresh, which rebuilds columns and rows from
 * them; IsChecked then looks an entry up among the rows. Rows hold pointers to the entries, so the
 * entries must live as long as the rows are used.
 */
#include "ImportedBookItemsWnd.h"

#include "BookItemsImport.h"

#include "BookItem.h"
#include "EwBookItem.h"
#include "NamedControls.h"
#include "SmartListModel.h"
#include "SmartListView.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

TImportedBookItemsWnd::TImportedBookItemsWnd(UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent)
{
    setObjectName(u"ImportedBookItemsWnd"_s);
    setWindowTitle(u"Dokumenty do zaksięgowania"_s);
    ListView = new TSmartListView(ui, this);
    ListView->setObjectName(u"ListView"_s);
    ListView->AllowUp = ListView->AllowDown = ListView->AllowDelete = false;
    QHBoxLayout* buttons = ConfirmCancelRow(this, u"BOk"_s, u"Zaksięguj"_s, BOk, BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListView, 1);
    layout->addLayout(buttons);
    resize(960, 440);
    connect(BOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Both setters write the same field, so the last call wins; the rows change only at the next
// Refresh.
void TImportedBookItemsWnd::SetBookItems(const TBookItemsList* items)
{
    FItems = items;
}

void TImportedBookItemsWnd::SetEwBookItems(const TEwBookItemsList* items)
{
    FItems = items;
}

void TImportedBookItemsWnd::Refresh()
{
    ListView->BeginUpdate();
    ListView->Clear();
    SmartListModel& model = ListView->Columns();
    model.ClearColumns();
    // The check mark takes column 0, which is why the text with index c goes to column c + 1
    // below.
    ListView->SetDataType(model.AddColumn(), dtCheck);
    const QStringList captions = ImportedEntryCaptions(VatColumns);
    for (int i = 0; i < captions.size(); ++i) {
        TSmartListColumn& column = model.AddColumn();
        column.SetCaption(captions[i]);
        column.SetEditable(false);
        // The amounts follow the date, number, contractor and description.
        column.SetAlignment(i >= 4 ? Qt::AlignRight | Qt::AlignVCenter
                                   : Qt::AlignLeft | Qt::AlignVCenter);
    }
    // With no list set, the window shows the captions and no rows.
    for (int i = 0; FItems && i < FItems->GetCount(); ++i) {
        TBasicDataObject* entry = FItems->GetItem(i);
        // Deleted entries get no row, so IsChecked answers false for them.
        if (!entry->IsNotDeleted())
            continue;
        TSmartListItem& item = ListView->Items().Add();
        item.SetData(entry);
        item.SetChecked(true);
        const QStringList texts = ImportedEntryTexts(*entry, VatColumns);
        for (int c = 0; c < texts.size(); ++c)
            item.SetValues(c + 1, texts[c]);
    }
    ListView->EndUpdate();
    // The columns were created anew above and have no widths of their own yet.
    ApplyColumnWidths();
}

bool TImportedBookItemsWnd::IsChecked(const TBasicDataObject& entry) const
{
    for (int row = 0; row < ListView->Count(); ++row) {
        const TSmartListItem& item = ListView->Items().Items(row);
        // Compares addresses, not contents: a copy of a shown entry is not found.
        if (item.Data() == &entry)
            return item.GetChecked();
    }
    return false;
}

void TImportedBookItemsWnd::resizeEvent(QResizeEvent* event)
{
    TBaseForm::resizeEvent(event);
    ApplyColumnWidths();
}

void TImportedBookItemsWnd::ApplyColumnWidths()
{
    SmartListModel& model = ListView->Columns();
    // A resize can arrive before the first Refresh has added columns.
    if (model.ColumnCount() == 0)
        return;
    // Shares of the width: check, date, number, contractor, description, then the amounts.
    static constexpr double kShares[] = {0.04, 0.11, 0.15, 0.25, 0.27, 0.18};
    static constexpr double kVatShares[] = {0.04, 0.11, 0.13, 0.18, 0.18, 0.09, 0.09, 0.09, 0.09};
    // From the window's own width: the list's viewport is not laid out before the first showing.
    const int width = std::max(this->width() - 50, 400);
    for (int i = 0; i < model.ColumnCount(); ++i) {
        // Columns past the end of a table reuse its last share. At a window width of 960 the base
        // is 910, so the contractor column gets int(910 * 0.25) = 227, or 163 with VAT columns.
        const double share = VatColumns ? kVatShares[std::min(i, 8)] : kShares[std::min(i, 5)];
        model.Columns(i).SetWidth(int(width * share));
    }
}
