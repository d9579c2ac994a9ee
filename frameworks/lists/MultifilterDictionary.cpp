/*
 * Keeps the ticked and unticked values of a filter and carries their state over when the values
 * are reloaded or restored from saved settings. The Checked flags are the live state; the two
 * queues are a snapshot taken by SplitByState, and LoadItems takes its counts and names from that
 * snapshot. SplitByState must therefore run after the last tick change and before a reload.
 */
#include "MultifilterDictionary.h"

#include <QSet>

#include <memory>

using namespace Qt::StringLiterals;

TMultifilterDict::~TMultifilterDict()
{
    CheckedItems.clear();
    UncheckedItems.clear();
}

QString TMultifilterDict::CaptionOf(const QString& name)
{
    return name.isEmpty() ? u"(pusty)"_s : name;
}

TMultifilterDictItem& TMultifilterDict::Append(const QString& name, bool checked)
{
    auto item = std::make_unique<TMultifilterDictItem>();
    item->Name = name;
    item->Caption = CaptionOf(name);
    item->Checked = checked;
    return *Item(Add(std::move(item)));
}

void TMultifilterDict::LoadItems(const QStringList& values, bool defaultChecked)
{
    enum class Keep
    {
        Nothing,
        Checked,
        Unchecked
    } keep = Keep::Nothing;
    bool newState = defaultChecked;
    QSet<QString> remembered;
    const int checked = GetCheckedCount();
    const int unchecked = GetUncheckedCount();
    if (Count() == 0) {
        newState = defaultChecked;
    } else if (unchecked == 0) {
        newState = true;
    } else if (checked == 0) {
        newState = false;
    } else {
        // The smaller group is remembered and new values get the larger group's state. With 2
        // ticked and 5 unticked the ticked names are kept and new values come unticked; at 3 and 3
        // the unticked names are kept and new values come ticked.
        keep = checked < unchecked ? Keep::Checked : Keep::Unchecked;
        newState = keep == Keep::Unchecked;
        const auto& queue = keep == Keep::Checked ? CheckedItems : UncheckedItems;
        // Names are copied in lower case, so they survive the freeing of the items.
        for (const TMultifilterDictItem* item : queue)
            remembered.insert(item->Name.toLower());
    }
    // The queues point into the items about to be freed.
    CheckedItems.clear();
    UncheckedItems.clear();
    Clear();
    for (const QString& value : values) {
        TMultifilterDictItem& item = Append(value, newState);
        if (keep == Keep::Checked)
            item.Checked = remembered.contains(value.toLower());
        else if (keep == Keep::Unchecked)
            item.Checked = !remembered.contains(value.toLower());
    }
}

void TMultifilterDict::ApplySavedState(const QStringList& saved, unsigned total,
                                       bool savedAreChecked, bool defaultChecked)
{
    const auto savedCount = unsigned(saved.size());
    // Fewer values in total than saved ones cannot be consistent, so the current ticks stay.
    if (total < savedCount)
        return;
    // Example: 3 names saved as unticked out of 10 give ticked = 7, and 7 > 3 makes the others
    // ticked. An even split, 5 of 10, leaves the others unticked.
    const unsigned ticked = savedAreChecked ? savedCount : total - savedCount;
    bool others;
    if (total == 0)
        others = defaultChecked;
    else if (ticked == total)
        others = true;
    else if (ticked == 0)
        others = false;
    else
        others = ticked > total - ticked;
    for (int i = 0; i < Count(); ++i) {
        TMultifilterDictItem* item = Item(i);
        item->Checked = saved.contains(item->Name, Qt::CaseInsensitive) ? savedAreChecked : others;
    }
}

TMultifilterDictItem* TMultifilterDict::Find(const QString& name) const
{
    const QString key = name.toLower();
    for (int i = 0; i < Count(); ++i)
        if (Item(i)->Name.toLower() == key)
            return Item(i);
    return nullptr;
}

TMultifilterDictItem* TMultifilterDict::FirstChecked() const
{
    for (int i = 0; i < Count(); ++i)
        if (Item(i)->Checked)
            return Item(i);
    return nullptr;
}

TMultifilterDictItem* TMultifilterDict::CheckName(const QString& name)
{
    if (TMultifilterDictItem* found = Find(name)) {
        found->Checked = true;
        return found;
    }
    // A name not in the list is added already ticked, so the result is never null.
    return &Append(name, true);
}

void TMultifilterDict::UncheckAll()
{
    for (int i = 0; i < Count(); ++i)
        Item(i)->Checked = false;
}

void TMultifilterDict::CheckAll()
{
    for (int i = 0; i < Count(); ++i)
        Item(i)->Checked = true;
}

void TMultifilterDict::SplitByState()
{
    // The queues borrow pointers owned by the container; they hold until LoadItems clears the
    // items.
    CheckedItems.clear();
    UncheckedItems.clear();
    for (int i = 0; i < Count(); ++i)
        (Item(i)->Checked ? CheckedItems : UncheckedItems).push_back(Item(i));
}
