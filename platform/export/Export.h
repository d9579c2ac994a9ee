#pragma once

// Marks the extern "C" entry points of a shared module; everything else stays hidden.
#define LG_EXPORT __attribute__((visibility("default")))
