#include "ContributionsEditForm.h"

#include "Company.h"
#include "HealthCalculation.h"
#include "InputGuard.h"
#include "Partner.h"
#include "PartnersListFrame.h"
#include "StoredBytes.h"

#include <QComboBox>

using namespace Lgdataspace;

TContributionsEditWnd::TContributionsEditWnd(UiServices& ui, QWidget* parent)
    : TBaseForm(ui, parent), FUi(ui)
{
    // OK stores the taxpayer record with the shown insured's figures in it, as picking another
    // insured does: another insured's table only in view is no change.
    CloseQuestion().SetStoredForm([this] {
        TCompany* company = Company();
        if (!company)
            return QByteArray();
        StoreContributions(FShown);
        return StoredBytes(*company);
    });
}

TContributionsEditWnd::~TContributionsEditWnd() = default;

void TContributionsEditWnd::BackupCompany()
{
    FBackup = std::make_unique<TCompany>();
    FBackup->Assign(*Company());
}

void TContributionsEditWnd::RestoreCompany()
{
    if (!FBackup)
        return;
    Company()->Assign(*FBackup);
    FBackup.reset();
}

void TContributionsEditWnd::DiscardBackup()
{
    FBackup.reset();
}

void TContributionsEditWnd::Initialize()
{
    BackupCompany();
    FShown = nullptr;
    const TCompany* company = Company();
    TCloseQuestion::MarkViewOnly(*PartnersListFrame);
    PartnersListFrame->FPartners = company ? company->Partners : nullptr;
    PartnersListFrame->Fill();
    LoadContributions();
    UpdateControls();
    FShownChoice = PartnersListFrame->CBPartners->currentIndex();
}

TContributions* TContributionsEditWnd::GetCurrentContributions() const
{
    return ContributionsOf(Company(), PartnersListFrame->GetSelectedPartnerId());
}

void TContributionsEditWnd::PartnerChanged()
{
    // Another insured's figures would replace a text not yet taken: it stays, and so do they.
    if (!SettleInputs(*this, FUi, TStoppedAction::Act)) {
        PartnersListFrame->CBPartners->setCurrentIndex(FShownChoice);
        return;
    }
    StoreContributions(FShown);
    LoadContributions();
    FShownChoice = PartnersListFrame->CBPartners->currentIndex();
}

void TContributionsEditWnd::BOKClick()
{
    if (!SettleInputs(*this, FUi, TStoppedAction::Save))
        return;
    StoreContributions(GetCurrentContributions());
    done(QDialog::Accepted);
}

void TContributionsEditWnd::BCancelClick()
{
    done(QDialog::Rejected);
}
