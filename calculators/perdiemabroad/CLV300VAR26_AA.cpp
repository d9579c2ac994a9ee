/*
 * Collects the trip, country, rate and free meals, then computes and shows the allowance. The
 * constructor creates the widgets, sets their defaults and only then connects their signals,
 * ending with UpdateControls. Input changes clear the printout, and those that affect which fields
 * apply also refresh the enabled states. BCalculateClick checks the own rate, gathers the fields
 * with ReadInputs, passes the struct to CalculateAbroadAllowance and uses the filled struct for
 * both the result label and the printout.
 */
#include "CLV300VAR26_AA.h"

#include "AbroadAllowance.h"
#include "AbroadAllowanceScript.h"
#include "CalcNumberFields.h"
#include "CalcProgram.h"
#include "ForeignTripCountries.h"
#include "InputGuard.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "NumberUtils.h"
#include "PrintResultsFrm.h"
#include "WholeNumberBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using Vartaxcalc::CForeignTripCountry;

TCLV300VAR26_AA::TCLV300VAR26_AA(CalcEnvironment& environment, QWidget* parent)
    : CalcMainWindow(environment, CalcIdOf(cvtAbroadAllowance), parent)
{
    setObjectName(u"CLV300VAR26_AA"_s);

    auto* duration = Named(new QGroupBox(u"Czas trwania podróży:"_s, this), u"GBDuration"_s);
    FMax8Hours = Named(new QRadioButton(u"do 8 godzin"_s, duration), u"RBMax8Hours"_s);
    FMaxHalfDay = Named(new QRadioButton(u"ponad 8 do 12 godzin"_s, duration), u"RBMaxHalfDay"_s);
    FMaxOneDay = Named(new QRadioButton(u"ponad 12 do 24 godzin"_s, duration), u"RBMaxOneDay"_s);
    FMoreThanDay =
        Named(new QRadioButton(u"więcej niż 24 godziny:"_s, duration), u"RBMoreThanDay"_s);
    FWholeDaysLabel = Named(new QLabel(u"pełne doby:"_s, duration), u"LWholeDays"_s);
    FWholeDays = NamedSpinBox(duration, u"UDWholeDays"_s, 1, 1000);
    FWholeDays->setValue(1);
    FTrailingLabel =
        Named(new QLabel(u"ostatnia (niepełna) doba:"_s, duration), u"LTrailingHours"_s);
    // Row order is the LastDayKind value: row 0 is no partial day, row 3 over 12 hours. ReadInputs
    // relies on these positions.
    const QString trailing[4][2] = {{u"RBNoTrailing"_s, u"brak"_s},
                                    {u"RBTrailingMax8"_s, u"do 8 godzin"_s},
                                    {u"RBTrailingMax12"_s, u"ponad 8 do 12 godzin"_s},
                                    {u"RBTrailing12Plus"_s, u"ponad 12 godzin"_s}};
    // Both sets of radio buttons share the parent duration, and Qt would make all eight exclusive
    // with one another. Separate groups let one duration and one last-day choice be checked
    // together.
    auto* durationGroup = new QButtonGroup(this);
    auto* trailingGroup = new QButtonGroup(this);
    for (QRadioButton* b : {FMax8Hours, FMaxHalfDay, FMaxOneDay, FMoreThanDay})
        durationGroup->addButton(b);
    auto* durationLayout = new QGridLayout(duration);
    durationLayout->addWidget(FMax8Hours, 0, 0);
    durationLayout->addWidget(FMaxHalfDay, 1, 0);
    durationLayout->addWidget(FMaxOneDay, 2, 0);
    durationLayout->addWidget(FMoreThanDay, 3, 0);
    durationLayout->addWidget(FWholeDaysLabel, 0, 1);
    durationLayout->addWidget(FWholeDays, 0, 2);
    durationLayout->addWidget(FTrailingLabel, 1, 1, 1, 2);
    for (int i = 0; i < 4; ++i) {
        FTrailing[i] = Named(new QRadioButton(trailing[i][1], duration), trailing[i][0]);
        trailingGroup->addButton(FTrailing[i]);
        durationLayout->addWidget(FTrailing[i], 2 + i, 1, 1, 2);
    }
    FMoreThanDay->setChecked(true);
    FTrailing[0]->setChecked(true);

    auto* countryBox =
        Named(new QGroupBox(u"Kraj docelowy i stawka diety:"_s, this), u"GBCountry"_s);
    FCountry = Named(new QComboBox(countryBox), u"CBCountry"_s);
    FCountry->setMaxVisibleItems(20);
    std::vector<const CForeignTripCountry*> countries;
    const auto& table = Vartaxcalc::ForeignTripCountries();
    for (int i = 0; i < table.Count(); ++i)
        countries.push_back(table.Item(i));
    // Polish collation puts letters such as Ł right after L, where comparing code points would put
    // them after Z.
    QCollator polish{QLocale(QLocale::Polish, QLocale::Poland)};
    std::stable_sort(countries.begin(), countries.end(), [&](const auto* a, const auto* b) {
        return polish.compare(a->Name, b->Name) < 0;
    });
    // The item keeps a pointer to the table's own entry, not a copy, so the table has to outlive
    // the window. The cast to const void* fixes the type stored in the QVariant, and
    // SelectedCountry has to ask for the same type.
    for (const CForeignTripCountry* c : countries)
        FCountry->addItem(c->Name, QVariant::fromValue(static_cast<const void*>(c)));
    // Adding the first item to an empty combo box selects it; -1 undoes that, so the user has to
    // pick a country before calculating.
    FCountry->setCurrentIndex(-1);
    // The two rate buttons need no button group: they are the only radio buttons in countryBox,
    // and siblings are exclusive by default.
    FStatutoryRate =
        Named(new QRadioButton(u"stawka wg rozporządzenia"_s, countryBox), u"RBStatutoryRate"_s);
    FCustomRate = Named(new QRadioButton(u"stawka własna:"_s, countryBox), u"RBCustomRate"_s);
    FCustomRateEdit = NamedPositiveAmountEdit(countryBox, u"ECustomRate"_s);
    // Its label is the button that chooses it.
    TInputGuard::Of(*FCustomRateEdit)->Caption = u"Stawka własna"_s;
    FCustomRateEdit->setText(FloatToText(0, 2, true, false));
    FStatutoryRate->setChecked(true);
    auto* countryLayout = new QGridLayout(countryBox);
    countryLayout->addWidget(FCountry, 0, 0, 1, 2);
    countryLayout->addWidget(FStatutoryRate, 1, 0, 1, 2);
    countryLayout->addWidget(FCustomRate, 2, 0);
    countryLayout->addWidget(FCustomRateEdit, 2, 1);

    auto* options = Named(new QGroupBox(u"Dodatkowe opcje:"_s, this), u"GBOptions"_s);
    FFeeding = Named(new QCheckBox(u"Delegowany otrzymał częściowe lub całkowite bezpłatne "
                                   u"wyżywienie w postaci:"_s,
                                   options),
                     u"CBFeeding"_s);
    FBreakfast = Named(new QCheckBox(u"śniadania (15%)"_s, options), u"CBBreakfast"_s);
    FDinner = Named(new QCheckBox(u"obiadu (30%)"_s, options), u"CBDinner"_s);
    FSupper = Named(new QCheckBox(u"kolacji (30%)"_s, options), u"CBSupper"_s);
    auto* optionsLayout = new QGridLayout(options);
    optionsLayout->addWidget(FFeeding, 0, 0, 1, 3);
    optionsLayout->addWidget(FBreakfast, 1, 0);
    optionsLayout->addWidget(FDinner, 1, 1);
    optionsLayout->addWidget(FSupper, 1, 2);

    const ResultBox result = MakeResultBox(u"Dieta:"_s, u"GBAllowance"_s, u"LAllowance"_s,
                                           [this] { BCalculateClick(); });
    FAllowance = result.Result;
    FCalculate = result.Calculate;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(duration);
    layout->addWidget(countryBox);
    layout->addWidget(options);
    layout->addWidget(result.Box);
    AddCommonControls(layout);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Used in connections made only after the widgets exist: UpdateControls dereferences fields
    // from each group, so a signal fired by the defaults above would have met null pointers.
    const auto updateAndClear = [this] {
        UpdateControls();
        ClearPrintout();
    };
    // Choosing another button toggles two of them, the old one off and the new one on, so
    // updateAndClear runs twice; UpdateControls only reads the current state and can be repeated.
    for (QRadioButton* b :
         {FMax8Hours, FMaxHalfDay, FMaxOneDay, FMoreThanDay, FStatutoryRate, FCustomRate})
        connect(b, &QRadioButton::toggled, this, updateAndClear);
    for (QRadioButton* b : FTrailing)
        connect(b, &QRadioButton::toggled, this, &TCLV300VAR26_AA::ClearPrintout);
    connect(FCountry, &QComboBox::currentIndexChanged, this, updateAndClear);
    connect(FCustomRateEdit, &QLineEdit::textChanged, this, &TCLV300VAR26_AA::ClearPrintout);
    connect(FFeeding, &QCheckBox::toggled, this, updateAndClear);
    for (QCheckBox* b : {FBreakfast, FDinner, FSupper})
        connect(b, &QCheckBox::toggled, this, &TCLV300VAR26_AA::ClearPrintout);
    // The number of days is an input like any other: its change clears the printout too.
    connect(FWholeDays, &QSpinBox::valueChanged, this, &TCLV300VAR26_AA::ClearPrintout);
    UpdateControls();
}

