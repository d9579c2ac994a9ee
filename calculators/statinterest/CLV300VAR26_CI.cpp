/*
 * Builds the statutory interest window on top of InterestCalcWnd, which gets the two rate table
 * kinds, 2 and 3, and the button with the parameters menu. Two radio buttons hold the only state
 * added here: the choice between capital and delay, read afresh whenever the base asks for a rate
 * table or a print title.
 */
#include "CLV300VAR26_CI.h"

#include "CalcProgram.h"
#include "InterestRates.h"
#include "NamedControls.h"

#include <QFormLayout>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

TCLV300VAR26_CI::TCLV300VAR26_CI(CalcEnvironment& environment, QWidget* parent)
    : InterestCalcWnd(environment, CalcIdOf(cvtStatutoryInterest), {2, 3}, parent)
{
    setObjectName(u"CLV300VAR26_CI"_s);
    auto* params = Named(new QToolButton(this), u"BParams"_s);
    params->setText(u"Parametry..."_s);
    params->setPopupMode(QToolButton::MenuButtonPopup);
    params->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* menu = Named(new QMenu(params), u"ParamsMenu"_s);
    QAction* capital = menu->addAction(u"Odsetki kapitałowe...."_s);
    capital->setObjectName(u"popCapital"_s);
    QAction* delay = menu->addAction(u"Odsetki za opóźnienie..."_s);
    delay->setObjectName(u"popDelay"_s);
    params->setMenu(menu);
    // The lambda sets FCapital and FDelay, which are null until then, so the connects on them have
    // to follow Build.
    Build(
        u"Obliczone odsetki:"_s,
        [this](QFormLayout& form) {
            FCapital = Named(new QRadioButton(u"Odsetki od kapitału"_s, form.parentWidget()),
                             u"RBCapital"_s);
            FDelay = Named(new QRadioButton(u"Odsetki za opóźnienie"_s, form.parentWidget()),
                           u"RBDelay"_s);
            // Sharing one parent makes the buttons auto-exclusive: one is checked from here on,
            // which keeps RatesTable() and PrintTitle() in agreement though each tests a different
            // button.
            FDelay->setChecked(true);
            form.addRow(FCapital);
            form.addRow(FDelay);
        },
        params);
    connect(capital, &QAction::triggered, this, &TCLV300VAR26_CI::popCapitalClick);
    connect(delay, &QAction::triggered, this, &TCLV300VAR26_CI::popDelayClick);
    // clicked, unlike toggled, fires once per choice and not on setChecked().
    for (QRadioButton* button : {FCapital, FDelay})
        connect(button, &QRadioButton::clicked, this, &TCLV300VAR26_CI::ClearPrintout);
}

Vartaxcalc::CInterestRatesArray* TCLV300VAR26_CI::RatesTable()
{
    return Vartaxcalc::GetRatesTable(FCapital->isChecked() ? 2 : 3);
}

QString TCLV300VAR26_CI::PrintTitle() const
{
    return FDelay->isChecked() ? u"Odsetki ustawowe za opóźnienie"_s
                               : u"Odsetki ustawowe za korzystanie z kapitału"_s;
}
