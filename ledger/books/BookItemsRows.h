#pragma once

#include "BookItemsColumns.h"

#include "Currency.h"

#include <QStringList>

#include <optional>

namespace Lgdataspace {
class TBookItem;
class TBookItemsList;
class TEwBookItem;
class TEwBookItemsList;
class TVatRecord;
} // namespace Lgdataspace

// What the entry grid shows: the texts of a row, the month totals under the summed columns, and
// the tests they rest on. No widgets: the frame writes these texts into its list view.

// The entry's book keeps VAT and the entry does not skip it.
bool EntryHasVat(const Lgdataspace::TBookItem& entry);
bool EwEntryHasVat(const Lgdataspace::TEwBookItem& entry);

// "S+Z", "S", "Z" or empty: the registers the record's qualification enters.
QString RegisterScope(const Lgdataspace::TVatRecord& record);

// One text per layout column (the check column's text empty).
QStringList BookItemRowTexts(const Lgdataspace::TBookItem& entry,
                             const std::vector<BookItemsColumn>& layout);
QStringList EwBookItemRowTexts(const Lgdataspace::TEwBookItem& entry,
                               const std::vector<BookItemsColumn>& layout);
QString BookItemCellText(const Lgdataspace::TBookItem& entry, ColumnRole role);
QString EwBookItemCellText(const Lgdataspace::TEwBookItem& entry, ColumnRole role);
QString PositionText(std::int32_t position);

// The month totals under the layout's summed columns, one text per column (empty for the
// others, and the unreadable cell's text where a total cannot be read); the VAT view sums
// nothing.
QStringList BookItemsSumTexts(const Lgdataspace::TBookItemsList& entries,
                              const std::vector<BookItemsColumn>& layout);
QStringList EwBookItemsSumTexts(const Lgdataspace::TEwBookItemsList& entries,
                                const std::vector<BookItemsColumn>& layout);
// The text of a sum panel: the amount with the system's separators and a trailing blank.
QString SumText(Currency total);
