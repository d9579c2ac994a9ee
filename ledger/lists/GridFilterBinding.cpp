/*
 * Passes the grid's calls through to a lent filter window and the window's changes back to the
 * grid. The binding keeps no filter state of its own. Only the filter kind comes from Entry.
 */
#include "GridFilterBinding.h"

#include "ListFilterWidget.h"

GridFilterBinding::GridFilterBinding(TListFilterBaseFrame& window) : FWindow(window)
{
    // OnChange is read at each change, so the grid may bind it after construction.
    FWindow.OnChange = [this](TListFilterBaseFrame*) {
        if (OnChange)
            OnChange();
    };
}

GridFilterBinding::~GridFilterBinding()
{
    // The handler captures this, and the window outlives the binding.
    FWindow.OnChange = nullptr;
}

bool GridFilterBinding::IsActive() const
{
    return FWindow.GetChecked();
}

void GridFilterBinding::SetActive(bool active)
{
    FWindow.SetChecked(active);
}

void GridFilterBinding::SetLocked(bool locked)
{
    FWindow.SetLocked(locked);
}

void GridFilterBinding::SetFilterText(const QString& text)
{
    FWindow.SetValue(text);
}

void GridFilterBinding::Reset()
{
    FWindow.ClearValue();
}

void GridFilterBinding::SetCaption(const QString& caption)
{
    FWindow.SetDescription(caption);
}

void GridFilterBinding::TakeValues(std::function<QStringList()> values)
{
    if (Entry)
        FWindow.FilterKind = Entry->Kind;
    // Other window types never call the source, which saves its walk over the rows.
    if (auto* form = dynamic_cast<ListFilterWidget*>(&FWindow); form && values)
        form->SetOfferedValues(values());
}

bool GridFilterBinding::Matches(QStringView text) const
{
    // Without an entry the text is matched as kind text.
    return ListFilterAcceptsText(FWindow, Entry ? Entry->Kind : lfkText, text);
}
