/*
 * Supplies the interest window with a rate table of a single period, built from a typed percentage
 * and a per-day or per-year choice. CheckOtherInputs stores the rate in FRateValue and RatesTable
 * reads it from there, so the check has to run before the table is asked for. A change to either
 * field clears the printout, which would otherwise show the old values.
 */
#include "CLV300VAR26_NI.h"

#include "CalcNumberFields.h"
#include "CalcProgram.h"
#include "InputGuard.h"
#include "MessageBoxes.h"
#include "NamedControls.h"
#include "NumberUtils.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace Vartaxcalc;

TCLV300VAR26_NI::TCLV300VAR26_NI(CalcEnvironment& environment, QWidget* parent)
    : InterestCalcWnd(environment, CalcIdOf(cvtContractInterest), {}, parent)
{
    setObjectName(u"CLV300VAR26_NI"_s);
    Build(
        u"Obliczone odsetki:"_s,
        [this](QFormLayout& form) {
            FRate = NamedPercentRateEdit(form.parentWidget(), u"ERate"_s);
            form.addRow(u"Stawka (%):"_s, FRate);
            FBasePeriod = Named(new QComboBox(form.parentWidget()), u"CBBasePeriod"_s);
            FBasePeriod->addItems({u"dzienna"_s, u"roczna"_s});
            // Index 0 is the daily rate and index 1 the yearly one; IsYearlyRate relies on this
            // order of the items.
            FBasePeriod->setCurrentIndex(1);
            form.addRow(u"Rodzaj stawki:"_s, FBasePeriod);
        },
        nullptr);
    setMinimumSize(408, 427);
    setMaximumWidth(408);
    resize(408, 427);
    connect(FRate, &QLineEdit::textChanged, this, &TCLV300VAR26_NI::ClearPrintout);
    connect(FBasePeriod, &QComboBox::currentIndexChanged, this, &TCLV300VAR26_NI::ClearPrintout);
}

bool TCLV300VAR26_NI::IsYearlyRate() const
{
    return FBasePeriod->currentIndex() > 0;
}

bool TCLV300VAR26_NI::CheckOtherInputs()
{
    FRateValue = RateOfPercent(TakenNumber(GuardOf(*FRate)));
    if (FRateValue <= 0) {
        ErrorMsg(Environment().Ui, u"Stawka odsetek musi być większa od 0."_s);
        FRate->setFocus();
        return false;
    }
    return true;
}

CInterestRatesArray* TCLV300VAR26_NI::RatesTable()
{
    // The table is a member, so the returned pointer stays valid after the call, but each call
    // rebuilds the same object.
    FTable.Clear();
    CCalcDate firstDay;
    firstDay.Set(FirstDayValue());
    CInterestRate& period = FTable.AddRate(
        firstDay, FRateValue, IsYearlyRate() ? CInterestRate::PerYear : CInterestRate::PerDay);
    period.LastDay.Set(LastDayValue());
    return &FTable;
}
