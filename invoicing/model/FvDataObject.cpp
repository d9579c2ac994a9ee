#include "FvDataObject.h"

#include "BlockPool.h"

#include <QDate>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <mutex>
#include <new>
#include <unordered_map>
#include <vector>

namespace {

FvTodaySource gTodaySource = nullptr;

struct KindLayout
{
    std::size_t Size;
    std::size_t Align;
};

template <FvKind K> constexpr KindLayout LayoutOf()
{
    using T = typename FvKindProperty<K>::Type;
    return {sizeof(T), alignof(T)};
}

constexpr KindLayout kLayouts[] = {
    LayoutOf<FvKind::Varchar>(),  LayoutOf<FvKind::Text>(),     LayoutOf<FvKind::UnsignedInteger>(),
    LayoutOf<FvKind::Integer>(),  LayoutOf<FvKind::Boolean>(),  LayoutOf<FvKind::Byte>(),
    LayoutOf<FvKind::Double>(),   LayoutOf<FvKind::Currency>(), LayoutOf<FvKind::Date>(),
    LayoutOf<FvKind::DateTime>(), LayoutOf<FvKind::Time>(),
};
static_assert(std::size(kLayouts) == std::size_t(FvKind::Time) + 1);
static_assert(std::all_of(std::begin(kLayouts), std::end(kLayouts),
                          [](const KindLayout& l) { return (l.Align & (l.Align - 1)) == 0; }));
static_assert(std::all_of(std::begin(kLayouts), std::end(kLayouts),
                          [](const KindLayout& l) { return l.Align <= TBlockPool::kAlignment; }));

// Alignments are powers of two: a mask, not a division, on every property of every object.
constexpr std::size_t AlignUp(std::size_t offset, std::size_t align)
{
    return (offset + align - 1) & ~(align - 1);
}

// The offset of each property in the block follows from the table alone.
std::size_t NextOffset(std::size_t offset, FvKind kind)
{
    return AlignUp(offset, kLayouts[std::size_t(kind)].Align);
}

// The version signs of one property, looked up once per class.
struct PropertySigns
{
    const QByteArray* A;
    const QByteArray* B;
};

void ConstructProperty(void* at, const FvPropertyDecl& d, PropertySigns signs,
                       TBasicDataObject* owner)
{
    const QByteArray& a = *signs.A;
    const QByteArray& b = *signs.B;
    switch (d.Kind) {
    case FvKind::Varchar:
        new (at)
            TVarcharProperty(owner, d.Text ? QString::fromUtf16(d.Text) : QString(), d.Id, a, b);
        break;
    case FvKind::Text:
        new (at) TTextProperty(owner, d.Text ? QString::fromUtf16(d.Text) : QString(), d.Id, a, b);
        break;
    case FvKind::UnsignedInteger:
        new (at) TUnsignedIntegerProperty(owner, std::uint32_t(d.Number), d.Id, a, b);
        break;
    case FvKind::Integer:
        new (at) TIntegerProperty(owner, std::int32_t(d.Number), d.Id, a, b);
        break;
    case FvKind::Boolean:
        new (at) TBooleanProperty(owner, d.Number != 0, d.Id, a, b);
        break;
    case FvKind::Byte:
        new (at) TByteProperty(owner, std::uint8_t(d.Number), d.Id, a, b);
        break;
    case FvKind::Double:
        new (at) TDoubleProperty(owner, d.Number, d.Id, a, b);
        break;
    case FvKind::Currency:
        new (at) TCurrencyProperty(owner, FloatToCurr(d.Number), d.Id, a, b);
        break;
    case FvKind::Date:
        new (at) TDateProperty(owner, d.Today ? FvToday() : 0.0, d.Id, a, b);
        break;
    case FvKind::DateTime:
        new (at) TDateTimeProperty(owner, d.Number, d.Id, a, b);
        break;
    case FvKind::Time:
        new (at) TTimeProperty(owner, d.Number, d.Id, a, b);
        break;
    }
}

} // namespace

void SetFvTodaySource(FvTodaySource source)
{
    gTodaySource = source;
}

TDateTime FvToday()
{
    if (gTodaySource)
        return DateOf(gTodaySource());
    // Every object made while a store loads asks for today; the local date reads the time-zone
    // file each time, so it is worked out once per second of the clock (the day turns only on a
    // whole second).
    // The clock Qt reads, so both agree on the second.
    using namespace std::chrono;
    struct Cached
    {
        std::int64_t Second = -1;
        TDateTime Day = 0;
    };
    const auto second = [] {
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    };
    thread_local Cached cached;
    const std::int64_t now = second();
    if (now != cached.Second) {
        const QDate today = QDate::currentDate();
        cached.Day = EncodeDate(today.year(), today.month(), today.day());
        // A second that ended meanwhile is not kept: the date may belong to the next one.
        cached.Second = second() == now ? now : -1;
    }
    return cached.Day;
}

struct FvLayout : TPropertyLayout
{
    const FvClassDecl* Decl = nullptr;
    std::size_t BlockSize = 0;
    std::size_t SlotOffset = 0;
    std::vector<PropertySigns> Signs;
    // Where the blocks of the class's objects come from; null when they hold nothing.
    std::unique_ptr<TBlockPool> Blocks;
};

