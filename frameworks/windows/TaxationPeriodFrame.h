#pragma once

#include "DateTime.h"

#include <QFrame>

#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class TCalendarWnd;
class TTDateFrame;
class UiServices;

// The settlement period of a tax report: a month or a quarter of a year, or a range of dates.
class TTaxationPeriodFrame : public QFrame
{
    Q_OBJECT
public:
    TTaxationPeriodFrame(UiServices& ui, TCalendarWnd& calendar, QWidget* parent = nullptr);

    virtual void ArrangeControls();
    virtual TDateTime GetSince() const;
    virtual TDateTime GetUntil() const;
    virtual int GetPeriodNumber() const;
    virtual int GetYear() const;
    virtual bool IsQuarterly() const;
    virtual void SetQuarterly(bool value);
    virtual bool IsMonthly() const;
    virtual void SetMonthly(bool value);
    virtual bool IsArbitrary() const;
    virtual void SetArbitrary(bool value);
    virtual void DoChange();
    virtual void SetAllowMonthly(bool value);
    virtual void SetAllowQuarterly(bool value);
    virtual void SetAllowArbitrary(bool value);

    void RBMonthClick();

    QRadioButton* RBMonth;
    QLabel* LMonth;
    QComboBox* CBMonth;
    QLabel* LYearM;
    // The year edit and its up-down control in one.
    QSpinBox* EYearM;
    QSpinBox* EYearQ;
    QLabel* LYearQ;
    QLabel* LQuarter;
    QComboBox* CBQuarter;
    QRadioButton* RBQuarter;
    QRadioButton* RBArbitrary;
    QLabel* LSince;
    QLabel* LUntil;
    TTDateFrame* SinceDateFrame;
    TTDateFrame* UntilDateFrame;

    bool Updating = false;
    std::function<void(TTaxationPeriodFrame* sender, short& newYear)> OnYearChanging;
    std::function<void(TTaxationPeriodFrame* sender)> OnChange;
    bool AllowArbitrary = false;
    bool AllowMonthly = true;
    bool AllowQuarterly = true;

private:
    enum class Kind
    {
        Monthly,
        Quarterly,
        Arbitrary
    };
    // Checks the group of kind, or the first other allowed group in fallback order.
    void Choose(Kind kind, bool value);
    bool Allowed(Kind kind) const;
    QRadioButton* RadioOf(Kind kind) const;
    void YearChanging(int year);

    // The one of the kinds that is on.
    QButtonGroup* FKinds;
};
