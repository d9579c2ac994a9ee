/*
 * Builds a window that computes interest from one of two rate tables, 4 or 5, chosen by a check
 * box. The constructor passes Build a callback that adds the box to the form, then wires the menu
 * entries to the rate editor and the box to the printout. RatesTable and PrintTitle each read the
 * box when called, so the rates and the printed title follow the same choice.
 */
#include "CLV300VAR26_MI.h"

#include "CalcProgram.h"
#include "InterestRates.h"
#include "NamedControls.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;

TCLV300VAR26_MI::TCLV300VAR26_MI(CalcEnvironment& environment, QWidget* parent)
    : InterestCalcWnd(environment, CalcIdOf(cvtCommercialInterest), {4, 5}, parent)
{
    setObjectName(u"CLV300VAR26_MI"_s);
    auto* params = Named(new QToolButton(this), u"BParams"_s);
    params->setText(u"Parametry..."_s);
    params->setPopupMode(QToolButton::MenuButtonPopup);
    params->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* menu = Named(new QMenu(params), u"ParamsMenu"_s);
    QAction* healthcare = menu->addAction(u"Publiczny podmiot leczniczy..."_s);
    healthcare->setObjectName(u"popHealthcare"_s);
    QAction* other = menu->addAction(u"Dłużnik innego rodzaju..."_s);
    other->setObjectName(u"popNonHealthcare"_s);
    params->setMenu(menu);
    Build(
        u"Obliczone odsetki:"_s,
        [this](QFormLayout& form) {
            FHealthcare = Named(new QCheckBox(u"Dłużnik jest publicznym podmiotem leczniczym"_s,
                                              form.parentWidget()),
                                u"CBHealthcare"_s);
            form.addRow(FHealthcare);
        },
        params);
    connect(healthcare, &QAction::triggered, this, &TCLV300VAR26_MI::popHealthcareClick);
    connect(other, &QAction::triggered, this, &TCLV300VAR26_MI::popNonHealthcareClick);
    // Comes after Build because FHealthcare is null until the form callback has set it. A toggle
    // changes both the rate table and the title, so a printout made earlier no longer matches the
    // window.
    connect(FHealthcare, &QCheckBox::toggled, this, &TCLV300VAR26_MI::ClearPrintout);
}

Vartaxcalc::CInterestRatesArray* TCLV300VAR26_MI::RatesTable()
{
    return Vartaxcalc::GetRatesTable(FHealthcare->isChecked() ? 4 : 5);
}

QString TCLV300VAR26_MI::PrintTitle() const
{
    return FHealthcare->isChecked()
               ? u"Odsetki za opóźnienie w transakcjach handlowych - dłużnik publiczny podmiot "
                 u"leczniczy"_s
               : u"Odsetki za opóźnienie w transakcjach handlowych - dłużnik inny niż publiczny "
                 u"podmiot leczniczy"_s;
}
