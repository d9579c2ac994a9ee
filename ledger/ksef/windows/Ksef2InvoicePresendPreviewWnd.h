#pragma once

#include "XsdPreviewWnd.h"

#include <QStringList>

class QPushButton;
class TKsefInvoiceErrorsWnd;
class UiServices;

// The invoice's structure shown before it is sent or made an offline invoice: "Dalej >>" goes
// on (OK), "Anuluj" stops (Cancel); the problems met while building it open on request.
class TKsef2InvoicePresendPreviewWnd : public TXsdPreviewWnd
{
    Q_OBJECT
public:
    // errorsWnd: the errors window it opens; not owned.
    TKsef2InvoicePresendPreviewWnd(UiServices& ui, TKsefInvoiceErrorsWnd& errorsWnd,
                                   QWidget* parent = nullptr);

    // Set before the document is shown. Errors is not owned and may be null.
    const QStringList* Errors = nullptr;
    bool Offline = false;

    void UpdateInterface() override;
    virtual void ShowErrors();

    QPushButton* BOK;
    QPushButton* BErrors;

private:
    UiServices& FUi;
    TKsefInvoiceErrorsWnd& FErrorsWnd;
};
