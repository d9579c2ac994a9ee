#include "BookNoticeMatch.h"

#include "Book.h"
#include "BookItem.h"
#include "BookMonth.h"
#include "ChangeNotices.h"
#include "LedgerClassIds.h"

using namespace Lgdataspace;

namespace {

// The notice's copy is flat: its values against the held object's, property by property.
bool SameValues(const TBasicDataObject& copy, const TBasicDataObject& held)
{
    for (int i = 0; i < copy.GetPropertyCount(); ++i) {
        const TObjectProperty& value = *copy.GetProperty(i);
        const TObjectProperty* other = held.FindProperty(value.PropertyId());
        if (!other || other->GetAsString() != value.GetAsString())
            return false;
    }
    return true;
}

// The held object of a list by id, null when absent or marked for deletion.
template <class List> const TBasicDataObject* HeldItem(const List& list, std::uint32_t id)
{
    for (int i = 0; i < list.GetCount(); ++i)
        if (const TBasicDataObject* item = list.GetItem(i); item->Id() == id)
            return item->Deleted() ? nullptr : item;
    return nullptr;
}

const TBookMonth* MonthById(const TBook& book, std::uint32_t id)
{
    return static_cast<const TBookMonth*>(HeldItem(*book.Months, id));
}

bool Holds(const TBasicDataObject* held, const TChangedObject& change)
{
    if (change.Kind == TChangeKind::Deleted)
        return held == nullptr;
    return held && change.Object && SameValues(*change.Object, *held);
}

std::uint32_t Link(const TBasicDataObject& object, unsigned propertyId)
{
    const TObjectProperty* property = object.FindProperty(propertyId);
    return property ? property->GetAsString().toUInt() : 0;
}

} // namespace

BookNoticeMatch MatchBookNotice(const TBook& book, const TChangeNotice& notice)
{
    bool concerned = false;
    for (const int replaced : notice.ReplacedClasses)
        if (replaced == kBookClass || replaced == kBookMonthClass || replaced == kBookItemClass)
            return BookNoticeMatch::Stale;
    for (const TChangedObject& change : notice.Objects) {
        if (!change.Object)
            continue;
        const TBasicDataObject* held = nullptr;
        switch (change.ClassId) {
        case kBookClass:
            if (change.Id != book.Id())
                continue;
            held = &book;
            break;
        case kBookMonthClass:
            if (Link(*change.Object, 282) != book.Id())
                continue;
            held = MonthById(book, change.Id);
            break;
        case kBookItemClass: {
            const TBookMonth* month = MonthById(book, Link(*change.Object, 232));
            if (!month)
                continue;
            held = HeldItem(*month->Items, change.Id);
            break;
        }
        default:
            continue;
        }
        concerned = true;
        if (!Holds(held, change))
            return BookNoticeMatch::Stale;
    }
    return concerned ? BookNoticeMatch::Shown : BookNoticeMatch::Elsewhere;
}
