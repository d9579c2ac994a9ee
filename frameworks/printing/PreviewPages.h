#pragma once

#include "TypesetApi.h"

#include <QImage>
#include <QSize>

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class OffscreenBitmap;

// The pages of a paginated document as the print preview shows them. The current page is
// rendered once; zooming rescales that picture and a repaint reuses it, so only a page turn
// (or a new document) runs the renderer again.
class PreviewPages
{
public:
    // renderParams: the record the document was paginated with (its resolution and physical
    // size are the printer-resolution page in precise mode). pageSize: the page in screen pixels
    // at scale 1. Both stay the caller's and must outlive this object.
    PreviewPages(std::uint32_t rendObj, const TYPESET& renderParams, bool precise, QSize pageSize,
                 std::uint32_t screenDpi);
    ~PreviewPages();

    // The page (from 0) at floor(page size × scale) pixels. A page the renderer cannot draw
    // stays white.
    const QImage& Page(int index, double scale);
    // Forget the pictures (the document was laid out again).
    void Invalidate();
    int RenderCount() const { return FRenderCount; }

private:
    void Render(int index);

    std::uint32_t FRendObj;
    const TYPESET& FParams;
    bool FPrecise;
    QSize FPageSize;
    std::uint32_t FScreenDpi;
    std::unique_ptr<OffscreenBitmap> FBitmap; // drawn on by every page turn
    QImage FRendered;                         // a copy of the page drawn last
    int FRenderedIndex = -1;
    QImage FScaled;
    double FScaledScale = 0;
    int FRenderCount = 0;
};

// The arithmetic of the preview window, apart from its widgets.
namespace PreviewMath {

inline constexpr double kMinScale = 0.25;
inline constexpr double kMaxScale = 5.0;
inline constexpr double kScaleStep = 0.25;

double ClampScale(double scale);
// A typed zoom: a percentage from kMinScale to kMaxScale, written as the user's numbers are, with
// at most two decimals and with or without "%" ("150 %" gives 1.5, "37,5" 0.375 under a decimal
// comma). Anything else gives no value and its reason: "12,5" is never 125 %, "x150" never 150 %,
// "1000" never the most there is.
std::optional<double> ScaleFromText(const QString& text);
// Empty when ScaleFromText takes text; else the sentence that tells the user why not.
QString ScaleRefusal(const QString& text);
// The scale at which the page fits the area keeping its proportions: at most 1 and not held to
// the minimum; no value while the page size is unknown.
std::optional<double> FitScale(QSize page, QSize area);
// "150%" of 1.5.
QString ScaleText(double scale);

} // namespace PreviewMath
