/*
 * Builds the domestic per-diem window and turns its controls into one calculation. The constructor
 * creates the widgets, sets the defaults and only then connects the signals; from there a change
 * of input goes to ClearPrintout, and through UpdateControls first where it also decides which
 * controls are enabled. BCalculateClick reads the inputs into a CDomesticAllowance, has the result
 * computed, shows it and makes the printout from the same data. A printout therefore exists only
 * for the inputs now on screen.
 */
#include "CLV300VAR26_DA.h"

#include "CalcNumberFields.h"
#include "CalcProgram.h"
#include "DomesticAllowance.h"
#include "DomesticAllowanceScript.h"
#include "InputGuard.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "NumberUtils.h"
#include "PrintResultsFrm.h"
#include "WholeNumberBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TCLV300VAR26_DA::TCLV300VAR26_DA(CalcEnvironment& environment, QWidget* parent)
    : CalcMainWindow(environment, CalcIdOf(cvtDomesticAllowance), parent)
{
    setObjectName(u"CLV300VAR26_DA"_s);

    auto* duration = Named(new QGroupBox(u"Czas trwania podróży:"_s, this), u"GBDuration"_s);
    FMaxHalfDay = Named(new QRadioButton(u"8 do 12 godzin"_s, duration), u"RBMaxHalfDay"_s);
    FMaxOneDay = Named(new QRadioButton(u"powyżej 12 do 24 godzin"_s, duration), u"RBMaxOneDay"_s);
    FMoreThanDay =
        Named(new QRadioButton(u"więcej niż 24 godziny:"_s, duration), u"RBMoreThanDay"_s);
    FWholeDaysLabel = Named(new QLabel(u"pełne doby:"_s, duration), u"LWholeDays"_s);
    FWholeDays = NamedSpinBox(duration, u"UDWholeDays"_s, 1, 1000);
    FTrailingLabel =
        Named(new QLabel(u"ostatnia (niepełna) doba:"_s, duration), u"LTrailingHours"_s);
    // Object name and caption of each choice. The position is the LastDayKind that BCalculateClick
    // passes on, so the order must not change.
    const QString trailing[3][2] = {{u"RBNoTrailing"_s, u"brak"_s},
                                    {u"RBTrailingMax8"_s, u"do 8 godzin"_s},
                                    {u"RBTrailing8Plus"_s, u"powyżej 8 godzin"_s}};
    // The duration and last-day buttons share one parent, and Qt would treat such siblings as a
    // single exclusive set. Two groups let one button be checked in each.
    auto* durationGroup = new QButtonGroup(this);
    auto* trailingGroup = new QButtonGroup(this);
    auto* durationLayout = new QGridLayout(duration);
    int row = 0;
    for (QRadioButton* b : {FMaxHalfDay, FMaxOneDay, FMoreThanDay}) {
        durationGroup->addButton(b);
        durationLayout->addWidget(b, row++, 0);
    }
    durationLayout->addWidget(FWholeDaysLabel, 0, 1);
    durationLayout->addWidget(FWholeDays, 0, 2);
    durationLayout->addWidget(FTrailingLabel, 1, 1, 1, 2);
    // The last-day choices start in row 2 of the right-hand columns, below the day count and their
    // own label.
    for (int i = 0; i < 3; ++i) {
        FTrailing[i] = Named(new QRadioButton(trailing[i][1], duration), trailing[i][0]);
        trailingGroup->addButton(FTrailing[i]);
        durationLayout->addWidget(FTrailing[i], 2 + i, 1, 1, 2);
    }
    // Defaults are set before the signals are connected, so no handler runs on a half-built
    // window.
    FMaxHalfDay->setChecked(true);
    FTrailing[0]->setChecked(true);

    auto* rateBox = Named(new QGroupBox(u"Stawka diety:"_s, this), u"GBRate"_s);
    FStatutoryRate = Named(new QRadioButton(u"wg rozporządzenia"_s, rateBox), u"RBStatutoryRate"_s);
    FCustomRate = Named(new QRadioButton(u"własna:"_s, rateBox), u"RBCustomRate"_s);
    FCustomRateEdit = NamedPositiveAmountEdit(rateBox, u"ECustomRate"_s);
    // Its label is the button that chooses it.
    TInputGuard::Of(*FCustomRateEdit)->Caption = u"Stawka własna"_s;
    // Starts at the amount of the statutory rate; the field shows "45,00".
    FCustomRateEdit->setText(FloatToText(45, 2, true, false));
    // The two rate buttons need no group: they are the only radio buttons in rateBox, and siblings
    // exclude each other by default.
    FStatutoryRate->setChecked(true);
    auto* rateLayout = new QGridLayout(rateBox);
    rateLayout->addWidget(FStatutoryRate, 0, 0, 1, 2);
    rateLayout->addWidget(FCustomRate, 1, 0);
    rateLayout->addWidget(FCustomRateEdit, 1, 1);

    auto* options = Named(new QGroupBox(u"Dodatkowe opcje:"_s, this), u"GBOptions"_s);
    FFeeding = Named(new QCheckBox(u"Delegowany otrzymał częściowe lub całkowite bezpłatne "
                                   u"wyżywienie w postaci:"_s,
                                   options),
                     u"CBFeeding"_s);
    // Breakfast, dinner, supper: BCalculateClick reads FMeals by these positions. The percentages
    // are text only; the ones applied are in CalculateDomesticAllowance and must be changed
    // together with these and with DomesticMealsText.
    const QString meals[3][2] = {{u"CBBreakfast"_s, u"śniadania (25%)"_s},
                                 {u"CBDinner"_s, u"obiadu (50%)"_s},
                                 {u"CBSupper"_s, u"kolacji (25%)"_s}};
    auto* optionsLayout = new QGridLayout(options);
    optionsLayout->addWidget(FFeeding, 0, 0, 1, 3);
    for (int i = 0; i < 3; ++i) {
        FMeals[i] = Named(new QCheckBox(meals[i][1], options), meals[i][0]);
        optionsLayout->addWidget(FMeals[i], 1, i);
    }

    const ResultBox result = MakeResultBox(u"Dieta:"_s, u"GBAllowance"_s, u"LAllowance"_s,
                                           [this] { BCalculateClick(); });
    FAllowance = result.Result;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(duration);
    layout->addWidget(rateBox);
    layout->addWidget(options);
    layout->addWidget(result.Box);
    AddCommonControls(layout);
    // Ties the window to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // For the inputs that also decide which other controls are enabled.
    const auto updateAndClear = [this] {
        UpdateControls();
        ClearPrintout();
    };
    // Switching a radio button toggles two of them, the old and the new, so the handler runs twice
    // for one choice.
    for (QRadioButton* b : {FMaxHalfDay, FMaxOneDay, FMoreThanDay, FStatutoryRate, FCustomRate})
        connect(b, &QRadioButton::toggled, this, updateAndClear);
    // The last-day buttons enable nothing else, so clearing the printout is enough.
    for (QRadioButton* b : FTrailing)
        connect(b, &QRadioButton::toggled, this, &TCLV300VAR26_DA::ClearPrintout);
    // textChanged also fires when the program sets the text, unlike textEdited.
    connect(FCustomRateEdit, &QLineEdit::textChanged, this, &TCLV300VAR26_DA::ClearPrintout);
    connect(FFeeding, &QCheckBox::toggled, this, updateAndClear);
    for (QCheckBox* b : FMeals)
        connect(b, &QCheckBox::toggled, this, &TCLV300VAR26_DA::ClearPrintout);
    // The number of days is an input like any other: its change clears the printout too.
    connect(FWholeDays, &QSpinBox::valueChanged, this, &TCLV300VAR26_DA::ClearPrintout);
    // The defaults were set without any handler connected, so the enabled states are brought in
    // line here.
    UpdateControls();
}

