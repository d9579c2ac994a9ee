/*
 * Collects the options of a register printout: title, period and kinds of items. The caller sets
 * Month and Year, shows the dialog, and reads the getters once it is accepted. FormShow fits the
 * period choice to Month and rebuilds the title, and a click on a period or kind rebuilds it
 * again, replacing any typed text. FUpdating keeps the click handlers idle while FormShow sets the
 * controls.
 */
#include "PrintCashRegisterWnd.h"

#include "CashRegisterRules.h"
#include "MessageBoxes.h"

#include "NamedControls.h"
#include "TextTrim.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TPrintCashRegisterWnd::TPrintCashRegisterWnd(UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    setObjectName(u"PrintCashRegisterWnd"_s);
    setWindowTitle(u"Wydrukuj ewidencję kasową"_s);
    SetDynamicPopup(true);
    ETitle = NamedEdit(this, u"ETitle"_s);
    RBSelectedPeriod = Named(new QRadioButton(u"tylko wybrany"_s, this), u"RBSelectedPeriod"_s);
    RBAll = Named(new QRadioButton(u"cały rok"_s, this), u"RBAll"_s);
    // These starting choices are made only once, here, which is why the user's later choices
    // survive from one showing to the next.
    RBSelectedPeriod->setChecked(true);
    CBRevenues = Named(new QCheckBox(u"przychody"_s, this), u"CBRevenues"_s);
    CBCosts = Named(new QCheckBox(u"koszty"_s, this), u"CBCosts"_s);
    CBRevenues->setChecked(true);
    BOK = Named(new QPushButton(u"Dalej >>"_s, this), u"BOK"_s);
    BCancel = Named(new QPushButton(u"Anuluj"_s, this), u"BCancel"_s);
    BOK->setDefault(true);

    auto* form = new QFormLayout;
    form->addRow(Named(new QLabel(u"Tytuł:"_s, this), u"Label3"_s), ETitle);
    auto* period = new QHBoxLayout;
    period->addWidget(RBSelectedPeriod);
    period->addWidget(RBAll);
    period->addStretch();
    form->addRow(Named(new QLabel(u"Okres:"_s, this), u"Label2"_s), period);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(CBRevenues);
    kinds->addWidget(CBCosts);
    kinds->addStretch();
    form->addRow(Named(new QLabel(u"Rodzaj:"_s, this), u"Label1"_s), kinds);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(420, sizeHint().height());

    // The clicked signal comes from the user and not from setChecked, so changes made by code do
    // not enter these handlers. Both boxes share one handler because the rule it keeps concerns
    // the pair.
    connect(CBRevenues, &QCheckBox::clicked, this, &TPrintCashRegisterWnd::CBRevenuesClick);
    connect(CBCosts, &QCheckBox::clicked, this, &TPrintCashRegisterWnd::CBRevenuesClick);
    connect(RBSelectedPeriod, &QRadioButton::clicked, this,
            &TPrintCashRegisterWnd::RBSelectedPeriodClick);
    connect(RBAll, &QRadioButton::clicked, this, &TPrintCashRegisterWnd::RBSelectedPeriodClick);
    connect(BOK, &QPushButton::clicked, this, &TPrintCashRegisterWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &TPrintCashRegisterWnd::BCancelClick);
}

QString TPrintCashRegisterWnd::GetTitle() const
{
    return TrimControls(ETitle->text()).toString();
}

QString TPrintCashRegisterWnd::MakeDefaultTitle() const
{
    return CashRegisterRules::DefaultPrintTitle(GetKindMask(), IsSelectedPeriod(), Month, Year);
}

bool TPrintCashRegisterWnd::IsSelectedPeriod() const
{
    return RBSelectedPeriod->isChecked();
}

int TPrintCashRegisterWnd::GetKindMask() const
{
    return CashRegisterRules::KindMask(CBRevenues->isChecked(), CBCosts->isChecked());
}

// A single month can be chosen only for 1 to 12. For 13, the later years, or for an unset 0, the
// button is disabled.
void TPrintCashRegisterWnd::UpdatePeriodControls()
{
    RBSelectedPeriod->setEnabled(Month >= 1 && Month <= 12);
}

void TPrintCashRegisterWnd::showEvent(QShowEvent* event)
{
    FormShow();
    TBaseForm::showEvent(event);
}

void TPrintCashRegisterWnd::FormShow()
{
    FUpdating = true;
    // The guard clears the flag on every way out, an exception included; a flag left set would
    // stop the title from following the clicks.
    const auto reset = qScopeGuard([this] { FUpdating = false; });
    // Done before the title is built, since the title depends on the period choice. After a
    // showing with Month 13, a later one with Month 5 enables the month button again but leaves
    // the whole year selected.
    if (Month < 1 || Month > 12)
        RBAll->setChecked(true);
    ETitle->setText(MakeDefaultTitle());
    UpdatePeriodControls();
}

void TPrintCashRegisterWnd::CBRevenuesClick()
{
    if (FUpdating)
        return;
    // At least one kind stays ticked. If only costs are ticked (mask 2) and the user unticks them,
    // revenues are ticked instead (mask 1); unticking revenues alone just ticks them again.
    if (!CBRevenues->isChecked() && !CBCosts->isChecked())
        CBRevenues->setChecked(true);
    ETitle->setText(MakeDefaultTitle());
}

void TPrintCashRegisterWnd::RBSelectedPeriodClick()
{
    if (!FUpdating)
        ETitle->setText(MakeDefaultTitle());
}

// A title of blanks only counts as empty, because GetTitle trims it. The dialog then stays open so
// the user can type one.
void TPrintCashRegisterWnd::BOKClick()
{
    if (GetTitle().isEmpty()) {
        ErrorMsg(FUi, u"Należy podać tytuł wydruku."_s);
        if (ETitle->isEnabled())
            ETitle->setFocus();
        return;
    }
    accept();
}

void TPrintCashRegisterWnd::BCancelClick()
{
    reject();
}
