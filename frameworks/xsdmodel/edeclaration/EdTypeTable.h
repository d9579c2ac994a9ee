/*
 * Keeps the schema types as constant rows and answers, through EdRow, which row a type id has in a
 * given version. One table holds the shared rows; a second, searched first, holds the rows in
 * which single versions differ. Since the lookup is constexpr, it serves both the compiler, when
 * EdTypes.h picks the base class of a type, and the running program, when EdTypes.cpp builds the
 * facets. The name macros at the end keep class names out of the rows: each version's namespace
 * expands them with its own X to get one alias per id.
 */
#pragma once

#include "XsdTypeTable.h"

#include <cstdint>

// The elementary types of the e-declaration schemas as data: one row per type id, with the rows
// in which later or earlier schema versions differ. EdTypes.h turns the rows into one class per
// type and version.
enum class EdVersion : std::uint8_t
{
    // The values index the per-version arrays in EdTypes.cpp, so they run from 0 without gaps.
    // Their order says nothing about inheritance between versions: EdRow compares for equality, so
    // a row given for Elem4 does not reach Elem6, which needs its own.
    Elem4,
    Elem6,
    Elem8,
    Elem10,
    Struct12
};
// Must stay one above the last EdVersion value, now Struct12 = 4, because it sizes the arrays
// which that value indexes.
inline constexpr int kEdVersionCount = 5;

// The built-in value class a row starts from when it derives from no other row.
enum class EdBase : std::uint8_t
{
    // The zero value, left in a row that names only its id, such as {.Id = 160}. For such a row
    // the value table's Has is false, MakeBlocks leaves the blocks empty, and naming the EdType
    // class stops compilation at its static_assert.
    Absent, // the version has no type of this id
    // The base also decides how Bound reads the texts in Min and Max: Decimal as a floating-point
    // number, Date and DateTime as a year-month-day text, the others as a 64-bit integer. A bound
    // has to be written in the form of its row's own base, also when the row has a parent.
    Token,
    String,
    Decimal,
    Integer,
    NonNegativeInteger,
    Byte,
    Date,
    DateTime
};

// A type's blocks are stored at its id minus this number, so 129 is at index 0 and 145 at index
// 16. An id below it has no slot.
inline constexpr int kEdFirstTypeId = 129;
// Blocks builds the types up to this id, so a row with a higher id needs this constant raised too.
// The range is the same for all versions, 40 slots each; 168 has a row in Struct12 alone, and its
// slot stays empty in the others.
inline constexpr int kEdLastTypeId = 168;

// A row's Parent is a row of the same version; Choices gives its enumeration.
using EdTypeRow = XsdTypeRow<EdBase>;

