#pragma once

#include <QString>

#include <memory>
#include <vector>

class TXsdAtom;
class TXsdAttribute;
class TXsdElement;
class TXsdStructure;

// Display texts, which only nodes a viewer shows have.
struct XsdAtomTexts
{
    QString Caption;
    QString Description;
};

// What leaves do not have, kept apart so that the many plain nodes stay small.
struct XsdAtomExtras
{
    std::vector<TXsdAtom*> Children;
    // A binding of the node's own (TXsdAtom::FOwnStructure); the others take their parent's.
    TXsdStructure* Structure = nullptr;
    std::vector<std::vector<TXsdElement*>> Choices; // elements only
    std::vector<TXsdAttribute*> Attributes;         // elements only; children as well
    std::unique_ptr<XsdAtomTexts> Texts;
};
