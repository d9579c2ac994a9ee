#pragma once

#include "TableScript.h"

#include <QByteArrayList>
#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace Lgdataspace {
class TEquipmentRecord;
}

// The equipment record written as a table: the spreadsheet XML and XHTML forms through the
// table-script builder, and CSV lines in the chosen character set.

struct TEquipmentCsvOptions
{
    QChar FieldSeparator = u',';
    QChar DecimalSeparator = u',';
    QString DateFormat = QStringLiteral("dd-mm-yyyy");
    std::uint8_t Charset = 0;
    bool IncludeHeadingRow = true;
};

// The headings and then eight cells per item in list order. A date that is empty, and the
// liquidation date of an item not liquidated, are empty cells in the spreadsheet form: a
// DateTime cell holds dates only.
QStringList EquipmentTableCells(const Lgdataspace::TEquipmentRecord& record, TTableScriptType form);
// The markup lines of the table (tsHTML or tsXLS); false when the builder refuses.
bool MakeEquipmentTable(const Lgdataspace::TEquipmentRecord& record, TTableScriptType form,
                        TScriptLines& output);
// One line per item (after the heading line when chosen), without line ends.
QByteArrayList EquipmentCsvLines(const Lgdataspace::TEquipmentRecord& record,
                                 const TEquipmentCsvOptions& options);
// The shortest decimal form of the value with the given decimal separator, no grouping.
QByteArray FloatToCsvText(double value, QChar decimalSeparator);
// Each line followed by CR LF, replacing the file whole. Raises the file error.
void WriteExportLines(const QString& path, const QByteArrayList& lines);
