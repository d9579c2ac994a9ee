/*
 * Declares the multi-value column filter and a host frame that wraps it. The filter owns its
 * values and their ticks, but works through a picker and UI services that it holds by reference.
 */
#pragma once

#include "ListFilterWidget.h"
#include "MultifilterDictionary.h"

class QLineEdit;
class TListMultifilterPickerWnd;
class UiServices;

// Any number of a column's values, ticked in the shared picker; filters while SBCheck is down.
class TListMultifilterWnd : public ListFilterWidget
{
    Q_OBJECT
public:
    // The picker and ui are lent for the window's life.
    TListMultifilterWnd(TListMultifilterPickerWnd& picker, UiServices& ui,
                        QWidget* parent = nullptr);

    unsigned GetValueCount() const override { return unsigned(Values.GetCheckedCount()); }
    QString GetValue(unsigned index) const override;
    unsigned GetExcludedCount() const override { return unsigned(Values.GetUncheckedCount()); }
    QString GetExcludedValue(unsigned index) const override;
    void SetLocked(bool locked) override;
    void LoadValues(const TSelectResult& result, int columnId) override;
    void SetValue(const QString& text) override;
    void ClearValue() override;
    // Replaces the whole list of values, by the same path as LoadValues, and fires no change.
    void SetOfferedValues(const QStringList& values) override { SetItems(values); }
    virtual void SetItems(const QStringList& list);
    void SBSelectClick();

    QToolButton* SBSelect;
    QLineEdit* EValues;
    // The picker writes to this object directly, so it must stay in place while the picker is
    // open.
    TMultifilterDict Values;

private:
    void RefreshText();

    TListMultifilterPickerWnd& FPicker;
    UiServices& FUi;
};

// Passes picker and ui straight on to the filter it creates, so both must outlive the frame too.
class TListMultifilterFrame : public ListFilterHostFrame
{
    Q_OBJECT
public:
    TListMultifilterFrame(TListMultifilterPickerWnd& picker, UiServices& ui,
                          QWidget* parent = nullptr)
        : ListFilterHostFrame(new TListMultifilterWnd(picker, ui), parent)
    {}
};
