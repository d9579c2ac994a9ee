#pragma once

#include "AmountRows.h"
#include "BaseForm.h"

class QPushButton;
class QVBoxLayout;
class TMonthsListFrame;
class UiServices;

// What the month's health-contribution windows share: pick a month, "Oblicz" it, look at the
// amounts and "Wstaw" them, confirmed, into the contributions table. The kind of book supplies
// the calculation, its amounts and its messages.
class TMonthHealthContributionWnd : public TBaseForm
{
    Q_OBJECT
public:
    ~TMonthHealthContributionWnd() override;

    virtual void UpdateControls();
    virtual void DiscardResult();
    virtual void ShowResult() = 0;
    virtual void MonthChanged();
    virtual void Reset();
    virtual Currency GetDueAmount() const = 0;
    virtual int GetMonth() const = 0;

    void BOKClick();
    void BCancelClick();
    void BCalculateClick();
    void FormShow();

    // The month picked when the window opens; 0 or out of range picks January. Set by the opener.
    int StartMonth = 0;

    TMonthsListFrame* MonthsListFrame;
    QPushButton* BCalculate;
    QPushButton* BOK;
    QPushButton* BCancel;

protected:
    // confirmSection: the texts' section holding the "ConfirmOk" question.
    TMonthHealthContributionWnd(UiServices& ui, const char* confirmSection, QWidget* parent);

    // Drops the calculation's record, so the next one starts afresh.
    virtual void ForgetCalcData() = 0;
    // Calculates month into the record; returns its status: 1 done, 2 given up by the user, else
    // an error.
    virtual int CalculateMonth(int month) = 0;
    virtual QString CalculationErrorText(int status) const = 0;

    void showEvent(QShowEvent* event) override;

    UiServices& FUi;
    TAmountRows FAmounts;
    // The options between the month and the amounts.
    QVBoxLayout* FOptions;

private:
    const char* FConfirmSection;
    bool FNoResult = true;
};
