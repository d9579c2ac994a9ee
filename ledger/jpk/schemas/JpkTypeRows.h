#pragma once

#include <cstdint>

// The simple types of a JPK schema as data: one row per type id, expanded into one class per
// type by JpkTypes.h.

// What a type's class derives from.
enum class JpkBase : std::uint8_t
{
    Absent, // the schema has no type of this id
    Token,
    String,
    Decimal,
    Byte,
    GYear,
    EDeclaration, // the e-declaration type Parent of the schema's elementary types
    CountryCode,  // the schema's e-declaration country code
    Own           // the type Parent of the same table
};

// Facets the type sets on top of its base's; -1 and null keep the base's. Bounds are texts
// ("1", "2020-07-01", "2030-12-31T23:59:59"); a bound that is not given keeps the base's, and a
// RangeMode of 0 keeps the base's mode. Items are texts separated by '|'; IntegerItem > 0 is one
// integer item instead.
struct JpkTypeRow
{
    int Id = 0;
    JpkBase Base = JpkBase::Absent;
    int Parent = 0;
    int MinLength = -1;
    int MaxLength = -1;
    const char* Pattern = nullptr;
    int RangeMode = 0;
    const char* Min = nullptr;
    const char* Max = nullptr;
    int TotalDigits = -1;
    int FractionDigits = -1;
    const char* Items = nullptr;
    int IntegerItem = 0;
    const char* RemoveItem = nullptr;
    bool Strict = false; // reports what its base would correct (cut, round, bring to a bound)
};
