#pragma once

#include "RenderableItem.h"

#include "GlyphOutlines.h"
#include "KitImage.h"

#include <array>
#include <memory>
#include <vector>

class TPageDelimiter;
class TTableCell;
class TTableRow;

// A length with its four sides, the sides linked to it, as pointers to where the item's
// properties are now (the item points them again whenever its properties move). Changes go
// through the item (TDocItem::MutableProperty), not through these.
struct SideGroup
{
    TScalarProperty* All = nullptr;
    TScalarProperty* Top = nullptr;
    TScalarProperty* Left = nullptr;
    TScalarProperty* Bottom = nullptr;
    TScalarProperty* Right = nullptr;
};

class TDocBlock;

struct TBlockNames
{
    template <typename P, int I> using Named = TNamedProperty<P, I, TBlockNames, TDocBlock>;
    [[no_unique_address]] Named<TColorProperty, 30> MarginColor;
    [[no_unique_address]] TNamedSides<31, TBlockNames, TDocBlock> Padding;
    [[no_unique_address]] Named<TColorProperty, 36> BorderColor;
    [[no_unique_address]] TNamedSides<37, TBlockNames, TDocBlock> Border;
    [[no_unique_address]] Named<TConstantProperty, 42> BorderStyle;
    // left, top, right, bottom
    [[no_unique_address]] TNamedPropertyRange<TConstantProperty, 43, 4, TBlockNames, TDocBlock>
        BorderStyles;
    [[no_unique_address]] Named<TColorProperty, 47> BcgColor;
    [[no_unique_address]] Named<TTextProperty, 48> BcgImage;
    [[no_unique_address]] Named<TConstantProperty, 49> BcgImageScaling;
    [[no_unique_address]] Named<TConstantProperty, 50> Transparent;
};

// A box with margins, borders, padding and a background, holding flowing children.
class TDocBlock : public TRenderableItem, public TBlockNames
{
public:
    TDocBlock(TDocItem* parent, std::uint32_t elementType);

    QString GetElementName() const override;
    shapemath::TRect GetOuterRect() const override { return GetMarginBox(); }
    shapemath::TRect GetContentRect() const override { return GetContentBox(); }
    bool IsBreakable() const override;
    int GetOuterHeight() const override { return shapemath::RectHeight(GetMarginBox()); }
    int GetContentHeight() const override { return shapemath::RectHeight(GetContentBox()); }
    int GetContentWidth() const override { return shapemath::RectWidth(GetContentBox()); }
    int GetInnerHeight() const override { return shapemath::RectHeight(GetPaddingBox()); }
    int Measure() override;
    bool Paginate(const PaginationContext* context) override;
    int GetFittingHeight(int top, int bottom) override;
    void LoadBackgroundImage(int width, int height);
    void DrawBorderLine(int x1, int y1, int x2, int y2, int thickness, bool inward,
                        std::uint32_t style);
    void DrawFrame(int left, int top, int right, int bottom);

    shapemath::TRect GetMarginBox() const;
    shapemath::TRect GetPaddingBox() const;
    shapemath::TRect GetContentBox() const;
    TDocBlock* GetParentBlock() const;
    // Create and append a child of the type code; none for a code of the other family.
    virtual TRenderableItem* CreateBlockChild(std::uint32_t type);
    virtual TRenderableItem* CreateContentChild(std::uint32_t type);
    void AlignChildrenVertically();

    // Margin's place in the property list.
    static constexpr int kMarginAt = 25;
    SideGroup Margin;
    bool DrawsDecoration = true;
    std::unique_ptr<KitImage> BackgroundImage;

protected:
    void NewSideGroup(const QString& name);
    // The group whose shorthand is at place n.
    SideGroup SideGroupAt(int n) const;
    void PropertiesMoved() override;

private:
    std::int64_t SliceForPage(TPage& page, bool breakable, bool& forced);
    void DrawDecoration(const shapemath::TRect& background, std::int64_t slice, bool relative);
    bool PaginateChildren(const PaginationContext* context);
};

// A leaf that draws something of its own.
class TDocContent : public TRenderableItem
{
public:
    TDocContent(TDocItem* parent, std::uint32_t elementType);

