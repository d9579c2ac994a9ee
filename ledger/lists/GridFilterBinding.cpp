#include "GridFilterBinding.h"

#include "ListFilterForm.h"

TGridFilterBinding::TGridFilterBinding(TListFilterBaseFrame& window) : FWindow(window)
{
    FWindow.OnChange = [this](TListFilterBaseFrame*) {
        if (OnChange)
            OnChange();
    };
}

TGridFilterBinding::~TGridFilterBinding()
{
    FWindow.OnChange = nullptr;
}

bool TGridFilterBinding::IsActive() const
{
    return FWindow.GetChecked();
}

void TGridFilterBinding::SetActive(bool active)
{
    FWindow.SetChecked(active);
}

void TGridFilterBinding::SetLocked(bool locked)
{
    FWindow.SetLocked(locked);
}

void TGridFilterBinding::SetFilterText(const QString& text)
{
    FWindow.SetValue(text);
}

void TGridFilterBinding::Reset()
{
    FWindow.ClearValue();
}

void TGridFilterBinding::SetCaption(const QString& caption)
{
    FWindow.SetDescription(caption);
}

void TGridFilterBinding::TakeValues(std::function<QStringList()> values)
{
    if (auto* form = dynamic_cast<TListFilterForm*>(&FWindow); form && values)
        form->SetOfferedValues(values());
}

bool TGridFilterBinding::Matches(QStringView text) const
{
    return ListFilterAcceptsText(FWindow, Entry ? Entry->Kind : lfkText, text);
}
