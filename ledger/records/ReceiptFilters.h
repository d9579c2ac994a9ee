#pragma once

#include "ListFilterWidget.h"
#include "ListFilterWnd.h"
#include "ListPeriodFilterWnd.h"

// The period filter of the receipt lists: always in force, so it has no on/off button and
// switching it off does nothing.
class TListPeriodFilterExWnd : public TListPeriodFilterWnd
{
    Q_OBJECT
public:
    explicit TListPeriodFilterExWnd(QWidget* parent = nullptr,
                                    std::function<TDateTime()> today = nullptr);

    bool GetChecked() const override { return true; }
    void SetChecked(bool) override {}
};

class TListPeriodFilterExFrame : public ListFilterHostFrame
{
    Q_OBJECT
public:
    // today: the day whose month the filter offers and opens on; the clock's when empty.
    explicit TListPeriodFilterExFrame(QWidget* parent = nullptr,
                                      std::function<TDateTime()> today = nullptr)
        : ListFilterHostFrame(new TListPeriodFilterExWnd(nullptr, std::move(today)), parent)
    {}
};

// The title filter: values sorted, one per line, without repeats that differ only in case.
class TProductsFilterWnd : public TListFilterWnd
{
    Q_OBJECT
public:
    using TListFilterWnd::TListFilterWnd;
    void SetItems(const QStringList& list) override;
};

class TProductsFilterFrame : public ListFilterHostFrame
{
    Q_OBJECT
public:
    explicit TProductsFilterFrame(QWidget* parent = nullptr)
        : ListFilterHostFrame(new TProductsFilterWnd, parent)
    {}
};
