/*
 * Fills a combo box with options and maps between the selected entry and its code. Each entry
 * carries in its item data a pointer to its option, which Options owns, or null for the empty
 * entry; OptionAt reads it back. Reload empties and refills both sides, leaving the choice of
 * options to FillOptions. The combo box signal used here comes only from picks by the user, which
 * go through DoChange to OnChange.
 */
#include "StaticDictionaryListFrame.h"

#include "ActionStop.h"
#include "StoppableSlot.h"

#include <QComboBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TStaticDictionaryListFrame::TStaticDictionaryListFrame(QWidget* parent) : QFrame(parent)
{
    resize(144, 32);
    CBDictionary = new QComboBox(this);
    CBDictionary->setObjectName(u"CBDictionary"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CBDictionary);
    layout->addStretch();
    setFocusProxy(CBDictionary);
    connect(CBDictionary, &QComboBox::activated, this,
            &TStaticDictionaryListFrame::CBDictionarySelect);
}

const TStaticDictionaryListFrame::TOption* TStaticDictionaryListFrame::OptionAt(int index) const
{
    if (index < 0 || index >= CBDictionary->count())
        return nullptr;
    return static_cast<const TOption*>(CBDictionary->itemData(index).value<const void*>());
}

int TStaticDictionaryListFrame::GetValue() const
{
    const TOption* option = OptionAt(CBDictionary->currentIndex());
    return option ? option->Value : 0;
}

void TStaticDictionaryListFrame::SetValue(int value)
{
    const bool wasUpdating = Updating;
    Updating = true;
    int index = -1;
    // The empty entry has no option and is skipped, so 0 first looks for an option coded 0. With
    // the empty entry and codes 3 and 7, value 7 selects index 2 and an unknown 5 falls back to
    // index 0; without it, 5 selects nothing.
    for (int i = 0; i < CBDictionary->count() && index < 0; ++i)
        if (const TOption* option = OptionAt(i); option && option->Value == value)
            index = i;
    if (index < 0 && AllowEmpty && CBDictionary->count() > 0)
        index = 0;
    CBDictionary->setCurrentIndex(index);
    KeepShown(*CBDictionary);
    Updating = wasUpdating;
}

void TStaticDictionaryListFrame::AddOption(int value, const QString& text)
{
    auto option = std::make_unique<TOption>(TOption{value, text});
    // Taken before the move empties option; the object itself stays where it is on the heap.
    const void* optionData = option.get();
    Options.Add(std::move(option));
    CBDictionary->addItem(text, QVariant::fromValue(optionData));
}

void TStaticDictionaryListFrame::SetEmptyText(const QString& text)
{
    EmptyText = text;
    for (int i = 0; i < CBDictionary->count(); ++i)
        if (!OptionAt(i)) {
            CBDictionary->setItemText(i, text);
            return;
        }
}

void TStaticDictionaryListFrame::SetAllowEmpty(bool value)
{
    if (value == AllowEmpty)
        return;
    AllowEmpty = value;
    Reload(true);
}

int TStaticDictionaryListFrame::GetDropDownCount() const
{
    return CBDictionary->maxVisibleItems();
}

void TStaticDictionaryListFrame::SetDropDownCount(int value)
{
    CBDictionary->setMaxVisibleItems(value);
}

void TStaticDictionaryListFrame::DoChange()
{
    if (OnChange && !Updating)
        RunHeld(CBDictionary, [this] { OnChange(this); });
}

void TStaticDictionaryListFrame::Reload(bool keepIndex)
{
    struct Guard
    {
        bool& Flag;
        // Runs also when FillOptions throws, so the frame does not go on ignoring changes.
        ~Guard() { Flag = false; }
    } guard{Updating};
    Updating = true;
    const int index = CBDictionary->currentIndex();
    // Entries go before the options they point to, so no entry is left with a dangling pointer.
    CBDictionary->clear();
    Options.Clear();
    if (AllowEmpty)
        CBDictionary->addItem(EmptyText, QVariant::fromValue<const void*>(nullptr));
    FillOptions();
    // A position past the new end, such as 4 among 3 entries, becomes -1, no selection.
    CBDictionary->setCurrentIndex(keepIndex && index < CBDictionary->count() ? index : -1);
    KeepShown(*CBDictionary);
}

void TStaticDictionaryListFrame::SetEnabled(bool value)
{
    CBDictionary->setEnabled(value);
    setEnabled(value);
}
