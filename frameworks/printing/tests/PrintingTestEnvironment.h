#pragma once

#include <QString>

// Binds textcodec.so, lingo.so (with the program's Polish texts) and typeset.so once, and points
// the application printer at a PDF file of A4 portrait paper at 254 dpi (0.1 mm per pixel, so
// whole millimetres come out exact).
void SetUpPrintingEnvironment();
// Restores the application printer to the set-up above.
void ResetApplicationPrinter(const QString& outputFile = {});
