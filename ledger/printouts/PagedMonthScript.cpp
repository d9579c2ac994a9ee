/*
 * Prints a month in three stages run by MakePasses: the cell texts are collected to fit the column
 * widths, the month is laid out as one long table to read its row heights back, and the rows are
 * written again in blocks of one page each. FMeasuring tells GenerateBody which form to write, so
 * the derived class's row writers serve every stage. FColumnWidths, FRowHeights and the three
 * height fields carry results from one stage to the next, which makes the order binding. Measuring
 * repeats with other widths when an entry is too tall.
 */
#include "PagedMonthScript.h"

#include "AppPrinter.h"
#include "BookItem.h"
#include "EwBookItem.h"
#include "OffscreenBitmap.h"
#include "RendererBinding.h"
#include "RendererDocument.h"

#include "IntegerText.h"

#include <QPrinter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr std::uint32_t kPageNode = 5;
constexpr std::uint32_t kTableRowNode = 13;
constexpr std::uint32_t kValueChars = 255;

// A node's property as text; empty when the node has none.
QString NodeProperty(std::uint32_t handle, std::uint32_t node, const char* name)
{
    const std::int32_t index = Typeset_FindPropertyIndex(handle, node, name);
    if (index < 0)
        return {};
    // Zeroed and one char longer than the limit passed on, so the text stays terminated even when
    // the value fills all 255 chars.
    char buffer[kValueChars + 1] = {};
    Typeset_GetPropertyValue(handle, node, std::uint32_t(index), buffer, kValueChars);
    return QString::fromUtf8(buffer);
}

std::int32_t NodeLength(std::uint32_t handle, std::uint32_t node, const char* name)
{
    return TextToInt(NodeProperty(handle, node, name));
}

QByteArray Mm(std::uint32_t value)
{
    return QByteArray::number(value) + "mm";
}

} // namespace

QByteArray MonthTableStart(std::span<const MonthColumn> columns, std::span<const double> widths)
{
    QByteArray line = R"(<table transparent="on"><columns>)";
    // A column without a fitted width takes its bare weight, as happens while FitColumns collects
    // the texts and FColumnWidths is still empty.
    for (std::size_t i = 0; i < columns.size(); ++i)
        line += R"(<col width=")" +
                QByteArray::number(i < widths.size() ? widths[i] : columns[i].Weight, 'f', 2) +
                R"(%" textalign=")" + QByteArray(columns[i].Align) + R"(" />)";
    return line + "</columns>";
}

MonthPageSplit SplitMonthPages(std::int32_t bodyHeight, std::int32_t headerHeight,
                               std::int32_t summaryHeight,
                               const std::vector<std::int32_t>& rowHeights)
{
    MonthPageSplit split;
    std::int64_t room = 0;
    for (std::size_t i = 0; i < rowHeights.size(); ++i) {
        // The row is charged to the current page first. With a body of 1000, header 100, summary
        // 60 and rows of 120, the first row leaves 720 and the sixth 120; the seventh would leave
        // 0, so it opens the second page.
        room -= rowHeights[i];
        if (i == 0 || room <= 0) {
            if (i > 0)
                split.Pages.back().Last = i - 1;
            // Header and summary are repeated on each page, so they are taken off anew. Exactly 0
            // is allowed here: with the same page a first row of 840 stays, while 841 is overlong.
            room = std::int64_t(bodyHeight) - headerHeight - summaryHeight - rowHeights[i];
            if (room < 0) {
                split.Pages.clear();
                split.OverlongRow = std::ptrdiff_t(i);
                return split;
            }
            split.Pages.push_back({i, i});
        }
        split.Pages.back().Last = i;
    }
    return split;
}

template <typename Entry> void PagedMonthScript<Entry>::Make(TScriptLines& output)
{
    // Set before any measuring, since MeasureDocument takes the page size and resolution from this
    // same printer. It stays landscape after Make returns.
    ApplicationPrinter().setPageOrientation(QPageLayout::Landscape);
    output.clear();
    FOutput = &output;
    SetMetrics();
    ApplyLayoutParams();
    FTitle = MakeTitle();
    BeginFigures();
    try {
        MakePasses();
    } catch (...) {
        // EndFigures must pair with BeginFigures on the failing path too, and the half-written
        // markup, possibly that of the measuring document, is dropped before the error goes on.
        EndFigures();
        output.clear();
        throw;
    }
    EndFigures();
}

