#pragma once

#include "BaseForm.h"
#include "HealthContribution.h"

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class TMonthsListFrame;
class THealthPrevPeriodWnd;
class UiServices;

// "Oblicz składkę zdrowotną": the health contribution due for one month of a tax book, computed
// by the ledger model; "Wstaw" hands it to the contributions table.
class THealthContributionWnd : public TBaseForm
{
    Q_OBJECT
public:
    THealthContributionWnd(UiServices& ui, THealthPrevPeriodWnd& prevPeriod,
                           QWidget* parent = nullptr);
    ~THealthContributionWnd() override;

    virtual void UpdateControls();
    virtual void DiscardResult();
    virtual Lgdataspace::THealthContributionParams& GetCalcData();
    virtual void ShowResult();
    virtual void MonthChanged();
    virtual void Reset();
    virtual Currency GetDueAmount() const;
    virtual int GetMonth() const;
    virtual void AskPreviousPeriod(Lgdataspace::THealthPrevPeriodData& data, bool& accepted);

    void BOKClick();
    void BCancelClick();
    void BCalculateClick();
    void FormShow();

    // Set by the opener; not owned.
    Lgdataspace::TContributions* Contributions = nullptr;
    Lgdataspace::TBook* Book = nullptr;

    TMonthsListFrame* MonthsListFrame;
    QPushButton* BCalculate;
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
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    UiServices& FUi;
    THealthPrevPeriodWnd& FPrevPeriod;
    std::unique_ptr<Lgdataspace::THealthContributionParams> FCalcData;
    bool FNoResult = true;
    QList<QWidget*> FResultControls;
};
