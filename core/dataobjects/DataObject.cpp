/*
 * Implements the base of a tree of data objects: properties holding column values, owned children,
 * change flags and column ranges, and the requests that load and store them. Copying, swapping and
 * comparing pair properties and children by position, so they refuse objects of another type.
 * Column ranges decide what a restricted copy or a request covers. Insert, Update and Retrieve go
 * to an installed in-process handler if there is one; otherwise they clear and fill the client's
 * shared request, execute it and read the reply back. Property lists share their layouts between
 * objects built alike.
 */
#include "DataObject.h"

#include "DatabaseClient.h"
#include "InProcessObjects.h"
#include "IntegerText.h"
#include "ObjectArena.h"
#include "ObjectFactory.h"
#include "ObjectList.h"
#include "Properties.h"
#include "Stream.h"
#include "UndoGroups.h"

#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

QString Num(std::uint64_t value)
{
    return QString::number(value);
}

// Only the number of direct children is compared. Callers then pair children by index, and the
// type test at the start of each paired call turns away a pair that does not match.
bool SameShape(const TBasicDataObject& a, const TBasicDataObject& b)
{
    return a.GetChildCount() == b.GetChildCount();
}

} // namespace

// Ids are separated by semicolons with none at the end: 3, 7 and 12 give "3;7;12", and an empty
// list gives an empty string.
QString JoinIds(const QList<unsigned>& ids)
{
    QStringList parts;
    parts.reserve(ids.size());
    for (const unsigned id : ids)
        parts.append(Num(id));
    return parts.join(u';');
}

// A member lies within the object; anything farther is a property made elsewhere, which would
// only teach layouts no other object follows.
constexpr std::uintptr_t kMaxMemberOffset = std::uintptr_t(1) << 16;
// What all learned layouts may hold together, so that lists of properties made elsewhere that
// happen to lie near their object cannot grow them without end: past it such lists keep pointers.
constexpr std::size_t kMaxLearnedEntries = std::size_t(1) << 20;

// A tree of layouts shared by property lists. The root stands for an empty list, and each step
// down adds one property's offset and id, so objects that add the same members in the same order
// end on the same node. Mutex covers the adding of nodes and Entries; Find walks without it,
// because a published node keeps its Offsets and Ids unchanged.
struct TLearnedLayouts
{
    TPropertyList::TLearnedLayout Root;
    std::mutex Mutex;
    std::size_t Entries = 0;

    // Never destroyed: objects of process-wide stores outlive every static.
    static TLearnedLayouts& Instance()
    {
        static TLearnedLayouts& layouts = *new TLearnedLayouts;
        return layouts;
    }
    static const TPropertyList::TLearnedLayout* Find(const TPropertyList::TLearnedLayout& from,
                                                     std::uintptr_t offset, std::uint16_t id)
    {
        // Siblings agree in everything but their last property, so comparing the last offset and
        // id is enough. The acquire loads pair with the release store in LearnedStep and make the
        // arrays of a found node visible to this thread.
        for (auto* next = from.FirstNext.load(std::memory_order_acquire); next;
             next = next->Sibling.load(std::memory_order_acquire))
            if (next->Offsets.back() == offset && next->Ids.back() == id)
                return next;
        return nullptr;
    }
};

const TPropertyList::TLearnedLayout& TPropertyList::LearnedRoot()
{
    return TLearnedLayouts::Instance().Root;
}

// The layout one property longer; null when it would exceed what learned layouts may hold.
const TPropertyList::TLearnedLayout*
TPropertyList::LearnedStep(const TLearnedLayout& from, std::uintptr_t offset, std::uint16_t id)
{
    // Tried without the lock first: once one object has taken a step, later ones find it here.
    const TLearnedLayout* next = TLearnedLayouts::Find(from, offset, id);
    if (!next) {
        TLearnedLayouts& layouts = TLearnedLayouts::Instance();
        const std::lock_guard lock(layouts.Mutex);
        // Another thread may have added the same step while this one waited for the lock. Without
        // the second look two equal nodes would be made, and both would count against the limit.
        next = TLearnedLayouts::Find(from, offset, id);
        if (!next) {
            // Each node repeats its whole prefix, so a chain up to three properties costs 1 + 2 +
            // 3 = 6 entries and one up to 100 properties costs 5050. On null, PushSlow falls back
            // to plain pointers.
            if (layouts.Entries + from.Offsets.size() + 1 > kMaxLearnedEntries)
                return nullptr;
            auto* made = new TLearnedLayout;
            made->Offsets.reserve(from.Offsets.size() + 1);
            made->Offsets = from.Offsets;
            made->Offsets.push_back(offset);
            made->Ids.reserve(from.Ids.size() + 1);
            made->Ids = from.Ids;
            made->Ids.push_back(id);
            // The new node goes to the front of the sibling chain. Its link is set before it is
            // published, so a reader that sees the node can still reach the older siblings.
            // Relaxed order is enough here because the mutex orders the writers.
            made->Sibling.store(from.FirstNext.load(std::memory_order_relaxed),
                                std::memory_order_relaxed);
            // Reachable from the root from here on, for the life of the process.
            from.FirstNext.store(made, std::memory_order_release);
            layouts.Entries += made->Offsets.size();
            next = made;
        }
    }
    // Remembers the latest step taken from this layout. Threads may overwrite each other's value,
    // which does no harm as each one is a valid successor of from.
    from.Last.store(next, std::memory_order_release);
    return next;
}

// Every stored object carries one list: it must stay the base, the entries, the layout and the
// two counts.
static_assert(sizeof(TPropertyList) == sizeof(void*) * 4);

