#pragma once

#include "Markup.h"

#include <cstddef>
#include <optional>

// Parses markup text (UTF-8, no terminator needed) into its element tree; names, attribute
// values and texts are decoded from UTF-8. None when the text is not well-formed XML, has no
// root, or nests deeper than the reader allows.
std::optional<MarkupElement> ReadMarkup(const char* text, std::size_t length);
