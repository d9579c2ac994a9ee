#pragma once

#include "ExportText.h"

namespace Lgdataspace {
class TBookMonth;
}

// One month's page of the revenue-and-expense book written to a file: the HTML and spreadsheet
// tables through the table-script builder (18 columns), and CSV lines in the chosen character
// set (16 columns, without the research-and-development pair).

using BookPageCsvOptions = CsvExportOptions;

// The 18 captions, then the cells of each entry shown in the book, in list order; the HTML form
// ends with the row of the month's totals.
QStringList BookPageCells(const Lgdataspace::TBookMonth& month, TTableScriptType form);
// The markup lines of the page (tsHTML or tsXLS); false when the builder refuses.
bool MakeBookPageTable(const Lgdataspace::TBookMonth& month, TTableScriptType form,
                       TScriptLines& output);
// One line per entry shown in the book (after the heading line when chosen), without line ends.
QByteArrayList BookPageCsvLines(const Lgdataspace::TBookMonth& month,
                                const BookPageCsvOptions& options);
// The shortest decimal form of the value with the given decimal character, no grouping.
QByteArray FormatExportNumber(double value, QChar decimalChar);
