#pragma once

#include "BaseForm.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class UiServices;

// "Wydrukuj ewidencję kasową": the period (the offered month or the whole year), the kinds and
// the title of a register printout. Choices persist between showings; the title is rebuilt.
class TPrintCashRegisterWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TPrintCashRegisterWnd(UiServices& ui, QWidget* parent = nullptr);

    virtual QString GetTitle() const;
    virtual QString MakeDefaultTitle() const;
    virtual bool IsSelectedPeriod() const;
    virtual int GetKindMask() const;
    virtual void UpdatePeriodControls();

    void FormShow();
    void CBRevenuesClick();
    void RBSelectedPeriodClick();
    void BOKClick();
    void BCancelClick();

    QLineEdit* ETitle;
    QRadioButton* RBSelectedPeriod;
    QRadioButton* RBAll;
    QCheckBox* CBRevenues;
    QCheckBox* CBCosts;
    QPushButton* BOK;
    QPushButton* BCancel;

    // Set by the caller before each showing; outside 1-12 there is no month to print.
    int Month = 0;
    int Year = 0;
    bool FUpdating = false;

protected:
    void showEvent(QShowEvent* event) override;

private:
    UiServices& FUi;
};
