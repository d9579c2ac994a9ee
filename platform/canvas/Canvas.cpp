#include "Canvas.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// GDI's cosmetic dash patterns, in pixels on and off, indexed by PenStyle.
const QList<qreal> kDashPatterns[] = {
    {}, {18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3},
};

QPen MakeQPen(const PenSpec& spec)
{
    if (spec.Style == PenStyle::Null)
        return QPen(Qt::NoPen);
    const int width = std::max(1, spec.Width);
    // Width 0 is Qt's cosmetic one-pixel pen, the only one whose pixels sit exactly on the points.
    QPen pen(spec.Color, width == 1 ? 0 : width);
    if (width == 1) {
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        // GDI draws dashed pens wider than one pixel solid; unknown styles draw solid too.
        const auto style = static_cast<std::size_t>(spec.Style);
        if (style > 0 && style < std::size(kDashPatterns))
            pen.setDashPattern(kDashPatterns[style]);
    } else {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    return pen;
}

QBrush MakeQBrush(const BrushSpec& spec)
{
    return spec.IsHollow() ? QBrush(Qt::NoBrush) : QBrush(spec.Color);
}

// Angle of p seen from the centre of r, counter-clockwise on screen, in degrees.
double AngleOf(const QRectF& r, QPoint p)
{
    const QPointF c = r.center();
    return std::atan2(-(p.y() - c.y()), p.x() - c.x()) * 180.0 / M_PI;
}

} // namespace

struct Canvas::Private
{
    QPainter Painter;
    QPaintDevice* Device = nullptr;
    QImage* Image = nullptr;
    CanvasKind Kind = CanvasKind::Image;
    DeviceCaps Caps;
    FontSpec Font;
    QColor TextColor = Qt::black;
    PenSpec Pen;
    BrushSpec Brush;
    QPoint Position;
    ClipState Clip;
    QPoint Shift;
};

Canvas::Canvas(QImage& image) : Canvas(image, CanvasKind::Image, CapsOfPaintDevice(image))
{
    d->Image = &image;
}

Canvas::Canvas(QPaintDevice& device, CanvasKind kind, const DeviceCaps& caps)
    : d(std::make_unique<Private>())
{
    d->Device = &device;
    d->Kind = kind;
    d->Caps = caps;
    if (!d->Painter.begin(&device))
        return;
    d->Painter.setRenderHint(QPainter::Antialiasing, false);
    d->Painter.setRenderHint(QPainter::TextAntialiasing, true);
    d->Painter.setFont(MakeQFont(d->Font));
    ApplyPen();
    ApplyBrush();
}

std::unique_ptr<Canvas> Canvas::OnPrinter(QPrinter& printer)
{
    return std::make_unique<Canvas>(printer, CanvasKind::Printer, CapsOfPrinter(printer));
}

std::unique_ptr<Canvas> Canvas::OnPdfWriter(QPdfWriter& writer)
{
    return std::make_unique<Canvas>(writer, CanvasKind::Pdf, CapsOfPdfWriter(writer));
}

Canvas::~Canvas()
{
    if (d->Painter.isActive())
        d->Painter.end();
}

bool Canvas::IsActive() const
{
    return d->Painter.isActive();
}
CanvasKind Canvas::Kind() const
{
    return d->Kind;
}

bool Canvas::IsRasterDisplay() const
{
    return d->Kind == CanvasKind::Image || d->Kind == CanvasKind::Widget;
}

const DeviceCaps& Canvas::Caps() const
{
    return d->Caps;
}
QImage* Canvas::Image() const
{
    return d->Image;
}

bool Canvas::NewPage()
{
    if (d->Kind != CanvasKind::Printer && d->Kind != CanvasKind::Pdf)
        return false;
    return static_cast<QPagedPaintDevice*>(d->Device)->newPage();
}

FontSpec Canvas::SelectFont(const FontSpec& font)
{
    FontSpec previous = d->Font;
    d->Font = font;
    d->Painter.setFont(MakeQFont(font));
    return previous;
}

const FontSpec& Canvas::Font() const
{
    return d->Font;
}

QColor Canvas::SetTextColor(const QColor& color)
{
    return std::exchange(d->TextColor, color);
}

