#pragma once

#include <QString>

#include <memory>
#include <vector>

class TXsdAtom;
class TXsdAttribute;
class TXsdElement;
class TXsdStructure;

// Choice groups and attributes, which only some elements have.
struct XsdAtomGroups
{
    std::vector<std::vector<TXsdElement*>> Choices;
    std::vector<TXsdAttribute*> Attributes; // children as well
};

// What plain leaves do not have (children, a binding of their own, display texts), kept apart
// so that the many plain nodes stay small.
struct XsdAtomExtras
{
    std::vector<TXsdAtom*> Children;
    // A binding of the node's own (TXsdAtom::FOwnStructure); the others take their parent's.
    TXsdStructure* Structure = nullptr;
    QString Caption;
    QString Description;
    std::unique_ptr<XsdAtomGroups> Groups; // elements only
};
