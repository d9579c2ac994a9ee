/*
 * Edits the social and health contributions of the insured person chosen in the partners list, for
 * a lump-sum record. LoadContributions brings the current contributions into the months table and
 * the health base controls, and StoreContributions writes them back. The health calculation runs
 * in a separate window on the stored data, so the controls are stored before it opens, and an
 * accepted result goes into the months table. EwBook may be null, and there may be no current
 * contributions; the window then shows empty, disabled months.
 */
#include "EwZUSForm.h"

#include "DialogButtons.h"
#include "EwBook.h"
#include "EwContributionMonthsFrm.h"
#include "EwHealthContributionForm.h"
#include "HealthCalculation.h"
#include "InputGuard.h"
#include "NamedControls.h"
#include "NumberUtils.h"
#include "Partner.h"
#include "PartnersListFrame.h"
#include "SmartListView.h"
#include "UiServices.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Lgdataspace;
using namespace Qt::StringLiterals;

TEwZUSWnd::TEwZUSWnd(UiServices& ui, TEwHealthContributionWnd& health, QWidget* parent)
    : TContributionsEditWnd(ui, parent), FHealth(health)
{
    setObjectName(u"EwZUSWnd"_s);
    setWindowTitle(u"ZUS"_s);
    auto* gbInsured = new QGroupBox(u"Ubezpieczony:"_s, this);
    gbInsured->setObjectName(u"GBInsured"_s);
    PartnersListFrame = new TPartnersListFrame(gbInsured);
    (new QVBoxLayout(gbInsured))->addWidget(PartnersListFrame);

    auto* group = new QGroupBox(u"Składki ZUS:"_s, this);
    group->setObjectName(u"GroupBox1"_s);
    auto* notice = new QLabel(
        u"W tym miejscu należy wpisać ZAPŁACONE w danym m-cu składki na ubezpieczenie społeczne "
        u"oraz ZAPŁACONE w danym m-cu składki na ubezpieczenie zdrowotne - zostaną one "
        u"automatycznie uwzględnione w wyliczeniach związanych ze składkami i podatkiem "
        u"dochodowym."_s,
        group);
    notice->setObjectName(u"LContributionsNotice"_s);
    notice->setWordWrap(true);
    EwContributionMonthsFrame = new TEwContributionMonthsFrame(ui, group);
    BCalculateHealth = new QPushButton(u"Oblicz składki zdrowotne..."_s, group);
    BCalculateHealth->setObjectName(u"BCalculateHealth"_s);
    auto* lTaxMode = new QLabel(u"Sposób obliczania składki zdrowotnej:"_s, group);
    lTaxMode->setObjectName(u"LTaxMode"_s);
    RBHealthPreviousYear = new QRadioButton(u"wg podstawy z roku poprzedniego:"_s, group);
    RBHealthPreviousYear->setObjectName(u"RBHealthPreviousYear"_s);
    EEwHealthPrevYearBase = NamedAmountEdit(group, u"EEwHealthPrevYearBase"_s);
    TInputGuard::Of(*EEwHealthPrevYearBase)->Caption = u"wg podstawy z roku poprzedniego"_s;
    RBHealthCurrentYear = new QRadioButton(u"narastająco wg podstawy w roku bieżącym"_s, group);
    RBHealthCurrentYear->setObjectName(u"RBHealthCurrentYear"_s);
    // The group keeps the two modes exclusive, so StoreContributions needs to look at only one of
    // the buttons.
    auto* modes = new QButtonGroup(this);
    modes->addButton(RBHealthPreviousYear);
    modes->addButton(RBHealthCurrentYear);
    auto* inner = new QGridLayout(group);
    inner->addWidget(notice, 0, 0, 1, 2);
    inner->addWidget(EwContributionMonthsFrame, 1, 0, 1, 2);
    inner->addWidget(BCalculateHealth, 2, 1, Qt::AlignRight);
    inner->addWidget(lTaxMode, 3, 0, 1, 2);
    inner->addWidget(RBHealthPreviousYear, 4, 0);
    inner->addWidget(EEwHealthPrevYearBase, 4, 1);
    inner->addWidget(RBHealthCurrentYear, 5, 0, 1, 2);
    inner->setRowStretch(1, 1); // the months take the spare height

    auto* buttons = MakeOkCancelRow(this, BOK, BCancel, u"OK"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gbInsured);
    layout->addWidget(group, 1);
    layout->addLayout(buttons);
    resize(560, 640);

    PartnersListFrame->OnPartnerChange = [this](TPartnersListFrame*) { PartnerChanged(); };
    connect(RBHealthPreviousYear, &QRadioButton::clicked, this,
            &TEwZUSWnd::RBHealthPreviousYearClick);
    // Both buttons share one slot, because it reads the state of the buttons and not which one was
    // clicked.
    connect(RBHealthCurrentYear, &QRadioButton::clicked, this,
            &TEwZUSWnd::RBHealthPreviousYearClick);
    connect(BOK, &QPushButton::clicked, this, &TEwZUSWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &TEwZUSWnd::BCancelClick);
    connect(BCalculateHealth, &QPushButton::clicked, this, &TEwZUSWnd::BCalculateHealthClick);
}

