/*
 * Reads the environment at each call; only exactly 1 allows skips.
 */
#include "Prerequisites.h"

#include <QByteArray>

bool SkipsAllowed()
{
    return qgetenv("LG_ALLOW_SKIPS") == "1";
}