TextMetrics Canvas::Metrics() const
{
    const QFontMetrics fm = d->Painter.fontMetrics();
    return {fm.height(), fm.ascent(), fm.descent()};
}

QSize Canvas::TextExtent(const QString& text) const
{
    const QFontMetrics fm = d->Painter.fontMetrics();
    return {fm.horizontalAdvance(text), fm.height()};
}

int Canvas::DrawText(const GdiRect& rect, const QString& text, unsigned format)
{
    using namespace TextFormat;
    const QFontMetrics fm = d->Painter.fontMetrics();
    const int height = fm.height();
    if (format & kCalcRect)
        return height;
    const int width = fm.horizontalAdvance(text);
    int x = rect.Left;
    if (format & kCenter)
        x = rect.Left + (rect.Width() - width) / 2;
    else if (format & kRight)
        x = rect.Right - width;
    int y = rect.Top;
    if ((format & kSingleLine) && (format & kVCenter))
        y = rect.Top + (rect.Height() - height) / 2;
    else if ((format & kSingleLine) && (format & kBottom))
        y = rect.Bottom - height;

    d->Painter.save();
    if (!(format & kNoClip))
        d->Painter.setClipRect(
            QRect(rect.Left, rect.Top, std::max(0, rect.Width()), std::max(0, rect.Height())),
            d->Painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    d->Painter.setPen(d->TextColor);
    d->Painter.drawText(QPoint(x, y + fm.ascent()), text);
    d->Painter.restore();
    return height;
}

PenSpec Canvas::SelectPen(const PenSpec& pen)
{
    PenSpec previous = std::exchange(d->Pen, pen);
    ApplyPen();
    return previous;
}

const PenSpec& Canvas::Pen() const
{
    return d->Pen;
}

BrushSpec Canvas::SelectBrush(const BrushSpec& brush)
{
    BrushSpec previous = std::exchange(d->Brush, brush);
    ApplyBrush();
    return previous;
}

const BrushSpec& Canvas::Brush() const
{
    return d->Brush;
}

void Canvas::ApplyPen()
{
    d->Painter.setPen(MakeQPen(d->Pen));
}
void Canvas::ApplyBrush()
{
    d->Painter.setBrush(MakeQBrush(d->Brush));
}

void Canvas::FillRect(const GdiRect& rect, const QColor& color)
{
    if (!rect.IsEmpty())
        d->Painter.fillRect(rect.Pixels(), color);
}

void Canvas::MoveTo(QPoint point)
{
    d->Position = point;
}
QPoint Canvas::CurrentPosition() const
{
    return d->Position;
}

void Canvas::LineTo(QPoint point)
{
    DrawLineExcludingEnd(d->Position, point);
    d->Position = point;
}

void Canvas::DrawLineExcludingEnd(QPoint from, QPoint to)
{
    if (from == to)
        return;
    if (std::max(1, d->Pen.Width) > 1) {
        d->Painter.drawLine(from, to); // wide pens end in round caps on both points, as in GDI
        return;
    }
    // GDI's last pixel is one step short of the end along the major axis. Qt's flat-capped line
    // drops the end with the larger coordinate whichever way it runs, so draw from the first to
    // the last pixel with square caps, which keep both.
    const QPoint delta = to - from;
    const int steps = std::max(std::abs(delta.x()), std::abs(delta.y()));
    const QPoint last = from + QPoint(int(std::lround(double(delta.x()) * (steps - 1) / steps)),
                                      int(std::lround(double(delta.y()) * (steps - 1) / steps)));
    d->Painter.save();
    QPen pen = d->Painter.pen();
    pen.setCapStyle(Qt::SquareCap);
    d->Painter.setPen(pen);
    if (last == from)
        d->Painter.drawPoint(from);
    else
        d->Painter.drawLine(from, last);
    d->Painter.restore();
}

void Canvas::Polyline(std::span<const QPoint> points)
{
    for (std::size_t i = 1; i < points.size(); ++i)
        DrawLineExcludingEnd(points[i - 1], points[i]);
}

void Canvas::Rectangle(const GdiRect& rect)
{
    if (rect.IsEmpty())
        return;
    if (!d->Brush.IsHollow())
        d->Painter.fillRect(rect.Pixels(), d->Brush.Color);
    const QPoint corners[] = {{rect.Left, rect.Top},
                              {rect.Right - 1, rect.Top},
                              {rect.Right - 1, rect.Bottom - 1},
                              {rect.Left, rect.Bottom - 1}};
    d->Painter.save();
    d->Painter.setBrush(Qt::NoBrush);
    d->Painter.drawPolygon(corners, 4);
    d->Painter.restore();
}

void Canvas::Ellipse(const GdiRect& rect)
{
    if (!rect.IsEmpty())
        d->Painter.drawEllipse(QRect(rect.Left, rect.Top, rect.Width() - 1, rect.Height() - 1));
}

void Canvas::Arc(const GdiRect& rect, QPoint start, QPoint end)
{
    if (rect.IsEmpty())
        return;
    const QRect box(rect.Left, rect.Top, rect.Width() - 1, rect.Height() - 1);
    d->Painter.save();
    d->Painter.setBrush(Qt::NoBrush);
    if (start == end) {
        d->Painter.drawEllipse(box); // the same pixels as Ellipse's outline
    } else {
        const double from = AngleOf(box, start);
        double span = AngleOf(box, end) - from;
        if (span <= 0)
            span += 360;
        d->Painter.drawArc(box, int(std::lround(from * 16)), int(std::lround(span * 16)));
    }
    d->Painter.restore();
}

void Canvas::Polygon(std::span<const QPoint> points)
{
    const int counts[] = {int(points.size())};
    PolyPolygon(points, counts);
}

void Canvas::PolyPolygon(std::span<const QPoint> points, std::span<const int> counts)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    std::size_t next = 0;
    for (const int count : counts) {
        if (count < 0 || std::size_t(count) > points.size() - next)
            break; // counts beyond the points given: draw what is complete
        if (count >= 2) {
            path.moveTo(points[next]);
            for (int i = 1; i < count; ++i)
                path.lineTo(points[next + i]);
            path.closeSubpath();
        }
        next += count;
    }
    d->Painter.drawPath(path);
}

