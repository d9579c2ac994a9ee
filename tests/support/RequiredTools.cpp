/*
 * Derives both the test result type and the matching note from one environment variable, read anew
 * at each call, so LG_REQUIRE can stream them together.
 */
#include "RequiredTools.h"

#include <QByteArray>

bool SkipsAllowed()
{
    return qgetenv("LG_ALLOW_SKIPS") == "1";
}

testing::TestPartResult::Type MissingPrerequisiteResult()
{
    return SkipsAllowed() ? testing::TestPartResult::kSkip : testing::TestPartResult::kFatalFailure;
}

const char* MissingPrerequisiteNote()
{
    return SkipsAllowed() ? " (skipped, LG_ALLOW_SKIPS=1) "
                          : " (scripts/setup.sh installs it; LG_ALLOW_SKIPS=1 skips instead) ";
}
