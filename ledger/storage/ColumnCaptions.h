#pragma once

#include <QString>

#include <cstdint>

namespace Dbstorage {

// One captioned column id: its key in the language section "DBALIASES", and whether the text is
// looked up in its 8-bit form (so it carries only what the system code page can hold).
struct ColumnCaptionEntry
{
    std::uint32_t ColumnId;
    const char16_t* Key;
    bool EightBit;
};

// Sorted by column id.
extern const ColumnCaptionEntry kColumnCaptions[];
extern const int kColumnCaptionCount;

// The caption of a column id in the active language; empty for an id without one.
QString ColumnCaption(std::uint32_t columnId);
// A "DBALIASES" text by key, for the captions the queries add themselves.
QString DbAlias(const char16_t* key);

} // namespace Dbstorage

namespace Dbstorage {
// The caption of a book account (the book column an entry's amount goes to) in the active
// language; empty for 7, 8 and any value outside the table.
QString BookAccountCaption(std::int32_t account);
} // namespace Dbstorage