TPropertyList::TPropertyList(const void* owner)
    : FBase(reinterpret_cast<std::uintptr_t>(owner)), FLayout(&LearnedRoot())
{}

TPropertyList::~TPropertyList()
{
    // Offsets belong to a layout that other lists share; only a heap array is this list's own. The
    // properties themselves are not deleted here.
    if (OnHeap())
        delete[] FEntries;
}

TObjectProperty* TPropertyList::at(std::size_t index) const
{
    if (index >= FSize)
        throw std::out_of_range("TPropertyList::at");
    return (*this)[index];
}

int TPropertyList::IndexOf(unsigned id) const
{
    // With a layout the ids lie in an array of their own, and no property has to be touched. Only
    // the first FSize entries count, since a fixed layout also lists members not pushed yet. An id
    // that occurs twice yields its first position.
    if (FLayout) {
        const std::uint16_t* ids = FLayout->Ids.data();
        for (std::uint32_t i = 0; i < FSize; ++i)
            if (ids[i] == id)
                return int(i);
        return -1;
    }
    for (std::uint32_t i = 0; i < FSize; ++i)
        if ((*this)[i]->PropertyId() == id)
            return int(i);
    return -1;
}

void TPropertyList::UseLayout(const TPropertyLayout& layout, void* base)
{
    // Only a list that is still empty and has no heap array can take a layout; otherwise the call
    // changes nothing. FSize stays 0 afterwards: the layout says where properties are expected,
    // but they still have to be pushed.
    if (FSize != 0 || OnHeap())
        return;
    FLayout = &layout;
    FBase = reinterpret_cast<std::uintptr_t>(base);
    FEntries = layout.Offsets.data();
    FCapacity = kFixed;
}

void TPropertyList::MoveToHeap(std::uint32_t capacity)
{
    auto* grown = new std::uintptr_t[capacity];
    // Each entry is turned from an offset into a full address while FBase and FEntries still
    // describe the old storage. FBase becomes 0 only afterwards, which makes the stored address an
    // offset from nothing.
    for (std::uint32_t i = 0; i < FSize; ++i)
        grown[i] = reinterpret_cast<std::uintptr_t>((*this)[i]);
    if (OnHeap())
        delete[] FEntries;
    FBase = 0;
    FEntries = grown;
    FLayout = nullptr;
    FCapacity = capacity;
}

void TPropertyList::PushSlow(TObjectProperty* property, std::uint16_t id)
{
    const auto address = reinterpret_cast<std::uintptr_t>(property);
    if (FCapacity == kLearned) {
        // Unsigned: a property before the object is as far off as one after the limit.
        const std::uintptr_t offset = address - FBase;
        // With the owner at 0x1000, a property at 0x1040 has offset 0x40 and can be learned. One
        // at 0x0FF8 wraps around to a huge offset and moves the list to the heap.
        if (offset < kMaxMemberOffset)
            if (const TLearnedLayout* next =
                    LearnedStep(static_cast<const TLearnedLayout&>(*FLayout), offset, id)) {
                // The next layout begins with the same offsets as the current one, so entries
                // already in the list keep their positions.
                FLayout = next;
                FEntries = next->Offsets.data();
                ++FSize;
                return;
            }
    }
    // A property off the layout (or one more than the pointers have room for) turns the list
    // into plain pointers with room to grow.
    if (!OnHeap() || FSize == FCapacity)
        MoveToHeap(std::max<std::uint32_t>(FSize * 2, kInline));
    // The full address is stored, which fits the base of 0 set by MoveToHeap. The id is not kept,
    // as IndexOf asks each property of a heap list for it.
    Entries()[FSize++] = address;
}

// Every stored object carries one: a pointer and two counts.
static_assert(sizeof(TChildList) == sizeof(void*) * 2);

TChildList::~TChildList()
{
    // In order, as the vector it stands for.
    for (std::uint32_t i = 0; i < FSize; ++i)
        FItems[i].reset();
    // The slots are empty by now. Left to delete[] alone, the children would be destroyed from
    // last to first.
    delete[] FItems;
}

const TChildList::value_type& TChildList::at(std::size_t index) const
{
    if (index >= FSize)
        throw std::out_of_range("TChildList::at");
    return FItems[index];
}

void TChildList::push_back(value_type child)
{
    // Capacity is at least 2 and then doubles. Growing moves the owning pointers to a new array,
    // so iterators and references to slots become invalid, while the child objects stay at their
    // addresses.
    if (FSize == FCapacity) {
        const std::uint32_t capacity = std::max<std::uint32_t>(FCapacity * 2, 2);
        auto* grown = new value_type[capacity];
        std::move(FItems, FItems + FSize, grown);
        delete[] FItems;
        FItems = grown;
        FCapacity = capacity;
    }
    FItems[FSize++] = std::move(child);
}

void TChildList::erase(const_iterator position)
{
    value_type* at = FItems + (position - FItems);
    // Moving the followers down one slot destroys a child still held at the position; for the last
    // slot the range is empty and the reset below does it. RemoveChild takes the child out
    // beforehand, so there nothing is destroyed.
    std::move(at + 1, FItems + FSize, at);
    FItems[--FSize].reset();
}

void* TBasicDataObject::operator new(std::size_t size)
{
    // Derived classes inherit this pair of operators, so size is that of the whole derived object.
    return TObjectArena::Allocate(size);
}

void TBasicDataObject::operator delete(void* memory) noexcept
{
    TObjectArena::Free(memory);
}

