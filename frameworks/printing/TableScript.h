#pragma once

#include "TableColumnFit.h"
#include "TypesetterScriptBase.h"

#include <QRect>
#include <QStringList>

#include <cstdint>
#include <span>
#include <vector>

// The form a table is written in.
enum TTableScriptType
{
    tsHTML = 0,    // XHTML 1.0 Transitional
    tsTypeset = 1, // renderer markup
    tsXLS = 2,     // the XML spreadsheet of 2003 office suites
    tsPDF = 3      // renderer markup, saved as PDF by the caller
};

using TTableScriptColWidths = std::vector<double>;
using TTableScriptColAligns = std::vector<std::uint32_t>;
using TTableScriptColTypes = std::vector<std::uint32_t>;

struct TTableScriptParams
{
    const QStringList* Fields = nullptr; // cell texts row after row; not owned
    std::uint32_t ColCount = 0;
    TTableScriptColWidths ColWidths; // relative
    TTableScriptColAligns ColAligns; // 0 left, 1 centre, 2 right
    TTableScriptColTypes ColTypes;   // spreadsheet cell types
    // Print and PDF: how each column's cells may break (Words where none is given); the cells
    // of a Whole column never break at their spaces.
    std::vector<TextHold> ColHolds;
    bool HasHeadingRow = false;
    bool HasSummary = false;
    QString Title;
    QString FontName;
    std::int32_t FontSize = 0;
    double BorderWidth = 0;     // mm
    std::int32_t PageWidth = 0; // mm
    std::int32_t PageHeight = 0;
    QString Footer;              // a text or a field key ("#pagenum#", ...)
    std::int32_t FooterLeft = 0; // mm
    std::int32_t FooterTop = 0;
    std::uint32_t FooterAlign = 0;
    QString Header;
    std::int32_t HeaderLeft = 0;
    std::int32_t HeaderTop = 0;
    std::uint32_t HeaderAlign = 0;
    QRect PageMargins;              // left, top, right, bottom in mm (as QRect's four ints)
    TScriptLines* Output = nullptr; // appended to; not owned
    TTableScriptType OutputForm = tsTypeset;
};

// The defaults: Arial 10 pt, border 0.1 mm, the application printer's page, footer at (0, -10)
// and header at (0, 10) both centred, margins 20 mm, no heading row.
void InitTableScriptParams(TTableScriptParams& params);

// Appends the table as a whole document to params.Output. False, writing nothing, when there
// are no columns, no output list or an incomplete last row.
bool MakeTableScript(const TTableScriptParams& params);

// The cells of a printed table and what fitting it needs to know of them.
struct PrintedTableCells
{
    const QStringList* Cells = nullptr; // row after row, columns each; not owned
    std::size_t Columns = 0;
    std::span<const TextHold> Holds; // per column; Words where none is given
    bool HeadingRow = false;         // the first row: captions, bold, held by their words
    bool SummaryRow = false;         // the last row: bold
};
// The font size and the widths (percent of totalMm) at which a printed table keeps its cells as
// their holds ask: a column is never narrower than its whole values and caption words, the
// weights share the rest out; when the page holds the whole values only at a smaller font, the
// size goes down a point at a time (to 1 pt). cellExtraMm: what a cell adds to its text.
struct PrintedTableFit
{
    std::int32_t FontSize = 0;
    std::vector<double> Widths;
};
PrintedTableFit FitPrintedTable(const PrintedTableCells& table, std::span<const double> weights,
                                const QString& fontName, std::int32_t fontSize, double cellExtraMm,
                                double totalMm);

// Fits the columns of a printed table (renderer markup) to its cells in its font by
// FitPrintedTable: a column is never narrower than its cells held Whole (ColHolds) and the words
// of the heading row, and ColWidths share the rest out as weights; FontSize becomes the size the
// page holds the whole values at. ColWidths become percent of the width (the markup then carries
// hundredths of a percent, which the renderer takes as proportions like any other). A table of
// another form, or without cells, stays as it is.
void FitTableScriptColumns(TTableScriptParams& params);
