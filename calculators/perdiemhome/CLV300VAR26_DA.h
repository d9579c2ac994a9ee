/*
 * Declares the window whose controls are kept as plain pointers to widgets owned by their Qt
 * parents, so the class deletes none of them.
 */
#pragma once

#include "CalcMainWindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// The domestic per-diem calculator's main window.
class TCLV300VAR26_DA : public CalcMainWindow
{
    Q_OBJECT
public:
    explicit TCLV300VAR26_DA(CalcEnvironment& environment, QWidget* parent = nullptr);

    // The constructor calls this too, and there an override in a derived class would not be
    // reached.
    virtual void UpdateControls();
    void BCalculateClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QRadioButton* FMaxHalfDay = nullptr;
    QRadioButton* FMaxOneDay = nullptr;
    QRadioButton* FMoreThanDay = nullptr;
    QLabel* FWholeDaysLabel = nullptr;
    QSpinBox* FWholeDays = nullptr;
    QLabel* FTrailingLabel = nullptr;
    // Indexed by CDomesticAllowance::LastDayKind.
    QRadioButton* FTrailing[3] = {};
    QRadioButton* FStatutoryRate = nullptr;
    QRadioButton* FCustomRate = nullptr;
    QLineEdit* FCustomRateEdit = nullptr;
    QCheckBox* FFeeding = nullptr;
    // Breakfast, dinner, supper, in this order.
    QCheckBox* FMeals[3] = {};
    QLabel* FAllowance = nullptr;
};