TBasicDataObject::TBasicDataObject(std::uint16_t objectType, TBasicDataObject* owner,
                                   int linkColumn, bool referential)
    : FObjectType(objectType), FReferential(referential), FOwner(owner)
{
    // A link column is recorded only together with an owner. The constructor does not enter the
    // object among the owner's children; AddChild does that.
    if (owner && linkColumn != 0)
        FLinkColumn = static_cast<std::uint16_t>(linkColumn);
}

TBasicDataObject::~TBasicDataObject()
{
    FreeXML();
}

TBasicDataObject::RareParts& TBasicDataObject::Rare()
{
    // Created at first use, so that objects which never need the rare parts do not carry them.
    if (!FRare)
        FRare = std::make_unique<RareParts>();
    return *FRare;
}

const TBasicDataObject::ColumnRanges& TBasicDataObject::Ranges() const
{
    // Objects without rare parts share this one set of empty ranges, so reading ranges through a
    // const object allocates nothing per object.
    static const ColumnRanges none;
    return FRare ? FRare->Ranges : none;
}

TDBAppProject* TBasicDataObject::GetProject()
{
    // The search starts at the owner, so a project does not find itself, and a tree with no
    // project above gives null.
    for (TBasicDataObject* o = FOwner; o; o = o->FOwner)
        if (auto* project = dynamic_cast<TDBAppProject*>(o))
            return project;
    return nullptr;
}

void TBasicDataObject::GetDBFields(TDBFields& fields) const
{
    for (const auto* p : FProperties)
        fields.push_back({p->PropertyId(), p->GetAsString(), 0});
}

void TBasicDataObject::SetDBFields(const TDBFields& fields)
{
    // Fields are matched by column id, not by position. A property without a matching field keeps
    // its value, and if a column occurs twice the first field wins.
    for (auto* p : FProperties) {
        const auto it = std::find_if(fields.begin(), fields.end(), [p](const TDBField& f) {
            return f.Column == p->PropertyId();
        });
        if (it != fields.end())
            p->SetAsString(it->Value);
    }
}

bool TBasicDataObject::IsBatchMode() const
{
    // The main program's client never collects requests.
    return !InstalledInProcessHandler() && GetDatabaseClient().IsBatchEnabled();
}

void TBasicDataObject::WriteToStream(TStream& stream) const
{
    // No count or id is added here, so the reading object must have the same properties in the
    // same order.
    for (const auto* p : FProperties)
        p->WriteToStream(stream);
}

void TBasicDataObject::ReadFromStream(TStream& stream, const QByteArray& dataVersion)
{
    for (auto* p : FProperties)
        p->ReadFromStream(stream, dataVersion);
}

void TBasicDataObject::WriteToStreamWithId(TStream& stream) const
{
    // The id takes four bytes, lowest first, on any machine: id 258 is written as 02 01 00 00.
    const std::uint32_t le = qToLittleEndian(FId);
    stream.WriteBuffer(&le, 4);
    WriteToStream(stream);
}

void TBasicDataObject::ReadFromStreamWithId(TStream& stream, const QByteArray& dataVersion)
{
    std::uint32_t le = 0;
    stream.ReadBuffer(&le, 4);
    FId = qFromLittleEndian(le);
    ReadFromStream(stream, dataVersion);
}

// --- ownership

std::unique_ptr<TBasicDataObject> TBasicDataObject::SetOwner(TBasicDataObject* newOwner)
{
    if (newOwner == FOwner)
        return nullptr;
    std::unique_ptr<TBasicDataObject> self;
    // This has to happen while FOwner still names the old owner, which gives up its owning pointer
    // here.
    if (FOwner)
        self = FOwner->RemoveChild(this);
    FOwner = newOwner;
    // With a new owner the tree takes the object over. Without one the caller receives it, and
    // dropping that result destroys the object. If no owner held the object there is nothing to
    // hand over: only FOwner changes and null is returned.
    if (newOwner && self) {
        newOwner->AddChild(std::move(self));
        return nullptr;
    }
    return self;
}

TBasicDataObject& TBasicDataObject::AddChild(std::unique_ptr<TBasicDataObject> child)
{
    child->FOwner = this;
    FChildren.push_back(std::move(child));
    TBasicDataObject& added = *FChildren.back();
    // A subtree may arrive with flags set earlier. The owners above must learn of them, or
    // ClearFlags would stop before reaching it.
    if (added.HasMarks())
        added.NoteMarkForOwners();
    return added;
}

void TBasicDataObject::NoteMarkForOwners()
{
    // The owners above one already noted are noted too.
    for (TBasicDataObject* owner = FOwner; owner && !owner->FMarksBelow; owner = owner->FOwner)
        owner->FMarksBelow = true;
}

std::unique_ptr<TBasicDataObject> TBasicDataObject::RemoveChild(const TBasicDataObject* child)
{
    const auto it = std::find_if(FChildren.begin(), FChildren.end(),
                                 [child](const auto& c) { return c.get() == child; });
    if (it == FChildren.end())
        return nullptr;
    // Taken out before the erase, so the child survives it and passes to the caller. Notes of
    // marks on the owners stay; they cost ClearFlags a walk, which then sets them afresh.
    auto taken = std::move(*it);
    FChildren.erase(it);
    return taken;
}

// --- column ranges

void TBasicDataObject::SetUpdateColumns(const TSmartColsRange& range)
{
    // Referential children are left out along with everything below them, matching Update, which
    // sends nothing for them. The other three ranges are passed on to referential children too.
    Ranges().Update.Assign(range);
    for (auto& c : FChildren)
        if (!c->FReferential)
            c->SetUpdateColumns(range);
}

