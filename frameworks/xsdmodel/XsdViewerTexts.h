#pragma once

#include <QString>

#include <cstdint>

class TXsdAtom;
class TXsdValue;
struct TXsdEnumeratedItem;

// The texts the viewers show, apart from the widgets that show them.

// The text of an element's tree node: its name, "[n]" for the n-th item of a list (listIndex
// 1-based, 0 for none), its caption when it also has a description, and ": " with its value's
// text and the enumeration item's short description or description when one fits.
QString XsdNodeText(const TXsdAtom& element, int listIndex);

// Whether the tree shows the child: an element that is written (not absent and optional, not an
// unchosen alternative) and not an empty list.
bool XsdNodeShown(const TXsdAtom& child);

// The entry of an enumeration item in a drop-down: the code, the description, or both joined by
// " - " (also when both switches are off).
QString XsdEnumerationEntryText(const TXsdValue& value, const TXsdEnumeratedItem& item,
                                bool showCode, bool showDescription);

// A file size for the preview's label: kilobytes with two decimals in the program's number
// format, followed by "K".
QString XmlFileSizeText(std::int64_t bytes);
