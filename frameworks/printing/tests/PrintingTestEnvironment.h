#pragma once

#include <QString>
#include <QStringList>

// Binds textcodec.so, lingo.so (with the program's Polish texts) and typeset.so once, and points
// the application printer at a PDF file of A4 portrait paper at 254 dpi (0.1 mm per pixel, so
// whole millimetres come out exact).
void SetUpPrintingEnvironment();
// Restores the application printer to the set-up above.
void ResetApplicationPrinter(const QString& outputFile = {});

// What poppler's tools read in a PDF file. A tool that cannot be started, crashes or fails on the
// file fails the calling test, so that a missing tool never reads as a page count or as a text
// without the words a test looks for.
// The standard output of tool (pdfinfo, pdfimages ...) run with args.
QString PopplerToolOutput(const QString& tool, const QStringList& args);
// The pages pdfinfo counts; -1 (and a failure) when it tells none.
int PdfInfoPageCount(const QString& pdf);
// The text pdftotext reads with options (-layout, -bbox ...) given before the file; without
// them in its reading order.
QString PdfToText(const QString& pdf, const QStringList& options = {});
// The text as pdftotext -layout lays it out: the columns of a line on that line.
QString PdfLayoutText(const QString& pdf);
