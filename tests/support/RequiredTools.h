#pragma once

#include <gtest/gtest.h>

// Whether a test may skip when a tool or file it needs is missing: only when the developer asks
// for it with LG_ALLOW_SKIPS=1. The test command installs everything, so there a missing one
// is an install step missing and the test fails.
bool SkipsAllowed();

// What a missing prerequisite makes of the test (a fatal failure, or a skip when allowed), and
// the note that says so.
testing::TestPartResult::Type MissingPrerequisiteResult();
const char* MissingPrerequisiteNote();

// In a test body or SetUp: unless condition holds, the test fails naming what is missing (or is
// skipped, when skips are allowed), and the function returns. Further text may be streamed in.
#define LG_REQUIRE(condition, missing)                                                             \
    switch (0)                                                                                     \
    case 0:                                                                                        \
    default:                                                                                       \
        if (condition) {                                                                           \
        } else                                                                                     \
            return GTEST_MESSAGE_("", MissingPrerequisiteResult())                                 \
                   << "missing: " << (missing) << MissingPrerequisiteNote()
