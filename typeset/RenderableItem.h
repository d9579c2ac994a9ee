#pragma once

#include "ContextBitmap.h"
#include "DocItem.h"
#include "NamedProperty.h"

#include "GeomRects.h"

#include "Canvas.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TPage;

// Records saved per output page are kept in page order: a counting pass saves them page after
// page (at the end), and a look-up costs the logarithm of the page count, not a scan of all.
template <typename Record, typename Key>
auto FindSavedPage(const std::vector<Record>& records, std::int32_t page, Key Record::*key)
{
    return std::lower_bound(records.begin(), records.end(), page,
                            [key](const Record& r, std::int32_t p) { return r.*key < p; });
}

// The record saved for the page, made (with only the page set) when there is none yet.
template <typename Record, typename Key>
Record& SavedPageRecord(std::vector<Record>& records, std::int32_t page, Key Record::*key)
{
    if (records.empty() || records.back().*key < page) {
        Record& r = records.emplace_back();
        r.*key = page;
        return r;
    }
    const auto found = FindSavedPage(records, page, key);
    const auto at = records.begin() + (found - records.cbegin());
    if (at != records.end() && (*at).*key == page)
        return *at;
    Record r{};
    r.*key = page;
    return *records.insert(at, r);
}

// What the page hands down through a pagination run.
struct PaginationContext
{
    bool Counting = false;
    bool Drawing = false;
    std::uint32_t FirstPage = 0;
    std::uint32_t LastPage = 0;
};

class TRenderableItem;
struct TRenderableNames;

// The item as a renderable one: every item but a style class and the document is one. The type
// code tells them apart at a fraction of a checked cast's cost, which layout pays per child.
TRenderableItem* AsRenderable(TDocItem* item);
const TRenderableItem* AsRenderable(const TDocItem* item);

// One of the four lengths that place an item (height, width, left, top), by name. Layout changes
// them for every item, so each item keeps their values itself, in a few bytes, rather than as
// properties; they read and change like a TScalarProperty.
template <int Index> class TPlacementProperty
{
public:
    TPlacementProperty() = default;
    TPlacementProperty(const TPlacementProperty&) = delete;
    TPlacementProperty& operator=(const TPlacementProperty&) = delete;

    static constexpr int kIndex = Index;

    double GetValue() const { return ItemOf().PlacementValue(Index); }
    double RawValue() const { return ItemOf().PlacementValue(Index); }
    std::uint32_t Unit() const { return ItemOf().PlacementUnit(Index); }
    void SetValue(double value) const { Item().SetPlacementValue(Index, value); }
    void Parse(const QString& text) const
    {
        Item().ChangePlacement(Index, [&](TScalarProperty& p) {
            p.Parse(text);
            return true;
        });
    }
    bool ResolveToPixels() const
    {
        return Item().ChangePlacement(Index,
                                      [](TScalarProperty& p) { return p.ResolveToPixels(); });
    }
    QString GetAsString() const;
    const QString& Name() const;

private:
    const TRenderableItem& ItemOf() const;
    TRenderableItem& Item() const { return const_cast<TRenderableItem&>(ItemOf()); }
};