template <typename Entry> QByteArray PagedMonthScript<Entry>::TableStart() const
{
    return MonthTableStart(Columns(), FColumnWidths);
}

template <typename Entry> void PagedMonthScript<Entry>::FitRow()
{
    // FFit exists only while FitColumns runs, so the row writers may call this in every stage
    // without effect elsewhere.
    if (FFit)
        FFit->BeginRow();
}

template <typename Entry>
void PagedMonthScript<Entry>::FitCell(const QString& text, TextHold hold, QByteArrayView attributes)
{
    if (!FFit)
        return;
    // The value of a span attribute (colspan="2") in the cell's attributes; 1 without one.
    const auto span = [attributes](QByteArrayView name) {
        const QByteArray key = name.toByteArray() + "=\"";
        const qsizetype at = attributes.indexOf(key);
        if (at < 0)
            return 1;
        int value = 0;
        // Reads digits up to the closing quote, so colspan="5" gives 5. The bound on value ends a
        // long run before it can overflow: 99999 stops at 9999.
        for (qsizetype i = at + key.size();
             i < attributes.size() && attributes[i] >= '0' && attributes[i] <= '9' && value < 1000;
             ++i)
            value = value * 10 + (attributes[i] - '0');
        return std::max(value, 1);
    };
    FFit->AddCell(text, hold, span("colspan"), span("rowspan"));
}

template <typename Entry> void PagedMonthScript<Entry>::FitColumns()
{
    FColumnWidths.clear();
    const PrintedTextMeter meter(FFontName, FBaseFontSize, PrintoutResolutions());
    // The cells' padding (0.15 of a line each side) and their left border.
    FFit =
        std::make_unique<TableColumnFit>(meter, Columns().size(), 0.3 * meter.LineHeightMm() + 0.1);
    TScriptLines scratch;
    TScriptLines* output = FOutput;
    // The markup goes to a scratch list because only the FitCell calls matter here. FOutput must
    // be put back on failure too, as scratch ends with this function.
    FOutput = &scratch;
    try {
        GenerateBody();
    } catch (...) {
        FOutput = output;
        FFit.reset();
        throw;
    }
    FOutput = output;
    std::vector<double> weights;
    for (const MonthColumn& column : Columns())
        weights.push_back(column.Weight);
    FColumnWidths = FFit->Fit(weights, double(FPageWidth) - FMarginLeft - FMarginRight);
    FFit.reset();
}

template <typename Entry> void PagedMonthScript<Entry>::MakePasses()
{
    // Must be set before FitColumns, whose GenerateBody call would otherwise go to WritePages
    // before this month's rows are measured.
    FMeasuring = true;
    FitColumns();
    MeasurePass();
    // Columns fitted to a large font can leave the free texts so narrow that an entry no longer
    // fits on a page: halfway back to the weights then, and at last the weights alone, which
    // break values but print the month.
    const std::vector<double> fitted = FColumnWidths;
    double weightSum = 0;
    for (const MonthColumn& column : Columns())
        weightSum += column.Weight;
    // A column fitted at 12 % whose weight is 2 of 10 goes to 16 % and then to 20 %; both steps
    // start from the saved fit. Nothing is checked after the last one: WritePages reports an entry
    // that is still too tall.
    for (const double back : {0.5, 1.0}) {
        if (FColumnWidths.empty() || FRowHeights.empty() ||
            SplitMonthPages(FBodyHeight, FHeaderHeight, FSummaryHeight, RowHeightList())
                    .OverlongRow < 0)
            break;
        for (std::size_t i = 0; i < FColumnWidths.size(); ++i)
            FColumnWidths[i] =
                (1 - back) * fitted[i] + back * Columns()[i].Weight * 100 / weightSum;
        MeasurePass();
    }

    FMeasuring = false;
    FOutput->clear();
    const std::uint32_t bottom = FMarginBottom;
    // Only the header is written without the bottom margin. The split still uses the body height
    // measured with it, so the rows are held to the height inside the margins. FStyles keeps the
    // classes of the last measuring pass.
    FMarginBottom = 0;
    GenerateHeader();
    FMarginBottom = bottom;
    GenerateBody();
    GenerateFooter();
}

