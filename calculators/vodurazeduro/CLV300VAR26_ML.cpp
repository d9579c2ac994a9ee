/*
 * Builds the mileage allowance window and turns its fields into a result and a printout. The user
 * picks a statutory rate by vehicle kind or types a rate of their own, then enters the distance.
 * Calculate gathers these into a CMileage, has CalculateMileage fill in the result, shows it and
 * hands the same record to the print script. Any change to an input clears the printout, so that
 * it can't disagree with the fields. Vehicle kinds run from 0 to 3 and match the positions in the
 * combo box.
 */
#include "CLV300VAR26_ML.h"

#include "CalcNumberFields.h"
#include "CalcProgram.h"
#include "InputGuard.h"
#include "Mileage.h"
#include "MileageScript.h"
#include "NamedControls.h"
#include "NumberUtils.h"
#include "PrintResultsFrm.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The kilometres driven, to a hundredth.
constexpr int kDistanceDecimals = 2;
// More than any vehicle drives in a settled period, and far below what would carry the allowance
// past an amount's reach.
constexpr double kMostDistance = 10'000'000;

} // namespace

// Starting values are set before the signals are connected, so no handler runs on a half-built
// window. What those handlers would have done is made up for by ShowStatutoryRate at the end and
// UpdateControls on first show.
TCLV300VAR26_ML::TCLV300VAR26_ML(CalcEnvironment& environment, QWidget* parent)
    : CalcMainWindow(environment, CalcIdOf(cvtMileage), parent)
{
    setObjectName(u"CLV300VAR26_ML"_s);

    auto* rateBox = Named(new QGroupBox(u"Stawka:"_s, this), u"GBRate"_s);
    FStatutory =
        Named(new QRadioButton(u"Kilometrówka wg rozporządzenia:"_s, rateBox), u"RBStatutory"_s);
    FVehicleTypeLabel = Named(new QLabel(u"Rodzaj pojazdu:"_s, rateBox), u"LVehicleType"_s);
    FVehicleType = Named(new QComboBox(rateBox), u"CBVehicleType"_s);
    // Items are added in order of kind, so that a combo index can serve as the vehicle kind
    // without a lookup.
    for (int kind = 0; kind < 4; ++kind)
        FVehicleType->addItem(VehicleKindText(kind));
    FVehicleType->setCurrentIndex(3);
    FStatutoryRate1 = Named(new QLabel(u"Stawka / km:"_s, rateBox), u"LStatutoryRate1"_s);
    FStatutoryRate2 = Named(new QLabel(rateBox), u"LStatutoryRate2"_s);
    FCustom =
        Named(new QRadioButton(u"Kilometrówka wg stawek własnych:"_s, rateBox), u"RBCustom"_s);
    FCustomRateLabel = Named(new QLabel(u"Stawka / km:"_s, rateBox), u"LCustomRate"_s);
    FCustomRate = NamedNumberEdit(rateBox, u"ECustomRate"_s, kCalcRateDecimals);
    FCustomRate->setAlignment(Qt::AlignCenter);
    auto* group = new QButtonGroup(this);
    group->addButton(FStatutory);
    group->addButton(FCustom);
    FStatutory->setChecked(true);
    auto* rateLayout = new QGridLayout(rateBox);
    rateLayout->addWidget(FStatutory, 0, 0, 1, 2);
    rateLayout->addWidget(FVehicleTypeLabel, 1, 0);
    rateLayout->addWidget(FVehicleType, 1, 1);
    rateLayout->addWidget(FStatutoryRate1, 2, 0);
    rateLayout->addWidget(FStatutoryRate2, 2, 1);
    rateLayout->addWidget(FCustom, 3, 0, 1, 2);
    rateLayout->addWidget(FCustomRateLabel, 4, 0);
    rateLayout->addWidget(FCustomRate, 4, 1);

    auto* distanceBox = Named(new QGroupBox(u"Przejechane kilometry:"_s, this), u"GBDistance"_s);
    FDistance = NamedNumberEdit(distanceBox, u"EDistance"_s, kDistanceDecimals);
    GuardNumber(*FDistance, kDistanceDecimals, false, {}, kMostDistance);
    // Its group's title is its label.
    TInputGuard::Of(*FDistance)->Caption = u"Przejechane kilometry"_s;
    FDistance->setAlignment(Qt::AlignCenter);
    auto* distanceLayout = new QVBoxLayout(distanceBox);
    distanceLayout->addWidget(FDistance);

    const ResultBox result =
        MakeResultBox(u"Kilometrówka:"_s, u"GBMileage"_s, u"LMileage"_s, [this] { Calculate(); });
    FMileage = result.Result;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rateBox);
    layout->addWidget(distanceBox);
    layout->addWidget(result.Box);
    AddCommonControls(layout);
    // Holds the window at its size hint, so the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(FVehicleType, &QComboBox::currentIndexChanged, this, [this] {
        ShowStatutoryRate();
        ClearPrintout();
    });
    // One click toggles both buttons, one off and one on, so this handler runs twice and must be
    // harmless to repeat.
    for (QRadioButton* b : {FStatutory, FCustom})
        connect(b, &QRadioButton::toggled, this, [this] {
            UpdateControls();
            ClearPrintout();
        });
    for (QLineEdit* edit : {FDistance, FCustomRate}) {
        // textChanged also fires for text set by code, so filling in the custom rate on show
        // clears the printout too.
        connect(edit, &QLineEdit::textChanged, this, &TCLV300VAR26_ML::ClearPrintout);
        connect(edit, &QLineEdit::returnPressed, this, &TCLV300VAR26_ML::RunCalculation);
    }
    ShowStatutoryRate();
}

