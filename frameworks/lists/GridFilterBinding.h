#pragma once

#include "ListFilter.h"

#include <memory>

class TListFilterBaseFrame;
class TListMultifilterPickerWnd;
class UiServices;

// Registers one of the filter windows with the result grid: the grid's questions go to the
// window, the window's changes re-filter the grid, and rows match by the filter's kind.
class GridFilterBinding : public TListFilterWindow
{
public:
    // The window is lent and must outlive the binding; the binding must outlive its grid entry.
    explicit GridFilterBinding(TListFilterBaseFrame& window);
    // The binding owns the window (the grid's header filters).
    explicit GridFilterBinding(std::unique_ptr<TListFilterBaseFrame> window);
    ~GridFilterBinding() override;

    TListFilterBaseFrame& Window() const { return FWindow; }

    bool IsActive() const override;
    void SetActive(bool active) override;
    void SetLocked(bool locked) override;
    void SetFilterText(const QString& text) override;
    void Reset() override;
    void SetCaption(const QString& caption) override;
    void TakeValues(std::function<QStringList()> values) override;
    bool Matches(QStringView text) const override;
    QStringList CheckedValues() const override;
    QStringList UncheckedValues() const override;
    void RestoreState(const QStringList& values, int rows, bool positive) override;

private:
    void LoadPendingValues() const;

    std::unique_ptr<TListFilterBaseFrame> FOwned;
    TListFilterBaseFrame& FWindow;
};

// A header filter of the result grid: a header multi-value window picking through picker, which
// must outlive it.
std::unique_ptr<TListFilterWindow> MakeHeaderFilter(TListMultifilterPickerWnd& picker,
                                                    UiServices& ui);
