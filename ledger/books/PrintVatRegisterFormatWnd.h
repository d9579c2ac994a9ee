#pragma once

#include "PrintReportFormatWnd.h"

// "Formatowanie wydruku" of the VAT register: font sizes 1 to 10, and "Domyślne" restores the
// register's default layout.
class TPrintVatRegisterFormatWnd : public TPrintReportFormatWnd
{
    Q_OBJECT
public:
    explicit TPrintVatRegisterFormatWnd(QWidget* parent = nullptr);

    void LoadDefaults() override;
};

// Moves the VAT register layout into a format window, and back into the layout and the settings.
// A window showing no font (the screen lacks it) keeps the layout's font.
void LoadVatRegisterFormat(TPrintReportFormatWnd& window);
void StoreVatRegisterFormat(const TPrintReportFormatWnd& window);
