/*
 * Declares a window that turns trip, country, rate and meal choices into an allowance.
 * UpdateControls keeps the enabled states in step with the choices, and BCalculateClick reads the
 * widgets into a CAbroadAllowance for the calculation.
 */
#pragma once

#include "CalcMainWindow.h"

class Currency;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
struct CAbroadAllowance;

namespace Vartaxcalc {
struct CForeignTripCountry;
}

// The foreign per-diem calculator's main window.
class TCLV300VAR26_AA : public CalcMainWindow
{
    Q_OBJECT
public:
    explicit TCLV300VAR26_AA(CalcEnvironment& environment, QWidget* parent = nullptr);

    virtual void UpdateControls();
    virtual const Vartaxcalc::CForeignTripCountry* SelectedCountry() const;
    void BCalculateClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Both types here are only forward declared, which is enough for a declaration; code that
    // calls it needs their full definitions.
    CAbroadAllowance ReadInputs(Currency ownRate) const;

    QRadioButton* FMax8Hours = nullptr;
    QRadioButton* FMaxHalfDay = nullptr;
    QRadioButton* FMaxOneDay = nullptr;
    QRadioButton* FMoreThanDay = nullptr;
    QLabel* FWholeDaysLabel = nullptr;
    QSpinBox* FWholeDays = nullptr;
    QLabel* FTrailingLabel = nullptr;
    // Indexed by LastDayKind, from 0 for no partial day to 3.
    QRadioButton* FTrailing[4] = {};
    QComboBox* FCountry = nullptr;
    QRadioButton* FStatutoryRate = nullptr;
    QRadioButton* FCustomRate = nullptr;
    QLineEdit* FCustomRateEdit = nullptr;
    QCheckBox* FFeeding = nullptr;
    QCheckBox* FBreakfast = nullptr;
    QCheckBox* FDinner = nullptr;
    QCheckBox* FSupper = nullptr;
    QLabel* FAllowance = nullptr;
    class QPushButton* FCalculate = nullptr;
};
