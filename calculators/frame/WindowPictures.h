#pragma once

#include <QString>

// Pictures of every window of the running calculator, for a look by eye: each of its windows
// shown in turn and saved as "<program>-<window name>.png" in folder. False when one could not
// be saved.
bool SaveWindowPictures(const QString& folder, const QString& program);
