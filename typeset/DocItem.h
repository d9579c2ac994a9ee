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

// A node of the document tree. It owns its children and its properties and holds an id in the
// process-wide node registry for as long as it lives.
class TDocItem
{
public:
    TDocItem(TDocItem* parent, std::uint32_t elementType);
    virtual ~TDocItem();
    TDocItem(const TDocItem&) = delete;
    TDocItem& operator=(const TDocItem&) = delete;

    TTagProperty& GetProperty(int n) const
    {
        const auto i = std::size_t(n);
        if (i < FPlaced.size())
            return *std::launder(reinterpret_cast<TTagProperty*>(FFirstData + FPlaced[i]));
        return *FSpilled.at(i - FPlaced.size());
    }
    int GetPropertyCount() const { return int(FPlaced.size() + FSpilled.size()); }
    TDocItem& GetChild(int n) const { return *FChildren.at(std::size_t(n)); }
    int GetChildCount() const { return int(FChildren.size()); }
    TDocItem* GetSibling(int n) const;
    int GetSiblingCount() const;
    int GetIndex() const;
    virtual void LoadFromXml(const MarkupElement& element) = 0;

    // Creates a property owned by this item, appended in creation order.
    template <typename P, typename... Args> P& NewProperty(QString name, Args&&... args)
    {
        void* place = AllocateProperty(sizeof(P), alignof(P));
        P* p = new (place) P(this, std::move(name), std::forward<Args>(args)...);
        KeepProperty(*p);
        return *p;
    }
    // Takes ownership of child, appended after the existing children.
    TDocItem& AddChild(std::unique_ptr<TDocItem> child);

    TDocItem* Parent() const { return FParent; }
    std::uint32_t NodeId() const { return FNodeId; }
    std::uint32_t ElementType() const { return FElementType; }

protected:
    void ReRegister();

private:
    // Room for one property in the item's own blocks: an item has dozens, and one heap block
    // each would cost more than most of them hold.
    void* AllocateProperty(std::size_t size, std::size_t alignment);
    void KeepProperty(TTagProperty& property);

    struct PropertyBlock;
    struct FreeBlocks
    {
        void operator()(PropertyBlock* block) const;
    };

    TDocItem* FParent;
    std::vector<std::unique_ptr<TDocItem>> FChildren;
    std::uint32_t FNodeId = 0;
    std::uint32_t FElementType;
    // Made in the blocks, ended by the destructor before the children go. Those in the first
    // block are found by their offset in it, a fraction of a pointer's size; any after them,
    // made in later blocks, by pointer.
    std::unique_ptr<PropertyBlock, FreeBlocks> FBlocks;
    std::byte* FFirstData = nullptr;
    std::vector<std::uint16_t> FPlaced;
    std::vector<TTagProperty*> FSpilled;
};

// The process-wide node registry. It serves the most recently built tree.
std::uint32_t RegisterNode(TDocItem& item);
void UnregisterNode(std::uint32_t id, const TDocItem& item);
void ClearNodeRegistry();
TDocItem* FindNode(std::uint32_t id);
// First property named exactly name, or none.
TTagProperty* FindProperty(const TDocItem& item, QStringView name);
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
