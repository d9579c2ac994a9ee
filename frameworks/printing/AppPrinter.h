#pragma once

#include <QPageLayout>

class QPrinter;

// The program's one printer: paper, resolution and orientation chosen in the printer set-up and
// shared by every printout, preview and PDF page size. Created on first use; when the variable
// below names a file, it prints into that PDF file instead of onto paper (the programs' tests
// print from the running program that way).
QPrinter& ApplicationPrinter();
inline constexpr char kPrintToPdfVariable[] = "LG_PRINT_TO_PDF";
// True when the application printer writes a file (a PDF) rather than onto paper.
bool PrintsToFile();
// Whether the file the printer writes is the run's own: named by the variable above, or by a test
// through SetPrintFileOfTheRun. Printing writes over it without a word; any other file (a file
// printer the user chose) is named once printed, and one that exists is replaced only after the
// user agrees.
bool PrintsToTheRunsFile();
void SetPrintFileOfTheRun(bool own);

// The physical page of the application printer: device pixels, and whole millimetres and whole
// inches each rounded down (pixels ÷ pixels per inch of that direction).
void GetPrintablePageDimensionsPx(double& width, double& height);
void GetPrintablePageDimensionsMm(double& width, double& height);
void GetPrintablePageDimensionsIn(double& width, double& height);
// At least 208 × 295 mm (A5: 146 × 208) in either orientation.
bool IsPaperA4();
bool IsPaperA5();

// A printout's own orientation: the application printer takes it for the life of the scope (the
// script's measuring and the job that prints it) and gets its earlier orientation back after.
class PrinterOrientationScope
{
public:
    explicit PrinterOrientationScope(QPageLayout::Orientation orientation);
    ~PrinterOrientationScope();
    PrinterOrientationScope(const PrinterOrientationScope&) = delete;
    PrinterOrientationScope& operator=(const PrinterOrientationScope&) = delete;

private:
    QPageLayout::Orientation FSaved;
};
