/*
 * Asks whom the annual report covers, which details it shows and whether contributions are
 * included. The caller sets Book and calls Prepare before each showing, then reads the choices
 * through the getters after OK. One rule runs through the window: in a partnership the report for
 * the whole business must not include contributions. Prepare applies it to the choices left in the
 * controls, and the click handlers apply it again after user changes.
 */
#include "EwAnnualReportParamsWnd.h"

#include "EwBook.h"
#include "PartnersListFrame.h"

#include "NamedControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

TEwAnnualReportParamsWnd::TEwAnnualReportParamsWnd(QWidget* parent)
    : TBaseForm(parent), RBTotal(new QRadioButton(u"Łączny"_s, this)),
      RBSelectedPartner(new QRadioButton(u"Dla wybranego wspólnika:"_s, this)),
      PartnersFrame(new TPartnersListFrame(this)),
      CBDetailed(new QCheckBox(u"Szczegółowy wg stawek podatku"_s, this)),
      CBIncludeContributions(new QCheckBox(u"Uwzględnij zapłacone składki ZUS"_s, this)),
      CBClosedMonthsOnly(new QCheckBox(u"Tylko m-ce z zamkniętym księgowaniem"_s, this))
{
    setObjectName(u"EwAnnualReportParamsWnd"_s);
    setWindowTitle(u"Raport roczny ryczałtu"_s);
    RBTotal->setObjectName(u"RBTotal"_s);
    RBSelectedPartner->setObjectName(u"RBSelectedPartner"_s);
    CBDetailed->setObjectName(u"CBDetailed"_s);
    CBIncludeContributions->setObjectName(u"CBIncludeContributions"_s);
    CBClosedMonthsOnly->setObjectName(u"CBClosedMonthsOnly"_s);
    RBTotal->setChecked(true);
    // Only a starting value; Prepare unticks it for a partnership's whole-business report.
    CBIncludeContributions->setChecked(true);
    PartnersFrame->setMinimumWidth(220);

    auto* group = new QButtonGroup(this);
    group->addButton(RBTotal);
    group->addButton(RBSelectedPartner);

    auto* scope = new QGridLayout;
    scope->addWidget(RBTotal, 0, 0);
    scope->addWidget(RBSelectedPartner, 1, 0);
    scope->addWidget(PartnersFrame, 1, 1);
    scope->setColumnStretch(1, 1);
    // Creates BOK and BCancel, so it has to come before the tab order and the connections that use
    // them.
    QHBoxLayout* buttons = ConfirmCancelRow(this, u"BOK"_s, u"OK"_s, BOK, BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(scope);
    layout->addSpacing(6);
    for (QCheckBox* box : {CBDetailed, CBIncludeContributions, CBClosedMonthsOnly})
        layout->addWidget(box);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // Ties the window to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(RBTotal, RBSelectedPartner);
    setTabOrder(RBSelectedPartner, PartnersFrame);
    setTabOrder(PartnersFrame, CBDetailed);
    setTabOrder(CBDetailed, CBIncludeContributions);
    setTabOrder(CBIncludeContributions, CBClosedMonthsOnly);
    setTabOrder(CBClosedMonthsOnly, BOK);
    setTabOrder(BOK, BCancel);

    // The signal is clicked, which setChecked does not emit, so changes made by code do not run
    // these handlers.
    connect(RBTotal, &QRadioButton::clicked, this, &TEwAnnualReportParamsWnd::RBTotalClick);
    connect(RBSelectedPartner, &QRadioButton::clicked, this,
            &TEwAnnualReportParamsWnd::RBTotalClick);
    connect(CBIncludeContributions, &QCheckBox::clicked, this,
            &TEwAnnualReportParamsWnd::CBIncludeContributionsClick);
    connect(BOK, &QPushButton::clicked, this, &TEwAnnualReportParamsWnd::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &TEwAnnualReportParamsWnd::BCancelClick);
}

bool TEwAnnualReportParamsWnd::IsPartnership() const
{
    return Book && Book->Company && Book->Company->Partnership.GetValue();
}

void TEwAnnualReportParamsWnd::Prepare()
{
    // The earlier value is kept and restored at the end, so a nested call would not clear the flag
    // too soon.
    const bool updating = std::exchange(FUpdating, true);
    // The list is filled again each time because Book may belong to another company than at the
    // last showing.
    PartnersFrame->FPartners = Book && Book->Company ? Book->Company->Partners : nullptr;
    PartnersFrame->Fill();
    // Three cases change the controls. Without a partnership only the total makes sense, and the
    // contributions stay as they were. In a partnership with no partner selected the scope falls
    // back to the total, so the contributions go. If the total was already chosen, only the
    // contributions go. With a partner chosen and selected, nothing changes.
    if (!IsPartnership()) {
        RBTotal->setChecked(true);
    } else if (PartnersFrame->GetSelectedPartnerId() == 0) {
        RBTotal->setChecked(true);
        CBIncludeContributions->setChecked(false);
    } else if (RBTotal->isChecked()) {
        CBIncludeContributions->setChecked(false);
    }
    UpdateControls();
    FUpdating = updating;
}

void TEwAnnualReportParamsWnd::UpdateControls()
{
    const bool partnership = IsPartnership();
    RBSelectedPartner->setEnabled(partnership);
    // The list is usable only while its radio button is chosen, so a click on either button has to
    // end here.
    PartnersFrame->SetEnabled(partnership && RBSelectedPartner->isChecked());
}

void TEwAnnualReportParamsWnd::KeepPartnershipRule()
{
    // Because the total wins over the tick, ticking the contributions while the total is chosen
    // unticks them at once.
    if (!FUpdating && IsPartnership() && RBTotal->isChecked() &&
        CBIncludeContributions->isChecked())
        CBIncludeContributions->setChecked(false);
    UpdateControls();
}

void TEwAnnualReportParamsWnd::RBTotalClick()
{
    KeepPartnershipRule();
}

void TEwAnnualReportParamsWnd::CBIncludeContributionsClick()
{
    KeepPartnershipRule();
}

bool TEwAnnualReportParamsWnd::IsPartnerSelected() const
{
    return RBSelectedPartner->isChecked();
}

// Reports the list's selection even while the total is chosen; callers must check
// IsPartnerSelected first.
std::uint32_t TEwAnnualReportParamsWnd::GetSelectedPartnerId() const
{
    return PartnersFrame->GetSelectedPartnerId();
}

bool TEwAnnualReportParamsWnd::IsDetailed() const
{
    return CBDetailed->isChecked();
}

bool TEwAnnualReportParamsWnd::IsClosedMonthsOnly() const
{
    return CBClosedMonthsOnly->isChecked();
}

bool TEwAnnualReportParamsWnd::IsIncludeContributions() const
{
    return CBIncludeContributions->isChecked();
}
