/*
 * Turns what the grid holds into table scripts, CSV data and files. Print, spreadsheet and HTML
 * output go through MakeTable, where FillTableParams collects the cells as one flat list of
 * strings, row after row, with the column data beside it, before the script builder runs. CSV
 * takes another path and is exported by the grid itself. The file writers share WriteFile, which
 * asks before it replaces a file. Chosen columns are given as result column ids, while the result
 * is read by position, so the code keeps converting between the two.
 */
#include "ListOutput.h"

#include "AppTexts.h"
#include "AtomicFile.h"
#include "ExportValueText.h"
#include "ListOutputSettings.h"
#include "MessageBoxes.h"
#include "SelectQuery.h"
#include "SelectResultGrid.h"
#include "UiServices.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Asks LanguageText first and uses fallback only when the answer is empty. There the argument
// replaces the first %s.
QString Text(QStringView section, QStringView key, const QString& fallback,
             const QStringList& args = {})
{
    const QString text = LanguageText(section, key, args);
    if (!text.isEmpty())
        return text;
    QString out = fallback;
    for (const QString& a : args)
        out.replace(out.indexOf(u"%s"), 2, a);
    return out;
}

} // namespace

ListOutput::ListOutput(SelectResultGrid& grid, UiServices& ui) : FGrid(grid), FUi(ui)
{}

ListOutput::~ListOutput() = default;

// Walks the result, not columns, so the captions come in result order whatever the order of the
// ids, and a hidden column is left out even when its id is listed. AppendRowValues applies the
// same test, which keeps cells under their captions. An override that changes one must change the
// other and agree with ColCount in FillTableParams.
void ListOutput::AppendColumnCaptions(QStringList& lines, const std::vector<int>& columns, int)
{
    const TSelectResult* result = FGrid.Result();
    for (int c = 0; result && c < result->GetColumnCount(); ++c) {
        const int id = int(result->GetColumnId(c));
        if (!FGrid.HiddenColumns.Contains(unsigned(id)) &&
            std::find(columns.begin(), columns.end(), id) != columns.end())
            lines.append(result->GetColumnAlias(c));
    }
}

void ListOutput::AppendRowValues(QStringList& lines, const GridRow& row,
                                 const std::vector<int>& columns, int form)
{
    const TSelectResult* result = FGrid.Result();
    const ExportValueText spreadsheet(ExportForm::Spreadsheet);
    for (int c = 0; result && c < result->GetColumnCount(); ++c) {
        const int id = int(result->GetColumnId(c));
        if (FGrid.HiddenColumns.Contains(unsigned(id)) ||
            std::find(columns.begin(), columns.end(), id) == columns.end())
            continue;
        const int type = int(result->GetColumnType(c));
        // For a spreadsheet, types 7, 8 and 9 (date with time, date, time) are formatted from the
        // typed field instead of taken from the grid's display text.
        if (form == tsXLS && type >= 7 && type <= 9) {
            const TSelectField field = row.Record->GetField(c);
            lines.append(type == 7   ? spreadsheet.DateTime(field.GetAsDateTime())
                         : type == 8 ? spreadsheet.Date(field.GetAsDate())
                                     : spreadsheet.Time(field.GetAsTime()));
        } else if (form == tsXLS && type >= 1 && type <= 5) {
            // Numbers go out as the record's own value, without the text form the grid gives them.
            lines.append(row.Record->Value(c));
        } else {
            lines.append(row.Text(c).toString());
        }
    }
}

void ListOutput::AppendRows(QStringList& lines, bool selectedOnly, const std::vector<int>& columns,
                            int form)
{
    // The captions are always the first row of cells, which is why FillTableParams sets
    // HasHeadingRow without a condition.
    AppendColumnCaptions(lines, columns, form);
    for (int i = 0; i < FGrid.RowCount(); ++i)
        if (!selectedOnly || FGrid.IsRowSelected(i))
            AppendRowValues(lines, FGrid.Row(i), columns, form);
}

// The base adds no cells and says so. An override that appends a summary returns true, and the
// answer becomes HasSummary.
bool ListOutput::AppendSummaryRow(QStringList&, bool, const std::vector<int>&, int)
{
    return false;
}

void ListOutput::ApplyReportFormat(TTableScriptParams& params)
{
    params.FontName = GetReportFontName();
    params.FontSize = GetReportFontSize();
    // The rectangle is only a carrier for four margins: left and top in one corner, right and
    // bottom in the other. Its width and height mean nothing; margins of 20 all round give a width
    // of 1.
    params.PageMargins = QRect(QPoint(GetReportMarginLeft(), GetReportMarginTop()),
                               QPoint(GetReportMarginRight(), GetReportMarginBottom()));
}

TextHold ListOutput::PrintedHold(int resultIndex) const
{
    const TSelectResult* result = FGrid.Result();
    const std::uint32_t type = result ? result->GetColumnType(resultIndex) : 0;
    // Numbers and amounts (types 1 to 5) and dates and times (7 to 9) are whole values.
    return (type >= 1 && type <= 5) || (type >= 7 && type <= 9) ? TextHold::Whole : TextHold::Words;
}

