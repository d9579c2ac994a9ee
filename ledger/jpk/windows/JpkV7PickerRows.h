#pragma once

#include "CommonContainer.h"
#include "SelectQuery.h"

#include <QString>

namespace Lgdataspace {
class TBookItem;
class TVatRecord;
} // namespace Lgdataspace

// The rows of the JPK_V7 record pickers as a query result: the entry's id (the key), its
// document, contractor, VAT date, qualification, marks, totals and rates. Book entries and VAT
// records show the same columns; a VAT record shows the document and contractor of the entry it
// belongs to.
TSelectQueryData JpkV7BookItemRows(const BorrowingContainer<Lgdataspace::TBookItem>& items);
TSelectQueryData JpkV7VatRecordRows(const BorrowingContainer<Lgdataspace::TVatRecord>& records);

// The "Inne" column: document marks and the exclusions, joined with " | ".
QString JpkV7OtherMarks(const Lgdataspace::TVatRecord& record);
// The "Stawki" column: the distinct rates of the rows in order of first use, joined with " | ".
QString JpkV7RatesText(const Lgdataspace::TVatRecord& record);

// The id column's symbol: book entries, VAT records.
inline constexpr int kJpkV7BookItemKey = 231;
inline constexpr int kJpkV7VatRecordKey = 1171;