namespace {

std::unique_ptr<FvLayout> MakeLayout(const FvClassDecl& decl)
{
    auto layout = std::make_unique<FvLayout>();
    layout->Decl = &decl;
    layout->Offsets.reserve(decl.Properties.size());
    layout->Ids.reserve(decl.Properties.size());
    layout->Signs.reserve(decl.Properties.size());
    std::size_t offset = 0;
    for (const FvPropertyDecl& d : decl.Properties) {
        offset = NextOffset(offset, d.Kind);
        layout->Offsets.push_back(offset);
        layout->Ids.push_back(d.Id);
        layout->Signs.push_back({&Sign(d.SinceA), &Sign(d.SinceB)});
        offset += kLayouts[std::size_t(d.Kind)].Size;
    }
    layout->SlotOffset = AlignUp(offset, alignof(TBasicDataObject*));
    layout->BlockSize = layout->SlotOffset + decl.Owned.size() * sizeof(TBasicDataObject*);
    if (layout->BlockSize > 0)
        layout->Blocks = std::make_unique<TBlockPool>(layout->BlockSize);
    return layout;
}

// One layout per declaration for the life of the process: found by class id without a lock; a
// class id whose slot holds another declaration's layout goes through the locked map. The map is
// never destroyed: objects of process-wide stores made before it are destroyed after it.
const FvLayout& LayoutOf(const FvClassDecl& decl)
{
    static std::atomic<const FvLayout*> byClassId[std::numeric_limits<std::uint16_t>::max() + 1];
    std::atomic<const FvLayout*>& slot = byClassId[decl.ClassId];
    const FvLayout* known = slot.load(std::memory_order_acquire);
    if (known && known->Decl == &decl)
        return *known;
    static std::mutex& mutex = *new std::mutex;
    static auto& byDecl = *new std::unordered_map<const FvClassDecl*, std::unique_ptr<FvLayout>>;
    const std::lock_guard lock(mutex);
    std::unique_ptr<FvLayout>& made = byDecl[&decl];
    if (!made)
        made = MakeLayout(decl);
    if (!known)
        slot.store(made.get(), std::memory_order_release);
    return *made;
}

} // namespace

FvDataObject::FvDataObject(const FvClassDecl& decl, TBasicDataObject* owner, int linkColumn,
                           bool bare, bool referential)
    : TBasicDataObject(decl.ClassId, owner, linkColumn, referential), FLayout(LayoutOf(decl))
{
    DeclareProperties();
    try {
        CreateOwned(bare);
    } catch (...) {
        // No destructor runs for an object whose constructor failed.
        DestroyProperties();
        throw;
    }
}

FvDataObject::~FvDataObject()
{
    // The properties go first; the owned objects are children and leave with the base, which
    // only forgets the property pointers.
    DestroyProperties();
}

const FvClassDecl& FvDataObject::Declaration() const
{
    return *FLayout.Decl;
}

void FvDataObject::DestroyProperties()
{
    // Newest first.
    for (int i = int(FLayout.Offsets.size()) - 1; i >= 0; --i)
        std::launder(reinterpret_cast<TObjectProperty*>(FBlock + FLayout.Offsets[std::size_t(i)]))
            ->~TObjectProperty();
    if (FBlock)
        FLayout.Blocks->Release(FBlock);
    FBlock = nullptr;
}

void FvDataObject::DeclareProperties()
{
    if (FLayout.BlockSize == 0)
        return;
    FBlock = static_cast<std::byte*>(FLayout.Blocks->Allocate());
    FProperties.UseLayout(FLayout, FBlock);
    const FvClassDecl& decl = *FLayout.Decl;
    std::size_t made = 0;
    try {
        // Each registers itself with this object, so the property list follows the table.
        for (; made < decl.Properties.size(); ++made)
            ConstructProperty(FBlock + FLayout.Offsets[made], decl.Properties[made],
                              FLayout.Signs[made], this);
    } catch (...) {
        while (made-- > 0)
            std::launder(reinterpret_cast<TObjectProperty*>(FBlock + FLayout.Offsets[made]))
                ->~TObjectProperty();
        FLayout.Blocks->Release(FBlock);
        FBlock = nullptr;
        throw;
    }
    std::fill_n(OwnedSlots(), decl.Owned.size(), nullptr);
}

TBasicDataObject** FvDataObject::OwnedSlots() const
{
    return reinterpret_cast<TBasicDataObject**>(FBlock + FLayout.SlotOffset);
}

void FvDataObject::CreateOwned(bool bare)
{
    const FvClassDecl& decl = *FLayout.Decl;
    for (std::size_t i = 0; i < decl.Owned.size(); ++i) {
        const FvOwnedDecl& d = decl.Owned[i];
        if (bare && !d.EvenBare)
            continue;
        OwnedSlots()[i] = &AddChild(d.Make(this, d));
    }
}

TBasicDataObject* FvDataObject::OwnedObject(int slot) const
{
    if (!FBlock || slot < 0 || std::size_t(slot) >= FLayout.Decl->Owned.size())
        return nullptr;
    return OwnedSlots()[slot];
}

// Millions of these are stored at once: the object must stay within the allocator's 160-byte
// block.
static_assert(sizeof(FvDataObject) <= 152);
