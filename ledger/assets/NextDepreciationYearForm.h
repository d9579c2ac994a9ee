#pragma once

#include "FirstDepreciationYearForm.h"

// "Kolejny rok amortyzacji": the same choice for the next year of a plan.
class TNextDepreciationYearWnd : public TFirstDepreciationYearWnd
{
    Q_OBJECT
public:
    explicit TNextDepreciationYearWnd(QWidget* parent = nullptr);
};
