#pragma once

#include "JpkExecutionReportWnd.h"

// The problems found in an e-invoice's XML, one row per problem. In view mode it only closes
// ("BClose"); in continue mode the user goes on ("BOK") or cancels ("BCancel").
class TKsefInvoiceErrorsWnd : public TJpkExecutionReportWnd
{
    Q_OBJECT
public:
    explicit TKsefInvoiceErrorsWnd(UiServices& ui, QWidget* parent = nullptr);

    bool ContinueMode = false;

    void UpdateInterface() override;
    virtual void SetContinueMode(bool value);

    void BCloseClick() { done(2); }

    QPushButton* BClose;
};
