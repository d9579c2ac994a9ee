#pragma once

#include "Xsd.h"

#include <cstddef>
#include <span>

// How the generated FA(3) element classes build their children: one row per child in schema
// order, which is also the order the children are written in.
enum KsefFaRowFlag
{
    KsefFaOptional = 1,    // required flag cleared
    KsefFaAlternative = 2, // an alternative of the class's one choice group
    KsefFaBoth = 4         // the caption is the description too
};

struct KsefFaRow
{
    const char* Name;
    int TypeId; // a simple element's type id; 0 for a class, list or repeated element
    TXsdElement* (*Make)(TXsdElement* parent, const QString& name);
    int Flags;
    const char* Caption; // UTF-8; null: none
    // Descriptions of enumeration items of the child's value: "1=Tak;2=Nie"; null: none.
    const char* Items;
    const char* Initial; // the child's initial value; null: none
};

template <typename C> TXsdElement* KsefFaMake(TXsdElement* parent, const QString& name)
{
    return new C(parent, name); // owned by parent as a child
}

// Creates the children of owner from rows, then sets the required flags, the choice group, the
// captions, the item descriptions and the initial values.
void KsefFaBuild(TXsdElement& owner, std::span<const KsefFaRow> rows);

template <typename C> C* KsefFaChild(const TXsdElement& owner, std::size_t index)
{
    return static_cast<C*>(owner.GetChild(index));
}

// Sets the caption and keeps the description.
void KsefFaCaptionOnly(TXsdAtom& atom, const char* caption);
// A required attribute of element, with its value when value is not null.
void KsefFaAttribute(TXsdElement& element, const char* name, int typeId, const char* value);
