#pragma once

#include <cstdint>

// The entry points of fxquote.so, the exchange-rate library: tables of the central bank's
// average rates held in memory, each filled from the address of one published table file.
// Tables and currencies are addressed by zero-based indices; texts are zero-terminated
// Windows-1250 byte strings.
extern "C" {
using TCER_CreateTable = std::uint32_t (*)();
using TCER_GetTableCount = std::uint32_t (*)();
using TCER_DeleteTable = bool (*)(std::uint32_t uTableIndex);
using TCER_DeleteAllTables = void (*)();
using TCER_UpdateTableFromURL = bool (*)(std::uint32_t uTableIndex, const char* lpURL);
using TCER_GetLastError = void (*)(char* lpError, std::uint32_t nBufSize);
using TCER_ClearTable = void (*)(std::uint32_t uTableIndex);
using TCER_GetTableNo = void (*)(std::uint32_t uTableIndex, char* lpNo, std::uint32_t nBufSize);
using TCER_GetTableDate = double (*)(std::uint32_t uTableIndex);
using TCER_GetCurrencyCount = std::uint32_t (*)(std::uint32_t uTableIndex);
using TCER_FindCurrencyByCode = std::int32_t (*)(std::uint32_t uTableIndex, const char* lpCode);
using TCER_FindCurrencyByName = std::int32_t (*)(std::uint32_t uTableIndex, const char* lpName);
using TCER_FindCurrencyByCountry = std::int32_t (*)(std::uint32_t uTableIndex,
                                                    const char* lpCountry);
using TCER_GetCurrencyRate = double (*)(std::uint32_t uTableIndex, std::uint32_t uCurrencyIndex);
using TCER_GetCurrencyDenominator = std::uint32_t (*)(std::uint32_t uTableIndex,
                                                      std::uint32_t uCurrencyIndex);
}

// The names, in the order a binding resolves them.
inline constexpr const char* kFxQuoteEntryNames[] = {
    "CER_CreateTable",
    "CER_GetTableCount",
    "CER_DeleteTable",
    "CER_DeleteAllTables",
    "CER_UpdateTableFromURL",
    "CER_GetLastError",
    "CER_ClearTable",
    "CER_GetTableNo",
    "CER_GetTableDate",
    "CER_GetCurrencyCount",
    "CER_FindCurrencyByCode",
    "CER_FindCurrencyByName",
    "CER_FindCurrencyByCountry",
    "CER_GetCurrencyRate",
    "CER_GetCurrencyDenominator",
};