// The common properties by name (see TNamedProperty).
struct TRenderableNames
{
    template <typename P, int I>
    using Named = TNamedProperty<P, I, TRenderableNames, TRenderableItem>;
    [[no_unique_address]] Named<TTextProperty, 0> ClassProp;
    [[no_unique_address]] Named<TTextProperty, 1> NameProp;
    [[no_unique_address]] Named<TConstantProperty, 2> TextAlign;
    [[no_unique_address]] Named<TConstantProperty, 3> TextVAlign;
    [[no_unique_address]] Named<TTextProperty, 4> FontFace;
    [[no_unique_address]] Named<TColorProperty, 5> FontColor;
    [[no_unique_address]] Named<TScalarProperty, 6> FontSize;
    [[no_unique_address]] Named<TConstantProperty, 7> FontBold;
    [[no_unique_address]] Named<TConstantProperty, 8> FontItalic;
    [[no_unique_address]] Named<TConstantProperty, 9> FontUnderline;
    [[no_unique_address]] TPlacementProperty<10> Height;
    [[no_unique_address]] TPlacementProperty<11> Width;
    [[no_unique_address]] Named<TConstantProperty, 12> VAlign;
    [[no_unique_address]] Named<TConstantProperty, 13> Align;
    [[no_unique_address]] Named<TConstantProperty, 14> Breakable;
    [[no_unique_address]] TPlacementProperty<15> Left;
    [[no_unique_address]] TPlacementProperty<16> Top;
    [[no_unique_address]] Named<TConstantProperty, 17> NegativeCoordinatesMode;
    [[no_unique_address]] Named<TScalarProperty, 18> Interln;
    [[no_unique_address]] Named<TAngleProperty, 19> Rotation;
    [[no_unique_address]] Named<TConstantProperty, 20> Position;
    [[no_unique_address]] Named<TConstantProperty, 21> VerticalOrder;
    [[no_unique_address]] Named<TColorProperty, 22> PenColor;
    [[no_unique_address]] Named<TScalarProperty, 23> PenSize;
    [[no_unique_address]] Named<TConstantProperty, 24> PenStyle;
};

// Base of every item that takes part in layout: the 25 common properties, inheritance of font
// and text settings, attribute and style-class reading, unit resolution and the layout state
// that pagination keeps per item. Rectangles are inclusive (shapemath::RectWidth).
class TRenderableItem : public TDocItem, public TRenderableNames
{
public:
    struct TBreakPointParams
    {
        std::int32_t Page = 0;
        std::int32_t BreakState = 0;
        std::int32_t ConsumedHeight = 0;
        std::int32_t NextChild = 0;
        // A text's last line drawn (-1 for none).
        std::int32_t LastLine = -1;
    };

    TRenderableItem(TDocItem* parent, std::uint32_t elementType);
    ~TRenderableItem() override;

    void LoadFromXml(const MarkupElement& element) override;
    const TBreakPointParams* FindBreakPoint(std::int32_t page) const;
    virtual void SelectFont();
    virtual void ReleaseFont();
    std::uint16_t GetLineHeight();
    int GetInterlineExtra();
    std::uint16_t GetLinePitch();
    TRenderableItem* GetParent() const;
    int GetItemCount() const { return GetChildCount(); }
    TRenderableItem* GetItem(int n) const;
    int GetSiblingItemCount() const { return GetSiblingCount(); }
    TRenderableItem* GetSiblingItem(int n) const;
    virtual QString GetElementName() const = 0;
    shapemath::TRect GetBoxRect() const;
    virtual shapemath::TRect GetOuterRect() const = 0;
    virtual shapemath::TRect GetContentRect() const = 0;
    virtual void PlaceHorizontally();
    virtual TPage* GetPage();
    TDocument* GetDocument() const;
    virtual bool IsBreakable() const;
    virtual int GetOuterHeight() const = 0;
    virtual int GetContentHeight() const = 0;
    virtual int GetContentWidth() const = 0;
    virtual int GetInnerHeight() const = 0;
    int GetRemainingHeight() const;
    bool IsTallerThanPage();
    bool IsAbsolutelyPlaced() const;
    bool RepeatsOnEveryPage() const;
    virtual void ResolveUnits();
    virtual int Measure() = 0;
    virtual void ResetBreakState();
    // Places (and in a drawing pass draws) the item on the current output page; false when the
    // page is full. The base places the whole item at once; kinds that break across pages
    // override both.
    virtual bool Paginate(const PaginationContext* context);
    virtual int GetFittingHeight(int top, int bottom);
    virtual void SaveBreakPoint(std::int32_t page);
    // The record SaveBreakPoint made for the page (made now when there is none).
    TBreakPointParams& BreakPointRecord(std::int32_t page);
    virtual bool RestoreBreakPoint(std::int32_t page);
    // Only for absolute leaf items with a rotation: the item draws into a bitmap in between,
    // which is then turned and drawn centred on the item's outer rectangle.
    void BeginRotation();
    void EndRotation();
    // Replaces the canvas's clip by the rectangle (page coordinates) until RestoreClip.
    void SetClipRect(const shapemath::TRect& rect);
    void RestoreClip();