TSmartColsRange TBasicDataObject::GetUpdateColumns() const
{
    TSmartColsRange result(Ranges().Update);
    // Children that are lists add nothing. An own range {3} and a child's range {5} give {3, 5}.
    for (const auto& c : FChildren)
        if (!c->AsList())
            result.Union(c->GetUpdateColumns());
    return result;
}

void TBasicDataObject::SetSkipUpdateColumns(const TSmartColsRange& range)
{
    Ranges().SkipUpdate.Assign(range);
    for (auto& c : FChildren)
        c->SetSkipUpdateColumns(range);
}

void TBasicDataObject::SetRetrieveColumns(const TSmartColsRange& range)
{
    Ranges().Retrieve.Assign(range);
    for (auto& c : FChildren)
        c->SetRetrieveColumns(range);
}

void TBasicDataObject::SetSkipRetrieveColumns(const TSmartColsRange& range)
{
    Ranges().SkipRetrieve.Assign(range);
    for (auto& c : FChildren)
        c->SetSkipRetrieveColumns(range);
}

// --- copying

bool TBasicDataObject::CopyValues(const TBasicDataObject& source, bool restricted,
                                  bool withLinkColumns)
{
    if (source.FObjectType != FObjectType)
        return false;
    // Properties pair up by position; where one side has more, the extra ones are not touched.
    const auto count = std::min(FProperties.size(), source.FProperties.size());
    // Taken once: the virtual calls below would make each indexing look the lists up again.
    const TPropertyList::const_iterator mine = FProperties.begin();
    const TPropertyList::const_iterator theirs = source.FProperties.begin();
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned id = mine[i]->PropertyId();
        // Columns that tie the source to its children or its owning list describe the source's own
        // relations, so they are copied only on request. A referential link is treated as an
        // ordinary value.
        if (!withLinkColumns && IsLinkColumn(id) && !IsReferentialLinkColumn(id))
            continue;
        // The source's ranges decide, not the target's. With Update {0} and SkipUpdate {7} every
        // column but 7 is copied; with Update {3} and nothing skipped only column 3 is.
        if (restricted &&
            ((!source.Ranges().Update.Contains(id) && !source.Ranges().Update.Contains(0)) ||
             source.Ranges().SkipUpdate.Contains(id)))
            continue;
        mine[i]->Assign(*theirs[i]);
    }
    // If the numbers of children differ, the children are left alone and the result is still true.
    if (SameShape(*this, source))
        for (std::size_t i = 0; i < FChildren.size(); ++i)
            FChildren[i]->CopyValues(*source.FChildren[i], restricted, withLinkColumns);
    return true;
}

bool TBasicDataObject::Assign(const TBasicDataObject& source, bool restricted)
{
    if (source.FObjectType != FObjectType)
        return false;
    FId = source.FId;
    FInserted = source.FInserted;
    FDeleted = source.FDeleted;
    FPending = source.FPending;
    // The flags were written directly and not through MarkChanged, so the owners have to be told
    // here for ClearFlags to reach this object.
    if (FInserted || FDeleted || FPending)
        NoteMarkForOwners();
    // Also entered when only this object has rare parts, so that its old ranges give way to the
    // source's empty ones. When neither has any, nothing is allocated.
    if (FRare || source.FRare) {
        Ranges().Update.Assign(source.Ranges().Update);
        Ranges().SkipUpdate.Assign(source.Ranges().SkipUpdate);
        Ranges().Retrieve.Assign(source.Ranges().Retrieve);
        Ranges().SkipRetrieve.Assign(source.Ranges().SkipRetrieve);
    }
    FReadOnly = source.FReadOnly;
    FReferential = source.FReferential;
    FItemNumber = source.FItemNumber;
    if (SameShape(*this, source))
        for (std::size_t i = 0; i < FChildren.size(); ++i)
            FChildren[i]->Assign(*source.FChildren[i], restricted);
    return CopyValues(source, restricted, true);
}

bool TBasicDataObject::AssignAsNew(const TBasicDataObject& source, bool restricted)
{
    if (source.FObjectType != FObjectType)
        return false;
    // Id 0 makes the object look new. The children get the same treatment further down, so with
    // equal shapes the whole subtree becomes new.
    FId = 0;
    FInserted = false;
    FDeleted = false;
    if (FRare) {
        Ranges().Update.Clear();
        Ranges().SkipUpdate.Clear();
        Ranges().SkipRetrieve.Clear();
        // Reset gives a range that had a set a fresh one from CreateSet, while Clear leaves the
        // other three without any.
        Ranges().Retrieve.Reset();
    }
    FReadOnly = false;
    FReferential = source.FReferential;
    if (SameShape(*this, source))
        for (std::size_t i = 0; i < FChildren.size(); ++i)
            FChildren[i]->AssignAsNew(*source.FChildren[i], restricted);
    return CopyValues(source, restricted, true);
}

bool TBasicDataObject::AssignValues(const TBasicDataObject& source, bool restricted)
{
    if (source.FObjectType != FObjectType)
        return false;
    // Unlike Assign, this leaves id, flags, ranges and non-referential link columns as they are,
    // so the object keeps its identity and its place in the tree while its values change.
    if (SameShape(*this, source))
        for (std::size_t i = 0; i < FChildren.size(); ++i)
            FChildren[i]->AssignValues(*source.FChildren[i], restricted);
    return CopyValues(source, restricted, false);
}

