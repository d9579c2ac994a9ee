#pragma once

#include <jansson.h>

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

// Read accessors over jansson values that turn missing or mistyped members into neutral values.
// They only read: the caller keeps ownership of every json_t. A null or non-object value counts
// as an object without members.

QString JsonGetString(const json_t* object, const char* name);
std::int64_t JsonGetInteger(const json_t* object, const char* name);
// True only for the literal true.
bool JsonGetBoolean(const json_t* object, const char* name);
// A real member only; an integer member gives 0.
double JsonGetReal(const json_t* object, const char* name);
QString JsonArrayGetString(const json_t* array, std::size_t index);
// "Unexpected token. Line 3, column 5." from a parse error.
QString JsonErrorText(const json_error_t& error);

// Owns one reference to a jansson value.
struct JsonDeleter
{
    void operator()(json_t* value) const { json_decref(value); }
};
using JsonHandle = std::unique_ptr<json_t, JsonDeleter>;