    QString GetElementName() const override;
    shapemath::TRect GetOuterRect() const override { return GetBoxRect(); }
    shapemath::TRect GetContentRect() const override { return GetBoxRect(); }
    bool IsBreakable() const override;
    int GetOuterHeight() const override { return shapemath::RectHeight(GetBoxRect()); }
    int GetContentHeight() const override { return shapemath::RectHeight(GetBoxRect()); }
    int GetContentWidth() const override { return shapemath::RectWidth(GetBoxRect()); }
    int GetInnerHeight() const override { return shapemath::RectHeight(GetBoxRect()); }
    int Measure() override;
    bool Paginate(const PaginationContext* context) override;
    // Measures (measureOnly) or places the item at the flow position; outHeight receives the
    // height needed or placed. False when the rest must go on a later page.
    virtual bool Layout(const PaginationContext* context, int& outHeight, bool measureOnly) = 0;
};

class TPage;

struct TPageNames
{
    template <typename P, int I> using Named = TNamedProperty<P, I, TPageNames, TPage>;
    [[no_unique_address]] Named<TConstantProperty, 51> AutoDimensions;
    [[no_unique_address]] Named<TConstantProperty, 52> AdjustPadding;
};

class TPage final : public TDocBlock, public TPageNames
{
public:
    struct BreakRecord
    {
        std::uint32_t Page = 0;
        std::int32_t BreakKind = 0;
        TRenderableItem* Item = nullptr;
    };

    explicit TPage(TDocItem* parent);
    void ResolveUnits() override;
    int Measure() override;
    bool Paginate(const PaginationContext* context) override;
    // Restores the layout to the start of the context's first page.
    void SeekToPage(PaginationContext& context);
    int GetFlowBottom() const;
    // Positions are computed in 64 bits and kept within the layout bounds.
    void SetFlowCursor(std::int64_t y);
    void StartPage(const PaginationContext* context);
    void FinishPage(const PaginationContext* context, bool morePages);
    bool BreakPage(const PaginationContext* context);
    void RecordBreakPoints(TRenderableItem& item);
    int GetPageOrdinal() const;
    TPageDelimiter* GetPageBegin() const;
    TPageDelimiter* GetPageEnd() const;
    // Something was placed on the current output page (a page that stays empty forces its
    // next item in, clipped, rather than breaking without end).
    void NoteProgress() { ++FProgress; }
    // The one-shot permission to place an item that cannot fit even on an empty page.
    bool TakeForcedPlacement();
    // While above 0 the flow has no bottom: a forced item is placed whole (and drawn clipped).
    void BeginUnbounded() { ++FUnbounded; }
    void EndUnbounded() { --FUnbounded; }
    // The flow area of the page in page coordinates, for clipping forced items.
    shapemath::TRect GetFlowRect() const;

    // Output pages found by the last counting pass.
    std::uint32_t PagesCount = 0;
    // The output page the page item is at.
    std::uint32_t CurrentPageNumber = 0;
    // Negated printable-area offsets of the device; 0 unless "adjustpadding" is on.
    std::int32_t OffsetX = 0;
    std::int32_t OffsetY = 0;
    std::int32_t FlowCursor = 0;
    std::int32_t BreakKind = kwNone;
    std::vector<BreakRecord> BreakRecords;

private:
    // The header, footer and absolute children, found once per resolving: the page asks for
    // them at every placement and every page.
    void FindEdgeItems();
    void PlaceEdgeItems(const PaginationContext* context, std::uint32_t skippedOrder);
    bool DelimiterShows(const TPageDelimiter& delimiter, bool onFirst, bool last) const;
    void SavePageFile();

    TPageDelimiter* FPageBegin = nullptr;
    TPageDelimiter* FPageEnd = nullptr;
    std::vector<TRenderableItem*> FEdgeItems;
    QPoint FSavedShift;
    std::uint64_t FProgress = 0;
    std::uint64_t FProgressAtStart = 0;
    bool FForcePending = false;
    bool FForceTried = false;
    int FUnbounded = 0;
};

class TPara final : public TDocBlock
{
public:
    explicit TPara(TDocItem* parent);
};

class TDiv final : public TDocBlock
{
public:
    explicit TDiv(TDocItem* parent) : TDocBlock(parent, etDiv) {}
};

class TPageDelimiter;

struct TPageDelimiterNames
{
    template <typename P, int I>
    using Named = TNamedProperty<P, I, TPageDelimiterNames, TPageDelimiter>;
    [[no_unique_address]] Named<TConstantProperty, 51> OnBreakOnly;
    [[no_unique_address]] Named<TConstantProperty, 52> BreakType;
};

