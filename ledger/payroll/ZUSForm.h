#pragma once

#include "ContributionsEditForm.h"
#include "ZUSFormLogic.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TContributionMonthsFrame;
class THealthContributionWnd;
class TMidClassModeFrame;
class TYearlyHealthContributionWnd;

namespace Lgdataspace {
class TBook;
class TContributions;
} // namespace Lgdataspace

// "ZUS i PIT": the owner's (or each partner's) contributions of a tax book month by month and
// the income-tax rules of the year. Edits the book's taxpayer record in memory; Cancel restores
// the copy taken by Initialize.
class TZUSWnd : public TContributionsEditWnd
{
    Q_OBJECT
public:
    TZUSWnd(UiServices& ui, THealthContributionWnd& health, TYearlyHealthContributionWnd& yearly,
            QWidget* parent = nullptr);
    ~TZUSWnd() override;

    void StoreContributions(Lgdataspace::TContributions* contributions) override;
    void UpdateControls() override;
    void LoadContributions() override;
    virtual void MidClassModeChanged();

    void RBProgressiveClick();
    void RBFlatClick();
    void BCalculateHealthClick();
    void BCalculateYearlyHealthClick();

    // Set by the opener; not owned.
    Lgdataspace::TBook* Book = nullptr;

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

protected:
    void showEvent(QShowEvent* event) override;
    Lgdataspace::TCompany* Company() const override;

private:
    // What the tax controls show.
    ZUSFormLogic::TaxChoice ShownTaxChoice() const;

    THealthContributionWnd& FHealth;
    TYearlyHealthContributionWnd& FYearly;
    bool FLoading = false;
};
