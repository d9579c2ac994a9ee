#pragma once

#include "ListFilterWidget.h"
#include "PeriodPresets.h"

#include <functional>
#include <vector>

class QComboBox;
class QGridLayout;

// One calendar month out of those the column holds; reports its first and last day.
class TListMonthFilterWnd : public ListFilterWidget
{
    Q_OBJECT
public:
    // today answers the current date; the program's clock when not given.
    explicit TListMonthFilterWnd(QWidget* parent = nullptr,
                                 std::function<TDateTime()> today = nullptr);

    unsigned GetValueCount() const override { return 2; }
    QString GetValue(unsigned index) const override;
    void SetLocked(bool locked) override;
    void LoadValues(const TSelectResult& result, int columnId) override;
    void SetValue(const QString& text) override;
    void ClearValue() override;
    void SetOfferedValues(const QStringList& values) override { SetItems(values); }

    virtual void SetItems(const QStringList& list);
    virtual void SetWithCurrentMonth(bool value);
    virtual void SetWithAll(bool value);
    virtual void SelectCurrentPeriod();
    virtual void ResetItems();

    QComboBox* CBMonths;
    std::vector<TPeriodEntry> MonthEntries;
    bool ValuesFromColumn = true;
    TDateTime RangeStart;
    TDateTime RangeEnd;
    bool WithCurrentMonth = false;
    bool WithAll = false;
    bool Updating = false;

protected:
    TDateTime Today() const { return FToday(); }
    // The dates offered: the list, plus today when WithCurrentMonth.
    QStringList OfferedDates(const QStringList& list) const;
    // Refills the combo box from entries and chooses the one of number and year, if any.
    void FillCombo(const std::vector<TPeriodEntry>& entries, bool quarters, int number, int year);
    static int IndexOf(const std::vector<TPeriodEntry>& entries, int number, int year);
    QGridLayout* FLayout;

private:
    std::function<TDateTime()> FToday;
};