void ListOutput::BeforeMakeTable(TTableScriptParams&)
{}

void ListOutput::AfterMakeTable(TTableScriptParams&)
{}

void ListOutput::FillTableParams(TTableScriptParams& params, QStringList& fields,
                                 const ListExportChoices* choices)
{
    const TSelectResult* result = FGrid.Result();
    std::vector<int> columns;
    if (choices) {
        columns = choices->CheckedColumnIds;
    } else {
        // What the list shows: a key column the grid keeps out of sight has no caption to print.
        for (int c = 0; result && c < result->GetColumnCount(); ++c)
            if (FGrid.IsShown(c))
                columns.push_back(int(result->GetColumnId(c)));
    }
    // Only columns that are written count; a checked column that is hidden writes no cells.
    std::vector<int> written;
    // Holds result positions, not ids. Its size becomes the number of cells per row, so the test
    // must match the one in the caption and row methods.
    for (int c = 0; result && c < result->GetColumnCount(); ++c) {
        const int id = int(result->GetColumnId(c));
        if (!FGrid.HiddenColumns.Contains(unsigned(id)) &&
            std::find(columns.begin(), columns.end(), id) != columns.end())
            written.push_back(c);
    }
    params.ColCount = std::uint32_t(written.size());
    const bool selectedOnly = choices && choices->Range == 1;
    params.Fields = &fields;
    AppendRows(fields, selectedOnly, columns, params.OutputForm);
    params.HasSummary = AppendSummaryRow(fields, selectedOnly, columns, params.OutputForm);
    params.HasHeadingRow = true;
    params.Title = choices ? choices->Title : Caption;
    params.ColHolds.clear();
    for (int c : written)
        params.ColHolds.push_back(PrintedHold(c));

    params.ColWidths.clear();
    params.ColAligns.clear();
    params.ColTypes.clear();
    const std::vector<double>& proportions = FGrid.ColumnProportions;
    const std::vector<std::uint8_t>& alignments = FGrid.ColumnAlignments;
    // Without proportions the widths, alignments and types stay empty, while ColCount and ColHolds
    // are already set.
    if (proportions.empty())
        return;
    // The grid keeps one proportion and alignment per list column (the shown columns).
    std::size_t p = 0;
    for (int c = 0; result && c < result->GetColumnCount(); ++c) {
        if (!FGrid.IsShown(c))
            continue;
        const int id = int(result->GetColumnId(c));
        // Counts each shown column, chosen or not, because the grid's arrays do the same. With A,
        // B and C shown and only C chosen, C reads entry 2, not entry 0.
        const std::size_t position = p++;
        if (std::find(columns.begin(), columns.end(), id) == columns.end())
            continue;
        // Grid and script number the alignments differently: 1 becomes 2 and 2 becomes 1. A
        // missing entry or a value from 3 up becomes 0.
        constexpr std::uint32_t kAlignOfGrid[] = {0, 2, 1};
        const std::uint8_t align = position < alignments.size() ? alignments[position] : 0;
        params.ColWidths.push_back(position < proportions.size() ? proportions[position] : 0);
        params.ColAligns.push_back(align < 3 ? kAlignOfGrid[align] : 0);
        params.ColTypes.push_back(result->GetColumnType(c));
    }
    // For example, three written columns of which the grid shows two give two widths against a
    // ColCount of 3.
    if (params.ColWidths.size() != params.ColCount) {
        // A written column without a list column (the key column): equal shares rather than
        // misaligned arrays.
        params.ColWidths.clear();
        params.ColAligns.clear();
        params.ColTypes.clear();
        for (int c : written) {
            params.ColWidths.push_back(1.0);
            params.ColAligns.push_back(0);
            params.ColTypes.push_back(result->GetColumnType(c));
        }
    }
}

// The order of steps matters. OutputForm must be set before FillTableParams, which picks the cell
// texts by it, and the report format and the first hook come before the fitting so that their
// changes are already in params.
TScriptLines ListOutput::MakeTable(TTableScriptType form, const ListExportChoices* choices,
                                   bool withFormat, bool pdfPage, TTableScriptParams* used)
{
    TTableScriptParams params;
    params.OutputForm = form;
    InitTableScriptParams(params);
    if (pdfPage) {
        const bool landscape = GetPdfLandscape();
        // Landscape swaps the sides here, so a stored 210 by 297 becomes 297 by 210. PdfParams
        // instead passes the sides unswapped together with an orientation.
        params.PageWidth = landscape ? GetPdfPageHeight() : GetPdfPageWidth();
        params.PageHeight = landscape ? GetPdfPageWidth() : GetPdfPageHeight();
    }
    QStringList fields;
    TScriptLines output;
    params.Output = &output;
    FillTableParams(params, fields, choices);
    if (withFormat)
        ApplyReportFormat(params);
    // The spreadsheet form skips both hooks, so overrides of them affect only the other forms.
    const bool hooks = form != tsXLS;
    if (hooks)
        BeforeMakeTable(params);
    FitTableScriptColumns(params);
    MakeTableScript(params);
    if (hooks)
        AfterMakeTable(params);
    // Both pointers lead to locals of this call. They are cleared before the copy so that used
    // never carries them out after the locals are gone.
    params.Fields = nullptr;
    params.Output = nullptr;
    if (used)
        *used = params;
    return output;
}

