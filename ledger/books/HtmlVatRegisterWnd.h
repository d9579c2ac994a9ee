#pragma once

#include "HtmlReportWnd.h"

// "Zapisz zestawienie jako HTML" for the VAT register.
class THtmlVatRegisterWnd : public THtmlReportWnd
{
    Q_OBJECT
public:
    explicit THtmlVatRegisterWnd(UiServices& ui, QWidget* parent = nullptr);
};
