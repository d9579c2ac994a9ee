#include "TableColumnFit.h"

#include "AppPrinter.h"
#include "Canvas.h"
#include "TextBreaks.h"

#include <QPrinter>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

constexpr double kMmPerInch = 25.4;
// The renderer rounds every length to whole pixels, a cell's width is a share of the table and
// glyph advances differ a little between devices: some room keeps a word that only just fits
// from falling to the next line.
constexpr double kRoundingMm = 0.5;
constexpr double kWidthSlack = 1.03;

} // namespace

std::vector<double> PrintoutResolutions()
{
    return {96, 300, double(ApplicationPrinter().resolution())};
}

PrintedTextMeter::PrintedTextMeter(const QString& face, double points,
                                   std::span<const double> resolutions, bool bold)
{
    for (const double dpi : resolutions) {
        if (dpi <= 0)
            continue;
        auto device = std::make_unique<Device>();
        device->Image = QImage(1, 1, QImage::Format_RGB888);
        device->Surface = std::make_unique<Canvas>(device->Image);
        device->Dpi = dpi;
        FontSpec font;
        font.Face = face;
        // Rounded to whole pixels as the renderer converts its font sizes.
        font.Height = std::max(1, int(std::trunc(points * dpi / 72 + 0.5)));
        if (bold)
            font.Weight = 700;
        device->Surface->SelectFont(font);
        FDevices.push_back(std::move(device));
    }
}

PrintedTextMeter::~PrintedTextMeter() = default;

double PrintedTextMeter::WidthMm(const QString& text) const
{
    if (const auto known = FWidths.constFind(text); known != FWidths.constEnd())
        return *known;
    double widest = 0;
    for (const auto& device : FDevices)
        widest =
            std::max(widest, device->Surface->TextExtent(text).width() * kMmPerInch / device->Dpi);
    FWidths.insert(text, widest);
    return widest;
}

double PrintedTextMeter::LineHeightMm() const
{
    double highest = 0;
    for (const auto& device : FDevices)
        highest = std::max(highest, device->Surface->TextExtent(u"XYZxyz"_s).height() * kMmPerInch /
                                        device->Dpi);
    return highest;
}

TableColumnFit::TableColumnFit(const PrintedTextMeter& meter, std::size_t columns,
                               double cellExtraMm, const PrintedTextMeter* boldMeter)
    : FMeter(meter), FBoldMeter(boldMeter), FRowMeter(&meter), FCellExtraMm(cellExtraMm),
      FFloorMm(meter.WidthMm(u"MMM"_s) + cellExtraMm + kRoundingMm), FWhole(columns, 0.0),
      FWordNeeds(columns), FCoveredRows(columns, 0)
{}

void TableColumnFit::BeginRow(bool bold)
{
    FRowMeter = bold && FBoldMeter ? FBoldMeter : &FMeter;
    for (int& rows : FCoveredRows)
        if (rows > 0)
            --rows;
    FNext = 0;
}

void TableColumnFit::AddCell(const QString& text, TextHold hold, int colspan, int rowspan)
{
    while (FNext < FCoveredRows.size() && FCoveredRows[FNext] > 0)
        ++FNext;
    const std::size_t first = FNext;
    const std::size_t span = std::size_t(std::max(colspan, 1));
    FNext = std::min(first + span, FCoveredRows.size());
    for (std::size_t c = first; c < FNext; ++c)
        FCoveredRows[c] = std::max(rowspan, 1);
    if (span != 1 || first >= FWhole.size() || text.isEmpty())
        return;
    const double extra = FCellExtraMm + kRoundingMm;
    const auto need = [&](const QString& piece) {
        return FRowMeter->WidthMm(piece) * kWidthSlack + extra;
    };
    if (hold == TextHold::Whole) {
        FWhole[first] = std::max(FWhole[first], need(text));
        return;
    }
    static const QRegularExpression kBreaks(u"[ \r\n]"_s);
    for (const QString& word : text.split(kBreaks, Qt::SkipEmptyParts)) {
        // The pieces a joining hyphen ends, hyphen included, as the renderer wraps them.
        for (qsizetype start = 0, i = 0; i < word.size(); ++i) {
            if (i + 1 < word.size() && !BreaksAfter(word, i))
                continue;
            const QString piece = word.mid(start, i + 1 - start);
            start = i + 1;
            if (hold == TextHold::WholeWords)
                FWhole[first] = std::max(FWhole[first], need(piece));
            else
                FWordNeeds[first].insert(std::ceil(need(piece) * 10) / 10);
        }
    }
}

