/*
 * Formats amounts and dates for the cells of exported tables, fills in the starting parameters of
 * such a table and writes finished lines to disk. The output form is fixed when the cell formatter
 * is built: HTML cells use the program's display formatting, while every other form goes through
 * the spreadsheet form of the export rule.
 */
#include "ExportText.h"

#include "Currency.h"
#include "DateUtils.h"
#include "MessageBoxes.h"
#include "NumberUtils.h"
#include "UiServices.h"

using namespace Qt::StringLiterals;

ExportTableCells::ExportTableCells(TTableScriptType form)
    : FHtml(form == tsHTML), FSpreadsheet(ExportForm::Spreadsheet)
{}

QString ExportTableCells::Amount(Currency value) const
{
    return FHtml ? CurrencyToText(value, 2, true, false)
                 : QString::fromLatin1(FSpreadsheet.Number(value.ForDisplay()));
}

QString ExportTableCells::Date(double date) const
{
    return FHtml ? DateToText(date, false) : FSpreadsheet.Date(date);
}

void WriteExportFile(UiServices& ui, const QString& path, const QByteArrayList& lines, bool open)
{
    // The write comes first, so an error raised here skips both the opening and the saved message.
    WriteExportLines(path, lines);
    if (open)
        ui.ShellOpen(path);
    FileSavedMsg(ui, path);
}

TTableScriptParams ExportTableParams(const QStringList& cells, TTableScriptType form,
                                     TScriptLines& output)
{
    TTableScriptParams params;
    // The defaults go in before the fields below, which then replace some of them.
    InitTableScriptParams(params);
    params.Fields = &cells;
    params.HasHeadingRow = true;
    params.HasSummary = false;
    params.FontName = u"Arial"_s;
    params.FontSize = 10;
    params.Output = &output;
    params.OutputForm = form;
    return params;
}
