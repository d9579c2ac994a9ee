/*
 * Shared base of the designed printouts: it takes font and margins from the layout parameters,
 * directs output to the caller's list and builds tables fitted to their texts. A derived Make
 * calls BeginDocument before anything is appended and ApplyLayoutParams before a table is built,
 * because the fitting reads the font and margins set there. The free functions below turn amounts,
 * dates and month names into printed text.
 */
#include "DesignedDocumentScript.h"

#include "DateTimeFormat.h"
#include "DateUtils.h"
#include "LanguageTexts.h"
#include "NumberUtils.h"
#include "TableScript.h"

using namespace Qt::StringLiterals;

TDesignedDocumentScript::TDesignedDocumentScript()
    : FLayoutParams(std::make_unique<TPageLayoutParams>())
{}

TDesignedDocumentScript::~TDesignedDocumentScript() = default;

// Copies the parameters into the fields that the table fitting reads; a later change to
// FLayoutParams has no effect until this is called again.
void TDesignedDocumentScript::ApplyLayoutParams()
{
    FMarginTop = std::uint32_t(FLayoutParams->MarginTop());
    FMarginLeft = std::uint32_t(FLayoutParams->MarginLeft());
    FMarginBottom = std::uint32_t(FLayoutParams->MarginBottom());
    FMarginRight = std::uint32_t(FLayoutParams->MarginRight());
    FFontName = FLayoutParams->FontName();
    FBaseFontSize = std::uint32_t(FLayoutParams->FontSize());
}

// Keeps only a pointer to the list, so the caller's list must outlive the whole run.
void TDesignedDocumentScript::BeginDocument(TScriptLines& output)
{
    output.clear();
    FOutput = &output;
}

QByteArray TDesignedDocumentScript::HeadingStyle(const char* name, const char* marginBottom) const
{
    return R"(<class name=")" + QByteArray(name) + R"(" fontsize=")" +
           QByteArray::number(FBigFontSize) + R"(pt" fontbold="on" margin-bottom=")" +
           QByteArray(marginBottom) + R"(" />)";
}

// Splits the columns into weights and break rules, has FitPrintedTable choose widths and a font
// size for the given texts, and writes both into the table's opening.
QByteArray TDesignedDocumentScript::FittedTableStart(const QByteArray& tableStart,
                                                     std::span<const TableColumn> columns,
                                                     const QStringList& cells, bool captionRow,
                                                     double paddingLines) const
{
    std::vector<double> weights;
    std::vector<TextHold> holds;
    for (const TableColumn& column : columns) {
        weights.push_back(column.Weight);
        holds.push_back(column.Hold);
    }
    const std::int32_t size = std::int32_t(FBaseFontSize);
    // The cell's padding on both sides and its border.
    const double extraMm =
        2 * paddingLines * PrintedTextMeter(FFontName, size, PrintoutResolutions()).LineHeightMm() +
        0.1;
    // The width is converted to double before the unsigned margins are taken off, so the
    // subtraction cannot wrap around. A page 210 wide with margins of 20 and 15 leaves 175.
    const PrintedTableFit fit =
        FitPrintedTable({&cells, columns.size(), holds, captionRow, false}, weights, FFontName,
                        size, extraMm, double(FPageWidth) - FMarginLeft - FMarginRight);
    QByteArray markup = tableStart;
    // The size is written only when the fit changed it.
    if (fit.FontSize != size)
        markup += R"( fontsize=")" + QByteArray::number(fit.FontSize) + R"(pt")";
    markup += "><columns>";
    for (std::size_t c = 0; c < columns.size(); ++c)
        markup += R"(<col width=")" + QByteArray::number(fit.Widths[c], 'f', 2) +
                  R"(%" textalign=")" + QByteArray(columns[c].Align) + R"(" />)";
    return markup + "</columns>";
}

// The number of texts must be a multiple of the number of columns, which must not be zero: a row
// is added to the result only once its last column is reached.
QByteArrayList TDesignedDocumentScript::FittedTableMarkup(const QByteArray& tableStart,
                                                          const QByteArray& captionRow,
                                                          std::span<const TableColumn> columns,
                                                          const QStringList& cells,
                                                          double paddingLines) const
{
    QByteArray markup = FittedTableStart(tableStart, columns, cells, true, paddingLines);
    QByteArrayList lines;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        // With eleven columns, text 13 belongs to column 2 of the first row below the captions.
        const std::size_t c = std::size_t(i) % columns.size();
        const bool caption = i < qsizetype(columns.size());
        if (c == 0)
            markup += caption ? captionRow : "<trow>"_ba;
        // Captions skip UnbreakableText, so they may wrap even over a column of whole values.
        if (caption)
            markup += "<tcell" + QByteArray(columns[c].CaptionAttributes) + ">" +
                      StrForRenderW(cells[i]) + "</tcell>";
        else
            markup += FittedCellMarkup(columns[c], cells[i]);
        // The first line added also carries the table's opening, because markup starts out with
        // it; it is cleared after each row.
        if (c + 1 == columns.size()) {
            lines.append(markup + "</trow>");
            markup.clear();
        }
    }
    lines.append("</table>"_ba);
    return lines;
}

QByteArray FittedCellMarkup(const TableColumn& column, const QString& text,
                            const QByteArray& attributes)
{
    if (text.isEmpty())
        return "<tcell" + attributes + "/>";
    return "<tcell" + attributes + ">" +
           StrForRenderW(column.Hold == TextHold::Whole ? UnbreakableText(text) : text) +
           "</tcell>";
}

std::int32_t TDesignedDocumentScript::AcceptPageBreak(PAGEBREAKPARAMS*)
{
    return 1;
}

QString PrintoutAmount(Currency value)
{
    // A locale may group thousands with a plain space, where the renderer would break a line.
    return UnbreakableText(CurrencyToText(value, 2, true, false));
}

QString PrintoutDate(TDateTime date)
{
    return DateToText(date, false);
}

QString SystemShortDate(TDateTime date)
{
    return date == 0 ? QString() : DateToStr(date, FormatSettingsFromLocale());
}

QString PrintoutMonthName(int month)
{
    // Months count from 1 and list items from 0, so month 12 reads item 11.
    return CurrentLanguageTexts().ListItem(u"NUMBERS", u"Months", month - 1);
}