template <typename Entry> void PagedMonthScript<Entry>::MeasurePass()
{
    FOutput->clear();
    GenerateStyles();
    GenerateHeader();
    GenerateBody();
    GenerateFooter();

    // MeasureNode adds to these values, so what an earlier pass with other widths left must go
    // first.
    FRowHeights.clear();
    FHeaderHeight = 0;
    FSummaryHeight = 0;
    FBodyHeight = 0;
    MeasureDocument();
    if (FHeaderHeight == 0 || FSummaryHeight == 0 || FBodyHeight == 0)
        throw EPrintoutError(u"Nie można rozmieścić wydruku miesiąca na stronach: "
                             u"układ strony nie podał wysokości tabeli."_s);
}

template <typename Entry> std::vector<std::int32_t> PagedMonthScript<Entry>::RowHeightList() const
{
    std::vector<std::int32_t> heights;
    heights.reserve(FRowHeights.size());
    for (const RowHeight& row : FRowHeights)
        heights.push_back(row.Height);
    return heights;
}

template <typename Entry> void PagedMonthScript<Entry>::MeasureDocument()
{
    if (!Typeset_CreateObject)
        throw EPrintoutError(u"Cannot initialize typeset.so"_s);
    RendererDocument document(*FOutput);
    // The page as the printer sees it, drawn nowhere: a one-pixel bitmap stands for the screen.
    OffscreenBitmap screen(1, 1, 24);
    double widthPx = 0;
    double heightPx = 0;
    GetPrintablePageDimensionsPx(widthPx, heightPx);
    TYPESET& t = document.Params();
    t.hDevice = nullptr;
    t.hCanvas = screen.GetCanvas();
    t.uResolution = std::uint32_t(ApplicationPrinter().resolution());
    t.uPhysicalWidth = std::uint32_t(widthPx);
    t.uPhysicalHeight = std::uint32_t(heightPx);
    t.bCountPages = 0;
    t.uFirstPage = 0;
    t.uLastPage = 0;
    t.lpPageBreakProc = &TDesignedDocumentScript::AcceptPageBreak;
    t.bSavePagesToFiles = 0;
    t.lpPageSaveDir = nullptr;
    t.bPageFileFormat = 0;
    if (!document.Load() || !Typeset_Paginate(document.Handle(), &t))
        throw EPrintoutError(u"Nie można rozmieścić wydruku miesiąca na stronach: "
                             u"program wydruku odrzucił dokument."_s);
    MeasureNode(document.Handle(), 1);
}

template <typename Entry>
void PagedMonthScript<Entry>::MeasureNode(std::uint32_t handle, std::uint32_t node)
{
    const std::uint32_t type = Typeset_GetNodeType(handle, node);
    if (type == kTableRowNode) {
        const QString name = NodeProperty(handle, node, "name");
        if (name.startsWith(u"hdr"_s)) {
            FHeaderHeight += NodeLength(handle, node, "height");
        } else if (name.startsWith(u"item"_s)) {
            // The row name carries the one-based list position that GenerateBody passed as index:
            // item12 stands for EntryAt(11). Entries left out still count in it. Derived row
            // writers must keep this naming, or their heights are lost.
            const int k = TextToInt(QStringView(name).mid(4));
            if (k >= 1 && k <= EntryCount())
                FRowHeights.push_back({EntryAt(k - 1), NodeLength(handle, node, "height")});
        } else if (name.startsWith(u"summary"_s)) {
            FSummaryHeight += NodeLength(handle, node, "height");
        }
        // Rows hold only cells: nothing below a row is measured.
        return;
    }
    if (type == kPageNode) {
        // Rows may use the page height less its top and bottom padding; with several pages the
        // last positive result counts.
        const std::int32_t body = NodeLength(handle, node, "height") -
                                  NodeLength(handle, node, "padding-bottom") -
                                  NodeLength(handle, node, "padding-top");
        if (body > 0)
            FBodyHeight = body;
    }
    const std::uint32_t count = Typeset_GetChildNodeCount(handle, node);
    for (std::uint32_t i = 0; i < count; ++i)
        MeasureNode(handle, Typeset_GetChildNodes(handle, node, i));
}

