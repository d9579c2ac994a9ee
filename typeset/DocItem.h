#pragma once

#include "TagProperty.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

struct MarkupElement;
class TDocument;
class TRenderableItem;

// Element type codes (answered by the node browser).
enum : std::uint32_t
{
    etClass = 0,
    etDocument = 1,
    etPage = 5,
    etPara = 7,
    etDiv = 8,
    etTextField = 9,
    etTable = 10,
    etTableRow = 13,
    etTableCell = 14,
    etPageBegin = 15,
    etPageEnd = 16,
    etPageBreak = 17,
    etText = 18,
    etImg = 19,
    etRect = 20,
    etEllipse = 21,
    etLine = 22,
    etGlyph = 23
};

// The properties of items that have the same values, made once and shared by all of them (a
// table's cells mostly differ in nothing but their place). Never changed once made: an item that
// changes a value takes its own copy of that property. Kept for as long as an item holds it; like
// the node registry, sets serve one thread.
class TPropertySet
{
public:
    // The set with the values of props (one per place, none where the item keeps its own), made
    // when no set has them yet; held once for the caller.
    static const TPropertySet* Hold(const std::vector<const TTagProperty*>& props);
    void Retain() const { ++FHolds; }
    void Release() const;

    const TTagProperty* At(int n) const
    {
        return std::size_t(n) < FProps.size() ? FProps[std::size_t(n)] : nullptr;
    }
    int Count() const { return int(FProps.size()); }

    // What resolving lengths made of this set at a resolution, when nothing but the resolution
    // and the line height decide it; none until known.
    const TPropertySet* ResolvedAt(std::uint32_t dpi) const
    {
        return FResolvedDpi == dpi ? FResolved : nullptr;
    }
    // The line height lengths in lines were resolved with.
    std::uint16_t ResolvedLineHeight() const { return FResolvedLineHeight; }
    void KeepResolved(std::uint32_t dpi, std::uint16_t lineHeight,
                      const TPropertySet* resolved) const;
    // Facts about the lengths that the item kind works out once per set (0 = not yet).
    mutable std::uint8_t LengthFacts = 0;

private:
    explicit TPropertySet(std::string key);
    ~TPropertySet();

    std::string FKey;
    TPropertyArena FArena;
    std::vector<const TTagProperty*> FProps;
    mutable std::uint32_t FHolds = 0;
    mutable std::uint32_t FResolvedDpi = 0;
    mutable std::uint16_t FResolvedLineHeight = 0;
    mutable const TPropertySet* FResolved = nullptr;
};

// A node of the document tree. It owns its children and holds an id in the process-wide node
// registry for as long as it lives. Its properties are its own while it is built; sealed, the
// values move to a shared set, and only what changes afterwards is copied back.
class TDocItem
{
public:
    TDocItem(TDocItem* parent, std::uint32_t elementType);
    virtual ~TDocItem();
    TDocItem(const TDocItem&) = delete;
    TDocItem& operator=(const TDocItem&) = delete;

    const TTagProperty& GetProperty(int n) const
    {
        if (FOwn) {
            if (const TTagProperty* own = FOwn->At(n))
                return *own;
        }
        if (FShared) {
            if (const TTagProperty* shared = FShared->At(n))
                return *shared;
        }
        return *FixedProperty(n);
    }
    // The item's own copy of property n, made from the shared value when it has none.
    TTagProperty& MutableProperty(int n);
    // The name of property n, without making anything.
    const QString& PropertyNameAt(int n) const;
    int GetPropertyCount() const { return FCount; }
    TDocItem& GetChild(int n) const { return *FChildren.at(std::size_t(n)); }
    int GetChildCount() const { return int(FChildren.size()); }
    TDocItem* GetSibling(int n) const;
    int GetSiblingCount() const;
    int GetIndex() const;
    virtual void LoadFromXml(const MarkupElement& element) = 0;

    // Creates a property owned by this item, appended in creation order.
    template <typename P, typename... Args> P& NewProperty(QString name, Args&&... args)
    {
        P* p =
            OwnStore().Arena.template Make<P>(this, std::move(name), std::forward<Args>(args)...);
        KeepProperty(*p, FCount);
        return *p;
    }
    // Makes property n of kind P the item's own (for a fixed place, from what the item keeps).
    template <typename P, typename... Args> P& PlaceProperty(int n, QString name, Args&&... args)
    {
        P* p =
            OwnStore().Arena.template Make<P>(this, std::move(name), std::forward<Args>(args)...);
        KeepProperty(*p, n);
        return *p;
    }
    const TTagProperty* OwnPropertyAt(int n) const { return FOwn ? FOwn->At(n) : nullptr; }
    // Moves the values of the item's own properties (all but the fixed ones) to the shared set
    // with the same values.
    void SealProperties();
    bool IsSealed() const { return !FOwn; }
    // Takes ownership of child, appended after the existing children.
    TDocItem& AddChild(std::unique_ptr<TDocItem> child);

    TDocItem* Parent() const { return FParent; }
    std::uint32_t NodeId() const { return FNodeId; }
    std::uint32_t ElementType() const { return FElementType; }

protected:
    void ReRegister();
    // A property the item keeps in a form of its own, counted in its place. Asked for as a
    // property, it is made one of the item's own properties until they are sealed, when the
    // item takes the value back (KeepFixedValues).
    void KeepFixedProperty() { ++FCount; }
    virtual bool IsFixed(int) const { return false; }
    virtual const QString& FixedPropertyName(int n) const;
    virtual TTagProperty* FixedProperty(int) const { return nullptr; }
    virtual void KeepFixedValues() {}
    // After any property changed its place (sealed or copied back): for pointers kept to them.
    virtual void PropertiesMoved() {}
    const TPropertySet* SharedSet() const { return FShared; }
    // Replaces the shared set by another of the same places; the item has no own properties.
    void UseSharedSet(const TPropertySet* set);
    // Makes every shared property the item's own again.
    void UnsealProperties();

private:
    struct OwnProperties
    {
        TPropertyArena Arena;
        std::vector<TTagProperty*> ByIndex;
        const TTagProperty* At(int n) const
        {
            return std::size_t(n) < ByIndex.size() ? ByIndex[std::size_t(n)] : nullptr;
        }
        ~OwnProperties() { Clear(); }
        // Ends the properties and keeps the room for another item's.
        void Clear();
    };
    OwnProperties& OwnStore();
    void DropOwnStore();
    static std::unique_ptr<OwnProperties>* SpareStore();
    void KeepProperty(TTagProperty& property, int n);

    TDocItem* FParent;
    std::vector<std::unique_ptr<TDocItem>> FChildren;
    std::uint32_t FNodeId = 0;
    std::uint16_t FElementType;
    std::uint16_t FCount = 0;
    const TPropertySet* FShared = nullptr;
    std::unique_ptr<OwnProperties> FOwn;
};

// The process-wide node registry. It serves the most recently built tree.
std::uint32_t RegisterNode(TDocItem& item);
void UnregisterNode(std::uint32_t id, const TDocItem& item);
void ClearNodeRegistry();
TDocItem* FindNode(std::uint32_t id);
// First property named exactly name, or none.
const TTagProperty* FindProperty(const TDocItem& item, QStringView name);
int PropertyIndexOf(const TDocItem& item, QStringView name);
void ApplyClass(TDocItem& item, const TDocItem& styleClass);

// A named set of attribute values from the document head.
class TClass final : public TDocItem
{
public:
    explicit TClass(TDocItem* document);
    void LoadFromXml(const MarkupElement& element) override;
    const QString& ClassName() const { return FName; }

private:
    QString FName;
};