TEwZUSWnd::~TEwZUSWnd() = default;

TCompany* TEwZUSWnd::Company() const
{
    return EwBook ? EwBook->Company : nullptr;
}

void TEwZUSWnd::LoadContributions()
{
    TContributions* c = GetCurrentContributions();
    // Without contributions the table loses both its record and its list, so no months of the
    // person shown before remain.
    EwContributionMonthsFrame->SetEwBook(c ? EwBook : nullptr);
    EwContributionMonthsFrame->SetList(c ? c->Months : nullptr);
    EwContributionMonthsFrame->RefreshList();
    // Only mode 1 means the previous year's base. Other values, and missing contributions, show as
    // the current year.
    const bool previousYear = c && c->HealthBaseMode.GetValue() == 1;
    // Both calls are needed: an exclusive group ignores setChecked(false) on its checked button,
    // so going from the previous to the current year takes effect only when the second button is
    // checked.
    RBHealthPreviousYear->setChecked(previousYear);
    RBHealthCurrentYear->setChecked(!previousYear);
    EEwHealthPrevYearBase->setText(
        CurrencyToText(c ? c->HealthPrevYearBase.GetValue() : Currency(), 2, true, false));
    // Setting the buttons from code does not emit clicked, so the base amount's enabled state has
    // to be brought up to date here, after the buttons are set.
    UpdateControls();
    // Recorded last, once the controls show these contributions.
    FShown = c;
}

void TEwZUSWnd::StoreContributions(TContributions* c)
{
    if (!c)
        return;
    // The months are stored in both modes; the branches below concern only the health base.
    EwContributionMonthsFrame->StoreAll(true);
    if (RBHealthPreviousYear->isChecked()) {
        c->HealthBaseMode.SetValue(1u);
        c->HealthPrevYearBase.SetValue(TakenAmount(GuardOf(*EEwHealthPrevYearBase)));
    } else {
        c->HealthBaseMode.SetValue(2u);
        // The current-year mode keeps no base: an amount of 5000 entered under the previous-year
        // mode is stored as zero once the mode is switched and stored, and the next load shows
        // zero.
        c->HealthPrevYearBase.SetValue(Currency());
    }
}

void TEwZUSWnd::UpdateControls()
{
    // The insured person can be chosen only when the company is a partnership; without a record or
    // a company the list is disabled.
    PartnersListFrame->SetEnabled(EwBook && EwBook->Company &&
                                  EwBook->Company->Partnership.GetValue());
    EwContributionMonthsFrame->setEnabled(GetCurrentContributions() != nullptr);
    EEwHealthPrevYearBase->setEnabled(RBHealthPreviousYear->isChecked());
}

void TEwZUSWnd::RBHealthPreviousYearClick()
{
    UpdateControls();
}

void TEwZUSWnd::showEvent(QShowEvent* event)
{
    // The base handles the event first; the repaint of the months list is then requested for a
    // window being shown.
    TBaseForm::showEvent(event);
    EwContributionMonthsFrame->ListView->viewport()->update();
}

void TEwZUSWnd::BCalculateHealthClick()
{
    const TDynamicPopupScope popup(FHealth, this);
    // Edits not yet stored would be missing from the calculation, which works on the contributions
    // object and not on these controls. With no current contributions this call does nothing.
    StoreContributions(GetCurrentContributions());
    // The health window is shared and owns neither object, so the book, the contributions and the
    // starting month are set again at each opening, before it runs.
    FHealth.EwBook = EwBook;
    FHealth.Contributions = GetCurrentContributions();
    FHealth.StartMonth = Month;
    // The month is read back from the health window, not taken from Month, so the amount lands in
    // the month that was calculated. Cancelling leaves the table as it was, though the edits
    // stored above stay stored.
    if (FUi.RunModal(FHealth) == QDialog::Accepted)
        EwContributionMonthsFrame->SetMonthHealth(FHealth.GetMonth(), FHealth.GetDueAmount());
}
