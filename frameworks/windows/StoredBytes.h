#pragma once

#include <QByteArray>

class TBasicDataObject;

// The values of object and of all it holds (its sub-objects, its lists' items with their marks of
// deletion), as bytes: two trees with the same bytes store the same. What a window would store is
// compared so with what it was opened with.
QByteArray StoredBytes(const TBasicDataObject& object);