void TCLV300VAR26_DA::showEvent(QShowEvent* event)
{
    CalcMainWindow::showEvent(event);
    UpdateControls();
}

// Derives the enabled states from the checked buttons alone, so it can be called at any time and
// repeatedly. A disabled control keeps its value: checked meals come back when FFeeding is checked
// again.
void TCLV300VAR26_DA::UpdateControls()
{
    const bool moreThanDay = FMoreThanDay->isChecked();
    FWholeDaysLabel->setEnabled(moreThanDay);
    FWholeDays->setEnabled(moreThanDay);
    FTrailingLabel->setEnabled(moreThanDay);
    for (QRadioButton* b : FTrailing)
        b->setEnabled(moreThanDay);
    for (QCheckBox* b : FMeals)
        b->setEnabled(FFeeding->isChecked());
    FCustomRateEdit->setEnabled(FCustomRate->isChecked());
}

// Reads the inputs before MakePrintout: should taking a value rewrite its field, the change signal
// clears the old printout and not the new one.
void TCLV300VAR26_DA::BCalculateClick()
{
    const Currency ownRate = TakenAmount(GuardOf(*FCustomRateEdit));
    // The amount matters only when the own rate is chosen. Zero or less is reported, the cursor
    // goes to the field, and the last result stays displayed.
    if (FCustomRate->isChecked() && ownRate <= Currency()) {
        ErrorMsg(Environment().Ui,
                 u"Jeśli wybrano zastosowanie własnej stawki diety, należy wprowadzić jej poprawną "
                 u"większą od 0 wartość liczbową."_s);
        FCustomRateEdit->setFocus();
        return;
    }
    CDomesticAllowance a;
    // The codes follow CDomesticAllowance::DurationKind; with neither of the first two buttons
    // checked, the trip is longer than a day.
    a.DurationKind = FMaxHalfDay->isChecked() ? 0 : FMaxOneDay->isChecked() ? 1 : 2;
    // Passed for short trips too, where CalculateDomesticAllowance does not use it.
    a.WholeDays = TakenValue(*FWholeDays);
    a.LastDayKind = FTrailing[0]->isChecked() ? 0 : FTrailing[1]->isChecked() ? 1 : 2;
    a.OwnRate = !FStatutoryRate->isChecked();
    a.OwnDailyRate = ownRate;
    // Meal boxes stay checked while disabled, so each one counts only together with FFeeding.
    a.Breakfast = FFeeding->isChecked() && FMeals[0]->isChecked();
    a.Dinner = FFeeding->isChecked() && FMeals[1]->isChecked();
    a.Supper = FFeeding->isChecked() && FMeals[2]->isChecked();
    // Fills a.Result, which both the label and the script read, so it must come first.
    CalculateDomesticAllowance(a);
    FAllowance->setText(CurrencyToText(a.Result, 2, true, false));
    // The script keeps a reference to a, which is declared earlier in this function and so
    // outlives it.
    TDomesticAllowanceScript script(a);
    MakePrintout(script, u"Dieta w krajowej podróży służbowej"_s);
}
