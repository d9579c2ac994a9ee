#pragma once

#include <QString>

#include <optional>

// The greatest length an official schema allows for the text of an element, read from the XSD
// itself (inline restrictions, named simple types and the imported schemas they come from, named
// complex types and their extension bases). path names the element from a global one down,
// separated by "/" ("JPK/Podmiot1/OsobaFizyczna/Telefon"); schema is relative to the schemas
// folder. None when the element's type has no maxLength or length facet; the test fails when the
// path names no element.
std::optional<int> SchemaMaxLength(const QString& schema, const QString& path);
