#pragma once

#include "BaseForm.h"

class QLineEdit;
class QPushButton;
class QSpinBox;
class UiServices;

// "Nowa ewidencja kasowa": the year and name of a new register, from 2025 on.
class TNewCashRegisterWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TNewCashRegisterWnd(UiServices& ui, QWidget* parent = nullptr);

    virtual int GetYear() const;
    virtual QString GetName() const;
    virtual QString DefaultName() const;
    void FormShow();
    void EYearChange();
    void BSaveClick();
    void BCancelClick() { reject(); }

    QSpinBox* UDYear; // the year edit and its up-down in one control
    QLineEdit* EName;
    QPushButton* BSave;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    UiServices& FUi;
};
