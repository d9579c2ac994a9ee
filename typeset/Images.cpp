// Pictures in the flow: image files scaled once and shared through the image cache, and
// characters of a font drawn as scaled vector outlines.

#include "ItemKinds.h"

#include "CommonHelpers.h"
#include "Document.h"
#include "GlyphOutlines.h"
#include "GlyphsBuffer.h"
#include "LayoutHelpers.h"

#include "Codepage.h"

#include <functional>
#include <vector>

namespace {

// All or nothing: pictures are never cut.
int WholeFit(const TRenderableItem& item, int top, int bottom)
{
    // Both edges belong to the space: 100 to 149 holds 50 rows, so a height of 50 fits and 51
    // answers 0. The 64-bit difference cannot overflow.
    const int h = item.GetOuterHeight();
    return bottom < top || std::int64_t(bottom) - top + 1 < h ? 0 : h;
}

// Shared placing of the picture items; draw paints the item at its box.
bool PlacePicture(TDocContent& item, const PaginationContext* context, int& outHeight,
                  const std::function<void(Canvas&, const shapemath::TRect&)>& draw)
{
    TPage* page = item.GetPage();
    // Without a page nothing is drawn, and outHeight keeps what the caller put there: 0 from TImg,
    // the item's height from TGlyph.
    if (!page) {
        FinishPlacement(item);
        return true;
    }
    bool forced = false;
    // Leaves before the item is placed or the flow cursor moved.
    if (!TallItemMayGo(item, *page, false, forced))
        return false;
    const bool drawing = IsDrawing(context);
    AbsoluteTopScope absoluteTop(item);
    PlaceAtFlowCursor(item, *page, 0);
    const shapemath::TRect rect = item.GetBoxRect();
    // Only the painting depends on the pass. Placing and moving the cursor happen in both, so that
    // a counting pass and a drawing pass advance by the same heights. The two scopes end with this
    // block, before the cursor moves on.
    if (drawing && TDocument::GetCanvas()) {
        ForcedScope forcedScope(*page, forced, drawing);
        RotationScope rotation(item, drawing);
        if (Canvas* canvas = TDocument::GetCanvas())
            draw(*canvas, rect);
    }
    const int h = shapemath::RectHeight(rect);
    // ConsumedHeight is unsigned: without the clamp a height of -1 would turn into 4294967295.
    item.ConsumedHeight = std::uint32_t(std::max(h, 0));
    outHeight = h;
    page->SetFlowCursor(page->FlowCursor + h);
    FinishPlacement(item);
    NoteFlowProgress(item);
    return true;
}

} // namespace

// ---- image

TImg::~TImg()
{
    // A picture taken from the cache belongs to the cache and may be in use by other items; only
    // one decoded by this item is deleted.
    if (OwnsImage)
        delete Picture;
}

shapemath::TRect TImg::GetParentFitRect()
{
    shapemath::TRect r{0, 0, 0, 0};
    const TRenderableItem* parent = GetParent();
    if (!parent || parent->GetContentWidth() == 0 || parent->GetContentHeight() == 0)
        return r;
    // The file is loaded once to learn its size, which is then kept. If loading gives no size, the
    // next call tries again.
    if (NaturalWidth == 0 || NaturalHeight == 0) {
        KitImage probe;
        probe.Load(Src.Text(), ImageFormat::kUnknown);
        NaturalWidth = probe.Width();
        NaturalHeight = probe.Height();
    }
    if (NaturalWidth == 0 || NaturalHeight == 0)
        return r;
    // Right and bottom are the last pixels inside: 800 by 600 becomes 0, 0, 799, 599.
    r = {0, 0, NaturalWidth - 1, NaturalHeight - 1};
    shapemath::StretchRectangleIntoArea(std::uint32_t(parent->GetContentWidth()),
                                        std::uint32_t(parent->GetContentHeight()), r, true);
    return r;
}

