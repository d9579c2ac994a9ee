/*
 * Checks for object 1 by the fresh object's class and inserts only if absent.
 */
#include "StoredSingleton.h"

#include "DataObject.h"

namespace Lgdataspace {

void EnsureObjectOneStored(TBasicDataObject& fresh)
{
    if (TBasicDataObject::ObjectExists(fresh.ObjectType(), 1))
        return;
    fresh.Insert();
}

} // namespace Lgdataspace
