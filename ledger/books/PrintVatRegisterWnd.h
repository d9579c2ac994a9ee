#pragma once

#include "PrintReportWnd.h"

// "Drukuj zestawienie" for the VAT register: its format step edits the register's layout.
class TPrintVatRegisterWnd : public TPrintReportWnd
{
    Q_OBJECT
public:
    TPrintVatRegisterWnd(UiServices& ui, TPrintReportFormatWnd& formatWnd,
                         QWidget* parent = nullptr);
    void LoadFormatWnd() override;
    void StoreFormatWnd() override;
};
