#pragma once

#include "ListFilter.h"

class TListFilterBaseFrame;

// Registers one of the filter windows with the result grid: the grid's questions go to the
// window, the window's changes re-filter the grid, and rows match by the filter's kind.
class GridFilterBinding : public TListFilterWindow
{
public:
    // The window is lent and must outlive the binding; the binding must outlive its grid entry.
    explicit GridFilterBinding(TListFilterBaseFrame& window);
    ~GridFilterBinding() override;

    bool IsActive() const override;
    void SetActive(bool active) override;
    void SetLocked(bool locked) override;
    void SetFilterText(const QString& text) override;
    void Reset() override;
    void SetCaption(const QString& caption) override;
    void TakeValues(std::function<QStringList()> values) override;
    bool Matches(QStringView text) const override;

private:
    TListFilterBaseFrame& FWindow;
};