void TImg::PlaceHorizontally()
{
    // Runs while there is no picture yet: first a search for a matching cache entry, then a
    // request to the cache to load one, then a decode of the item's own. It also settles Width and
    // Height, and Layout places nothing until Picture is set, so this step must come before it.
    if (!Picture && !Src.Text().isEmpty()) {
        bool load = true;
        // These are the cache's mode numbers, 1 for nearest pixel and 0 for bilinear, and agree
        // with the Resample call for the item's own picture below.
        const std::uint8_t fast = Scaling.Code() == kwFast ? 1 : 0;
        const QByteArray name = UnicodeToCp1250(Src.Text());
        const std::uint32_t proportions = Proportions.Code();
        const int width = TruncToInt(Width.GetValue());
        const int height = TruncToInt(Height.GetValue());
        CImageBuffer* cache = GetDocument() ? GetDocument()->GetImageBuffer() : nullptr;
        if (cache) {
            // The entries are walked here because with kwWtoH or kwHtoW only one side is known;
            // the other must be worked out from the source size stored in each entry.
            for (int i = 0; i < cache->GetNamedItemCount() && load; ++i) {
                const CImageBuffer::CImageItem e = cache->GetNamedItemCopy(i);
                if (e.Name != name || e.Mode != fast)
                    continue;
                bool match = false;
                switch (proportions) {
                case kwFree:
                    match = e.Width == width && e.Height == height;
                    break;
                case kwWtoH:
                    // With height 100, an entry made from a 400 by 200 source matches when its
                    // width is 100 * 2 = 200.
                    match = e.Height == height &&
                            TruncToInt(Height.GetValue() *
                                       SafeQuotient(e.SourceWidth, e.SourceHeight)) == e.Width;
                    break;
                case kwHtoW:
                    match = e.Width == width &&
                            TruncToInt(Width.GetValue() *
                                       SafeQuotient(e.SourceHeight, e.SourceWidth)) == e.Height;
                    break;
                case kwFitToParent: {
                    const shapemath::TRect fit = GetParentFitRect();
                    match = shapemath::RectWidth(fit) == e.Width &&
                            shapemath::RectHeight(fit) == e.Height;
                    break;
                }
                default:
                    break;
                }
                if (match && e.Image) {
                    Picture = e.Image;
                    // Picture is borrowed, so the destructor must leave it alone. Width and Height
                    // take the entry's size, which also fills in the side that was not given.
                    OwnsImage = false;
                    Width.SetValue(e.Width);
                    Height.SetValue(e.Height);
                    load = false;
                }
            }
            if (load) {
                // A side left at 0 asks AcquireImage to derive it from the proportions of the
                // source.
                int tw = 0, th = 0;
                if (proportions == kwFree) {
                    tw = width;
                    th = height;
                } else if (proportions == kwWtoH) {
                    th = height;
                } else if (proportions == kwHtoW) {
                    tw = width;
                } else if (proportions == kwFitToParent) {
                    const shapemath::TRect fit = GetParentFitRect();
                    tw = shapemath::RectWidth(fit);
                    th = shapemath::RectHeight(fit);
                }
                // load stays true here, so the block below still gives this item a picture of its
                // own; it also works out the side that was passed as 0.
                if (cache->AcquireImage(name, tw, th, fast, 0)) {
                    Width.SetValue(tw);
                    Height.SetValue(th);
                }
            }
        }
        if (load) {
            auto own = std::make_unique<KitImage>();
            own->Load(Src.Text(), ImageFormat::kUnknown);
            const int w = own->Width();
            const int h = own->Height();
            if (w > 0 && h > 0) {
                if (proportions == kwHtoW) {
                    // Width 200 with a 400 by 200 file gives height 200 * 200 / 400 = 100. In the
                    // free case both sides stay as set, and the picture is stretched to them.
                    Height.SetValue(Width.GetValue() * h / w);
                } else if (proportions == kwWtoH) {
                    Width.SetValue(Height.GetValue() * w / h);
                } else if (proportions == kwFitToParent && GetParent()) {
                    const shapemath::TRect fit = GetParentFitRect();
                    Width.SetValue(shapemath::RectWidth(fit));
                    Height.SetValue(shapemath::RectHeight(fit));
                }
                own->Resample(TruncToInt(Width.GetValue()), TruncToInt(Height.GetValue()),
                              fast ? ResampleMode::Nearest : ResampleMode::Bilinear);
            } else {
                // A file that gave no pixels takes no room. Picture is still set below, so later
                // calls do not try the file again.
                Width.SetValue(0);
                Height.SetValue(0);
            }
            // The raw pointer takes over ownership; OwnsImage must be set with it or the picture
            // would never be deleted.
            Picture = own.release();
            OwnsImage = true;
        }
    }
    // Comes last, so that the base class works with the settled Width and Height.
    TDocContent::PlaceHorizontally();
}