bool TBasicDataObject::SwapValues(TBasicDataObject& other)
{
    if (other.FObjectType != FObjectType)
        return false;
    if (SameShape(*this, other))
        for (std::size_t i = 0; i < FChildren.size(); ++i)
            FChildren[i]->SwapValues(*other.FChildren[i]);
    const auto count = std::min(FProperties.size(), other.FProperties.size());
    const TPropertyList::const_iterator mine = FProperties.begin();
    const TPropertyList::const_iterator theirs = other.FProperties.begin();
    for (std::size_t i = 0; i < count; ++i) {
        // Each side keeps the links its copy of values would keep.
        const unsigned id = mine[i]->PropertyId();
        const bool keepMine = IsLinkColumn(id) && !IsReferentialLinkColumn(id);
        const bool keepTheirs = other.IsLinkColumn(id) && !other.IsReferentialLinkColumn(id);
        // A column that is a link only on this side keeps its value here, and the other side
        // receives a copy of it. A link on both sides leaves both values as they were.
        if (!keepMine && !keepTheirs)
            mine[i]->SwapValue(*theirs[i]);
        else if (!keepMine)
            mine[i]->Assign(*theirs[i]);
        else if (!keepTheirs)
            theirs[i]->Assign(*mine[i]);
    }
    return true;
}

std::unique_ptr<TBasicDataObject> TBasicDataObject::Clone() const
{
    // When the factory makes nothing the result is null, so callers have to test it. Otherwise the
    // copy carries the id, flags, ranges and links of this object.
    auto copy = CreateDataObject(FObjectType, false);
    if (copy)
        copy->Assign(*this, false);
    return copy;
}

bool TBasicDataObject::IsLinkColumn(unsigned id) const
{
    // Two relations make a column a link: a child joined through it that is not a list, or the
    // list that owns this object. In a list with link column 4, column 4 of each item is a link.
    for (const auto& c : FChildren)
        if (!c->AsList() && c->FLinkColumn == id)
            return true;
    return FOwner && FOwner->AsList() && FOwner->FLinkColumn == id;
}

bool TBasicDataObject::IsReferentialLinkColumn(unsigned id) const
{
    // The link to an owning list is not considered, so it does not count as referential.
    for (const auto& c : FChildren)
        if (!c->AsList() && c->FLinkColumn == id && c->FReferential)
            return true;
    return false;
}

bool TBasicDataObject::IsDuplicate(const TBasicDataObject&) const
{
    return false;
}

int TBasicDataObject::CompareInColumn(const TBasicDataObject&, const unsigned*) const
{
    return 0;
}

bool TBasicDataObject::Compare(const TBasicDataObject& other, ObjectComparison& comparison) const
{
    if (other.FObjectType != FObjectType)
        return false;
    // Only an object without an owner fills in the head of the comparison; nested calls just add
    // items. When an owned object is compared directly, the head stays as the caller left it.
    if (!FOwner) {
        comparison.First = this;
        comparison.Second = &other;
        comparison.ObjectType = FObjectType;
        comparison.FirstId = FId;
        comparison.SecondId = other.FId;
    }
    const auto count = std::min(FProperties.size(), other.FProperties.size());
    for (std::size_t i = 0; i < count; ++i) {
        const TObjectProperty* mine = FProperties[i];
        const TObjectProperty* theirs = other.FProperties[i];
        const QByteArray a = mine->GetAsUTF8();
        const QByteArray b = theirs->GetAsUTF8();
        if (a == b)
            continue;
        // The item keeps plain pointers to this object and its property, so it must not be
        // followed after the object is gone.
        TObjectComparisonItem item;
        item.Object = const_cast<TBasicDataObject*>(this);
        item.Property = const_cast<TObjectProperty*>(mine);
        item.Kind = TObjectComparisonItem::ValueDiffers;
        item.PropertyId = mine->PropertyId();
        item.TypeCode = std::uint32_t(mine->GetTypeCode());
        if (item.TypeCode != 11) {
            item.OtherValue = QString::fromUtf8(b);
            item.ThisValue = QString::fromUtf8(a);
        }
        item.ObjectId = FId;
        item.ObjectType = FObjectType;
        comparison.Items.push_back(std::move(item));
    }
    // False means that types or structures differ; unequal values only add items and still give
    // true. Items found before a mismatch remain in the comparison.
    if (!SameShape(*this, other))
        return false;
    for (std::size_t i = 0; i < FChildren.size(); ++i)
        if (!FChildren[i]->Compare(*other.FChildren[i], comparison))
            return false;
    return true;
}

// --- columns for a request

namespace {

// Each object type contributes once, from the first object of that type met depth-first.
template <typename Recurse>
void CollectColumns(const TBasicDataObject& o, const TSmartColsRange& selecting,
                    const TSmartColsRange& skipping, QList<unsigned>& ids,
                    QList<unsigned>& visitedTypes, Recurse recurse)
{
    // A further object of a visited type is passed over together with everything below it.
    if (visitedTypes.contains(o.ObjectType()))
        return;
    visitedTypes.append(o.ObjectType());
    for (int i = 0; i < o.GetPropertyCount(); ++i) {
        const unsigned id = o.GetProperty(i)->PropertyId();
        // With an empty selection and skipping {5}, properties 3, 5 and 7 give 3 and 7.
        if ((selecting.IsEmpty() || selecting.Contains(id)) &&
            (skipping.IsEmpty() || !skipping.Contains(id)))
            ids.append(id);
    }
    // recurse calls the child's own collect method, so each child is filtered by its own ranges
    // and not by those of its parent.
    for (int i = 0; i < o.GetChildCount(); ++i)
        recurse(*o.GetChild(i));
}

} // namespace

void TBasicDataObject::CollectRetrieveColumns(QList<unsigned>& ids,
                                              QList<unsigned>& visitedTypes) const
{
    CollectColumns(*this, Ranges().Retrieve, Ranges().SkipRetrieve, ids, visitedTypes,
                   [&](const TBasicDataObject& c) { c.CollectRetrieveColumns(ids, visitedTypes); });
}

