/*
 * Lets the user choose which of the found invoices go on to conversion and records the choice in
 * the invoice list itself. PickKsefInvoices lends the list to the window, Fill shows it in the
 * frame, and each change of a check updates the continue button. The marks are written back by
 * ApplyChecks only after the window closes with result 1, so any other way out leaves the list as
 * it was. The list pointer has to be set before Fill and stay set until ApplyChecks is done.
 */
#include "KsefConversionInvoicesMetadataWnd.h"

#include "Ksef2InvoicesMetadataFrame.h"
#include "KsefExportPackage.h"
#include "MessageBoxes.h"
#include "UiServices.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TKsefConversionInvoicesMetadataWnd::TKsefConversionInvoicesMetadataWnd(UiServices& ui,
                                                                       QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"KsefConversionInvoicesMetadataWnd"_s);
    setWindowTitle(u"Odnalezione faktury KSeF w trybie online"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    SetDynamicPopup(true);
    Ksef2InvoicesMetadataFrame = new TKsef2InvoicesMetadataFrame(this);
    Ksef2InvoicesMetadataFrame->setObjectName(u"Ksef2InvoicesMetadataFrame"_s);
    Ksef2InvoicesMetadataFrame->SetCheckboxes(true);
    Ksef2InvoicesMetadataFrame->OnItemChecked = [this](TKsef2InvoicesMetadataFrame*, int) {
        ItemCheckedChanged();
    };
    BottomPanel = new QWidget(this);
    BottomPanel->setObjectName(u"BottomPanel"_s);
    // Uses BottomPanel as the parent, so it can be called only once the panel exists. Auto-default
    // is turned off because a dialog's push buttons have it by default, and Enter could then press
    // one of them.
    const auto button = [this](const QString& name, const QString& text) {
        auto* b = new QPushButton(text, BottomPanel);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    BCheckAll = button(u"BCheckAll"_s, u"Zaznacz wszystkie"_s);
    UncheckAll = button(u"UncheckAll"_s, u"Odznacz wszystkie"_s);
    BOK = button(u"BOK"_s, u"Kontynuuj >>"_s);
    BCancel = button(u"BCancel"_s, u"Anuluj"_s);
    auto* buttons = new QHBoxLayout(BottomPanel);
    buttons->addWidget(BCheckAll);
    buttons->addWidget(UncheckAll);
    buttons->addStretch(1);
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Ksef2InvoicesMetadataFrame, 1);
    layout->addWidget(BottomPanel);
    connect(BCheckAll, &QPushButton::clicked, this,
            &TKsefConversionInvoicesMetadataWnd::BCheckAllClick);
    connect(UncheckAll, &QPushButton::clicked, this,
            &TKsefConversionInvoicesMetadataWnd::UncheckAllClick);
    connect(BOK, &QPushButton::clicked, this, &TKsefConversionInvoicesMetadataWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this,
            &TKsefConversionInvoicesMetadataWnd::BCancelClick);
    setMinimumSize(800, 400);
    resize(984, 441);
}

void TKsefConversionInvoicesMetadataWnd::UpdateInterface()
{
    BOK->setEnabled(Ksef2InvoicesMetadataFrame->GetCheckedCount() > 0);
}

void TKsefConversionInvoicesMetadataWnd::ItemCheckedChanged()
{
    UpdateInterface();
}

// The source is set before the refill that reads from it, and the button is updated last, when the
// new rows' checks can be counted.
void TKsefConversionInvoicesMetadataWnd::Fill()
{
    Ksef2InvoicesMetadataFrame->SetSource(FInvoicesMetadata);
    Ksef2InvoicesMetadataFrame->Refill();
    UpdateInterface();
}

// Writes 1 or 0 for each shown row, so an unchecked row also clears an earlier mark. A record
// without a row keeps the value it had.
void TKsefConversionInvoicesMetadataWnd::ApplyChecks()
{
    if (!FInvoicesMetadata)
        return;
    for (int i = 0; i < Ksef2InvoicesMetadataFrame->GetItemCount(); ++i) {
        // Rows show records of the list itself, so a row's record is found by its place.
        const TKsefInvoiceMetadata* shown = Ksef2InvoicesMetadataFrame->GetItem(i);
        // The difference counts records, not bytes: if row 0 shows the third record, the index is
        // 2 and the mark lands on that record whatever the row order. This relies on the list not
        // being reallocated since Fill, because the rows point into its storage.
        const std::ptrdiff_t index = shown - FInvoicesMetadata->data();
        if (shown && index >= 0 && std::size_t(index) < FInvoicesMetadata->size())
            (*FInvoicesMetadata)[std::size_t(index)].SelectedForImport =
                Ksef2InvoicesMetadataFrame->IsItemChecked(i) ? 1 : 0;
    }
}

void TKsefConversionInvoicesMetadataWnd::BCheckAllClick()
{
    Ksef2InvoicesMetadataFrame->CheckAll();
    // Updates the button directly, so it is right whether or not the frame reports a bulk change
    // through OnItemChecked.
    UpdateInterface();
}

void TKsefConversionInvoicesMetadataWnd::UncheckAllClick()
{
    Ksef2InvoicesMetadataFrame->UncheckAll();
    UpdateInterface();
}

void TKsefConversionInvoicesMetadataWnd::BOKClick()
{
    // Repeats the condition that enables the button, so result 1 is never given with nothing
    // checked; the window stays open after the message.
    if (Ksef2InvoicesMetadataFrame->GetCheckedCount() == 0) {
        ErrorMsg(FUi, u"Należy zaznaczyć przynajmniej jedną fakturę do zaimportowania."_s);
        return;
    }
    done(1);
}

// Returns true when the user continued. With five invoices and two checked, those two get 1 and
// the other three 0; after a cancel all five keep their earlier marks.
bool PickKsefInvoices(TKsefConversionInvoicesMetadataWnd& window, UiServices& ui,
                      TKsefInvoiceMetadataList& invoices, QWidget* parent)
{
    // Lives until the function returns, so it also covers the clearing of the frame below.
    const TDynamicPopupScope popup(window, parent);
    window.FInvoicesMetadata = &invoices;
    window.Fill();
    const bool ok = ui.RunModal(window) == 1;
    if (ok)
        window.ApplyChecks();
    // The list belongs to the conversion: the window keeps no pointer into it.
    window.FInvoicesMetadata = nullptr;
    // The frame has its own source pointer and rows pointing at the records, so both are dropped
    // as well, after ApplyChecks has read them.
    window.Ksef2InvoicesMetadataFrame->SetSource(nullptr);
    window.Ksef2InvoicesMetadataFrame->Clear();
    return ok;
}
