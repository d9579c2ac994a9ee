// A tiny module for the binding tests; its counter shows whether two bindings share one copy.
#include "Export.h"

namespace {
int counter = 0;
}

extern "C" LG_EXPORT int Probe_Add(int n) noexcept
{
    counter += n;
    return counter;
}

#ifdef PROBE_COMPLETE
extern "C" LG_EXPORT int Probe_Count() noexcept
{
    return counter;
}
#endif