template <typename Entry> void PagedMonthScript<Entry>::GenerateStyles()
{
    // MeasurePass can run three times for one document, and without this each run would add the
    // classes again.
    FStyles.clear();
    FStyles.append(R"(<class name="table" border-top="0.1mm" border-right="0.1mm" />)"_ba);
    FStyles.append(
        R"(<class name="tcell" border-bottom="0.1mm" border-left="0.1mm" padding="0.15ln" />)"_ba);
}

template <typename Entry> void PagedMonthScript<Entry>::GenerateBody()
{
    if (FMeasuring) {
        WriteTableHeader();
        for (int i = 0; i < EntryCount(); ++i) {
            const Entry* item = EntryAt(i);
            if (item->IsNotDeleted() && IsPrinted(*item))
                WriteItemRow(*item, i + 1);
        }
        WritePageSums(nullptr, nullptr);
        FOutput->append("</table>"_ba);
        return;
    }
    WriteRunningHeader();
    WritePages();
}

template <typename Entry> void PagedMonthScript<Entry>::WriteRunningHeader()
{
    const std::uint32_t width = FPageWidth - FMarginLeft - FMarginRight;
    const auto titleWidth = std::uint32_t(std::floor(0.8 * width));
    // Rounding both parts down can leave a millimetre unused: a width of 277 gives 221 and 55.
    const auto numberWidth = std::uint32_t(std::floor(0.2 * width));
    FOutput->append(
        R"(<div position="absolute" top="0mm" left=")" + Mm(FMarginLeft) + R"(" width=")" +
        Mm(titleWidth) + R"(" height=")" + Mm(FMarginTop) + R"("><text valign="bottom">)" +
        StrForRenderW(FTitle + u"\r\n"_s) +
        R"(</text></div><div position="absolute" top="0mm" left=")" + Mm(FMarginLeft + titleWidth) +
        R"(" width=")" + Mm(numberWidth) + R"(" height=")" + Mm(FMarginTop) +
        R"("><textfield valign="bottom" textalign="right" filltype="pagenum" fillpattern=")" +
        StrForRenderW(u"Strona #\r\n"_s) + R"(" /></div>)");
}

template <typename Entry> void PagedMonthScript<Entry>::WritePages()
{
    // A month with nothing to print still gets one page, with the table header and the sums.
    if (FRowHeights.empty()) {
        FOutput->append(R"(<div breakable="off">)"_ba);
        WriteTableHeader();
        WritePageSums(nullptr, nullptr);
        FOutput->append("</table>"_ba);
        FOutput->append("</div>"_ba);
        return;
    }
    const MonthPageSplit split =
        SplitMonthPages(FBodyHeight, FHeaderHeight, FSummaryHeight, RowHeightList());
    if (split.OverlongRow >= 0) {
        FOutput->clear();
        const Entry* item = FRowHeights[std::size_t(split.OverlongRow)].Item;
        throw EPrintoutError(u"Pozycja %1 nie mieści się na jednej stronie wydruku."_s.arg(
            item->ItemPos.GetValue()));
    }
    for (const MonthPageGroup& page : split.Pages) {
        FOutput->append(R"(<div breakable="off">)"_ba);
        WriteTableHeader();
        // Last is inclusive. No heights are read back from the final document, so its rows need no
        // position and get index 0.
        for (std::size_t i = page.First; i <= page.Last; ++i)
            WriteItemRow(*FRowHeights[i].Item, 0);
        WritePageSums(FRowHeights[page.First].Item, FRowHeights[page.Last].Item);
        FOutput->append("</table>"_ba);
        FOutput->append("</div>"_ba);
    }
}

// The member templates are defined in this source file, so another entry type needs its own line
// here or its use fails to link.
template class PagedMonthScript<Lgdataspace::TBookItem>;
template class PagedMonthScript<Lgdataspace::TEwBookItem>;
