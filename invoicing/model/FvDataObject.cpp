#include "FvDataObject.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <new>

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

void ConstructProperty(void* at, const FvPropertyDecl& d, TBasicDataObject* owner)
{
    const QByteArray& a = Sign(d.SinceA);
    const QByteArray& b = Sign(d.SinceB);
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
        new (at) TCurrencyProperty(owner, std::llround(d.Number * 10000), d.Id, a, b);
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
    const QDate today = QDate::currentDate();
    return EncodeDate(today.year(), today.month(), today.day());
}

void FvDataObject::BlockDeleter::operator()(std::byte* block) const
{
    ::operator delete(block);
}

FvDataObject::FvDataObject(const FvClassDecl& decl, TBasicDataObject* owner, int linkColumn,
                           bool bare, bool referential)
    : TBasicDataObject(decl.ClassId, owner, linkColumn, referential), FDecl(decl)
{
    DeclareProperties();
    try {
        CreateOwned(bare);
    } catch (...) {
        // No destructor runs for an object whose constructor failed.
        for (int i = int(FDecl.Properties.size()) - 1; i >= 0; --i)
            PropertyAt(i).~TObjectProperty();
        throw;
    }
}

FvDataObject::~FvDataObject()
{
    // The properties go first, newest first; the owned objects are children and leave with the
    // base, which only forgets the property pointers.
    for (int i = int(FDecl.Properties.size()) - 1; i >= 0; --i)
        PropertyAt(i).~TObjectProperty();
}

void FvDataObject::DeclareProperties()
{
    std::size_t size = 0;
    for (const FvPropertyDecl& d : FDecl.Properties)
        size = NextOffset(size, d.Kind) + kLayouts[std::size_t(d.Kind)].Size;
    const std::size_t slotOffset = AlignUp(size, alignof(TBasicDataObject*));
    size = slotOffset + FDecl.Owned.size() * sizeof(TBasicDataObject*);
    if (size == 0)
        return;
    FBlock.reset(static_cast<std::byte*>(::operator new(size)));
    std::size_t offset = 0;
    for (const FvPropertyDecl& d : FDecl.Properties) {
        offset = NextOffset(offset, d.Kind);
        // Registers itself with this object, so the property list follows the table.
        ConstructProperty(FBlock.get() + offset, d, this);
        offset += kLayouts[std::size_t(d.Kind)].Size;
    }
    if (!FDecl.Owned.empty()) {
        FOwned = reinterpret_cast<TBasicDataObject**>(FBlock.get() + slotOffset);
        std::fill_n(FOwned, FDecl.Owned.size(), nullptr);
    }
}

void FvDataObject::CreateOwned(bool bare)
{
    for (std::size_t i = 0; i < FDecl.Owned.size(); ++i) {
        const FvOwnedDecl& d = FDecl.Owned[i];
        if (bare && !d.EvenBare)
            continue;
        FOwned[i] = &AddChild(d.Make(this, d));
    }
}

TBasicDataObject* FvDataObject::OwnedObject(int slot) const
{
    if (!FOwned || slot < 0 || std::size_t(slot) >= FDecl.Owned.size())
        return nullptr;
    return FOwned[slot];
}
