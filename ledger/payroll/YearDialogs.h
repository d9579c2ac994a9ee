#pragma once

#include "BaseForm.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// A year chosen with an up-down between a lower limit and 10000.
class TYearChoiceWnd : public TBaseForm
{
    Q_OBJECT
public:
    TYearChoiceWnd(const QString& name, const QString& caption, const QString& text,
                   QWidget* parent = nullptr);
    virtual int GetYear() const;
    virtual void SetYear(int year);
    virtual int GetMinYear() const;
    virtual void SetMinYear(int year);

    QLabel* LInfo;
    QSpinBox* UDYear;
    QPushButton* BOK;
    QPushButton* BCancel;
};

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

// "Rok rozliczeniowy wynagrodzenia": the settlement year to add to an employee.
class TEmployeeContributionYearWnd : public TYearChoiceWnd
{
    Q_OBJECT
public:
    explicit TEmployeeContributionYearWnd(QWidget* parent = nullptr);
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
