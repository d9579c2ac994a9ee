#include "DocItem.h"

#include "CommonHelpers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr std::size_t kPropertyAlignment = alignof(std::max_align_t);

struct NodeRegistry
{
    std::vector<TDocItem*> Nodes;
    std::uint32_t Counter = 0;
};

NodeRegistry& Registry()
{
    static NodeRegistry registry;
    return registry;
}

constexpr std::size_t kRegistryStep = 1000;

enum class ClassKind
{
    Keyword,
    Colour,
    Length,
    Text,
    Angle
};

struct ClassAttribute
{
    QStringView Name;
    ClassKind Kind;
};

// What a style class keeps of each attribute; anything else is ignored.
constexpr ClassAttribute kClassAttributes[] = {
    {u"textalign", ClassKind::Keyword},
    {u"textvalign", ClassKind::Keyword},
    {u"fontbold", ClassKind::Keyword},
    {u"fontitalic", ClassKind::Keyword},
    {u"fontunderline", ClassKind::Keyword},
    {u"valign", ClassKind::Keyword},
    {u"align", ClassKind::Keyword},
    {u"breakable", ClassKind::Keyword},
    {u"negativecoordinatesmode", ClassKind::Keyword},
    {u"position", ClassKind::Keyword},
    {u"verticalorder", ClassKind::Keyword},
    {u"penstyle", ClassKind::Keyword},
    {u"borderstyle", ClassKind::Keyword},
    {u"borderstyle-left", ClassKind::Keyword},
    {u"borderstyle-top", ClassKind::Keyword},
    {u"borderstyle-right", ClassKind::Keyword},
    {u"borderstyle-bottom", ClassKind::Keyword},
    {u"bcgimagescaling", ClassKind::Keyword},
    {u"transparent", ClassKind::Keyword},
    {u"filled", ClassKind::Keyword},
    {u"fontcolor", ClassKind::Colour},
    {u"margincolor", ClassKind::Colour},
    {u"bordercolor", ClassKind::Colour},
    {u"pencolor", ClassKind::Colour},
    {u"fillcolor", ClassKind::Colour},
    {u"bcgcolor", ClassKind::Colour},
    {u"fontsize", ClassKind::Length},
    {u"height", ClassKind::Length},
    {u"width", ClassKind::Length},
    {u"top", ClassKind::Length},
    {u"left", ClassKind::Length},
    {u"interln", ClassKind::Length},
    {u"pensize", ClassKind::Length},
    {u"margin", ClassKind::Length},
    {u"margin-top", ClassKind::Length},
    {u"margin-left", ClassKind::Length},
    {u"margin-bottom", ClassKind::Length},
    {u"margin-right", ClassKind::Length},
    {u"padding", ClassKind::Length},
    {u"padding-top", ClassKind::Length},
    {u"padding-left", ClassKind::Length},
    {u"padding-bottom", ClassKind::Length},
    {u"padding-right", ClassKind::Length},
    {u"border", ClassKind::Length},
    {u"border-top", ClassKind::Length},
    {u"border-left", ClassKind::Length},
    {u"border-bottom", ClassKind::Length},
    {u"border-right", ClassKind::Length},
    {u"cellpadding", ClassKind::Length},
    {u"cellpadding-top", ClassKind::Length},
    {u"cellpadding-left", ClassKind::Length},
    {u"cellpadding-bottom", ClassKind::Length},
    {u"cellpadding-right", ClassKind::Length},
    {u"cellborder", ClassKind::Length},
    {u"cellborder-top", ClassKind::Length},
    {u"cellborder-left", ClassKind::Length},
    {u"cellborder-bottom", ClassKind::Length},
    {u"cellborder-right", ClassKind::Length},
    {u"x1", ClassKind::Length},
    {u"y1", ClassKind::Length},
    {u"x2", ClassKind::Length},
    {u"y2", ClassKind::Length},
    {u"fontface", ClassKind::Text},
    {u"bcgimage", ClassKind::Text},
    {u"rotation", ClassKind::Angle},
};

} // namespace

std::uint32_t RegisterNode(TDocItem& item)
{
    auto& r = Registry();
    const std::uint32_t id = ++r.Counter;
    while (r.Nodes.size() <= id)
        r.Nodes.resize(r.Nodes.size() + kRegistryStep, nullptr);
    r.Nodes[id] = &item;
    return id;
}

void UnregisterNode(std::uint32_t id, const TDocItem& item)
{
    // Only the item's own entry: after the registry was cleared for a newer tree, the id may
    // belong to another item.
    auto& r = Registry();
    if (id < r.Nodes.size() && r.Nodes[id] == &item)
        r.Nodes[id] = nullptr;
}

void ClearNodeRegistry()
{
    auto& r = Registry();
    r.Nodes.clear();
    r.Counter = 0;
}

TDocItem* FindNode(std::uint32_t id)
{
    const auto& r = Registry();
    return id != 0 && id < r.Nodes.size() ? r.Nodes[id] : nullptr;
}

TTagProperty* FindProperty(const TDocItem& item, QStringView name)
{
    for (int i = 0; i < item.GetPropertyCount(); ++i)
        if (item.GetProperty(i).Name() == name)
            return &item.GetProperty(i);
    return nullptr;
}

void ApplyClass(TDocItem& item, const TDocItem& styleClass)
{
    for (int i = 0; i < item.GetPropertyCount(); ++i) {
        TTagProperty& p = item.GetProperty(i);
        if (const TTagProperty* source = FindProperty(styleClass, p.Name())) {
            p.Assign(*source);
            p.NotifyLinked();
        }
    }
}

