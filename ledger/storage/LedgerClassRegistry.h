#pragma once

#include <array>
#include <cstdint>

namespace Dbstorage {

// One stored class of the ledger: its place in the data file is its row's place in the table.
struct LedgerClassRegistration
{
    int ClassId;
    const char16_t* FileName; // marks the class as stored; no file of that name is used
    const char* VersionSign;  // the oldest archive version that holds the class; "" for all
    std::array<std::uint32_t, 2> Indices; // multi-indexed properties in order, 0 for none
};

// The 39 stored classes in data-file order (class 67 comes before 66).
extern const LedgerClassRegistration kLedgerClassRegistry[];
extern const int kLedgerClassRegistryCount;

// The only class kept with a directory: contractors, listed through class 17, keyed on 202.
inline constexpr int kDirectoryClassId = 16;
inline constexpr int kDirectoryItemClassId = 17;
inline constexpr std::uint32_t kDirectoryKeyProperty = 202;

} // namespace Dbstorage
