/*
 * Declares the window that turns a distance and a rate per kilometre, statutory or the user's own,
 * into a mileage allowance. Picking another vehicle changes the statutory rate shown and takes the
 * printout away, while the custom rate field keeps its text.
 */
#pragma once

#include "CalcMainWindow.h"
#include "Currency.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The mileage calculator's main window.
class TCLV300VAR26_ML : public CalcMainWindow
{
    Q_OBJECT
public:
    explicit TCLV300VAR26_ML(CalcEnvironment& environment, QWidget* parent = nullptr);

    virtual void ShowStatutoryRate();
    virtual Currency SelectedStatutoryRate() const;
    virtual Currency StatutoryRateOf(int vehicleKind) const;
    virtual int SelectedVehicleKind() const;
    virtual void Calculate();
    virtual void UpdateControls();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QRadioButton* FStatutory = nullptr;
    QRadioButton* FCustom = nullptr;
    QLabel* FVehicleTypeLabel = nullptr;
    QComboBox* FVehicleType = nullptr;
    QLabel* FStatutoryRate1 = nullptr;
    QLabel* FStatutoryRate2 = nullptr;
    QLabel* FCustomRateLabel = nullptr;
    QLineEdit* FCustomRate = nullptr;
    QLineEdit* FDistance = nullptr;
    QLabel* FMileage = nullptr;
};
