#pragma once

#include <QObject>

// The class test on the host's objects: by class name along the chain of ancestors, so a class
// of another module counts when it carries the wanted name. A null object is of no class.
inline bool IsOfType(const QObject* object, const char* className)
{
    return object && object->inherits(className);
}
