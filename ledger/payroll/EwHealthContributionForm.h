#pragma once

#include "MonthHealthContributionForm.h"

#include "HealthContribution.h"

#include <memory>

class QLabel;

// "Oblicz składkę zdrowotną" of a lump-sum record: the month's contribution by the revenue band
// of the ledger model; "Wstaw" hands it to the contributions table.
class TEwHealthContributionWnd : public TMonthHealthContributionWnd
{
    Q_OBJECT
public:
    explicit TEwHealthContributionWnd(UiServices& ui, QWidget* parent = nullptr);
    ~TEwHealthContributionWnd() override;

    virtual Lgdataspace::TEwHealthContributionParams& GetCalcData();
    void ShowResult() override;
    Currency GetDueAmount() const override;
    int GetMonth() const override;

    // Set by the opener; not owned.
    Lgdataspace::TContributions* Contributions = nullptr;
    Lgdataspace::TEwBook* EwBook = nullptr;

    QLabel* LRevenueValue;
    QLabel* LSkipFromHealthValue;
    QLabel* LRetirementValue;
    QLabel* LRevenueAfterDeductionsValue;
    QLabel* LBandRevenueValue;
    QLabel* LHealthAmountValue;

protected:
    void ForgetCalcData() override;
    int CalculateMonth(int month) override;
    QString CalculationErrorText(int status) const override;

private:
    std::unique_ptr<Lgdataspace::TEwHealthContributionParams> FCalcData;
};