int TImg::Measure()
{
    IsAbsolute = IsAbsolutelyPlaced();
    // Reads the height that PlaceHorizontally settled, so for a proportional picture that call
    // must come first.
    return TruncToInt(Height.GetValue());
}

int TImg::GetFittingHeight(int top, int bottom)
{
    return WholeFit(*this, top, bottom);
}

bool TImg::Layout(const PaginationContext* context, int& outHeight, bool measureOnly)
{
    outHeight = 0;
    // When only measuring, or without a picture, the answer is height 0 and the flow cursor stays
    // where it is.
    if (BreakState == 2 || !Picture || measureOnly)
        return true;
    return PlacePicture(*this, context, outHeight,
                        [this](Canvas& canvas, const shapemath::TRect& rect) {
                            // The picture already has its final size, so its upper left corner is
                            // enough.
                            Picture->Draw(canvas, QPoint(rect.left, rect.top));
                        });
}

// ---- glyph

TGlyph::~TGlyph() = default;

void TGlyph::PlaceHorizontally()
{
    // Strokes is this item's own copy, taken from the shared cache or converted on a miss, so a
    // second call skips the search.
    if (!Strokes) {
        const QByteArray bytes = UnicodeToCp1250(Char.Text());
        if (bytes.isEmpty())
            return;
        // Only the first character is used. The cast matters for bytes above 127, which a signed
        // char would hold as negative numbers.
        const auto c = static_cast<unsigned char>(bytes[0]);
        const QByteArray face = UnicodeToCp1250(FontFace.Text());
        Strokes = GlyphsBuffer().FindGlyph(face, c);
        if (!Strokes) {
            TTTFToVectorConverter converter;
            FontSpec font;
            font.Face = FontFace.Text();
            // Has no effect on the strokes, as the converter puts its own fixed height in its
            // place; the drawn size comes from Width and Height in Layout.
            font.Height = TruncToInt(FontSize.GetValue());
            font.Weight = FontBold.IsOn() ? 700 : 400;
            font.Italic = FontItalic.IsOn();
            font.Underline = FontUnderline.IsOn();
            converter.SetFont(font);
            // The highest value the converter takes: each quadratic piece is cut into 100
            // segments, which keeps curves smooth when the glyph is drawn large.
            converter.SetSplinePrecision(100);
            // The outline is asked for the character the byte stands for, so that Polish
            // letters draw as themselves.
            Strokes = converter.GetCharacterGlyphs(char32_t(Cp1250ToUnicode(c)));
            // Only a successful conversion is stored; a character without an outline is looked up
            // and tried again next time.
            if (Strokes)
                GlyphsBuffer().AddGlyph(face, c, *Strokes);
        }
    }
    if (Strokes && Proportions.Code() != kwFree) {
        const QRect b = Strokes->GetBounds();
        const double bw = b.width();
        const double bh = b.height();
        if (Proportions.Code() == kwWtoH) {
            // The given side is cut to a whole number first, and the other follows from it: bounds
            // of 512 by 1024 and height 50.7 give height 50 and width 50 * 0.5 = 25.
            Height.SetValue(TruncToInt(Height.GetValue()));
            Width.SetValue(TruncToInt(Height.GetValue() * SafeQuotient(bw, bh)));
        } else if (Proportions.Code() == kwHtoW) {
            Width.SetValue(TruncToInt(Width.GetValue()));
            Height.SetValue(TruncToInt(Width.GetValue() * SafeQuotient(bh, bw)));
        }
    }
    TDocContent::PlaceHorizontally();
}

