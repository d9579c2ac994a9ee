#pragma once

#include "BaseForm.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// "Pierwszy rok amortyzacji": the first year of a plan, chosen with the arrows only and never
// below the year the asset was placed in use.
class TFirstDepreciationYearWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TFirstDepreciationYearWnd(QWidget* parent = nullptr);
    virtual int GetYear() const;
    virtual void SetYear(int year);
    virtual int GetMinYear() const;
    virtual void SetMinYear(int year);

    QLabel* LInfo;
    QSpinBox* UDYear;
    QPushButton* BOK;
    QPushButton* BCancel;
};

// "Kolejny rok amortyzacji": the same choice for the next year of a plan.
class TNextDepreciationYearWnd : public TFirstDepreciationYearWnd
{
    Q_OBJECT
public:
    explicit TNextDepreciationYearWnd(QWidget* parent = nullptr);
};

// "Przelicz amortyzację": the month a recalculation starts from.
class TRecalculateDepreciationWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TRecalculateDepreciationWnd(QWidget* parent = nullptr);
    // 1 to 12.
    virtual int GetStartMonth() const;

    QComboBox* CBMonth;
    QPushButton* BNext;
    QPushButton* BCancel;
};
