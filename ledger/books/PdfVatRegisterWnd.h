#pragma once

#include "PdfReportWnd.h"

// "Zapisz zestawienie jako PDF" for the VAT register: its format step edits the register's
// layout.
class TPdfVatRegisterWnd : public TPdfReportWnd
{
    Q_OBJECT
public:
    TPdfVatRegisterWnd(UiServices& ui, TPrintReportFormatWnd& formatWnd,
                       TPdfExportParamsWnd& paramsWnd, QWidget* parent = nullptr);
    void LoadFormatWnd() override;
    void StoreFormatWnd() override;
};
