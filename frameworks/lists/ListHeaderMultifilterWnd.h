#pragma once

#include "ListFilterWidget.h"
#include "MultifilterDictionary.h"

class TListMultifilterPickerWnd;
class UiServices;

// The small button a column header carries: every value starts ticked, and the filter is on
// while any value is unticked.
class TListHeaderMultifilterWnd : public ListFilterWidget
{
    Q_OBJECT
public:
    TListHeaderMultifilterWnd(TListMultifilterPickerWnd& picker, UiServices& ui,
                              QWidget* parent = nullptr);

    bool GetChecked() const override { return GetExcludedCount() != 0; }
    void SetChecked(bool) override {}
    unsigned GetValueCount() const override { return unsigned(Values.GetCheckedCount()); }
    QString GetValue(unsigned index) const override;
    unsigned GetExcludedCount() const override { return unsigned(Values.GetUncheckedCount()); }
    QString GetExcludedValue(unsigned index) const override;
    void SetLocked(bool) override {}
    QString GetDescription() const override { return Description; }
    void SetDescription(const QString& text) override { Description = text; }
    void LoadValues(const TSelectResult& result, int columnId) override;
    void SetValue(const QString& text) override;
    void ClearValue() override;
    void SetOfferedValues(const QStringList& values) override { SetItems(values); }
    // While nothing is unticked the values are read only when first needed: a load of a long
    // list then does not walk every column.
    void TakeOfferedValues(const std::function<QStringList()>& values) override;
    // Reads the values kept for later, if any.
    void LoadPendingValues();
    virtual void SetItems(const QStringList& list);
    virtual void UpdateGlyph();
    // Fires nothing: the grid re-filters once after restoring all its header filters.
    virtual void RestoreState(const QStringList& values, unsigned total, bool ticked);
    void SpeedButtonClick();

    QToolButton* SpeedButton;
    TMultifilterDict Values;
    QString Description;
    int GlyphIndex = 0; // 0 nothing unticked, 1 filtering

private:
    TListMultifilterPickerWnd& FPicker;
    UiServices& FUi;
    std::function<QStringList()> FPendingValues;
};