// The types of version 10-0E, which 6-0E and 8-0E share.
inline constexpr EdTypeRow kEdTypes[] = {
    {.Id = 129, .Base = EdBase::Token, .MinLength = 1, .MaxLength = 240},
    {.Id = 130, .Base = EdBase::String, .MinLength = 1, .MaxLength = 3500},
    {.Id = 131,
     .Base = EdBase::Decimal,
     .RangeMode = 3,
     .Min = "0",
     .Max = "100",
     .TotalDigits = 5,
     .FractionDigits = 2},
    // xs:int: the 32-bit range holds besides the digits.
    {.Id = 132,
     .Base = EdBase::Integer,
     .RangeMode = 3,
     .Min = "-2147483648",
     .Max = "2147483647",
     .TotalDigits = 14},
    {.Id = 133, .Base = EdBase::NonNegativeInteger, .TotalDigits = 14},
    {.Id = 134, .Base = EdBase::Decimal, .TotalDigits = 16, .FractionDigits = 2},
    {.Id = 135, .Base = EdBase::Decimal, .Parent = 134, .RangeMode = 1, .Min = "0"},
    {.Id = 136, .Base = EdBase::Decimal, .Parent = 134, .RangeMode = 1, .Min = "0"},
    {.Id = 137, .Base = EdBase::Integer, .TotalDigits = 14},
    {.Id = 138, .Base = EdBase::Integer, .Parent = 137, .RangeMode = 1, .Min = "0"},
    {.Id = 139,
     .Base = EdBase::Date,
     .Pattern = "^(\\d{4})-(\\d{2})-(\\d{2})$",
     .RangeMode = 3,
     .Min = "1900-01-01",
     .Max = "2050-12-31"},
    {.Id = 140, .Base = EdBase::DateTime},
    {.Id = 141, .Base = EdBase::Integer, .RangeMode = 3, .Min = "1900", .Max = "2050"},
    {.Id = 142, .Base = EdBase::Byte, .RangeMode = 3, .Min = "1", .Max = "12"},
    {.Id = 143, .Base = EdBase::Byte, .RangeMode = 3, .Min = "1", .Max = "4"},
    {.Id = 144, .Base = EdBase::Token, .MinLength = 3, .MaxLength = 255, .Pattern = "^(.)+@(.)+$"},
    {.Id = 145, .Base = EdBase::String, .Pattern = "^[1-9]((\\d[1-9])|([1-9]\\d))\\d{7}$"},
    {.Id = 146, .Base = EdBase::String, .Pattern = "^\\d{11}$"},
    // 9 or 14 digits and nothing around them.
    {.Id = 147, .Base = EdBase::String, .Pattern = "^(?:\\d{9}|\\d{14})$"},
    {.Id = 148, .Base = EdBase::String, .Pattern = "^[A-Z]{2}\\d{11}$"},
    {.Id = 149, .Base = EdBase::String, .Pattern = "^\\d{10}$"},
    {.Id = 150, .Base = EdBase::String, .MinLength = 1, .MaxLength = 50},
    {.Id = 151, .Base = EdBase::String, .MinLength = 1, .MaxLength = 50},
    {.Id = 152, .Base = EdBase::Token, .MinLength = 1, .MaxLength = 30},
    {.Id = 153, .Base = EdBase::Token, .MinLength = 1, .MaxLength = 81},
    {.Id = 154, .Base = EdBase::Token, .MinLength = 1, .MaxLength = 56},
    {.Id = 155, .Base = EdBase::Token, .MinLength = 1, .MaxLength = 36},
    {.Id = 156, .Base = EdBase::Token, .Parent = 129, .MaxLength = 65},
    {.Id = 157, .Base = EdBase::Token, .Parent = 129, .MaxLength = 9},
    {.Id = 158, .Base = EdBase::Token, .Parent = 129, .MaxLength = 10},
    {.Id = 159, .Base = EdBase::Token, .Parent = 129, .MaxLength = 8},
    {.Id = 160, .Base = EdBase::String, .MinLength = 2, .MaxLength = 2, .Pattern = "^[A-Z]{2}$"},
    {.Id = 161, .Base = EdBase::String, .MinLength = 2, .MaxLength = 2, .Pattern = "^[A-Z]{2}$"},
    {.Id = 162, .Base = EdBase::String, .Parent = 160, .Pattern = "^(P[A-KM-Z])|([A-OQ-Z][A-Z])$"},
    {.Id = 163, .Base = EdBase::Byte, .Choices = 2},
    {.Id = 164,
     .Base = EdBase::Token,
     .Parent = 129,
     .MinLength = 5,
     .MaxLength = 5,
     .Pattern = "^\\d{2}/\\d{2}$"},
    {.Id = 165, .Base = EdBase::Byte, .Choices = 1},
    {.Id = 166, .Base = EdBase::Byte, .Choices = 2},
    {.Id = 167, .Base = EdBase::Byte, .Choices = 3},
};

// Rows of one version that replace the row of the same id above.
struct EdTypeDelta
{
    // The row applies to exactly this version, and it replaces the shared row whole: fields left
    // out are not filled in from there. Type 144 of Elem4 names parent 129, so it starts from that
    // row's lengths, 1 to 240, and not from the 3 to 255 of the shared 144.
    EdVersion Version;
    // A parent named here is looked up in the same version and must exist in it, because
    // MakeBlocks copies the parent's facets without testing for an absent row. That is why
    // Struct12, in dropping 160, has to drop 162 as well, whose parent is 160. Parent links must
    // also end at a row without a parent, since MakeBlocks follows them by recursion.
    EdTypeRow Row;
};

