#include "TypesetterScriptBase.h"

#include "AppPrinter.h"
#include "Codepage.h"
#include "StringList.h"
#include "TextcodecUnit.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QByteArray Number(std::uint32_t value)
{
    return QByteArray::number(value);
}

QByteArray OnOff(bool value)
{
    return value ? "on"_ba : "off"_ba;
}

} // namespace

void TTypesetterScriptBase::MakeInto(TStringList& script)
{
    TScriptLines lines;
    Make(lines);
    for (const QByteArray& line : lines)
        script.Add(QString::fromUtf8(line));
}

void TTypesetterScriptBase::SetMetrics()
{
    FBigFontSize = FBaseFontSize + std::uint32_t(std::floor(FBaseFontSize * 0.3 + 0.5));
    FSmallFontSize = FBaseFontSize - std::uint32_t(std::floor(FBaseFontSize * 0.2 + 0.5));
    if (FInterline < 100)
        FInterline = 100;
    FLineOverflow = (double(FInterline) - 100) / 100;
    FCellPadding = FLineOverflow;
    if (FCellPadding > 0.25)
        FCellPadding = 0.25;
    if (FCellPadding < 0.1)
        FCellPadding = 0.1;
    FFullLineHeight = double(FInterline) / 100;
    double width = 0;
    double height = 0;
    GetPrintablePageDimensionsMm(width, height);
    FPageWidth = std::uint32_t(width);
    FPageHeight = std::uint32_t(height);
}

void TTypesetterScriptBase::GenerateHeader()
{
    FOutput->append("<document><head><title>" + StrForRenderW(FTitle) + "</title>");
    if (!FStyles.isEmpty()) {
        FOutput->append("<style>"_ba);
        FOutput->append(FStyles);
        FOutput->append("</style>"_ba);
    }
    FOutput->append(
        "</head><page autodimensions=\"" + OnOff(FPageAutoDimensions) + "\" adjustpadding=\"" +
        OnOff(FPageAdjustPadding) + "\" width=\"" + Number(FPageWidth) + "mm\" height=\"" +
        Number(FPageHeight) + "mm\" padding-left=\"" + Number(FMarginLeft) + "mm\" padding-top=\"" +
        Number(FMarginTop) + "mm\" padding-right=\"" + Number(FMarginRight) +
        "mm\" padding-bottom=\"" + Number(FMarginBottom) + "mm\" interln=\"" + Number(FInterline) +
        "%\" fontface=\"" + StrForRenderW(FFontName) + "\" fontsize=\"" + Number(FBaseFontSize) +
        "\" " + MakeFontStr(FFontColor, FFontStyles) + "/><body>");
}

void TTypesetterScriptBase::GenerateFooter()
{
    FOutput->append("</body></document>"_ba);
}

QByteArray TTypesetterScriptBase::MakeFontStr(TColor color, TFontStyles styles)
{
    return "fontcolor=\"" + VCLColorToHTMLColorStr(color) + "\" fontbold=\"" +
           OnOff(styles & fsBold) + "\" fontitalic=\"" + OnOff(styles & fsItalic) +
           "\" fontunderline=\"" + OnOff(styles & fsUnderline) + "\"";
}

void TStandardDocumentScript::Make(TScriptLines& output)
{
    output.clear();
    FOutput = &output;
    SetMetrics();
    GenerateHeader();
    GenerateBody();
    GenerateFooter();
}

QByteArray StrForRender(const QString& text)
{
    return Textcodec::FilterEntitiesIn_2(text, 0).toUtf8();
}

QByteArray StrForRender(const QByteArray& text)
{
    return StrForRender(Cp1250ToUnicode(text));
}

QByteArray StrForRenderW(const QString& text)
{
    return StrForRender(text);
}

QByteArray StrForRenderA(const QByteArray& text)
{
    return StrForRender(text);
}

QByteArray VCLColorToHTMLColorStr(TColor color)
{
    const auto hex = [](std::uint32_t byte) {
        return QByteArray::number(byte & 0xFF, 16).rightJustified(2, '0');
    };
    return "#" + hex(color) + hex(color >> 8) + hex(color >> 16);
}

QString FilterInserts(const QString& text, const QString& pattern, const QString& replacement)
{
    if (pattern.isEmpty())
        return text;
    QString result;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(pattern); at >= 0; at = text.indexOf(pattern, from)) {
        result += QStringView(text).mid(from, at - from);
        result += replacement;
        from = at + pattern.size();
    }
    result += QStringView(text).mid(from);
    return result;
}