class TPageDelimiter : public TDocBlock, public TPageDelimiterNames
{
public:
    TPageDelimiter(TDocItem* parent, std::uint32_t elementType);
};

class TPageBreak final : public TDocBlock
{
public:
    explicit TPageBreak(TDocItem* parent);
    bool Paginate(const PaginationContext* context) override;
};

class TTableFramework;

struct TTableFrameworkNames
{
    [[no_unique_address]] TNamedSides<51, TTableFrameworkNames, TTableFramework> CellPadding;
    [[no_unique_address]] TNamedSides<56, TTableFrameworkNames, TTableFramework> CellBorder;
};

// A table or a row: default padding and borders for its cells.
class TTableFramework : public TDocBlock, public TTableFrameworkNames
{
public:
    TTableFramework(TDocItem* parent, std::uint32_t elementType);
};

struct TTableColParams
{
    double Width = 0;
    std::uint32_t TextAlign = kwLeft;
    std::int32_t LeftEdge = 0;
    std::int32_t RightEdge = 0;
};

class TTable final : public TTableFramework
{
public:
    explicit TTable(TDocItem* parent) : TTableFramework(parent, etTable) {}
    void AddColumn(const QString& width, const QString& textAlign);
    const std::vector<TTableColParams>& Columns() const { return FColumns; }
    void PlaceHorizontally() override;
    int Measure() override;
    TRenderableItem* CreateBlockChild(std::uint32_t type) override;
    TRenderableItem* CreateContentChild(std::uint32_t) override { return nullptr; }
    int GetColumnCount() const { return int(FColumns.size()); }
    int GetRowCount() const { return FGridRows; }
    bool IsGridCellTaken(int column, int row) const;
    void SetGridCellTaken(int column, int row, bool taken);
    int GetSpanningCellCount() const { return int(SpanningCells.size()); }
    TTableCell* GetSpanningCell(int index) const { return SpanningCells.at(std::size_t(index)); }
    void AddSpanningCell(TTableCell& cell);

    std::int32_t NextColumn = 0;
    std::int32_t CurrentRow = -1;
    std::vector<TTableCell*> SpanningCells; // not owned: the rows own the cells

private:
    std::vector<TTableColParams> FColumns;
    std::vector<std::uint8_t> FSpanGrid; // column-major, one flag per row
    int FGridRows = 0;
};

class TTableRow final : public TTableFramework
{
public:
    explicit TTableRow(TDocItem* parent);
    void PlaceHorizontally() override;
    int Measure() override;
    bool Paginate(const PaginationContext* context) override;
    int GetFittingHeight(int top, int bottom) override;
    TRenderableItem* CreateBlockChild(std::uint32_t type) override;
    TRenderableItem* CreateContentChild(std::uint32_t) override { return nullptr; }
    int GetKeepTogetherHeight() const;
    TTable* OwnerTable() const;
};

class TTableCell;

struct TTableCellNames
{
    template <typename P, int I> using Named = TNamedProperty<P, I, TTableCellNames, TTableCell>;
    [[no_unique_address]] Named<TScalarProperty, 51> ColSpan;
    [[no_unique_address]] Named<TScalarProperty, 52> RowSpan;
};

class TTableCell final : public TDocBlock, public TTableCellNames
{
public:
    explicit TTableCell(TDocItem* parent);
    void LoadFromXml(const MarkupElement& element) override;
    void PlaceHorizontally() override;
    int GetColumnIndex() const;
    TTableRow* OwnerRow() const;
    TTable* OwnerTable() const;
};

class TText : public TDocContent
{
public:
    explicit TText(TDocItem* parent, std::uint32_t elementType = etText);
    void ResetBreakState() override;
    int GetFittingHeight(int top, int bottom) override;
    void SaveBreakPoint(std::int32_t page) override;
    bool RestoreBreakPoint(std::int32_t page) override;
    bool Layout(const PaginationContext* context, int& outHeight, bool measureOnly) override;
    QString Text;
    bool ResplitOnPlace = false;
    std::int32_t LastLine = -1;
    std::int32_t LineCount = 0;
    // The lines of the last split; none when the text is one line (FOneLine).
    std::vector<QString> Lines;

protected:
    virtual void FillText() {}

private:
    int Split();
    bool FOneLine = false;
};

class TTextField;

