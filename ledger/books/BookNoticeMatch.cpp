/*
 * Decides whether a committed change touches the book a window holds and, if so, whether the held
 * objects already carry the new values. MatchBookNotice takes the class and link numbers for the
 * book's kind from a table, finds the held counterpart of each changed object by going from the
 * book to its months and on to their entries, and compares the two. The first difference ends the
 * search with Stale, so Shown means at least one object of this book and no difference.
 */
#include "BookNoticeMatch.h"

#include "ChangeNotices.h"
#include "DataObject.h"
#include "LedgerClassIds.h"
#include "ObjectList.h"
#include "Properties.h"

using namespace Lgdataspace;

namespace {

// Where a kind of book keeps its parts: its months with their link to it, their entries with
// their link to the month.
struct BookParts
{
    int Book;
    int Month;
    unsigned MonthLink;
    int Entry;
    unsigned EntryLink;
};

constexpr BookParts kBookParts[] = {
    {kBookClass, kBookMonthClass, 282, kBookItemClass, 232},
    {kEwBookClass, kEwBookMonthClass, 1322, kEwBookItemClass, 1272},
};

const BookParts* PartsOf(const TBasicDataObject& book)
{
    for (const BookParts& parts : kBookParts)
        if (parts.Book == book.ObjectType())
            return &parts;
    return nullptr;
}

const TBasicObjectList* ListOf(const TBasicDataObject& owner, int itemClass)
{
    // Children that are not lists give a null AsList and are passed over; the first list of the
    // wanted item class is taken.
    for (int i = 0; i < owner.GetChildCount(); ++i)
        if (const TBasicObjectList* list = owner.GetChild(i)->AsList();
            list && list->ObjectType() == itemClass)
            return list;
    return nullptr;
}

// The held item by id; null when absent or marked for deletion.
const TBasicDataObject* HeldItem(const TBasicObjectList* list, std::uint32_t id)
{
    // A null list ends the loop at once, so a book without a month list can be passed straight in.
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (const TBasicDataObject* item = list->GetItem(i); item->Id() == id)
            return item->Deleted() ? nullptr : item;
    return nullptr;
}

// The notice's copy is flat: its values against the held object's, property by property.
bool SameValues(const TBasicDataObject& copy, const TBasicDataObject& held)
{
    // Only the copy's properties are walked: one that the held object lacks counts as a
    // difference, while one that only the held object has goes unnoticed.
    for (int i = 0; i < copy.GetPropertyCount(); ++i) {
        const TObjectProperty& value = *copy.GetProperty(i);
        const TObjectProperty* other = held.FindProperty(value.PropertyId());
        if (!other || other->GetAsString() != value.GetAsString())
            return false;
    }
    return true;
}

bool Holds(const TBasicDataObject* held, const TChangedObject& change)
{
    // A deletion is already shown when the object is gone here; an added or changed object must be
    // present with equal values.
    if (change.Kind == TChangeKind::Deleted)
        return held == nullptr;
    return held && SameValues(*change.Object, *held);
}

} // namespace

BookNoticeMatch MatchBookNotice(const TBasicDataObject& book, const TChangeNotice& notice)
{
    const BookParts* parts = PartsOf(book);
    if (!parts)
        return BookNoticeMatch::Elsewhere;
    for (const int replaced : notice.ReplacedClasses)
        if (replaced == parts->Book || replaced == parts->Month || replaced == parts->Entry)
            return BookNoticeMatch::Stale;
    const TBasicObjectList* months = ListOf(book, parts->Month);
    bool concerned = false;
    for (const TChangedObject& change : notice.Objects) {
        if (!change.Object)
            continue;
        const TBasicDataObject* held = nullptr;
        if (change.ClassId == parts->Book) {
            if (change.Id != book.Id())
                continue;
            held = &book;
        } else if (change.ClassId == parts->Month) {
            // The link is read from the change itself, so a month of this book that the window
            // does not hold yet still counts and comes out as Stale.
            if (change.LinkedId(parts->MonthLink) != book.Id())
                continue;
            held = HeldItem(months, change.Id);
        } else if (change.ClassId == parts->Entry) {
            // An entry is tied to the book through its month. When that month is not held, or is
            // marked for deletion, the entry is skipped and does not make the notice concern the
            // book.
            const TBasicDataObject* month = HeldItem(months, change.LinkedId(parts->EntryLink));
            if (!month)
                continue;
            held = HeldItem(ListOf(*month, parts->Entry), change.Id);
        } else {
            continue;
        }
        concerned = true;
        if (!Holds(held, change))
            return BookNoticeMatch::Stale;
    }
    return concerned ? BookNoticeMatch::Shown : BookNoticeMatch::Elsewhere;
}
