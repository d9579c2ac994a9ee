#pragma once

#include "ExportValueText.h"
#include "TableScript.h"

#include <QByteArrayList>
#include <QString>
#include <QStringList>

class Currency;
class UiServices;

// What the record and book exports share beside the export rule: the cells of their HTML and
// spreadsheet tables, the table parameters every exported table starts from, and the file
// written and opened.

// The cells of an exported table: the HTML page shows amounts and dates as the user reads them,
// the spreadsheet gets the export rule's spreadsheet form. The locale's settings are read once.
class ExportTableCells
{
public:
    explicit ExportTableCells(TTableScriptType form);

    // HTML: two decimals with the locale's separators and grouping.
    QString Amount(Currency value) const;
    // HTML: the short date.
    QString Date(double date) const;

private:
    bool FHtml;
    ExportValueText FSpreadsheet;
};

// WriteExportLines, then the file opened through the shell when open.
void WriteExportFile(UiServices& ui, const QString& path, const QByteArrayList& lines, bool open);
// The parameters of an exported table before its columns: the defaults, Arial 10, a heading row
// and no summary; cells and output must outlive the use of the result.
TTableScriptParams ExportTableParams(const QStringList& cells, TTableScriptType form,
                                     TScriptLines& output);