void TCLV300VAR26_AA::showEvent(QShowEvent* event)
{
    CalcMainWindow::showEvent(event);
    // A virtual call in the constructor reaches this class's UpdateControls even when a subclass
    // overrides it; the call here reaches the override.
    UpdateControls();
}

void TCLV300VAR26_AA::UpdateControls()
{
    const bool moreThanDay = FMoreThanDay->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(FWholeDaysLabel), static_cast<QWidget*>(FWholeDays),
                       static_cast<QWidget*>(FTrailingLabel)})
        w->setEnabled(moreThanDay);
    for (QRadioButton* b : FTrailing)
        b->setEnabled(moreThanDay);
    for (QCheckBox* b : {FBreakfast, FDinner, FSupper})
        b->setEnabled(FFeeding->isChecked());
    FCustomRateEdit->setEnabled(FCustomRate->isChecked());
    // Calculating waits for a country, since the currency and the statutory rate both come from
    // it; without one the statutory rate would be 0.
    FCalculate->setEnabled(SelectedCountry() != nullptr);
}

const CForeignTripCountry* TCLV300VAR26_AA::SelectedCountry() const
{
    if (FCountry->currentIndex() < 0)
        return nullptr;
    return static_cast<const CForeignTripCountry*>(FCountry->currentData().value<const void*>());
}

