#pragma once

#include "ExportText.h"

namespace Lgdataspace {
class TEquipmentRecord;
}

// The equipment record written as a table: the spreadsheet XML and XHTML forms through the
// table-script builder, and CSV lines in the chosen character set.

// The record's file separates by commas and writes the day first unless told otherwise.
struct EquipmentCsvOptions : CsvExportOptions
{
    EquipmentCsvOptions()
    {
        FieldSeparator = u',';
        DateFormat = QStringLiteral("dd-mm-yyyy");
    }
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
                                 const EquipmentCsvOptions& options);
