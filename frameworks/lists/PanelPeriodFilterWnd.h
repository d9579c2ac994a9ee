/*
 * Declares a side-panel filter that offers periods as a tree, together with a host frame that
 * creates the filter itself. The current date comes from a function handed to the constructor, so
 * periods relative to today follow whatever date the caller supplies. Locking, descriptions and
 * values set from outside are accepted without effect.
 */
#pragma once

#include "ListFilterWidget.h"
#include "PeriodPresets.h"

#include <functional>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

// The period tree of the side filter panel: all dates, years with their months and quarters,
// and periods relative to today. Reports the chosen node's first and last day.
class TPanelPeriodFilterWnd : public ListFilterWidget
{
    Q_OBJECT
public:
    // today answers the current date; the program's clock when not given.
    explicit TPanelPeriodFilterWnd(QWidget* parent = nullptr,
                                   std::function<TDateTime()> today = nullptr);

    bool GetChecked() const override;
    void SetChecked(bool checked) override;
    unsigned GetValueCount() const override { return 2; }
    QString GetValue(unsigned index) const override;
    void SetLocked(bool) override {}
    QString GetDescription() const override { return {}; }
    void SetDescription(const QString&) override {}
    void LoadValues(const TSelectResult& result, int columnId) override;
    // Empty like ClearValue below: code that sets or clears filters through the base interface
    // leaves the tree as it was.
    void SetValue(const QString&) override {}
    void ClearValue() override {}

    virtual QTreeWidgetItem* AddYear(QTreeWidgetItem* parent, unsigned year);
    virtual void BuildTree();
    virtual int GetSelectedKind() const;
    virtual void SelectKind(int kind);
    virtual void ResetYears();
    virtual void ClearTree();

    QTreeWidget* TreeView;
    QTreeWidgetItem* AllNode = nullptr;
    QTreeWidgetItem* TodayNode = nullptr;
    QTreeWidgetItem* YearNode = nullptr;
    bool Built = false;
    std::vector<std::uint16_t> Years;
    bool YearsFromData = true;
    TDateTime DateFrom;
    TDateTime DateTo;
    bool Updating = false;

private:
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& caption,
                             const TPeriod& period);
    // Static, so the period has to come from the node and not from the window's own fields.
    static TPeriod PeriodOf(const QTreeWidgetItem* node);
    void Select(QTreeWidgetItem* node);
    void SortYears();

    std::function<TDateTime()> FToday;
};

class TPanelPeriodFilterFrame : public ListFilterHostFrame
{
    Q_OBJECT
public:
    // today is moved into the filter, so it must not be used in this constructor after the base
    // initialiser.
    explicit TPanelPeriodFilterFrame(QWidget* parent = nullptr,
                                     std::function<TDateTime()> today = nullptr)
        : ListFilterHostFrame(new TPanelPeriodFilterWnd(nullptr, std::move(today)), parent)
    {}
};
