#pragma once

#include "ContributionsEditForm.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TEwContributionMonthsFrame;
class TEwHealthContributionWnd;

namespace Lgdataspace {
class TContributions;
class TEwBook;
} // namespace Lgdataspace

// "ZUS" of a lump-sum record: the owner's (or each partner's) contributions month by month and
// the basis of the health contribution. Cancel restores the taxpayer record.
class TEwZUSWnd : public TContributionsEditWnd
{
    Q_OBJECT
public:
    TEwZUSWnd(UiServices& ui, TEwHealthContributionWnd& health, QWidget* parent = nullptr);
    ~TEwZUSWnd() override;

    void StoreContributions(Lgdataspace::TContributions* contributions) override;
    void UpdateControls() override;
    void LoadContributions() override;

    void RBHealthPreviousYearClick();
    void BCalculateHealthClick();

    // Set by the opener; not owned.
    Lgdataspace::TEwBook* EwBook = nullptr;
    // The record's month the opener shows: the health calculator starts there (0: January).
    int Month = 0;

    TEwContributionMonthsFrame* EwContributionMonthsFrame;
    QPushButton* BCalculateHealth;
    QRadioButton* RBHealthPreviousYear;
    QLineEdit* EEwHealthPrevYearBase;
    QRadioButton* RBHealthCurrentYear;

protected:
    void showEvent(QShowEvent* event) override;
    Lgdataspace::TCompany* Company() const override;

private:
    TEwHealthContributionWnd& FHealth;
};
