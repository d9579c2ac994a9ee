#pragma once

#include <QString>

class EwBookWindows;

// Pictures of the lump-sum record windows over a sample record of the current year, written to
// folder; false when one could not be saved.
bool CaptureEwBookScreens(EwBookWindows& windows, const QString& folder);
