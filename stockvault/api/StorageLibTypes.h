#pragma once

#include <cstdint>

// The records of the storage libraries' binary interface (native layout of the platform).

// Option lines of a query: nOptionsCount pointers to zero-terminated 8-bit lines (Windows-1250).
struct STORLIB_QUERYPARAMS
{
    const char* const* lpszOptions;
    std::uint32_t nOptionsCount;
};
using PSTORLIB_QUERYPARAMS = const STORLIB_QUERYPARAMS*;

struct STORLIB_DUPLICATIONINFO
{
    std::uint32_t nDuplicates;
    std::uint32_t nDuplicationParam;
};
using PSTORLIB_DUPLICATIONINFO = const STORLIB_DUPLICATIONINFO*;

struct STORLIB_DICTSAVEINFO
{
    std::uint32_t nDictSaveParam;
};
using PSTORLIB_DICTSAVEINFO = const STORLIB_DICTSAVEINFO*;
