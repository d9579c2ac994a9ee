#pragma once

class QString;

// Pictures of the program's annual-report windows over a sample lump-sum record, written to
// folder; false when one could not be saved.
bool CaptureEwAnnualReportScreens(const QString& folder);
