#pragma once

#include <functional>

namespace Dbstorage {

class TGlobalContainer;

// A table by object type, null when none is registered.
using FvTableLookup = std::function<TGlobalContainer*(int objectType)>;

// Brings tables written by older versions of the invoicing program up to the current model:
// creates the sub-records newer versions keep in tables of their own and links them, sets the
// flags older data lacked, and gives every actual issuer and recipient a third party with a
// customer copy of its own. A table counts as older by the data sign its part was read with;
// a table that had no part is left alone. Throws what the factory and the inserts throw.
void UpgradeOlderData(const FvTableLookup& tables);

} // namespace Dbstorage