int TGlyph::GetFittingHeight(int top, int bottom)
{
    return WholeFit(*this, top, bottom);
}

bool TGlyph::Layout(const PaginationContext* context, int& outHeight, bool measureOnly)
{
    if (BreakState == 2)
        return true;
    // Set before the early return, so a glyph reports its height when only measuring or when it
    // has no strokes.
    outHeight = TruncToInt(Height.GetValue());
    if (!Strokes || measureOnly)
        return true;
    return PlacePicture(
        *this, context, outHeight, [this](Canvas& canvas, const shapemath::TRect& rect) {
            const QRect b = Strokes->GetBounds();
            const double sx = double(shapemath::RectWidth(rect)) / b.width();
            const double sy = double(shapemath::RectHeight(rect)) / b.height();
            const int rectHeight = shapemath::RectHeight(rect);
            auto map = [&](QPoint p) {
                // Outline y grows upward and page y downward, so y is subtracted: the lowest point
                // lands at Top + rectHeight and higher ones nearer to Top. With bounds 512 wide
                // and a box 128 wide, sx is 0.25, and a point 100 units from the left edge lands
                // at Left + 25. Left and Top are read here because PlacePicture places the item
                // before it calls draw.
                return QPoint(TruncToInt(Left.GetValue() + (p.x() - b.left()) * sx),
                              TruncToInt(Top.GetValue() + rectHeight - (p.y() - b.top()) * sy));
            };
            if (!Outline.IsOn()) {
                std::vector<QPoint> points;
                std::vector<int> counts;
                for (int g = 0; g < Strokes->GetNumGlyphs(); ++g) {
                    const int start = Strokes->StartOfGlyph(g);
                    const int n = Strokes->GlyphNumStrokes(g);
                    // Each stroke starts where the one before it ended, so the start points alone
                    // make the closed polygon and the number of strokes is its number of points.
                    for (int i = start; i < start + n; ++i)
                        points.push_back(map(Strokes->GetFontStroke(i).Pt1));
                    counts.push_back(n);
                }
                const QColor color = FromColorRef(FontColor.ColorRef());
                // The pen has the fill colour, so the edge does not show as a line of its own.
                const PenSpec pen = canvas.SelectPen({::PenStyle::Solid, 0, color});
                const BrushSpec brush = canvas.SelectBrush(BrushSpec{color});
                // All contours go into one call: the hole in a letter o can only be left open when
                // its inner and outer contour are filled together.
                canvas.PolyPolygon(points, counts);
                // The earlier brush and pen are put back, so items drawn later do not inherit
                // these.
                canvas.SelectBrush(brush);
                canvas.SelectPen(pen);
                return;
            }
            const PenSpec pen =
                canvas.SelectPen({PenStyleOf(PenStyle.Code()), TruncToInt(PenSize.GetValue()),
                                  FromColorRef(PenColor.ColorRef())});
            for (int i = 0; i < Strokes->Count(); ++i) {
                const TFontStroke s = Strokes->GetFontStroke(i);
                // Moving to the start of every stroke keeps a line from being drawn between the
                // end of one contour and the start of the next.
                canvas.MoveTo(map(s.Pt1));
                canvas.LineTo(map(s.Pt2));
            }
            canvas.SelectPen(pen);
        });
}