// Each time the program shows the window, the custom rate goes back to the statutory rate of kind
// 3, whichever kind is selected; the other fields keep their contents.
void TCLV300VAR26_ML::showEvent(QShowEvent* event)
{
    CalcMainWindow::showEvent(event);
    if (event->spontaneous())
        return; // a window brought back from the task bar keeps what the user typed
    UpdateControls();
    FCustomRate->setText(CurrencyToText(StatutoryRateOf(3), 4, true, false));
}

void TCLV300VAR26_ML::ShowStatutoryRate()
{
    FStatutoryRate2->setText(CurrencyToText(SelectedStatutoryRate(), 4, true, false));
}

Currency TCLV300VAR26_ML::SelectedStatutoryRate() const
{
    return StatutoryRateOf(SelectedVehicleKind());
}

Currency TCLV300VAR26_ML::StatutoryRateOf(int vehicleKind) const
{
    return FloatToCurr(MileageRatePerKm(vehicleKind));
}

// Maps the combo index to a kind from 0 to 3. With nothing selected the index is -1, which counts
// as kind 3, as does any index above 2.
int TCLV300VAR26_ML::SelectedVehicleKind() const
{
    const int index = FVehicleType->currentIndex();
    return index >= 0 && index <= 2 ? index : 3;
}

// Enables the controls of the chosen rate and greys out the other set. The statutory rate is
// refreshed even while disabled.
void TCLV300VAR26_ML::UpdateControls()
{
    ShowStatutoryRate();
    const bool statutory = FStatutory->isChecked();
    for (QWidget* w :
         {static_cast<QWidget*>(FVehicleTypeLabel), static_cast<QWidget*>(FVehicleType),
          static_cast<QWidget*>(FStatutoryRate1), static_cast<QWidget*>(FStatutoryRate2)})
        w->setEnabled(statutory);
    FCustomRateLabel->setEnabled(!statutory);
    FCustomRate->setEnabled(!statutory);
}

void TCLV300VAR26_ML::Calculate()
{
    CMileage mileage;
    mileage.RateKind = FStatutory->isChecked() ? 0 : 1;
    // Read even when the statutory rate is chosen; RateKind tells the calculation which of the two
    // applies.
    mileage.OwnRate = TakenNumber(GuardOf(*FCustomRate));
    mileage.VehicleKind = std::uint8_t(SelectedVehicleKind());
    mileage.Distance = TakenNumber(GuardOf(*FDistance));
    CalculateMileage(mileage);
    FMileage->setText(CurrencyToText(mileage.Result, 2, true, false));
    // Built after CalculateMileage, so that the record it receives already holds the result.
    TMileageScript script(mileage);
    MakePrintout(script, u"Kilometrówka"_s);
}