double TableColumnFit::WholeValuesMm() const
{
    double needed = 0;
    for (std::size_t c = 0; c < FWhole.size(); ++c)
        needed += std::max(FWhole[c], FWordNeeds[c].empty() ? 0.0 : FFloorMm);
    return needed;
}

std::vector<double> TableColumnFit::Fit(std::span<const double> weights, double totalMm) const
{
    const std::size_t n = std::min(weights.size(), FWhole.size());
    // Whole values always, then room for a few letters and half its weight's share in every
    // column (so that long captions and free text keep lines to break into); then, word by
    // word, whichever column asks least more, as long as the page holds it.
    const double weight =
        std::accumulate(weights.begin(), weights.begin() + std::ptrdiff_t(n), 0.0);
    std::vector<double> held(FWhole.begin(), FWhole.begin() + std::ptrdiff_t(n));
    double used = std::accumulate(held.begin(), held.end(), 0.0);
    // First the letters, as far as the page has room left; but when whole values fill the page
    // already, they give way like the rest rather than leave a column none. Then half the
    // shares, as far as the page has room left.
    for (const bool halves : {false, true}) {
        std::vector<double> room(n, 0.0);
        for (std::size_t c = 0; c < n; ++c) {
            const double share = weight > 0 ? totalMm * std::max(weights[c], 0.0) / weight : 0;
            const double floor = std::min(halves ? std::max(FFloorMm, share / 2) : FFloorMm, share);
            room[c] = std::max(floor - held[c], 0.0);
        }
        const double wanted = std::accumulate(room.begin(), room.end(), 0.0);
        const bool overfull = used >= totalMm;
        const double scale = wanted <= 0 || used + wanted <= totalMm || (overfull && !halves)
                                 ? 1.0
                                 : std::max(totalMm - used, 0.0) / wanted;
        for (std::size_t c = 0; c < n; ++c) {
            held[c] += room[c] * scale;
            used += room[c] * scale;
        }
    }
    for (;;) {
        std::size_t best = n;
        double bestMore = 0;
        for (std::size_t c = 0; c < n; ++c) {
            const auto next = FWordNeeds[c].upper_bound(held[c]);
            if (next == FWordNeeds[c].end())
                continue;
            if (best == n || *next - held[c] < bestMore) {
                best = c;
                bestMore = *next - held[c];
            }
        }
        if (best == n || used + bestMore > totalMm)
            break;
        used += bestMore;
        held[best] += bestMore;
    }
    std::vector<double> widths = FitColumnWidths(weights.first(n), held, totalMm);
    for (double& width : widths)
        width = totalMm > 0 ? width * 100 / totalMm : 0;
    return widths;
}

std::vector<double> FitColumnWidths(std::span<const double> weights,
                                    std::span<const double> minimums, double totalWidth)
{
    const std::size_t n = weights.size();
    std::vector<double> widths(n, 0.0);
    auto minimum = [&](std::size_t c) { return c < minimums.size() ? minimums[c] : 0.0; };
    double needed = 0;
    for (std::size_t c = 0; c < n; ++c)
        needed += minimum(c);
    if (needed >= totalWidth) {
        for (std::size_t c = 0; c < n; ++c)
            widths[c] = needed > 0 ? minimum(c) * totalWidth / needed : totalWidth / double(n);
        return widths;
    }
    // Columns whose share falls below their minimum are held at it; the others share the rest
    // by weight, until no share falls short any more.
    std::vector<bool> pinned(n, false);
    for (bool changed = true; changed;) {
        changed = false;
        double free = totalWidth;
        double weight = 0;
        for (std::size_t c = 0; c < n; ++c) {
            if (pinned[c])
                free -= minimum(c);
            else
                weight += std::max(weights[c], 0.0);
        }
        for (std::size_t c = 0; c < n; ++c) {
            if (pinned[c]) {
                widths[c] = minimum(c);
                continue;
            }
            widths[c] = weight > 0 ? free * std::max(weights[c], 0.0) / weight : 0;
            if (widths[c] < minimum(c)) {
                pinned[c] = true;
                changed = true;
            }
        }
    }
    return widths;
}

QString UnbreakableText(const QString& text)
{
    QString kept = text;
    return kept.replace(u' ', QChar(0x00A0));
}
