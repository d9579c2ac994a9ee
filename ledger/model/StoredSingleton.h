#pragma once

#include <cstdint>

class TBasicDataObject;

namespace Lgdataspace {

// The records a company database holds once (equipment record, fixed-assets record, payroll)
// are object 1 of their class. Inserts the fresh object only when object 1 is not stored yet,
// so starting the program again adds nothing. Raises what the database client raises.
void EnsureObjectOneStored(TBasicDataObject& fresh);

} // namespace Lgdataspace