void TBasicDataObject::CollectUpdateColumns(QList<unsigned>& ids,
                                            QList<unsigned>& visitedTypes) const
{
    CollectColumns(*this, Ranges().Update, Ranges().SkipUpdate, ids, visitedTypes,
                   [&](const TBasicDataObject& c) { c.CollectUpdateColumns(ids, visitedTypes); });
}

bool TBasicDataObject::WantsUpdateColumnList() const
{
    // Tells whether the request needs a columns parameter. Update {3} does; an empty range or {0,
    // 3} does not, unless something is skipped. Only this object's ranges are looked at, not those
    // of its children.
    return (!Ranges().Update.IsEmpty() && !Ranges().Update.Contains(0)) ||
           !Ranges().SkipUpdate.IsEmpty();
}

bool TBasicDataObject::WantsRetrieveColumnList() const
{
    return (!Ranges().Retrieve.IsEmpty() && !Ranges().Retrieve.Contains(0)) ||
           !Ranges().SkipRetrieve.IsEmpty();
}

QString TBasicDataObject::DuplicationColumns() const
{
    QList<unsigned> ids;
    // Update {3, 7} on properties 3, 5 and 7 gives "3;7". Properties of children are not included.
    const bool all = Ranges().Update.Contains(0);
    for (const auto* p : FProperties)
        if (all || Ranges().Update.Contains(p->PropertyId()))
            ids.append(p->PropertyId());
    return JoinIds(ids);
}

// --- flags, values, search

void TBasicDataObject::ClearFlags(unsigned mask)
{
    // The mask combines bits: 6 clears inserted and deleted and leaves pending as it is.
    if (mask & 2)
        FInserted = false;
    if (mask & 4)
        FDeleted = false;
    if (mask & 8)
        FPending = false;
    // Nothing under an object without the note carries a flag to clear.
    if (!FMarksBelow)
        return;
    bool below = false;
    // A mask may spare some flags, so the note is worked out again from what the children still
    // carry. Each child is cleared before it is asked.
    for (auto& c : FChildren) {
        c->ClearFlags(mask);
        below = below || c->HasMarks();
    }
    FMarksBelow = below;
}

void TBasicDataObject::MarkChanged(bool withSubtree)
{
    FPending = true;
    NoteMarkForOwners();
    // Each child notes its mark for its owners in turn, which also sets the note on this object.
    if (withSubtree)
        for (auto& c : FChildren)
            c->MarkChanged(true);
}

void TBasicDataObject::AddProperty(TObjectProperty* property)
{
    // The same property object is added only once. Two different ones with the same id would both
    // stay, and lookups by id find the first.
    if (std::find(FProperties.begin(), FProperties.end(), property) == FProperties.end())
        FProperties.push_back(property, std::uint16_t(property->PropertyId()));
}

TObjectProperty* TBasicDataObject::FindProperty(unsigned id) const
{
    const int index = FProperties.IndexOf(id);
    return index < 0 ? nullptr : FProperties[std::size_t(index)];
}

int TBasicDataObject::IndexOfProperty(unsigned id) const
{
    return FProperties.IndexOf(id);
}

void TBasicDataObject::ClearValues()
{
    for (auto* p : FProperties) {
        const unsigned id = p->PropertyId();
        // Clearing values must not cut the object's ties to its children or owning list, so those
        // columns stay; referential links are cleared like ordinary values.
        if (!IsLinkColumn(id) || IsReferentialLinkColumn(id))
            p->Clear();
    }
    for (auto& c : FChildren)
        c->ClearValues();
}

TBasicDataObject* TBasicDataObject::FindChildObject(std::uint16_t objectType, int index,
                                                    bool recursive) const
{
    int counter = 0;
    for (const auto& c : FChildren) {
        // The index counts matching children of one parent, starting at 0.
        if (c->FObjectType == objectType) {
            if (counter == index)
                return c.get();
            ++counter;
        }
        // A child's subtree is searched before the next sibling, with the same index and a count
        // that starts again at 0.
        if (recursive)
            if (auto* found = c->FindChildObject(objectType, index, true))
                return found;
    }
    return nullptr;
}

void TBasicDataObject::CollectObjectsOfType(std::uint16_t objectType,
                                            QList<TBasicDataObject*>& objects) const
{
    for (const auto& c : FChildren) {
        // Of a list only the items are collected, not the list itself, and a deleted item hides
        // everything below it. The objects list is not cleared, so finds are added to what the
        // caller already holds.
        if (const auto* list = c->AsList()) {
            for (int i = 0; i < list->GetCount(); ++i) {
                TBasicDataObject* item = list->GetItem(i);
                if (!item->IsNotDeleted())
                    continue;
                if (item->FObjectType == objectType)
                    objects.append(item);
                item->CollectObjectsOfType(objectType, objects);
            }
        } else {
            if (c->FObjectType == objectType)
                objects.append(c.get());
            c->CollectObjectsOfType(objectType, objects);
        }
    }
}

// --- undo

void TBasicDataObject::Undo(TUndoAction& action)
{
    if (action.Kind == TUndoAction::ValueChange)
        RestoreUndoValues(action);
}

void TBasicDataObject::StoreUndoValues(TUndoAction& action) const
{
    // Link columns are copied too, so that undoing a change brings back the relations.
    // RestoreUndoValues makes the same copy in the other direction.
    if (action.Object)
        action.Object->CopyValues(*this, false, true);
}

