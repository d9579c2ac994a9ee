#pragma once

#include <QString>

#include <vector>

class TXsdAttribute;
class TXsdElement;

// What few nodes have, kept apart so that the many plain nodes stay small.
struct XsdAtomExtras
{
    QString Caption;
    QString Description;
    std::vector<std::vector<TXsdElement*>> Choices; // elements only
    std::vector<TXsdAttribute*> Attributes;         // elements only; children as well
};
