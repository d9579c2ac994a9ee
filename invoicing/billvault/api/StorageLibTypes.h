#pragma once

#include <cstdint>

// The records the storage libraries' entry points take by pointer; fields in this order.
extern "C" {

struct STORLIB_QUERYPARAMS
{
    // nOptionsCount texts (Windows-1250); a null entry stands for an empty line.
    const char* const* lpszOptions;
    std::uint32_t nOptionsCount;
};

struct STORLIB_DUPLICATIONINFO
{
    std::uint32_t nDuplicates;
    std::uint32_t nDuplicationParam;
};

struct STORLIB_DICTSAVEINFO
{
    std::uint32_t nDictSaveParam;
};

} // extern "C"

// The pointer names the stockvault.so declarations use.
using PSTORLIB_QUERYPARAMS = const STORLIB_QUERYPARAMS*;
using PSTORLIB_DUPLICATIONINFO = const STORLIB_DUPLICATIONINFO*;
using PSTORLIB_DICTSAVEINFO = const STORLIB_DICTSAVEINFO*;
