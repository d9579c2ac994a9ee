/*
 * Gives the model's exceptions their fixed messages and manages the lifetime of a binding's
 * factory and document.
 */
#include "XsdStructure.h"

#include "XsdDocument.h"
#include "XsdErrors.h"
#include "XsdValueFactory.h"

using namespace Qt::StringLiterals;

ENoXsdElement::ENoXsdElement() : Exception(u"No required element"_s)
{}
ENoXsdAttribute::ENoXsdAttribute() : Exception(u"No required attribute"_s)
{}
EXsdInvalidValueFormat::EXsdInvalidValueFormat() : Exception(u"Invalid value format"_s)
{}
EXsdValueOutOfRange::EXsdValueOutOfRange() : Exception(u"Value out of range"_s)
{}
EXsdTooManyOccurrences::EXsdTooManyOccurrences() : Exception(u"Too many occurrences"_s)
{}

TXsdStructure::TXsdStructure() = default;

TXsdStructure::~TXsdStructure()
{
    FDocument.reset();
    FValueFactory.reset();
}

// Calls pure virtual creators, so it must run on a fully constructed derived object, not from this
// class's constructor. Until then Document and ValueFactory return null.
void TXsdStructure::Initialize()
{
    FValueFactory = CreateValueFactory();
    FDocument = CreateDocument();
}
