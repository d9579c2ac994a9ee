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
