#pragma once

#include <QString>

class TBasicDataObject;

namespace Dbstorage {
class TDBStorage;
}

// Makes the invoicing factory the core's default (once per process).
void UseFvFactory();

// The process-wide store, reset: every table registered and empty, the current signs set.
Dbstorage::TDBStorage& FreshStorage();

// Runs the independent archive writer into the folder; the names it writes are listed in
// write_archives.py.
void WriteFixtureArchives(const QString& folder);

// A stored object of the table: the first of that id, or null.
TBasicDataObject* Stored(int objectType, unsigned id);
// The unsigned value of a stored object's property (0 when it has none).
unsigned UIntOf(const TBasicDataObject& object, unsigned propertyId);
bool BoolOf(const TBasicDataObject& object, unsigned propertyId);
