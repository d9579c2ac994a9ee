#pragma once

#include "Xsd.h"

#include <array>
#include <span>

// Rows of the fixed elements of a JPK schema and how an element class makes its children from
// them: in row order (the order they are written in), each with its value from the binding's
// factory chain by type id.
struct JpkChildRow
{
    const char* Name;
    int TypeId;
    bool Optional = false; // the required flag cleared
};

// A fixed attribute: a string (built-in type 2), required, its text set when it is made.
struct JpkAttributeRow
{
    const char* Name;
    const char* Value;
};

inline constexpr int kJpkStringId = 2;

TXsdElement& JpkAddChild(TXsdElement* parent, const QString& name, int typeId, bool optional);
inline TXsdElement& JpkAddChild(TXsdElement* parent, const char* name, int typeId, bool optional)
{
    return JpkAddChild(parent, QString::fromLatin1(name), typeId, optional);
}
inline TXsdElement& JpkAddChild(TXsdElement* parent, const JpkChildRow& row)
{
    return JpkAddChild(parent, row.Name, row.TypeId, row.Optional);
}
void JpkAddAttribute(TXsdElement& element, const char* name, int typeId, const char* value);
void JpkAddAttributes(TXsdElement& element, std::span<const JpkAttributeRow> attributes);
// The one integer the element's value accepts besides its type's own items.
void JpkAddIntegerItem(TXsdElement& element, int value);

// A structural child of the class T, appended to its parent, which owns it.
template <typename T> T& JpkMake(TXsdAtom* parent, const char* name)
{
    return *new T(parent, QString::fromLatin1(name));
}

// The children of a row table, made in row order.
template <std::size_t N>
std::array<TXsdElement*, N> JpkAddChildren(TXsdElement* parent, const JpkChildRow (&rows)[N])
{
    std::array<TXsdElement*, N> made{};
    for (std::size_t i = 0; i < N; ++i)
        made[i] = &JpkAddChild(parent, rows[i]);
    return made;
}
