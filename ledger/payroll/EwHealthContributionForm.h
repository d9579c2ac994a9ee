#pragma once

#include "BaseForm.h"
#include "HealthContribution.h"

#include <memory>

class QLabel;
class QPushButton;
class TMonthsListFrame;
class UiServices;

// "Oblicz składkę zdrowotną" of a lump-sum record: the month's contribution by the revenue band
// of the ledger model; "Wstaw" hands it to the contributions table.
class TEwHealthContributionWnd : public TBaseForm
{
    Q_OBJECT
public:
    explicit TEwHealthContributionWnd(UiServices& ui, QWidget* parent = nullptr);
    ~TEwHealthContributionWnd() override;

    virtual void UpdateControls();
    virtual void DiscardResult();
    virtual Lgdataspace::TEwHealthContributionParams& GetCalcData();
    virtual void ShowResult();
    virtual void MonthChanged();
    virtual void Reset();
    virtual Currency GetDueAmount() const;
    virtual int GetMonth() const;

    void BOKClick();
    void BCancelClick();
    void BCalculateClick();
    void FormShow();

    // Set by the opener; not owned.
    Lgdataspace::TContributions* Contributions = nullptr;
    Lgdataspace::TEwBook* EwBook = nullptr;

    TMonthsListFrame* MonthsListFrame;
    QPushButton* BCalculate;
    QLabel* LRevenueValue;
    QLabel* LSkipFromHealthValue;
    QLabel* LRetirementValue;
    QLabel* LRevenueAfterDeductionsValue;
    QLabel* LBandRevenueValue;
    QLabel* LHealthAmountValue;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    UiServices& FUi;
    std::unique_ptr<Lgdataspace::TEwHealthContributionParams> FCalcData;
    bool FNoResult = true;
    QList<QWidget*> FResultControls;
};
