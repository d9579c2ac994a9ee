#pragma once

#include <QString>

#include <vector>

class TXsdAtom;
class TXsdAttribute;
class TXsdElement;
class TXsdStructure;

// What leaves do not have, kept apart so that the many plain nodes stay small.
struct XsdAtomExtras
{
    std::vector<TXsdAtom*> Children;
    // A binding of the node's own: set for a node made without a parent or with another binding
    // than its parent's; the others take their parent's.
    TXsdStructure* Structure = nullptr;
    bool OwnStructure = false;
    QString Caption;
    QString Description;
    std::vector<std::vector<TXsdElement*>> Choices; // elements only
    std::vector<TXsdAttribute*> Attributes;         // elements only; children as well
};
