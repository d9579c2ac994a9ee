#pragma once

#include "BaseForm.h"

class QPushButton;
class TKsef2InvoicesMetadataFrame;
class TKsefInvoiceMetadataList;
class UiServices;

// "Odnalezione faktury KSeF w trybie online": the invoices an on-line query found, each with a
// check box; OK marks the checked ones for import.
class TKsefConversionInvoicesMetadataWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TKsefConversionInvoicesMetadataWnd(UiServices& ui, QWidget* parent = nullptr);

    // Not owned; set before Fill.
    TKsefInvoiceMetadataList* FInvoicesMetadata = nullptr;

    virtual void UpdateInterface();
    virtual void ItemCheckedChanged();
    virtual void Fill();
    // Every record with a row gets its selected flag from its row's check box.
    virtual void ApplyChecks();

    void BCheckAllClick();
    void UncheckAllClick();
    void BOKClick();
    void BCancelClick() { done(2); }

    TKsef2InvoicesMetadataFrame* Ksef2InvoicesMetadataFrame;
    QWidget* BottomPanel;
    QPushButton* BOK;
    QPushButton* BCancel;
    QPushButton* BCheckAll;
    QPushButton* UncheckAll;

protected:
    void reject() override { done(2); }

private:
    UiServices& FUi;
};

// Shows the window for the list over parent: true after OK (the checks written into the list),
// false otherwise (the flags as they were). The parent link goes on every path.
bool PickKsefInvoices(TKsefConversionInvoicesMetadataWnd& window, UiServices& ui,
                      TKsefInvoiceMetadataList& invoices, QWidget* parent);
