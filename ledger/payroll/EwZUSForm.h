#pragma once

#include "BaseForm.h"

#include <memory>

class TPartnersListFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TEwContributionMonthsFrame;
class TEwHealthContributionWnd;
class UiServices;

namespace Lgdataspace {
class TCompany;
class TContributions;
class TEwBook;
} // namespace Lgdataspace

// "ZUS" of a lump-sum record: the owner's (or each partner's) contributions month by month and
// the basis of the health contribution. Cancel restores the taxpayer record.
class TEwZUSWnd : public TBaseForm
{
    Q_OBJECT
public:
    TEwZUSWnd(UiServices& ui, TEwHealthContributionWnd& health, QWidget* parent = nullptr);
    ~TEwZUSWnd() override;

    virtual void BackupCompany();
    virtual void RestoreCompany();
    virtual void DiscardBackup();
    virtual void StoreContributions(Lgdataspace::TContributions* contributions);
    virtual void UpdateControls();
    virtual void LoadContributions();
    virtual Lgdataspace::TContributions* GetCurrentContributions() const;
    virtual void PartnerChanged();
    virtual void Initialize();

    void BOKClick();
    void BCancelClick();
    void RBHealthPreviousYearClick();
    void BCalculateHealthClick();
    void reject() override;

    // Set by the opener; not owned.
    Lgdataspace::TEwBook* EwBook = nullptr;

    TPartnersListFrame* PartnersListFrame;
    TEwContributionMonthsFrame* EwContributionMonthsFrame;
    QPushButton* BCalculateHealth;
    QRadioButton* RBHealthPreviousYear;
    QLineEdit* EEwHealthPrevYearBase;
    QRadioButton* RBHealthCurrentYear;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    UiServices& FUi;
    TEwHealthContributionWnd& FHealth;
    std::unique_ptr<Lgdataspace::TCompany> FBackup;
    Lgdataspace::TContributions* FShown = nullptr;
};
