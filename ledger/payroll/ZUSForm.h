#pragma once

#include "BaseForm.h"

#include <memory>

class QCheckBox;
class TPartnersListFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TContributionMonthsFrame;
class THealthContributionWnd;
class TMidClassModeFrame;
class TYearlyHealthContributionWnd;
class UiServices;

namespace Lgdataspace {
class TBook;
class TCompany;
class TContributions;
} // namespace Lgdataspace

// "ZUS i PIT": the owner's (or each partner's) contributions of a tax book month by month and
// the income-tax rules of the year. Edits the book's taxpayer record in memory; Cancel restores
// the copy taken by Initialize.
class TZUSWnd : public TBaseForm
{
    Q_OBJECT
public:
    TZUSWnd(UiServices& ui, THealthContributionWnd& health, TYearlyHealthContributionWnd& yearly,
            QWidget* parent = nullptr);
    ~TZUSWnd() override;

    virtual void StoreContributions(Lgdataspace::TContributions* contributions);
    virtual void UpdateControls();
    virtual void LoadContributions();
    virtual Lgdataspace::TContributions* GetCurrentContributions() const;
    virtual void PartnerChanged();
    virtual void MidClassModeChanged();
    virtual void Initialize();

    void BOKClick();
    void BCancelClick();
    void RBProgressiveClick();
    void RBFlatClick();
    void BCalculateHealthClick();
    void BCalculateYearlyHealthClick();

    // Set by the opener; not owned.
    Lgdataspace::TBook* Book = nullptr;

    TPartnersListFrame* PartnersListFrame;
    QLabel* LContributionsNotice;
    TContributionMonthsFrame* ContributionMonthsFrame;
    QPushButton* BCalculateHealth;
    QPushButton* BCalculateYearlyHealth;
    QLabel* LTaxMode;
    QRadioButton* RBProgressive;
    QRadioButton* RBFlat;
    QCheckBox* CBExemptedIncome;
    QCheckBox* CBIncludeLoss;
    QLineEdit* ELoss;
    QLabel* LMidClassMode;
    TMidClassModeFrame* MidClassModeFrame;
    QPushButton* BOK;
    QPushButton* BCancel;

    // Escape and the close box cancel as "Anuluj" does.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    UiServices& FUi;
    THealthContributionWnd& FHealth;
    TYearlyHealthContributionWnd& FYearly;
    std::unique_ptr<Lgdataspace::TCompany> FBackup;
    Lgdataspace::TContributions* FShown = nullptr;
    bool FLoading = false;
};
