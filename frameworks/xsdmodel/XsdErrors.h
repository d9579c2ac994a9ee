#pragma once

#include "Exception.h"

// The reports of the XSD model, each raised with its fixed message when the binding's error
// policy does not silence it (see TXsdStructure).
class ENoXsdElement : public Exception
{
public:
    ENoXsdElement();
};

class ENoXsdAttribute : public Exception
{
public:
    ENoXsdAttribute();
};

class EXsdInvalidValueFormat : public Exception
{
public:
    EXsdInvalidValueFormat();
};

class EXsdValueOutOfRange : public Exception
{
public:
    EXsdValueOutOfRange();
};

// More occurrences of a repeated element than its maximum: the surplus is never read.
class EXsdTooManyOccurrences : public Exception
{
public:
    EXsdTooManyOccurrences();
};
