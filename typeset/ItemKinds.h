#pragma once

#include "RenderableItem.h"

#include <array>
#include <memory>

// A length with its four sides, the sides linked to it.
struct TSideGroup
{
    TScalarProperty* All = nullptr;
    TScalarProperty* Top = nullptr;
    TScalarProperty* Left = nullptr;
    TScalarProperty* Bottom = nullptr;
    TScalarProperty* Right = nullptr;
};

// A box with margins, borders, padding and a background, holding flowing children.
class TDocBlock : public TRenderableItem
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

    shapemath::TRect GetMarginBox() const;
    shapemath::TRect GetPaddingBox() const;
    shapemath::TRect GetContentBox() const;
    TDocBlock* GetParentBlock() const;
    // Create and append a child of the type code; none for a code of the other family.
    TRenderableItem* CreateBlockChild(std::uint32_t type);
    TRenderableItem* CreateContentChild(std::uint32_t type);

    TSideGroup Margin;
    TColorProperty& MarginColor;
    TSideGroup Padding;
    TColorProperty& BorderColor;
    TSideGroup Border;
    TConstantProperty& BorderStyle;
    std::array<TConstantProperty*, 4> BorderStyles{}; // left, top, right, bottom
    TColorProperty& BcgColor;
    TTextProperty& BcgImage;
    TConstantProperty& BcgImageScaling;
    TConstantProperty& Transparent;
    bool DrawsDecoration = true;

protected:
    TSideGroup NewSideGroup(const QString& name);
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
};

class TPage final : public TDocBlock
{
public:
    explicit TPage(TDocItem* parent);
    bool Paginate(const TPaginationContext* context) override;
    // Restores the layout to the start of the context's first page.
    void SeekToPage(const TPaginationContext& context);

    TConstantProperty& AutoDimensions;
    TConstantProperty& AdjustPadding;
    // Output pages found by the last counting pass.
    std::uint32_t PagesCount = 0;
    // The output page the page item is at.
    std::uint32_t CurrentPageNumber = 0;
    // Negated printable-area offsets of the device; 0 unless "adjustpadding" is on.
    std::int32_t OffsetX = 0;
    std::int32_t OffsetY = 0;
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

class TPageDelimiter : public TDocBlock
{
public:
    TPageDelimiter(TDocItem* parent, std::uint32_t elementType);
    TConstantProperty& OnBreakOnly;
    TConstantProperty& BreakType;
};

class TPageBreak final : public TDocBlock
{
public:
    explicit TPageBreak(TDocItem* parent);
};

// A table or a row: default padding and borders for its cells.
class TTableFramework : public TDocBlock
{
public:
    TTableFramework(TDocItem* parent, std::uint32_t elementType);
    TSideGroup CellPadding;
    TSideGroup CellBorder;
};

struct TTableColParams
{
    double Width = 0;
    std::uint32_t TextAlign = kwLeft;
};

class TTable final : public TTableFramework
{
public:
    explicit TTable(TDocItem* parent) : TTableFramework(parent, etTable) {}
    void AddColumn(const QString& width, const QString& textAlign);
    const std::vector<TTableColParams>& Columns() const { return FColumns; }

private:
    std::vector<TTableColParams> FColumns;
};

class TTableRow final : public TTableFramework
{
public:
    explicit TTableRow(TDocItem* parent);
};

class TTableCell final : public TDocBlock
{
public:
    explicit TTableCell(TDocItem* parent);
    TScalarProperty& ColSpan;
    TScalarProperty& RowSpan;
};

class TText : public TDocContent
{
public:
    explicit TText(TDocItem* parent, std::uint32_t elementType = etText);
    QString Text;
};

class TTextField final : public TText
{
public:
    explicit TTextField(TDocItem* parent);
    TConstantProperty& FillType;
    TTextProperty& FillPattern;
};

class TImg final : public TDocContent
{
public:
    explicit TImg(TDocItem* parent);
    TTextProperty& Src;
    TConstantProperty& Scaling;
    TConstantProperty& Proportions;
};

class TGlyph final : public TDocContent
{
public:
    explicit TGlyph(TDocItem* parent);
    TTextProperty& Char;
    TConstantProperty& Outline;
    TConstantProperty& Proportions;
};

class TShape : public TDocContent
{
public:
    TShape(TDocItem* parent, std::uint32_t elementType);
    TScalarProperty& X1;
    TScalarProperty& Y1;
    TScalarProperty& X2;
    TScalarProperty& Y2;
};

// Base of the rectangle and the ellipse.
class TFilledShape : public TShape
{
public:
    TFilledShape(TDocItem* parent, std::uint32_t elementType);
    TConstantProperty& Filled;
    TColorProperty& FillColor;
};

class TRect final : public TFilledShape
{
public:
    explicit TRect(TDocItem* parent) : TFilledShape(parent, etRect) {}
};

class TEllipse final : public TFilledShape
{
public:
    explicit TEllipse(TDocItem* parent) : TFilledShape(parent, etEllipse) {}
};

class TLine final : public TShape
{
public:
    explicit TLine(TDocItem* parent) : TShape(parent, etLine) {}
};
