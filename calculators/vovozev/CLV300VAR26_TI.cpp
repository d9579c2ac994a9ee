/*
 * Sets up the interest window for rate table 1, with an extra button that opens that table through
 * BParamsClick.
 */
#include "CLV300VAR26_TI.h"

#include "CalcProgram.h"
#include "InterestRates.h"
#include "NamedControls.h"

#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

TCLV300VAR26_TI::TCLV300VAR26_TI(CalcEnvironment& environment, QWidget* parent)
    : InterestCalcWnd(environment, CalcIdOf(cvtTaxInterest), {1}, parent)
{
    setObjectName(u"CLV300VAR26_TI"_s);
    auto* params = Named(new QPushButton(u"Parametry..."_s, this), u"BParams"_s);
    Build(u"Obliczone odsetki (bez zaokrąglania):"_s, {}, params);
    // Must follow Build: ListView is looked up by name, and a missing child would give a null
    // pointer.
    findChild<QTreeWidget*>(u"ListView"_s)->setMaximumWidth(418);
    connect(params, &QPushButton::clicked, this, &TCLV300VAR26_TI::BParamsClick);
}

Vartaxcalc::CInterestRatesArray* TCLV300VAR26_TI::RatesTable()
{
    return Vartaxcalc::GetRatesTable(1);
}
