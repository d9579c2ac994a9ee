/*
 * Passes the grid's filter calls on to one filter window and reports that window's changes through
 * its own OnChange. The window is either lent or owned, and both cases share the same set-up.
 * Offering values, loading pending ones and restoring a state depend on the window's actual type,
 * which is found by a cast; for a window of another type these steps do nothing.
 */
#include "GridFilterBinding.h"

#include "ListFilterWidget.h"
#include "ListHeaderMultifilterWnd.h"

// The window must not be null, as it is dereferenced before the body runs. Moving the pointer into
// FOwned leaves the object where it is, so FWindow stays valid.
GridFilterBinding::GridFilterBinding(std::unique_ptr<TListFilterBaseFrame> window)
    : GridFilterBinding(*window)
{
    FOwned = std::move(window);
}

GridFilterBinding::GridFilterBinding(TListFilterBaseFrame& window) : FWindow(window)
{
    // OnChange is looked up at each call, so it may be set or replaced after construction.
    FWindow.OnChange = [this](TListFilterBaseFrame*) {
        if (OnChange)
            OnChange();
    };
}

GridFilterBinding::~GridFilterBinding()
{
    // A lent window lives on after the binding, and its callback holds this. An owned window still
    // exists here, because FOwned is destroyed after the body.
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
    // The window takes over the kind of its grid entry. Without an entry it keeps its own kind,
    // while Matches falls back to lfkText.
    if (Entry)
        FWindow.FilterKind = Entry->Kind;
    if (auto* form = dynamic_cast<ListFilterWidget*>(&FWindow); form && values)
        form->TakeOfferedValues(values);
}

bool GridFilterBinding::Matches(QStringView text) const
{
    return ListFilterAcceptsText(FWindow, Entry ? Entry->Kind : lfkText, text);
}

void GridFilterBinding::LoadPendingValues() const
{
    if (auto* header = dynamic_cast<TListHeaderMultifilterWnd*>(&FWindow))
        header->LoadPendingValues();
}

QStringList GridFilterBinding::CheckedValues() const
{
    // Pending values are loaded before the count is read, so that the loop covers them.
    LoadPendingValues();
    QStringList out;
    for (unsigned i = 0; i < FWindow.GetValueCount(); ++i)
        out.append(FWindow.GetValue(i));
    return out;
}

QStringList GridFilterBinding::UncheckedValues() const
{
    LoadPendingValues();
    QStringList out;
    for (unsigned i = 0; i < FWindow.GetExcludedCount(); ++i)
        out.append(FWindow.GetExcludedValue(i));
    return out;
}

void GridFilterBinding::RestoreState(const QStringList& values, int rows, bool positive)
{
    if (auto* header = dynamic_cast<TListHeaderMultifilterWnd*>(&FWindow)) {
        // A negative row count becomes 0 first; cast directly, -1 would turn into a huge unsigned
        // number.
        header->RestoreState(values, unsigned(std::max(rows, 0)), positive);
        if (OnChange)
            OnChange();
    }
}

std::unique_ptr<TListFilterWindow> MakeHeaderFilter(TListMultifilterPickerWnd& picker,
                                                    UiServices& ui)
{
    return std::make_unique<GridFilterBinding>(
        std::make_unique<TListHeaderMultifilterWnd>(picker, ui));
}
