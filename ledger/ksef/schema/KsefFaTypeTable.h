/*
 * Describes the simple types of the schema as constant rows that code looks up by position.
 * ApplyKsefFaType in KsefFaTypes.cpp finds a row through KsefFaTypeRowOf and lays its limits over
 * the facets the value already has from its bases. The row's Base also decides how the Min and Max
 * texts and the enumeration items are converted.
 */
#pragma once

#include "XsdTypeTable.h"

#include <iterator>

// The simple types of the FA(3) e-invoice schema as data: one row per type id, 298 to 345 in
// order. KsefFaTypes.h turns each row into a class; the enumerations are in KsefFaTypes.cpp.
enum class KsefFaBase
{
    // The kind picks the conversion in KsefFaTypes.cpp: Decimal limits become floating-point
    // numbers, Data and DataCzas limits dates, other limits integers. Enumeration items of
    // Integer, Byte and Naturalny are stored as numbers, those of other kinds as text.
    Token,
    String,
    NormalizedString,
    Decimal,
    Integer,
    Byte,
    Naturalny,     // TeDNaturalny
    Data,          // TeDData
    DataCzas,      // TeDDataCzas
    NrIdPodatkowej // TeDNrIdentyfikacjiPodatkowej
};

// Both ends are inclusive. They size the table here and the per-type arrays in KsefFaTypes.cpp, so
// a new type at the end needs the last id moved along with its row.
inline constexpr int kKsefFaFirstTypeId = 298;
inline constexpr int kKsefFaLastTypeId = 345;

// A row's Parent is an FA(3) type; its enumeration is in KsefFaTypes.cpp.
using KsefFaTypeRow = XsdTypeRow<KsefFaBase>;

// Rows must stay in id order without gaps, because the position selects the row, not its Id. Min
// and Max are written as text and read by fixed character positions for dates, so months, days and
// hours need their leading zeros.
inline constexpr KsefFaTypeRow kKsefFaTypes[] = {
    {.Id = 298, .Base = KsefFaBase::NormalizedString},
    {.Id = 299, .Base = KsefFaBase::NormalizedString},
    {.Id = 300, .Base = KsefFaBase::String},
    {.Id = 301, .Base = KsefFaBase::Token, .MinLength = 1, .MaxLength = 512},
    {.Id = 302, .Base = KsefFaBase::Token, .MinLength = 1, .MaxLength = 50},
    {.Id = 303, .Base = KsefFaBase::Token, .MinLength = 1, .MaxLength = 20},
    {.Id = 304, .Base = KsefFaBase::Token, .MinLength = 1, .MaxLength = 13},
    {.Id = 305, .Base = KsefFaBase::Decimal, .TotalDigits = 18, .FractionDigits = 2},
    {.Id = 306, .Base = KsefFaBase::Decimal, .TotalDigits = 22, .FractionDigits = 8},
    {.Id = 307, .Base = KsefFaBase::Naturalny, .RangeMode = 1, .Min = "1", .TotalDigits = 14},
    {.Id = 308, .Base = KsefFaBase::Token, .MinLength = 1, .MaxLength = 256},
    {.Id = 309, .Base = KsefFaBase::Token, .MinLength = 0, .MaxLength = 256},
    {.Id = 310, .Base = KsefFaBase::Token, .MinLength = 0, .MaxLength = 255},
    {.Id = 311, .Base = KsefFaBase::Decimal, .TotalDigits = 22, .FractionDigits = 6},
    {.Id = 312, .Base = KsefFaBase::Data, .RangeMode = 3, .Min = "2016-07-01", .Max = "2050-01-01"},
    {.Id = 313, .Base = KsefFaBase::Data, .RangeMode = 3, .Min = "2006-01-01", .Max = "2050-01-01"},
    {.Id = 314, .Base = KsefFaBase::Data, .RangeMode = 3, .Min = "1990-01-01", .Max = "2050-01-01"},
    {.Id = 315,
     .Base = KsefFaBase::DataCzas,
     .RangeMode = 3,
     .Min = "2025-09-01T00:00:00",
     .Max = "2050-01-01T23:59:59"},
    {.Id = 316, .Base = KsefFaBase::String, .Pattern = "^(\\d|[A-Z]|\\+|\\*){1,12}$"},
    {.Id = 317,
     .Base = KsefFaBase::Token,
     .Parent = 303,
     .MinLength = 1,
     .MaxLength = 20,
     .Pattern = "^[1-9]((\\d[1-9])|([1-9]\\d))\\d{7}-\\d{5}$"},
    {.Id = 318, .Base = KsefFaBase::String, .MinLength = 10, .MaxLength = 34},
    {.Id = 319, .Base = KsefFaBase::String},
    {.Id = 320, .Base = KsefFaBase::Integer},
    {.Id = 321, .Base = KsefFaBase::Integer},
    {.Id = 322,
     .Base = KsefFaBase::Decimal,
     .RangeMode = 3,
     .Min = "0",
     .Max = "100",
     .TotalDigits = 9,
     .FractionDigits = 6},
    {.Id = 323, .Base = KsefFaBase::Integer},
    {.Id = 324, .Base = KsefFaBase::NrIdPodatkowej, .MinLength = 1, .MaxLength = 50},
    {.Id = 325, .Base = KsefFaBase::Integer},
    {.Id = 326, .Base = KsefFaBase::Integer},
    {.Id = 327, .Base = KsefFaBase::Integer},
    {.Id = 328, .Base = KsefFaBase::Token, .Parent = 308, .MaxLength = 16},
    {.Id = 329, .Base = KsefFaBase::Token, .Parent = 308},
    {.Id = 330, .Base = KsefFaBase::Integer},
    {.Id = 331, .Base = KsefFaBase::Token, .Parent = 308},
    {.Id = 332, .Base = KsefFaBase::Token, .Parent = 308},
    {.Id = 333, .Base = KsefFaBase::Token, .Parent = 308},
    {.Id = 334, .Base = KsefFaBase::Token, .Parent = 308},
    {.Id = 335, .Base = KsefFaBase::Integer},
    {.Id = 336, .Base = KsefFaBase::Byte},
    {.Id = 337, .Base = KsefFaBase::Token, .Parent = 302, .MaxLength = 32},
    {.Id = 338, .Base = KsefFaBase::Token, .Parent = 302, .MaxLength = 32},
    {.Id = 339, .Base = KsefFaBase::Integer},
    {.Id = 340, .Base = KsefFaBase::Integer},
    {.Id = 341, .Base = KsefFaBase::Token, .Parent = 302, .MaxLength = 32},
    {.Id = 342, .Base = KsefFaBase::Token, .Parent = 303, .MaxLength = 13},
    {.Id = 343,
     .Base = KsefFaBase::DataCzas,
     .RangeMode = 3,
     .Min = "2021-10-01T00:00:00",
     .Max = "2050-01-01T23:59:59"},
    {.Id = 344, .Base = KsefFaBase::Token, .Parent = 308, .MaxLength = 9},
    {.Id = 345, .Base = KsefFaBase::String},
};

// 345 - 298 + 1 = 48 rows. A row added or removed without changing the id limits stops the build;
// the order of rows is not covered by this check.
static_assert(std::size(kKsefFaTypes) == kKsefFaLastTypeId - kKsefFaFirstTypeId + 1);

// The id must lie between the first and last type id, as it is not checked at run time. Id 317
// gives index 19, the twentieth row.
constexpr const KsefFaTypeRow& KsefFaTypeRowOf(int id)
{
    return kKsefFaTypes[id - kKsefFaFirstTypeId];
}
