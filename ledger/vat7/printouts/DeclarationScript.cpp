#include "DeclarationScript.h"

#include "AppPrinter.h"
#include "StringList.h"
#include "StringUtils.h"

#include <algorithm>

using namespace Qt::StringLiterals;

void TDeclarationScript::AddValue(QString key, QString value)
{
    FValues.push_back({std::move(key), std::move(value)});
}

void TDeclarationScript::Make(TScriptLines& output)
{
    output.clear();
    FOutput = &output;
    {
        // The forms are drawn for an upright A4 page, whatever the printer was left at.
        const PrinterOrientationScope portrait(QPageLayout::Portrait);
        SetMetrics();
    }
    FMarginLeft = 0;
    FMarginTop = 0;
    FMarginBottom = 0;
    FMarginRight = 0;
    FFontName = u"Arial"_s;
    FStyles = LoadResourceLines(FStylesId);
    GenerateHeader();
    const TScriptLines form = LoadResourceLines(FTemplateId);
    FillValues();
    const PlaceholderFiller filler(FValues);
    for (const QByteArray& line : form)
        output.append(filler.Fill(line));
    GenerateFooter();
}

TScriptLines LoadResourceLines(int id)
{
    TStringList lines;
    LoadRCDataIdToStrings(lines, id);
    TScriptLines bytes;
    bytes.reserve(lines.Count());
    // The loader gives one character per byte, so Latin-1 gives the bytes back unchanged.
    for (const QString& line : lines.Lines())
        bytes.append(line.toLatin1());
    return bytes;
}

PlaceholderFiller::PlaceholderFiller(const std::vector<TDeclarationValue>& values)
{
    for (const TDeclarationValue& value : values) {
        QByteArray key = value.Key.toUtf8();
        const auto at =
            std::lower_bound(FPairs.begin(), FPairs.end(), key,
                             [](const auto& pair, const QByteArray& k) { return pair.first < k; });
        if (at != FPairs.end() && at->first == key)
            continue;
        FPairs.insert(at, {std::move(key), StrForRender(value.Value)});
    }
}

const QByteArray* PlaceholderFiller::Find(QByteArrayView key) const
{
    const auto at =
        std::lower_bound(FPairs.begin(), FPairs.end(), key,
                         [](const auto& pair, QByteArrayView k) { return pair.first < k; });
    return at != FPairs.end() && at->first == key ? &at->second : nullptr;
}

QByteArray PlaceholderFiller::Fill(const QByteArray& line) const
{
    QByteArray out;
    qsizetype from = 0;
    for (qsizetype open = line.indexOf('#'); open >= 0; open = line.indexOf('#', from)) {
        const qsizetype close = line.indexOf('#', open + 1);
        if (close < 0)
            break;
        if (const QByteArray* text = Find(QByteArrayView(line).sliced(open, close - open + 1))) {
            out += QByteArrayView(line).sliced(from, open - from);
            out += *text;
            from = close + 1;
        } else {
            // The closing sign may open the next placeholder.
            out += QByteArrayView(line).sliced(from, close - from);
            from = close;
        }
    }
    out += QByteArrayView(line).sliced(from);
    return out;
}