TDocItem::TDocItem(TDocItem* parent, std::uint32_t elementType)
    : FParent(parent), FElementType(elementType)
{
    FNodeId = RegisterNode(*this);
}

TDocItem::~TDocItem()
{
    for (int i = GetPropertyCount() - 1; i >= 0; --i)
        GetProperty(i).~TTagProperty();
    UnregisterNode(FNodeId, *this);
}

// A block of an item's properties. An item's first block is sized by the most an item of its
// type has needed so far (items of a type make the same properties), so most items have one
// block that fits. Like the node registry, the sizes serve one thread.
struct alignas(std::max_align_t) TDocItem::PropertyBlock
{
    PropertyBlock* Next = nullptr;
    std::size_t Size = 0;
    std::size_t Used = 0;

    std::byte* Data() { return reinterpret_cast<std::byte*>(this + 1); }
};

void TDocItem::FreeBlocks::operator()(PropertyBlock* block) const
{
    while (block) {
        PropertyBlock* next = block->Next;
        block->~PropertyBlock();
        ::operator delete(block, std::align_val_t(kPropertyAlignment));
        block = next;
    }
}

void* TDocItem::AllocateProperty(std::size_t size, std::size_t alignment)
{
    struct TypeNeeds
    {
        std::size_t Bytes = 0;
        std::size_t Count = 0;
    };
    static TypeNeeds needs[32];
    TypeNeeds& mine = needs[FElementType % std::size(needs)];
    PropertyBlock* block = FBlocks.get();
    std::size_t at = block ? (block->Used + alignment - 1) / alignment * alignment : 0;
    if (!block || at + size > block->Size) {
        const std::size_t wanted =
            std::max({size + alignment, block ? std::size_t(256) : mine.Bytes, std::size_t(64)});
        void* memory =
            ::operator new(sizeof(PropertyBlock) + wanted, std::align_val_t(kPropertyAlignment));
        auto* fresh = new (memory) PropertyBlock;
        fresh->Size = wanted;
        fresh->Next = FBlocks.release();
        FBlocks.reset(fresh);
        block = fresh;
        at = 0;
        if (!FFirstData) {
            FFirstData = fresh->Data();
            FPlaced.reserve(mine.Count);
        }
    }
    block->Used = at + size;
    void* place = block->Data() + at;
    std::size_t total = 0;
    for (const PropertyBlock* b = FBlocks.get(); b; b = b->Next)
        total += b->Used;
    mine.Bytes = std::max(mine.Bytes, total + alignment);
    mine.Count = std::max(mine.Count, std::size_t(GetPropertyCount()) + 1);
    return place;
}

void TDocItem::KeepProperty(TTagProperty& property)
{
    const auto* at = reinterpret_cast<const std::byte*>(&property);
    const PropertyBlock* first = FBlocks.get();
    while (first && first->Next)
        first = first->Next;
    const bool inFirst = FSpilled.empty() && first && at >= FFirstData &&
                         at < FFirstData + first->Size && at - FFirstData <= 0xFFFF;
    if (inFirst)
        FPlaced.push_back(std::uint16_t(at - FFirstData));
    else
        FSpilled.push_back(&property);
}

void TDocItem::ReRegister()
{
    FNodeId = RegisterNode(*this);
}

TDocItem* TDocItem::GetSibling(int n) const
{
    if (!FParent || n < 0 || n >= FParent->GetChildCount())
        return nullptr;
    return &FParent->GetChild(n);
}

int TDocItem::GetSiblingCount() const
{
    return FParent ? FParent->GetChildCount() : 0;
}

int TDocItem::GetIndex() const
{
    if (!FParent)
        return 0;
    const auto& siblings = FParent->FChildren;
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [this](const auto& c) { return c.get() == this; });
    return it == siblings.end() ? 0 : int(it - siblings.begin());
}

TDocItem& TDocItem::AddChild(std::unique_ptr<TDocItem> child)
{
    FChildren.push_back(std::move(child));
    return *FChildren.back();
}

TClass::TClass(TDocItem* document) : TDocItem(document, etClass)
{}

void TClass::LoadFromXml(const MarkupElement& element)
{
    for (const auto& a : element.Attributes) {
        if (a.Name == u"name") {
            FName = a.Value;
            continue;
        }
        const auto* known = std::find_if(std::begin(kClassAttributes), std::end(kClassAttributes),
                                         [&](const ClassAttribute& c) { return c.Name == a.Name; });
        if (known == std::end(kClassAttributes))
            continue;
        switch (known->Kind) {
        case ClassKind::Keyword: {
            // A keyword the class does not know starts nothing: the class then has no value
            // for that attribute and styles nothing with it.
            const int code = KeywordCode(QStringView(a.Value).trimmed());
            if (code >= 0)
                NewProperty<TConstantProperty>(a.Name, std::uint32_t(code));
            break;
        }
        case ClassKind::Colour:
            NewProperty<TColorProperty>(a.Name, a.Value);
            break;
        case ClassKind::Length:
            NewProperty<TScalarProperty>(a.Name, a.Value);
            break;
        case ClassKind::Text:
            NewProperty<TTextProperty>(a.Name, a.Value);
            break;
        case ClassKind::Angle:
            NewProperty<TAngleProperty>(a.Name, a.Value);
            break;
        }
    }
}