// Type 139 shows the effect: its last date is 2030-12-31 in Elem4 and Elem6, 2050-12-31 from the
// shared row in Elem8 and Elem10, and 2100-12-31 in Struct12. Elem8 and Elem10 have no rows here
// and take all their types from the shared table.
inline constexpr EdTypeDelta kEdTypeDeltas[] = {
    // 4-0E and 6-0E end dates and years at 2030.
    {EdVersion::Elem4,
     {.Id = 139,
      .Base = EdBase::Date,
      .Pattern = "^(\\d{4})-(\\d{2})-(\\d{2})$",
      .RangeMode = 3,
      .Min = "1900-01-01",
      .Max = "2030-12-31"}},
    {EdVersion::Elem6,
     {.Id = 139,
      .Base = EdBase::Date,
      .Pattern = "^(\\d{4})-(\\d{2})-(\\d{2})$",
      .RangeMode = 3,
      .Min = "1900-01-01",
      .Max = "2030-12-31"}},
    {EdVersion::Elem4,
     {.Id = 141, .Base = EdBase::Integer, .RangeMode = 3, .Min = "1900", .Max = "2030"}},
    {EdVersion::Elem6,
     {.Id = 141, .Base = EdBase::Integer, .RangeMode = 3, .Min = "1900", .Max = "2030"}},
    {EdVersion::Elem4,
     {.Id = 144,
      .Base = EdBase::Token,
      .Parent = 129,
      .Pattern = "^[0-9\\p{L}'\\.\\-_]{1,127}@[0-9\\p{L}'\\.\\-_]{1,127}$"}},
    {EdVersion::Elem4, {.Id = 150, .Base = EdBase::String, .MinLength = 1, .MaxLength = 30}},
    {EdVersion::Struct12,
     {.Id = 139,
      .Base = EdBase::Date,
      .Pattern = "^(\\d{4})-(\\d{2})-(\\d{2})$",
      .RangeMode = 3,
      .Min = "1900-01-01",
      .Max = "2100-12-31"}},
    {EdVersion::Struct12,
     {.Id = 141, .Base = EdBase::Integer, .RangeMode = 3, .Min = "1900", .Max = "2090"}},
    {EdVersion::Struct12, {.Id = 160}},
    {EdVersion::Struct12, {.Id = 161}},
    {EdVersion::Struct12, {.Id = 162}},
    {EdVersion::Struct12, {.Id = 164}},
    {EdVersion::Struct12, {.Id = 168, .Base = EdBase::String, .MinLength = 1, .MaxLength = 2000}},
};

// The row of a type in a version; a row with Base Absent when the version has none.
constexpr EdTypeRow EdRow(EdVersion version, int id)
{
    // The differing rows have to be searched first, or the shared row of the same id would hide
    // them. The first match ends the search, so a second row for the same version and id would
    // have no effect. An absent row is a match too: for Struct12 and 160 the bare row is returned,
    // and the shared 160 is not reached.
    for (const EdTypeDelta& delta : kEdTypeDeltas)
        if (delta.Version == version && delta.Row.Id == id)
            return delta.Row;
    // Reached for the ids a version leaves unchanged, and for ids it does not have: 168 asked for
    // in Elem10 matches no row in either table.
    return XsdTypeRowOf(kEdTypes, id);
}

// The class names, for the namespaces of each version: X(id, name).
#define LG_EDTYPE_COMMON_NAMES(X)                                                                  \
    X(129, TeDZnakowy)                                                                             \
    X(130, TeDTekstowy)                                                                            \
    X(131, TeDkProcentowy)                                                                         \
    X(132, TeDCalkowity)                                                                           \
    X(133, TeDNaturalny)                                                                           \
    X(134, TeDKwota2)                                                                              \
    X(135, TeDRzeczywisty)                                                                         \
    X(136, TeDKwota2Nieujemna)                                                                     \
    X(137, TeDKwotaC)                                                                              \
    X(138, TeDKwotaCNieujemna)                                                                     \
    X(139, TeDData)                                                                                \
    X(140, TeDDataCzas)                                                                            \
    X(141, TeDRok)                                                                                 \
    X(142, TeDMiesiac)                                                                             \
    X(143, TeDKwartal)                                                                             \
    X(144, TeDAdresEmail)                                                                          \
    X(145, TeDNrNIP)                                                                               \
    X(146, TeDNrPESEL)                                                                             \
    X(147, TeDNrREGON)                                                                             \
    X(148, TeDNrAKC)                                                                               \
    X(149, TeDNrKRS)                                                                               \
    X(150, TeDNrIdentyfikacjiPodatkowej)                                                           \
    X(151, TeDNrDokumentuStwierdzajacegoTozsamosc)                                                 \
    X(152, TeDImie)                                                                                \
    X(153, TeDNazwisko)                                                                            \
    X(154, TeDMiejscowosc)                                                                         \
    X(155, TeDJednAdmin)                                                                           \
    X(156, TeDUlica)                                                                               \
    X(157, TeDNrBudynku)                                                                           \
    X(158, TeDNrLokalu)                                                                            \
    X(159, TeDKodPocztowy)                                                                         \
    X(163, TeDCelZlozenia)                                                                         \
    X(165, TeDWybor1)                                                                              \
    X(166, TeDWybor1_2)                                                                            \
    X(167, TeDWybor1_3)

// The types the elementary schemas have and the structures schema 12-0E lacks.
#define LG_EDTYPE_ELEMENTARY_NAMES(X)                                                              \
    X(160, TeDKodKraju)                                                                            \
    X(161, TeDKodKrajuUrodzenia)                                                                   \
    X(162, TeDKodKrajuWydania)                                                                     \
    X(164, TeDNrDokumentu)
