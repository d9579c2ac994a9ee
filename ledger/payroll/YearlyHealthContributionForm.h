#pragma once

#include "BaseForm.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TMonthsListFrame;
class UiServices;

namespace Lgdataspace {
class TBook;
class TContributions;
} // namespace Lgdataspace

// "Roczna składka zdrowotna": the yearly settlement of the health contribution over a range of
// the book's months, computed by the ledger model.
class TYearlyHealthContributionWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TYearlyHealthContributionWnd(UiServices& ui, QWidget* parent = nullptr);

    virtual void Calculate();
    virtual void Reset();

    void BOKClick();
    void BCalculateClick();
    void FormShow();

    // Set by the opener; not owned.
    Lgdataspace::TContributions* Contributions = nullptr;
    Lgdataspace::TBook* Book = nullptr;

    TMonthsListFrame* FirstMonthFrame;
    TMonthsListFrame* LastMonthFrame;
    QCheckBox* CBIncludeStockTaking;
    QPushButton* BCalculate;
    QLabel* LRevenuesValue;
    QLabel* LCostsValue;
    QLabel* LStockTakingValue;
    QLabel* LIncomeValue;
    QLabel* LPaidRetirementValue;
    QLabel* LCalculatedHealthBasisValue;
    QLabel* LUsedHealthBasisValue;
    QLabel* LCalculatedHealthAmountValue;
    QLabel* LDueHealthAmountValue;
    QPushButton* BOK;

protected:
    void showEvent(QShowEvent* event) override;

private:
    UiServices& FUi;
};