    // Places in the property list.
    enum : int
    {
        kHeightAt = 10,
        kWidthAt = 11,
        kLeftAt = 15,
        kTopAt = 16,
        kInterlnAt = 18,
        kRenderableCount = 25
    };
    // The placing lengths (see TPlacementProperty).
    double PlacementValue(int n) const;
    std::uint32_t PlacementUnit(int n) const;
    void SetPlacementValue(int n, double value);
    // Runs change on the placing length n as a property and keeps what it made of it.
    template <typename F> bool ChangePlacement(int n, F change)
    {
        if (auto* own = const_cast<TTagProperty*>(OwnPropertyAt(n)))
            return change(static_cast<TScalarProperty&>(*own));
        TScalarProperty p = PlacementAsProperty(n);
        const bool result = change(p);
        KeepPlacement(n, p);
        return result;
    }
    TScalarProperty PlacementAsProperty(int n) const;
    // Property n as text, read without making anything (the node browser asks for many).
    QString PropertyText(int n) const;
    // The pixels of the length named name (0 when the item has no such length).
    double LengthNamed(const QString& name) const;

    std::int32_t BreakState = 0;
    std::uint32_t ConsumedHeight = 0;
    bool HasAbsoluteChildren = false;
    bool IsAbsolute = false;
    std::uint32_t NextChild = 0;
    std::int32_t AlignOffset = 0;

protected:
    bool IsFixed(int n) const override { return PlacementSlot(n) >= 0; }
    const QString& FixedPropertyName(int n) const override;
    TTagProperty* FixedProperty(int n) const override;
    void KeepFixedValues() override;
    // Sets the length at place n, making it the item's own only when it changes.
    void SetLengthAt(int n, double value);
    // Parses the attribute named like property n into it; false when the element has none.
    bool ReadAttribute(int n, const MarkupElement& element);
    // Every length in device pixels: shared values once per set and resolution where nothing
    // else decides them, the item's own in place.
    void ResolveLengths();

private:
    void InheritFromParent();
    void ResolveFixedLengths();

    // What drawing keeps between calls and the page breaks inside the item, made only when
    // needed: most items are not drawing at any time and lie whole on one page.
    struct OccasionalState
    {
        std::vector<TBreakPointParams> BreakPoints;
        // The font this item's own font replaced, between SelectFont and ReleaseFont.
        std::optional<FontSpec> PreviousFont;
        int FontNesting = 0;
        int SavedLeft = 0;
        int SavedTop = 0;
        Canvas* SavedCanvas = nullptr;
        std::unique_ptr<CContextBitmap> RotationBitmap;
        std::optional<ClipState> SavedClip;
    };
    OccasionalState& Occasional();
    void DropOccasionalStateIfIdle();

    static int PlacementSlot(int n);
    void KeepPlacement(int n, const TScalarProperty& p);

    std::unique_ptr<OccasionalState> FOccasional;
    // Height, width, left and top.
    double FPlacement[4] = {0, 100, 0, 0};
    std::uint8_t FPlacementUnit[4] = {kUnitPx, kUnitPercent, kUnitPx, kUnitPx};
    std::uint16_t FLineHeight = 0;
};

template <int Index> const TRenderableItem& TPlacementProperty<Index>::ItemOf() const
{
    return static_cast<const TRenderableItem&>(*reinterpret_cast<const TRenderableNames*>(this));
}

template <int Index> QString TPlacementProperty<Index>::GetAsString() const
{
    return ItemOf().PlacementAsProperty(Index).GetAsString();
}

template <int Index> const QString& TPlacementProperty<Index>::Name() const
{
    return ItemOf().PropertyNameAt(Index);
}
