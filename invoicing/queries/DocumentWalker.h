#pragma once

#include "DocumentCells.h"

#include <cstdint>
#include <span>

// The one walker of the document queries: a family of queries shares a table of columns, and
// each query names the classes it walks and the document type it keeps.
namespace Dbstorage::FvQueries {

// One query of a family: the classes it walks (the second after the first; 0 none) and the
// document type it keeps (0: every type).
struct DocumentQuery
{
    std::uint32_t QueryId;
    std::uint16_t ObjectType;
    std::uint32_t DocumentType;
    std::uint16_t SecondObjectType = 0;
};

// Queries that share one table of columns; a column's Queries bits are positions in Queries.
// Parameter lines: the period on lines 0 and 1 (read from two lines on), line 2 a flag (from
// three lines on) that turns the payment columns on, or every line instead of the first; line 3
// the tax-reporting columns.
struct DocumentFamily
{
    std::span<const DocumentQuery> Queries;
    std::span<const DocColumn> Columns;
    // A row per item line or record (only the first unless the flag of line 2 is on); else a
    // row per document.
    bool PerLine;
    bool ReadsPayments = false;
    bool ReadsTaxReporting = false;
    // A document without lines still gives one row, its line cells empty; else none.
    bool RowWithoutLines = false;
    // Documents with a blank number are left out.
    bool NumberedOnly = true;
    // Line 0 (required) the document type to keep, 0 every type; the period on lines 1 and 2,
    // read from three lines on.
    bool TypeLine = false;
    // A payment document joins a loaded copy of the invoice it pays before its cells are asked.
    bool JoinsPaidInvoice = false;
    // A store without the classes' tables answers error 5.
    bool NeedsTables = false;
};

// Runs the family query of the frame's id; false when no family has it.
bool WalkDocuments(TQueryFrame& frame, std::span<const DocumentFamily> families);

} // namespace Dbstorage::FvQueries
