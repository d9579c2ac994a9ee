#include "DocItem.h"

#include "CommonHelpers.h"

#include <algorithm>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace {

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

int PropertyIndexOf(const TDocItem& item, QStringView name)
{
    for (int i = 0; i < item.GetPropertyCount(); ++i)
        if (item.PropertyNameAt(i) == name)
            return i;
    return -1;
}

const TTagProperty* FindProperty(const TDocItem& item, QStringView name)
{
    const int i = PropertyIndexOf(item, name);
    return i < 0 ? nullptr : &item.GetProperty(i);
}

void ApplyClass(TDocItem& item, const TDocItem& styleClass)
{
    for (int i = 0; i < item.GetPropertyCount(); ++i) {
        if (const TTagProperty* source = FindProperty(styleClass, item.PropertyNameAt(i))) {
            TTagProperty& p = item.MutableProperty(i);
            p.Assign(*source);
            p.NotifyLinked();
        }
    }
}

// ---- shared sets

namespace {

// Set when the library's statics end (at its unloading or the program's end). Items in static
// objects may give their stores and sets back after that; they then free them directly. Trivially
// destructible, so it can still be read then.
bool gStaticsGone = false;

struct StaticsGone
{
    ~StaticsGone() { gStaticsGone = true; }
};

// Null once the statics have ended. (A map made with new and never freed would be lost when the
// library is unloaded.)
std::unordered_map<std::string, TPropertySet*>* SharedSets()
{
    static std::unordered_map<std::string, TPropertySet*> sets;
    static const StaticsGone gone; // made after the map, so it ends first
    return gStaticsGone ? nullptr : &sets;
}

} // namespace

TPropertySet::TPropertySet(std::string key) : FKey(std::move(key))
{}

TPropertySet::~TPropertySet()
{
    for (const TTagProperty* p : FProps)
        if (p)
            p->~TTagProperty();
    if (FResolved && FResolved != this)
        FResolved->Release();
}

const TPropertySet* TPropertySet::Hold(const std::vector<const TTagProperty*>& props)
{
    std::string key;
    key.reserve(props.size() * 16);
    for (const TTagProperty* p : props) {
        if (p)
            p->AppendKey(key);
        else
            key += '\0';
    }
    auto* shared = SharedSets();
    if (!shared) {
        auto* set = new TPropertySet(std::move(key));
        set->FProps.reserve(props.size());
        for (const TTagProperty* p : props)
            set->FProps.push_back(p ? p->Clone(set->FArena, nullptr) : nullptr);
        set->Retain();
        return set;
    }
    auto& sets = *shared;
    auto [at, added] = sets.try_emplace(std::move(key), nullptr);
    if (added) {
        auto* set = new TPropertySet(at->first);
        set->FProps.reserve(props.size());
        for (const TTagProperty* p : props)
            set->FProps.push_back(p ? p->Clone(set->FArena, nullptr) : nullptr);
        at->second = set;
    }
    at->second->Retain();
    return at->second;
}

void TPropertySet::Release() const
{
    if (--FHolds > 0)
        return;
    if (auto* sets = SharedSets())
        sets->erase(FKey);
    delete this;
}

void TPropertySet::KeepResolved(std::uint32_t dpi, std::uint16_t lineHeight,
                                const TPropertySet* resolved) const
{
    FResolvedLineHeight = lineHeight;
    if (FResolved && FResolved != this)
        FResolved->Release();
    FResolved = resolved;
    FResolvedDpi = dpi;
    // A set that resolves to itself does not hold itself.
    if (FResolved && FResolved != this)
        FResolved->Retain();
}

// ---- items

TDocItem::TDocItem(TDocItem* parent, std::uint32_t elementType)
    : FParent(parent), FElementType(std::uint16_t(elementType))
{
    FNodeId = RegisterNode(*this);
}

TDocItem::~TDocItem()
{
    DropOwnStore();
    if (FShared)
        FShared->Release();
    UnregisterNode(FNodeId, *this);
}

void TDocItem::OwnProperties::Clear()
{
    for (auto it = ByIndex.rbegin(); it != ByIndex.rend(); ++it)
        if (*it)
            (*it)->~TTagProperty();
    ByIndex.clear();
    Arena.Reset();
}

