#pragma once

#include "CalcMainWindow.h"
#include "DateTime.h"

#include <cstdint>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TCalendarWnd;
class TCurrencyFrame;
class TCurrencySelectWnd;
class TTDateFrame;

// The currency calculator's main window: an amount from PLN into a foreign currency or back, at
// the central bank's average rate of a day or at a rate of the user's own.
class TCLV300VAR26_CR : public CalcMainWindow
{
    Q_OBJECT
public:
    explicit TCLV300VAR26_CR(CalcEnvironment& environment, QWidget* parent = nullptr);
    ~TCLV300VAR26_CR() override;

    virtual void UpdateControls();
    virtual bool UpdateRates(std::uint32_t currencyId, TDateTime date);
    virtual void CurrencyChanged();

    void FormShow();
    void RBFromPLNClick();
    void RBNBPRateClick();
    // The rate date typed or picked: the rates of that day.
    void NBPRateDateChanged();
    void BCalculateClick();

    TCurrencySelectWnd& CurrencyPicker() { return *FPicker; }

protected:
    void DropResult() override;
    void showEvent(QShowEvent* event) override;

private:
    void Calculate();
    QString RateText() const;

    TDateTime FRateDate = 0;
    std::unique_ptr<TCurrencySelectWnd> FPicker;
    std::unique_ptr<TCalendarWnd> FCalendar;
    QRadioButton* FFromPLN = nullptr;
    QRadioButton* FFromForeign = nullptr;
    TCurrencyFrame* FCurrency = nullptr;
    QRadioButton* FNBPRate = nullptr;
    TTDateFrame* FNBPRateDate = nullptr;
    QLabel* FNBPRateLabel = nullptr;
    QRadioButton* FCustomRate = nullptr;
    QLineEdit* FCustomRateEdit = nullptr;
    QLabel* FCustomDenominator = nullptr;
    QGroupBox* FInputBox = nullptr;
    QLineEdit* FInputAmount = nullptr;
    QGroupBox* FResultBox = nullptr;
    QLineEdit* FResultAmount = nullptr;
};