void TBasicDataObject::RestoreUndoValues(const TUndoAction& action)
{
    if (action.Object)
        CopyValues(*action.Object, false, true);
}

TUndoAction* TBasicDataObject::AddUndoAction()
{
    // Null is returned when there is no project or the project supplies no action. The values are
    // saved as they are at this moment, so the call has to come before the change it should undo.
    TDBAppProject* project = GetProject();
    TUndoAction* action = project ? project->NewUndoAction() : nullptr;
    if (!action)
        return nullptr;
    action->Kind = TUndoAction::ValueChange;
    action->Target = this;
    action->SetSavedObject(CreateDataObject(FObjectType, true));
    StoreUndoValues(*action);
    return action;
}

bool TBasicDataObject::RecordUndoStep(int stepCode)
{
    TDBAppProject* project = GetProject();
    if (!project)
        return false; // outside a project nothing is recorded
    // The action is added between begin and end so that it falls into this step. As AddUndoAction
    // saves the current values, the step must be recorded before they change.
    project->BeginUndoStep(stepCode);
    AddUndoAction();
    return project->EndUndoStep();
}

// --- requests

void TBasicDataObject::AddDuplicateOptions(TRequest& request,
                                           const DuplicateCheckOptions* duplicates)
{
    if (!duplicates)
        return;
    request.Add("duplicates", Num(duplicates->Mode));
    request.Add("duplicationparam", Num(duplicates->Param));
}

void TBasicDataObject::PrepareInsertRequest(const DuplicateCheckOptions* duplicates,
                                            const DictSaveOptions* dictSave)
{
    // Parameters are added to whatever the request already holds, so the caller has to clear it
    // first, as InsertByRequest does.
    TRequest& request = GetDatabaseClient().Request();
    request.Add("action", u"4"_s);
    request.Add("objecttype", Num(FObjectType));
    AddDuplicateOptions(request, duplicates);
    if (duplicates)
        request.Add("duplicationcolumns", DuplicationColumns());
    if (dictSave) {
        request.Add("savetodictionary", QString());
        request.Add("dictsaveparam", Num(dictSave->Param));
    }
    // The main program's handler takes the values themselves instead of the document.
    if (InstalledInProcessHandler())
        AddValueParameters(request, false);
    else
        request.Add("objectxml", QString::fromLatin1(XMLText().toBase64()));
}

void TBasicDataObject::PrepareUpdateRequest(bool dismiss, const DuplicateCheckOptions* duplicates)
{
    TRequest& request = GetDatabaseClient().Request();
    AddDuplicateOptions(request, duplicates);
    if (dismiss)
        request.Add("dismiss", QString());
    // Without a handler nothing more is added here; UpdateByRequest then attaches the document and
    // the column list itself.
    if (InstalledInProcessHandler())
        AddValueParameters(request, true);
}

void TBasicDataObject::AddValueParameters(TRequest& request, bool updateOnly) const
{
    TDBFields fields;
    GetDBFields(fields);
    // As everywhere else, an update range that is empty or holds column 0 means every column.
    const TSmartColsRange& update = UpdateColumns();
    const TSmartColsRange& skip = SkipUpdateColumns();
    const bool all = update.IsEmpty() || update.Contains(0);
    // Parameters are named by column number. With update {3, 5} and skip {5} only "3" is added; an
    // insert passes updateOnly as false and sends every field regardless of the ranges.
    for (const TDBField& field : fields)
        if (!updateOnly || ((all || update.Contains(field.Column)) && !skip.Contains(field.Column)))
            request.Add(QByteArray::number(field.Column), field.Value);
}

void TBasicDataObject::Retrieve(std::uint32_t mode)
{
    if (InProcessDataHandler* handler = InstalledInProcessHandler()) {
        RetrieveInProcess(mode, *handler);
        return;
    }
    TMemoryStream reply;
    SendRetrieveRequest(mode, reply);
    // An unreadable reply is reported: a half-read object must not be written back later.
    if (!ReadFromXMLText(reply.Bytes(), false))
        RaiseInvalidResponse(u"retrieve reply"_s);
}

void TBasicDataObject::SendRetrieveRequest(std::uint32_t mode, TStream& reply)
{
    TDatabaseClient& client = GetDatabaseClient();
    TRequest& request = client.Request();
    // The client's request object is used again for each call, so the parameters of the previous
    // one have to go first.
    request.Clear();
    request.Add("action", u"6"_s);
    request.Add("objecttype", Num(FObjectType));
    request.Add("mode", Num(mode));
    request.Add("id", Num(FId));
    if (WantsRetrieveColumnList()) {
        // The visited list starts empty for each request; it lets the walk through the tree name
        // the columns of each object type once.
        QList<unsigned> ids, visited;
        CollectRetrieveColumns(ids, visited);
        request.Add("columns", JoinIds(ids));
    }
    client.Execute(reply);
}

void TBasicDataObject::ReadReplyLines(const QByteArrayList& lines)
{
    // The lines are joined into one text again before it is read, and a text that cannot be read
    // is reported, not ignored.
    if (!ReadFromXMLText(lines.join("\r\n"), true))
        RaiseInvalidResponse(u"object reply"_s);
}

std::uint32_t TBasicDataObject::Insert(const DuplicateCheckOptions* duplicates,
                                       const DictSaveOptions* dictSave)
{
    if (InProcessDataHandler* handler = InstalledInProcessHandler())
        return InsertInProcess(duplicates, dictSave, *handler);
    return InsertByRequest(duplicates, dictSave);
}

