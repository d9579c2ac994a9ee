#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class UiServices;

// Where a rate table of kind 1-5 lives and how messages name it.
struct RateTableKind
{
    std::uint8_t Kind;
    const char16_t* FileName;
    // The words after "tabelę stawek odsetek" (empty for kind 1).
    const char16_t* Qualifier;
    // The editor's caption of the table.
    const char16_t* EditorCaption;
};

// The description of kind 1-5; null for any other.
const RateTableKind* FindRateTableKind(std::uint8_t kind);

// The rate tables' files: the program folder is read-only, so they live in the user's data
// folder; a file of the same name in the program folder seeds a table that has none there.
QString RateTablesFolder();
QString RateTablePath(std::uint8_t kind);

// The start of an interest calculator: each table is read from its file, or from the seed in the
// program folder; when neither reads, the user is warned and the built-in default takes its
// place. A file of the user's that did not read is replaced at close only when the user changed
// that default and a checked whole copy of the file was kept beside as "<name>.bad"
// (UnreadFiles.h); the warning names the line that is no period (CInterestRatesArray::LoadFault)
// and says where the file stays.
void LoadProgramRateTables(UiServices& ui, const std::vector<std::uint8_t>& kinds);

// The close of an interest calculator: every table is written to its file. A table that cannot
// be written asks whether to go on closing; false when the user said No (the remaining tables
// are not written then). A default that stands unchanged in place of a file that did not read is
// not written: the next start reads the user's file again.
bool SaveProgramRateTables(UiServices& ui, const std::vector<std::uint8_t>& kinds);
// The user put the default of kind in force himself ("Domyślne"): the close writes it, also over a
// file that did not read.
void DefaultChosenByUser(std::uint8_t kind);
