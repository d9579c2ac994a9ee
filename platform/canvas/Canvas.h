#pragma once

#include "DeviceCaps.h"
#include "FontSpec.h"
#include "GdiTypes.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <span>

class QPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;

enum class CanvasKind
{
    Image,
    Widget,
    Printer,
    Pdf
};

// The clip a canvas had, in device pixels; no value means no clipping.
using ClipState = std::optional<QRect>;

struct TextMetrics
{
    int Height = 0; // ascent + descent, the line height GDI reports
    int Ascent = 0;
    int Descent = 0;
};

// A drawing surface with the semantics of a GDI device context, in device pixels: the current
// font, text colour, pen and brush are selected into it and stay until replaced; MoveTo/LineTo
// leave out the end pixel; rectangles take GdiRect (right and bottom edges excluded); shapes are
// drawn without antialiasing, text with it. Text is always drawn with a transparent background.
// The canvas paints on a device it does not own; the device must outlive it.
class Canvas
{
public:
    // A canvas over an image, a raster display like a screen-compatible memory context.
    explicit Canvas(QImage& image);
    // A canvas over any paint device (a widget from its paintEvent, say).
    Canvas(QPaintDevice& device, CanvasKind kind, const DeviceCaps& caps);
    static std::unique_ptr<Canvas> OnPrinter(QPrinter& printer);
    static std::unique_ptr<Canvas> OnPdfWriter(QPdfWriter& writer);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // False when the device refused painting (a printer that cannot be opened).
    bool IsActive() const;
    CanvasKind Kind() const;
    // What GDI calls technology DT_RASDISPLAY: images and windows, not printers or PDF.
    bool IsRasterDisplay() const;
    const DeviceCaps& Caps() const;
    // The pixels of an image canvas; nullptr on other kinds.
    QImage* Image() const;
    // Ends the page and starts the next one on printers and PDF; false elsewhere.
    bool NewPage();

    // Fonts and text. Each Select... answers what was selected before.
    FontSpec SelectFont(const FontSpec& font);
    const FontSpec& Font() const;
    QColor SetTextColor(const QColor& color);
    TextMetrics Metrics() const;
    // GetTextExtentPoint32: width of the text and the font's line height.
    QSize TextExtent(const QString& text) const;
    // DrawText of one line of text: aligned left, centred or right (kCenter, kRight), vertically
    // only with kSingleLine (kVCenter, kBottom); clipped to the rectangle unless kNoClip; '&' is
    // drawn as it stands. With kCalcRect nothing is drawn. Answers the height of the text.
    int DrawText(const GdiRect& rect, const QString& text, unsigned format);

    // Pens and brushes.
    PenSpec SelectPen(const PenSpec& pen);
    const PenSpec& Pen() const;
    BrushSpec SelectBrush(const BrushSpec& brush);
    const BrushSpec& Brush() const;

    // Figures.
    void FillRect(const GdiRect& rect, const QColor& color);
    void MoveTo(QPoint point);
    QPoint CurrentPosition() const;
    void LineTo(QPoint point);
    void Polyline(std::span<const QPoint> points);
    void Rectangle(const GdiRect& rect);
    void Ellipse(const GdiRect& rect);
    // The arc of the ellipse in rect counter-clockwise from the ray towards start to the ray
    // towards end; equal rays draw the whole outline. Nothing is filled.
    void Arc(const GdiRect& rect, QPoint start, QPoint end);
    void Polygon(std::span<const QPoint> points);
    // Several polygons of counts[i] points each, filled together with the winding rule.
    void PolyPolygon(std::span<const QPoint> points, std::span<const int> counts);

    // Clipping, in device pixels (not moved by the world shift).
    ClipState Clip() const;
    void SetClipRect(const GdiRect& rect);
    void RestoreClip(const ClipState& clip);

    // The world transform, restricted to a shift: device = logical + shift.
    QPoint WorldShift() const;
    void SetWorldShift(QPoint shift);

    // Images: the source rectangle of image stretched onto dest (smooth: filtered, as GDI's
    // halftone stretching), and an image at its own size with its alpha honoured.
    void DrawImage(const GdiRect& dest, const QImage& image, const QRect& source, bool smooth);
    void DrawImage(QPoint topLeft, const QImage& image);
    // StretchBlt from another canvas. Only canvases over an image have pixels to give; false
    // when source has none.
    bool StretchCopy(const GdiRect& dest, const Canvas& source, const GdiRect& sourceRect,
                     bool smooth);

private:
    struct Private;
    void ApplyPen();
    void ApplyBrush();
    void DrawLineExcludingEnd(QPoint from, QPoint to);
    std::unique_ptr<Private> d;
};
