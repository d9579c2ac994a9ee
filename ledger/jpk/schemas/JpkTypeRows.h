#pragma once

#include "XsdTypeTable.h"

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

// A row's items are added to its base's (Items, IntegerItem, RemoveItem).
using JpkTypeRow = XsdTypeRow<JpkBase>;
