#pragma once

#include "UiServices.h"

// The hourglass for the lifetime of the scope; nested ones restore in reverse order, also when
// an exception unwinds the scope.
using TWaitCursor = WaitCursor;