std::uint32_t TBasicDataObject::InsertByRequest(const DuplicateCheckOptions* duplicates,
                                                const DictSaveOptions* dictSave)
{
    TDatabaseClient& client = GetDatabaseClient();
    client.Request().Clear();
    PrepareInsertRequest(duplicates, dictSave);
    QByteArrayList lines;
    client.ExecuteLines(lines);
    // For a reply without lines value(0) gives an empty array, which ends in the missing "=" case
    // below.
    const QByteArray first = lines.value(0);
    // A document in reply is read into the object, and the id returned is FId as it stands
    // afterwards.
    if (first.left(5).toLower() == "<?xml") {
        ReadReplyLines(lines);
        return FId;
    }
    const auto eq = first.indexOf('=');
    // A reply without "=" names no id: storing id 0 would make the object look new again.
    if (eq < 0)
        RaiseInvalidResponse(u"insert reply without id"_s);
    // The number follows the first "=": a reply of "id=42" stores and returns 42. The text before
    // the sign is not looked at.
    FId = std::uint32_t(TextToInt(QString::fromUtf8(first.mid(eq + 1))));
    return FId;
}

void TBasicDataObject::Update(bool dismiss, const DuplicateCheckOptions* duplicates)
{
    // For a referential object the call ends without a request, here as in Delete, so changes made
    // to it are not stored this way.
    if (FReferential)
        return;
    if (InProcessDataHandler* handler = InstalledInProcessHandler())
        UpdateInProcess(dismiss, duplicates, *handler);
    else
        UpdateByRequest(dismiss, duplicates);
}

void TBasicDataObject::UpdateByRequest(bool dismiss, const DuplicateCheckOptions* duplicates)
{
    TDatabaseClient& client = GetDatabaseClient();
    TRequest& request = client.Request();
    request.Clear();
    request.Add("action", u"5"_s);
    request.Add("objecttype", Num(FObjectType));
    request.Add("id", Num(FId));
    PrepareUpdateRequest(dismiss, duplicates);
    // The main program's handler has the values from PrepareUpdateRequest already.
    if (!InstalledInProcessHandler()) {
        request.Add("objectxml", QString::fromLatin1(XMLText().toBase64()));
        if (WantsUpdateColumnList()) {
            QList<unsigned> ids, visited;
            CollectUpdateColumns(ids, visited);
            request.Add("columns", JoinIds(ids));
        }
    }
    QByteArrayList lines;
    client.ExecuteLines(lines);
    // A document in reply is read back into the object. Any other reply, even an empty one, is
    // accepted and leaves the object as it is.
    if (lines.value(0).left(5).toLower() == "<?xml")
        ReadReplyLines(lines);
}

void TBasicDataObject::Discard()
{
    TDatabaseClient& client = GetDatabaseClient();
    TRequest& request = client.Request();
    request.Clear();
    request.Add("action", u"7"_s);
    request.Add("objecttype", Num(FObjectType));
    request.Add("id", Num(FId));
    // The request must be sent before the children run, because each child's Discard clears and
    // refills the same request object.
    client.ExecuteText();
    // In the main program every object of the tree is released on its own, owner first.
    if (InstalledInProcessHandler())
        for (int i = 0; i < GetChildCount(); ++i)
            GetChild(i)->Discard();
}

void TBasicDataObject::Delete()
{
    if (FReferential)
        return;
    TDatabaseClient& client = GetDatabaseClient();
    const bool batch = IsBatchMode();
    const bool root = FOwner == nullptr;
    // Only the root opens and closes the batch; an owned object in batch mode just queues its
    // request and leaves the sending to the root.
    if (batch && root)
        client.BeginBatch();
    TRequest& request = client.Request();
    request.Clear();
    request.Add("action", u"8"_s);
    request.Add("objecttype", Num(FObjectType));
    request.Add("id", Num(FId));
    if (!batch) {
        client.ExecuteText();
        return;
    }
    // The order matters: the root queues its own request, then sends what has been collected, and
    // only then ends the batch.
    client.QueueRequest();
    if (root) {
        client.ExecuteText();
        client.EndBatch();
    }
}

bool TBasicDataObject::IsLocked()
{
    if (FReferential)
        return false;
    TDatabaseClient& client = GetDatabaseClient();
    TRequest& request = client.Request();
    request.Clear();
    request.Add("action", u"10"_s);
    request.Add("objecttype", Num(FObjectType));
    request.Add("id", Num(FId));
    QByteArrayList lines;
    client.ExecuteLines(lines);
    // Only a plain "NO", in any letter case and with blanks around it, means unlocked. Every other
    // reply, even an empty one, counts as locked.
    return lines.join("\r\n").trimmed().toUpper() != "NO";
}

bool TBasicDataObject::Exists()
{
    return ObjectExists(FObjectType, FId);
}

bool TBasicDataObject::ObjectExists(std::uint16_t objectType, std::uint32_t id)
{
    TDatabaseClient& client = GetDatabaseClient();
    TRequest& request = client.Request();
    request.Clear();
    request.Add("action", u"11"_s);
    request.Add("objecttype", Num(objectType));
    request.Add("id", Num(id));
    // Only "YES", in any letter case, counts as existing; any other reply reads as no.
    return client.ExecuteText().toUpper() == "YES";
}

void TBasicDataObject::DeleteObjects(std::uint16_t objectType, const QList<std::uint32_t>& ids)
{
    TDatabaseClient& client = GetDatabaseClient();
    TRequest& request = client.Request();
    request.Clear();
    request.Add("action", u"8"_s);
    request.Add("objecttype", Num(objectType));
    // One request covers all ids, for example "3;7;9". Batch mode is not consulted, and objects
    // already loaded are not touched.
    request.Add("id", JoinIds(ids));
    client.ExecuteText();
}
