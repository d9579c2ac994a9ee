#pragma once

#include "YearChoiceWnd.h"

// "Pierwszy rok amortyzacji": the first year of a plan, never below the year the asset was
// placed in use.
class TFirstDepreciationYearWnd : public TYearChoiceWnd
{
    Q_OBJECT
public:
    explicit TFirstDepreciationYearWnd(QWidget* parent = nullptr);

protected:
    TFirstDepreciationYearWnd(const QString& name, const QString& caption, const QString& text,
                              QWidget* parent);
};
