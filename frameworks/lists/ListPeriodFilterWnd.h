/*
 * Declares the period filter that extends the month filter with quarters and a button to switch
 * between them.
 */
#pragma once

#include "ListMonthFilterWnd.h"

// A month or a quarter, switched by SBPeriodType.
class TListPeriodFilterWnd : public TListMonthFilterWnd
{
    Q_OBJECT
public:
    explicit TListPeriodFilterWnd(QWidget* parent = nullptr,
                                  std::function<TDateTime()> today = nullptr);

    QString GetValue(unsigned index) const override;
    void SetLocked(bool locked) override;
    void SetValue(const QString& text) override;
    void SetItems(const QStringList& list) override;
    void SelectCurrentPeriod() override;
    virtual void SetPeriodType(int type);

    QToolButton* SBPeriodType;
    std::vector<TPeriodEntry> QuarterEntries;
    int PeriodType = 0; // 0 months, 1 quarters
    // Differs from PeriodType between a switch and the next SetItems, which then drops the
    // remembered choice and makes the two equal again.
    int PreviousPeriodType = 0;
    std::function<void(TListPeriodFilterWnd*)> OnPeriodTypeChange;

private:
    const std::vector<TPeriodEntry>& Entries() const;
    void ChooseAfterSwitch();
    void SBPeriodTypeClick();
};
