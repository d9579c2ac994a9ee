#pragma once

#include "MonthHealthContributionForm.h"

#include "HealthContribution.h"

#include <memory>

class QCheckBox;
class QLabel;
class THealthPrevPeriodWnd;

// "Oblicz składkę zdrowotną": the health contribution due for one month of a tax book, computed
// by the ledger model; "Wstaw" hands it to the contributions table.
class THealthContributionWnd : public TMonthHealthContributionWnd
{
    Q_OBJECT
public:
    THealthContributionWnd(UiServices& ui, THealthPrevPeriodWnd& prevPeriod,
                           QWidget* parent = nullptr);
    ~THealthContributionWnd() override;

    void UpdateControls() override;
    virtual Lgdataspace::THealthContributionParams& GetCalcData();
    void ShowResult() override;
    Currency GetDueAmount() const override;
    int GetMonth() const override;
    virtual void AskPreviousPeriod(Lgdataspace::THealthPrevPeriodData& prevData, bool& accepted);

    // Set by the opener; not owned.
    Lgdataspace::TContributions* Contributions = nullptr;
    Lgdataspace::TBook* Book = nullptr;

    QCheckBox* CBFirstInsuredMonth;
    QCheckBox* CBIncludeStockTaking;
    QLabel* LRevenuesValue;
    QLabel* LCostsValue;
    QLabel* LStockTakingValue;
    QLabel* LIncomeValue;
    QLabel* LSkipFromHealthValue;
    QLabel* LRetirementValue;
    QLabel* LCalculatedHealthBasisValue;
    QLabel* LUsedHealthBasisValue;
    QLabel* LCalculatedHealthAmountValue;
    QLabel* LDueHealthAmountValue;

protected:
    void ForgetCalcData() override;
    int CalculateMonth(int month) override;
    QString CalculationErrorText(int status) const override;

private:
    THealthPrevPeriodWnd& FPrevPeriod;
    std::unique_ptr<Lgdataspace::THealthContributionParams> FCalcData;
};
