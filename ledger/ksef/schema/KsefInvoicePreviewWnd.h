#pragma once

#include "ActivationSteps.h"
#include "XsdPreviewWnd.h"

#include <QStringList>

class TKsefInvoiceErrorsWnd;
class UiServices;

// An e-invoice document as a tree, with the report of the problems that go with it. An invoice
// already sent or issued offline is "sealed": its preview is made from today's data and may
// differ from what was sent, which the window says when it becomes active.
class TKsefInvoicePreviewWnd : public TXsdPreviewWnd
{
    Q_OBJECT
public:
    // errorsWnd: the errors window it opens; not owned.
    TKsefInvoicePreviewWnd(UiServices& ui, TKsefInvoiceErrorsWnd& errorsWnd,
                           QWidget* parent = nullptr);

    // Not owned; set with Sealed before the window is shown.
    const QStringList* Errors = nullptr;
    bool Sealed = false;

    void UpdateInterface() override;
    // Opens the errors window in view mode for Errors; nothing when there are none.
    virtual void ShowErrors();
    // The steps of the first activation of a showing: the sealed warning, then the errors.
    void FormActivate();

    QPushButton* BErrors;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    UiServices& FUi;
    TKsefInvoiceErrorsWnd& FErrorsWnd;
    ActivationSteps FActivation;
};
