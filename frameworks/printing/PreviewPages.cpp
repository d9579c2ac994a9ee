#include "PreviewPages.h"

#include "NumberUtils.h"
#include "OffscreenBitmap.h"
#include "RendererBinding.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

PreviewPages::PreviewPages(std::uint32_t rendObj, const TYPESET& renderParams, bool precise,
                           QSize pageSize, std::uint32_t screenDpi)
    : FRendObj(rendObj), FParams(renderParams), FPrecise(precise), FPageSize(pageSize),
      FScreenDpi(screenDpi)
{}

PreviewPages::~PreviewPages() = default;

void PreviewPages::Invalidate()
{
    FRenderedIndex = -1;
    FBitmap.reset();
    FRendered = QImage();
    FScaled = QImage();
    FScaledScale = 0;
}

void PreviewPages::Render(int index)
{
    TYPESET t = FParams;
    const QSize size = FPrecise ? QSize(int(t.uPhysicalWidth), int(t.uPhysicalHeight)) : FPageSize;
    const QSize bitmapSize(std::max(size.width(), 1), std::max(size.height(), 1));
    // One bitmap serves every page turn: a fresh one of a 300 dpi page costs as much as drawing
    // it. 32 bits rather than 24: the same colours, but the painter draws 32-bit pixels natively
    // and the smooth rescale needs no conversion.
    if (!FBitmap || QSize(FBitmap->Width(), FBitmap->Height()) != bitmapSize)
        FBitmap = std::make_unique<OffscreenBitmap>(bitmapSize.width(), bitmapSize.height(), 32);
    FBitmap->Clear(Qt::white);
    t.hDevice = nullptr;
    t.hCanvas = FBitmap->GetCanvas();
    t.bCountPages = 0;
    t.uFirstPage = std::uint32_t(index + 1);
    t.uLastPage = std::uint32_t(index + 1);
    t.lpPageBreakProc = nullptr;
    t.bSavePagesToFiles = 0;
    if (!FPrecise) {
        t.uResolution = FScreenDpi;
        t.uPhysicalWidth = std::uint32_t(FPageSize.width());
        t.uPhysicalHeight = std::uint32_t(FPageSize.height());
    }
    if (t.hCanvas)
        Typeset_RenderRange(FRendObj, &t);
    // Rescaling reads a copy: an image still being painted on scales several times slower. The
    // copy's buffer, too, is kept from page to page.
    const QImage& drawn = FBitmap->Image();
    if (FRendered.size() != drawn.size() || FRendered.format() != drawn.format())
        FRendered = QImage(drawn.size(), drawn.format());
    if (!drawn.isNull() && !FRendered.isNull())
        std::memcpy(FRendered.bits(), drawn.constBits(), std::size_t(drawn.sizeInBytes()));
    FRenderedIndex = index;
    FScaled = QImage();
    FScaledScale = 0;
    ++FRenderCount;
}

const QImage& PreviewPages::Page(int index, double scale)
{
    if (index != FRenderedIndex)
        Render(index);
    if (FScaledScale != scale || FScaled.isNull()) {
        const QSize target(std::max(1, int(std::floor(FPageSize.width() * scale))),
                           std::max(1, int(std::floor(FPageSize.height() * scale))));
        // The picture handed out never shares FRendered, which the next page turn overwrites.
        FScaled = FRendered.size() == target
                      ? FRendered.copy()
                      : FRendered.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        FScaledScale = scale;
    }
    return FScaled;
}

namespace PreviewMath {

double ClampScale(double scale)
{
    return std::clamp(scale, kMinScale, kMaxScale);
}

namespace {

// The percentage typed: digits with at most two decimals after the user's decimal point, with or
// without "%" and spaces around; nothing when the text is no such number. The range is apart.
std::optional<double> TypedPercent(const QString& text)
{
    QString number = text.trimmed();
    if (number.endsWith(u'%'))
        number = number.chopped(1).trimmed();
    const QChar point = LocaleNumberSeparators().Decimal;
    const qsizetype at = number.indexOf(point);
    const QStringView whole = at < 0 ? QStringView(number) : QStringView(number).left(at);
    const QStringView fraction = at < 0 ? QStringView() : QStringView(number).mid(at + 1);
    const auto digits = [](QStringView part) {
        return std::all_of(part.begin(), part.end(),
                           [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    if (whole.isEmpty() || !digits(whole) || (at >= 0 && fraction.isEmpty()) ||
        fraction.size() > 2 || !digits(fraction))
        return std::nullopt;
    return TextToFloat(number);
}

bool IsScalePercent(double percent)
{
    return percent >= kMinScale * 100 && percent <= kMaxScale * 100;
}

} // namespace

QString ScaleRefusal(const QString& text)
{
    const std::optional<double> percent = TypedPercent(text);
    if (percent && IsScalePercent(*percent))
        return {};
    const QString range =
        u"od %1 do %2 %"_s.arg(std::lround(kMinScale * 100)).arg(std::lround(kMaxScale * 100));
    if (!percent)
        return u"„%1” nie jest powiększeniem. Wpisz je w procentach, %2, np. 150 %."_s.arg(
            text.trimmed(), range);
    return u"Powiększenie „%1” jest poza zakresem: wpisz je %2."_s.arg(text.trimmed(), range);
}

std::optional<double> ScaleFromText(const QString& text)
{
    const std::optional<double> percent = TypedPercent(text);
    if (!percent || !IsScalePercent(*percent))
        return std::nullopt;
    return *percent / 100;
}

std::optional<double> FitScale(QSize page, QSize area)
{
    if (page.width() <= 0 || page.height() <= 0)
        return std::nullopt;
    const double areaWidth = std::max(area.width(), 1);
    const double areaHeight = std::max(area.height(), 1);
    if (page.width() <= areaWidth && page.height() <= areaHeight)
        return 1.0;
    const double factor = std::min(areaWidth / page.width(), areaHeight / page.height());
    const int fittedWidth = std::max(1, int(std::floor(page.width() * factor)));
    return double(fittedWidth) / page.width();
}

QString ScaleText(double scale)
{
    return QString::number(std::int64_t(std::floor(scale * 100 + 1e-9))) + u"%"_s;
}

} // namespace PreviewMath