// One store given back by the item that sealed last, for the next one being built: items are
// built one after another, and making and freeing a store for each costs more than filling it.
// Null once the library's statics have ended, as items in static objects may give theirs back
// after that; like the node registry, it serves one thread.
std::unique_ptr<TDocItem::OwnProperties>* TDocItem::SpareStore()
{
    static std::unique_ptr<OwnProperties> spare;
    static const StaticsGone gone; // made after the store, so it ends first
    return gStaticsGone ? nullptr : &spare;
}

void TDocItem::DropOwnStore()
{
    if (!FOwn)
        return;
    FOwn->Clear();
    if (auto* spare = SpareStore(); spare && !*spare)
        *spare = std::move(FOwn);
    FOwn.reset();
}

namespace {

// What the items of a type made so far needed, to make room for all of a new one's properties
// at once (items of a type make the same ones). Like the node registry, these serve one thread.
struct KindNeeds
{
    std::size_t Bytes = 0;
    std::size_t Count = 0;
};

KindNeeds& NeedsOf(std::uint32_t elementType)
{
    static KindNeeds needs[32];
    return needs[elementType % std::size(needs)];
}

} // namespace

TDocItem::OwnProperties& TDocItem::OwnStore()
{
    if (!FOwn) {
        auto* spare = SpareStore();
        FOwn = spare && *spare ? std::move(*spare) : std::make_unique<OwnProperties>();
        const KindNeeds& needs = NeedsOf(FElementType);
        // Only an item being built makes all its properties; one that changes a value, one.
        if (!FShared) {
            FOwn->Arena.Reserve(needs.Bytes + alignof(std::max_align_t) * 4);
            FOwn->ByIndex.reserve(needs.Count);
        }
        FOwn->ByIndex.resize(FCount, nullptr);
    }
    return *FOwn;
}

void TDocItem::KeepProperty(TTagProperty& property, int n)
{
    OwnProperties& own = OwnStore();
    if (n == FCount)
        ++FCount;
    own.ByIndex.resize(FCount, nullptr);
    own.ByIndex[std::size_t(n)] = &property;
}

const QString& TDocItem::PropertyNameAt(int n) const
{
    if (const TTagProperty* own = OwnPropertyAt(n))
        return own->Name();
    if (const TTagProperty* shared = FShared ? FShared->At(n) : nullptr)
        return shared->Name();
    return FixedPropertyName(n);
}

const QString& TDocItem::FixedPropertyName(int n) const
{
    return FixedProperty(n)->Name();
}

TTagProperty& TDocItem::MutableProperty(int n)
{
    if (FOwn) {
        if (const TTagProperty* own = FOwn->At(n))
            return const_cast<TTagProperty&>(*own);
    }
    const TTagProperty* shared = FShared ? FShared->At(n) : nullptr;
    if (!shared)
        return *FixedProperty(n);
    OwnProperties& own = OwnStore();
    own.ByIndex.resize(FCount, nullptr);
    TTagProperty* copy = shared->Clone(own.Arena, this);
    own.ByIndex[std::size_t(n)] = copy;
    PropertiesMoved();
    return *copy;
}

void TDocItem::UnsealProperties()
{
    for (int n = 0; n < FCount; ++n)
        if (FShared && FShared->At(n))
            MutableProperty(n);
}

void TDocItem::SealProperties()
{
    if (!FOwn)
        return;
    std::vector<const TTagProperty*> props(FCount, nullptr);
    for (int n = 0; n < FCount; ++n) {
        if (IsFixed(n))
            continue;
        if (const TTagProperty* own = FOwn->At(n))
            props[std::size_t(n)] = own;
        else if (FShared)
            props[std::size_t(n)] = FShared->At(n);
    }
    const TPropertySet* set = TPropertySet::Hold(props);
    KeepFixedValues();
    KindNeeds& needs = NeedsOf(FElementType);
    needs.Bytes = std::max(needs.Bytes, FOwn->Arena.Used());
    needs.Count = std::max(needs.Count, std::size_t(FCount));
    DropOwnStore();
    if (FShared)
        FShared->Release();
    FShared = set;
    PropertiesMoved();
}

void TDocItem::UseSharedSet(const TPropertySet* set)
{
    set->Retain();
    KeepFixedValues();
    DropOwnStore();
    if (FShared)
        FShared->Release();
    FShared = set;
    PropertiesMoved();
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
    // Mostly asked of the child being built, the last one.
    if (!siblings.empty() && siblings.back().get() == this)
        return int(siblings.size() - 1);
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