struct TTextFieldNames
{
    template <typename P, int I> using Named = TNamedProperty<P, I, TTextFieldNames, TTextField>;
    [[no_unique_address]] Named<TConstantProperty, 25> FillType;
    [[no_unique_address]] Named<TTextProperty, 26> FillPattern;
};

class TTextField final : public TText, public TTextFieldNames
{
public:
    explicit TTextField(TDocItem* parent);
    QString GetFilledText();

protected:
    void FillText() override;
};

class TImg;

struct TImgNames
{
    template <typename P, int I> using Named = TNamedProperty<P, I, TImgNames, TImg>;
    [[no_unique_address]] Named<TTextProperty, 25> Src;
    [[no_unique_address]] Named<TConstantProperty, 26> Scaling;
    [[no_unique_address]] Named<TConstantProperty, 27> Proportions;
};

class TImg final : public TDocContent, public TImgNames
{
public:
    explicit TImg(TDocItem* parent);
    ~TImg() override;
    void PlaceHorizontally() override;
    int Measure() override;
    int GetFittingHeight(int top, int bottom) override;
    bool Layout(const PaginationContext* context, int& outHeight, bool measureOnly) override;
    shapemath::TRect GetParentFitRect();
    KitImage* Picture = nullptr;
    bool OwnsImage = false;
    std::int32_t NaturalWidth = 0;
    std::int32_t NaturalHeight = 0;
};

class TGlyph;

struct TGlyphNames
{
    template <typename P, int I> using Named = TNamedProperty<P, I, TGlyphNames, TGlyph>;
    [[no_unique_address]] Named<TTextProperty, 25> Char;
    [[no_unique_address]] Named<TConstantProperty, 26> Outline;
    [[no_unique_address]] Named<TConstantProperty, 27> Proportions;
};

class TGlyph final : public TDocContent, public TGlyphNames
{
public:
    explicit TGlyph(TDocItem* parent);
    ~TGlyph() override;
    void PlaceHorizontally() override;
    int GetFittingHeight(int top, int bottom) override;
    bool Layout(const PaginationContext* context, int& outHeight, bool measureOnly) override;
    std::unique_ptr<TStrokeCollection> Strokes; // the character's outline
};

class TShape;

struct TShapeNames
{
    template <typename P, int I> using Named = TNamedProperty<P, I, TShapeNames, TShape>;
    [[no_unique_address]] Named<TScalarProperty, 25> X1;
    [[no_unique_address]] Named<TScalarProperty, 26> Y1;
    [[no_unique_address]] Named<TScalarProperty, 27> X2;
    [[no_unique_address]] Named<TScalarProperty, 28> Y2;
};

class TShape : public TDocContent, public TShapeNames
{
public:
    TShape(TDocItem* parent, std::uint32_t elementType);
    int GetFittingHeight(int top, int bottom) override;
    bool Layout(const PaginationContext* context, int& outHeight, bool measureOnly) override;
    void SelectPen();
    void RestorePen();

protected:
    // The figure on (left, top, right, bottom) with the shape's pen selected.
    virtual void DrawFigure(Canvas& canvas, const GdiRect& corners) = 0;

private:
    std::optional<PenSpec> FSavedPen;
};

class TFilledShape;

struct TFilledShapeNames
{
    template <typename P, int I>
    using Named = TNamedProperty<P, I, TFilledShapeNames, TFilledShape>;
    [[no_unique_address]] Named<TConstantProperty, 29> Filled;
    [[no_unique_address]] Named<TColorProperty, 30> FillColor;
};

// Base of the rectangle and the ellipse.
class TFilledShape : public TShape, public TFilledShapeNames
{
public:
    TFilledShape(TDocItem* parent, std::uint32_t elementType);
};

class TRect final : public TFilledShape
{
public:
    explicit TRect(TDocItem* parent) : TFilledShape(parent, etRect) {}

protected:
    void DrawFigure(Canvas& canvas, const GdiRect& corners) override;
};

class TEllipse final : public TFilledShape
{
public:
    explicit TEllipse(TDocItem* parent) : TFilledShape(parent, etEllipse) {}

protected:
    void DrawFigure(Canvas& canvas, const GdiRect& corners) override;
};

class TLine final : public TShape
{
public:
    explicit TLine(TDocItem* parent) : TShape(parent, etLine) {}

protected:
    void DrawFigure(Canvas& canvas, const GdiRect& corners) override;
};
