/*
 * Holds the one QPrinter that the rest of the code measures, turns and prints on. The first call
 * of ApplicationPrinter builds it and applies the environment variable; the other functions reach
 * the printer through that call, so set-up comes first whichever is called first. The millimetre
 * sizes feed the paper checks.
 */
#include "AppPrinter.h"

#include "DeviceCaps.h"

#include <QFile>
#include <QPrinter>

namespace {

// Multiplies before dividing and in 64 bits, so large pixel counts neither overflow nor lose
// precision early. 4960 pixels at 600 dpi give 1259840 / 6000 = 209; a dpi of 0 gives 0.
long long WholeMm(int pixels, int dpi)
{
    return dpi > 0 ? (static_cast<long long>(pixels) * 254) / (static_cast<long long>(dpi) * 10)
                   : 0;
}

bool PaperAtLeast(double shortSide, double longSide)
{
    double width = 0;
    double height = 0;
    GetPrintablePageDimensionsMm(width, height);
    return (width >= shortSide && height >= longSide) || (width >= longSide && height >= shortSide);
}

bool RunsOwnFile = false;

} // namespace

QPrinter& ApplicationPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    static const bool routed = [] {
        const QByteArray file = qgetenv(kPrintToPdfVariable);
        if (!file.isEmpty()) {
            printer.setOutputFileName(QFile::decodeName(file));
            RunsOwnFile = true;
        }
        return true;
    }();
    Q_UNUSED(routed);
    return printer;
}

bool PrintsToFile()
{
    return !ApplicationPrinter().outputFileName().isEmpty();
}

bool PrintsToTheRunsFile()
{
    // The first use may set the flag, so it must happen before the flag is read.
    ApplicationPrinter();
    return RunsOwnFile;
}

void SetPrintFileOfTheRun(bool own)
{
    // Set-up runs first; otherwise a later first use could overwrite the value given here.
    ApplicationPrinter();
    RunsOwnFile = own;
}

void GetPrintablePageDimensionsPx(double& width, double& height)
{
    const DeviceCaps caps = CapsOfPrinter(ApplicationPrinter());
    width = caps.PhysicalWidth;
    height = caps.PhysicalHeight;
}

void GetPrintablePageDimensionsMm(double& width, double& height)
{
    const DeviceCaps caps = CapsOfPrinter(ApplicationPrinter());
    // In whole numbers (25.4 mm = 254 / 10): a page of exactly 210 mm must not become 209.
    width = double(WholeMm(caps.PhysicalWidth, caps.DpiX));
    height = double(WholeMm(caps.PhysicalHeight, caps.DpiY));
}

void GetPrintablePageDimensionsIn(double& width, double& height)
{
    const DeviceCaps caps = CapsOfPrinter(ApplicationPrinter());
    width = caps.DpiX > 0 ? double(caps.PhysicalWidth / caps.DpiX) : 0;
    height = caps.DpiY > 0 ? double(caps.PhysicalHeight / caps.DpiY) : 0;
}

bool IsPaperA4()
{
    return PaperAtLeast(208, 295);
}
bool IsPaperA5()
{
    return PaperAtLeast(146, 208);
}

PrinterOrientationScope::PrinterOrientationScope(QPageLayout::Orientation orientation)
    : FSaved(ApplicationPrinter().pageLayout().orientation())
{
    ApplicationPrinter().setPageOrientation(orientation);
}

PrinterOrientationScope::~PrinterOrientationScope()
{
    ApplicationPrinter().setPageOrientation(FSaved);
}