CAbroadAllowance TCLV300VAR26_AA::ReadInputs(Currency ownRate) const
{
    CAbroadAllowance a;
    a.DurationKind = FMax8Hours->isChecked()    ? 0
                     : FMaxHalfDay->isChecked() ? 1
                     : FMaxOneDay->isChecked()  ? 2
                                                : 3;
    // Read for every duration kind, even when these fields are disabled; the calculation and the
    // duration text use them for kind 3 only.
    a.WholeDays = TakenValue(*FWholeDays);
    a.LastDayKind = FTrailing[0]->isChecked()   ? 0
                    : FTrailing[1]->isChecked() ? 1
                    : FTrailing[2]->isChecked() ? 2
                                                : 3;
    a.OwnRate = !FStatutoryRate->isChecked();
    a.OwnDailyRate = ownRate;
    a.Country = SelectedCountry();
    // A meal counts only with the main box ticked too, because a disabled meal box may still hold
    // its tick.
    a.Breakfast = FFeeding->isChecked() && FBreakfast->isChecked();
    a.Dinner = FFeeding->isChecked() && FDinner->isChecked();
    a.Supper = FFeeding->isChecked() && FSupper->isChecked();
    return a;
}

void TCLV300VAR26_AA::BCalculateClick()
{
    // Read even when the statutory rate applies; the amount then has no effect, as AbroadDailyRate
    // looks at OwnRate first.
    const Currency ownRate = TakenAmount(GuardOf(*FCustomRateEdit));
    // The field starts at 0, so choosing the own rate without typing one ends here, with the
    // result label left as it was.
    if (FCustomRate->isChecked() && ownRate <= Currency()) {
        ErrorMsg(Environment().Ui,
                 u"Jeśli wybrano zastosowanie własnej stawki diety, należy wprowadzić jej poprawną "
                 u"większą od 0 wartość liczbową."_s);
        FCustomRateEdit->setFocus();
        return;
    }
    CAbroadAllowance allowance = ReadInputs(ownRate);
    CalculateAbroadAllowance(allowance);
    FAllowance->setText(CurrencyToText(allowance.Result, 2, true, false) + u' ' +
                        (allowance.Country ? allowance.Country->Currency : QString()));
    // The script holds a reference to allowance, so the struct has to stay alive until
    // MakePrintout returns, and Result has to be filled before.
    TAbroadAllowanceScript script(allowance);
    MakePrintout(script, u"Dieta w zagranicznej podróży służbowej"_s);
}
