#pragma once

#include <cstdint>

// One table of the invoicing database, in archive order. A table without a file name is
// never part of an archive (its objects come from the built-in dictionaries); a dictionary
// entry type of 0 means the table is no dictionary.
struct FvTableRegistration
{
    std::uint16_t ObjectType;
    // The first archive sign whose archives hold the table's part; empty: every archive.
    const char* Since;
    const char16_t* FileName;
    // Multi-indexed link properties, 0 for none.
    std::uint16_t Index1 = 0;
    std::uint16_t Index2 = 0;
    std::uint16_t DictionaryEntryType = 0;
    // Columns a CSV import of the table must carry, 0 for none.
    std::uint16_t Required1 = 0;
    std::uint16_t Required2 = 0;
};

inline constexpr int kFvTableCount = 105;
extern const FvTableRegistration kFvTables[kFvTableCount];
