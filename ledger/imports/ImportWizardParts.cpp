/*
 * Builds the controls shared by import wizards and hands back pointers to them, keeping no state
 * of its own. The widgets belong to the caller's parent. Booking targets go straight into the
 * given grid, while the month, the year and the button row are left for the caller to lay out.
 */
#include "ImportWizardParts.h"

#include "InputRule.h"
#include "NamedControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace Importwizardparts {

std::tuple<QCheckBox*, QComboBox*, QCheckBox*, QComboBox*>
AddBookingTargets(QWidget* parent, QGridLayout& grid, int row)
{
    // The order is a contract with PitBookingMethod, which reads the choice by its index.
    const QStringList methods = {u"każdy dokument źródłowy jako osobne księgowanie"_s,
                                 u"jedno księgowanie zbiorcze"_s};
    auto* intoPit = Named(new QCheckBox(u"Księguj do PKPiR:"_s, parent), u"CBBookIntoPit"_s);
    intoPit->setChecked(true);
    auto* pitMethod = Named(new QComboBox(parent), u"CBPitBookingMethod"_s);
    pitMethod->addItems(methods);
    auto* intoVat = Named(new QCheckBox(u"Księguj do VAT:"_s, parent), u"CBBookIntoVat"_s);
    intoVat->setChecked(true);
    auto* vatMethod = Named(new QComboBox(parent), u"CBVatBookingMethod"_s);
    vatMethod->addItems(methods);
    // Locked on the first text, which becomes current when an empty combo box is filled.
    vatMethod->setEnabled(false);
    grid.addWidget(intoPit, row, 0);
    grid.addWidget(pitMethod, row, 1);
    grid.addWidget(intoVat, row + 1, 0);
    grid.addWidget(vatMethod, row + 1, 1);
    return {intoPit, pitMethod, intoVat, vatMethod};
}

int PitBookingMethod(const QComboBox& method)
{
    // Index 1 gives 2; index 0, and -1 for no selection, give 1.
    return method.currentIndex() == 1 ? 2 : 1;
}

std::tuple<QComboBox*, QSpinBox*> AddMonthPicker(QWidget* parent)
{
    auto* month = Named(new QComboBox(parent), u"CBMonth"_s);
    month->addItems({u"styczeń"_s, u"luty"_s, u"marzec"_s, u"kwiecień"_s, u"maj"_s, u"czerwiec"_s,
                     u"lipiec"_s, u"sierpień"_s, u"wrzesień"_s, u"październik"_s, u"listopad"_s,
                     u"grudzień"_s});
    // Qt shows 10 items by default, so the last two months would need scrolling.
    month->setMaxVisibleItems(12);
    QSpinBox* year = NamedYearBox(parent, u"EYearM"_s);
    year->setValue(kFirstServedYear);
    return {month, year};
}

QHBoxLayout* AddWizardButtons(QWidget* parent, QPushButton*& next, QPushButton*& cancel)
{
    next = Named(new QPushButton(u"Dalej >>"_s, parent), u"BNext"_s);
    next->setDefault(true);
    cancel = Named(new QPushButton(u"Anuluj"_s, parent), u"BCancel"_s);
    // Created without a parent: the row is the caller's until it is added to a layout.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(next);
    buttons->addWidget(cancel);
    return buttons;
}

} // namespace Importwizardparts