TScriptLines ListOutput::MakePrintScript(const ListExportChoices* choices)
{
    return MakeTable(tsTypeset, choices, true, false);
}

TPDFParams ListOutput::PdfParams(bool withWindow, bool asGraphics)
{
    TPDFParams params;
    if (withWindow) {
        InitPDFParams(params);
        params.PageWidth = std::uint32_t(GetPdfPageWidth());
        params.PageHeight = std::uint32_t(GetPdfPageHeight());
        params.Orientation = GetPdfLandscape() ? poLandscape : poPortrait;
        params.Resolution = std::uint32_t(GetPdfResolution());
    } else {
        InitPDFParamsFromPrinter(params);
        params.AskForPath = true;
    }
    params.AsGraphics = asGraphics;
    return params;
}

bool ListOutput::ConfirmReplace(const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    const QString question = Text(u"GENERAL", u"FileOverwritePrompt",
                                  u"Plik %s już istnieje; czy na pewno chcesz go nadpisać?"_s,
                                  {QDir::toNativeSeparators(path)});
    return ConfirmDeleteMsg(FUi, question);
}

// False means the user declined, and the existing file is then untouched. The callers build the
// whole content first, so an error while building it comes before the question.
bool ListOutput::WriteFile(const QString& path, const QByteArray& bytes)
{
    if (!ConfirmReplace(path))
        return false;
    AtomicWriteFile(path, bytes);
    return true;
}

bool ListOutput::WriteCsv(const ListExportChoices& choices)
{
    WaitCursor wait(FUi);
    TSelectResultFrameCsvSettings settings;
    settings.SelectedOnly = choices.Range == 1;
    for (int id : choices.CheckedColumnIds)
        settings.Columns.Include(unsigned(id));
    // CSV can leave the heading out; the table forms write it regardless of this choice.
    settings.HeaderLine = choices.IncludeHeadingRow;
    settings.Separator = choices.FieldSeparator;
    settings.DecimalChar = choices.DecimalSeparator;
    settings.DateFormat = choices.DateFormat;
    settings.Charset = choices.Charset;
    QByteArrayList lines;
    FGrid.ExportCsv(lines, settings);
    return WriteFile(choices.FileName, JoinExportLines(lines));
}

bool ListOutput::WriteXls(const ListExportChoices& choices)
{
    WaitCursor wait(FUi);
    const TScriptLines output = MakeTable(tsXLS, &choices, false, false);
    // The table script is UTF-8 already; the mark tells spreadsheet programs so.
    return WriteFile(choices.FileName, "\xEF\xBB\xBF" + JoinExportLines(output));
}

bool ListOutput::WriteHtml(const ListExportChoices& choices)
{
    WaitCursor wait(FUi);
    const TScriptLines output = MakeTable(tsHTML, &choices, false, false);
    return WriteFile(choices.FileName, JoinExportLines(output));
}

void ListOutput::Finish(const ListExportChoices& choices)
{
    if (choices.ShowSaved)
        FUi.ShellOpen(choices.FileName);
    FileSavedMsg(FUi, choices.FileName);
}

// Replaces characters one for one, then the leading dots: "a/b" becomes "a_b" and "..x" becomes
// "__x". A name that is empty or only blanks becomes "_".
QString SafeFileName(const QString& name)
{
    QString out = name;
    for (QChar& c : out)
        if (c.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(c))
            c = u'_';
    qsizetype dots = 0;
    while (dots < out.size() && out[dots] == u'.')
        ++dots;
    for (qsizetype i = 0; i < dots; ++i)
        out[i] = u'_';
    return out.trimmed().isEmpty() ? u"_"_s : out;
}

// A number is added only when this batch wrote the path; a file that was there before is returned
// under its plain name. With "a.pdf" and "a (1).pdf" on disk and the first one in batchFiles, the
// result is "a (2).pdf". The lookup uses the full path in lower case, so the entries must have
// that form.
QString BatchPdfPath(const QString& folder, const QString& name, const QStringList& batchFiles)
{
    const QString base = QDir(folder).filePath(SafeFileName(name));
    QString path = base + u".pdf"_s;
    if (QFileInfo::exists(path) && batchFiles.contains(path.toLower()))
        for (int n = 1; QFileInfo::exists(path); ++n)
            path = base + u" ("_s + QString::number(n) + u").pdf"_s;
    return path;
}