ClipState Canvas::Clip() const
{
    return d->Clip;
}

void Canvas::SetClipRect(const GdiRect& rect)
{
    RestoreClip(rect.IsEmpty() ? QRect(0, 0, 0, 0) : rect.Pixels());
}

void Canvas::RestoreClip(const ClipState& clip)
{
    d->Clip = clip;
    if (!clip) {
        d->Painter.setClipping(false);
        return;
    }
    // Qt takes the clip in logical units and keeps it in device units afterwards, as GDI does.
    d->Painter.setClipRegion(QRegion(clip->translated(-d->Shift)), Qt::ReplaceClip);
}

QPoint Canvas::WorldShift() const
{
    return d->Shift;
}

void Canvas::SetWorldShift(QPoint shift)
{
    d->Shift = shift;
    d->Painter.setTransform(QTransform::fromTranslate(shift.x(), shift.y()));
}

void Canvas::DrawImage(const GdiRect& dest, const QImage& image, const QRect& source, bool smooth)
{
    const QRect target = dest.Pixels();
    const QRect from = source.intersected(image.rect());
    if (target.isEmpty() || from.isEmpty())
        return;
    if (smooth) {
        // Qt's smooth scaling averages areas when shrinking, as halftone stretching does.
        d->Painter.drawImage(target.topLeft(),
                             image.copy(from).scaled(target.size(), Qt::IgnoreAspectRatio,
                                                     Qt::SmoothTransformation));
        return;
    }
    d->Painter.drawImage(target, image, from);
}

void Canvas::DrawImage(QPoint topLeft, const QImage& image)
{
    d->Painter.drawImage(topLeft, image);
}

bool Canvas::StretchCopy(const GdiRect& dest, const Canvas& source, const GdiRect& sourceRect,
                         bool smooth)
{
    const QImage* pixels = source.Image();
    if (pixels == nullptr)
        return false;
    // Copying a canvas onto itself must read the pixels as they were before.
    const QImage copy = pixels == d->Image ? pixels->copy() : QImage();
    DrawImage(dest, copy.isNull() ? *pixels : copy, sourceRect.Pixels(), smooth);
    return true;
}
