/*
 * Turns the geometry Qt reports for an image or window, a printer or a PDF writer into GDI-style
 * figures. Each public function hands its dpi and two rectangles to one helper, which needs the
 * rectangles in device pixels of that same dpi.
 */
#include "DeviceCaps.h"

#include <QPaintDevice>
#include <QPdfWriter>
#include <QPrinter>

namespace {

DeviceCaps CapsOfPaper(int dpiX, int dpiY, const QRect& paper, const QRect& printable)
{
    DeviceCaps caps;
    caps.DpiX = dpiX;
    caps.DpiY = dpiY;
    caps.HorzRes = printable.width();
    caps.VertRes = printable.height();
    caps.PhysicalWidth = paper.width();
    caps.PhysicalHeight = paper.height();
    // Relative to the paper's corner: paper from 0 and a printable area from 100 give an offset of
    // 100.
    caps.PhysicalOffsetX = printable.left() - paper.left();
    caps.PhysicalOffsetY = printable.top() - paper.top();
    return caps;
}

} // namespace

DeviceCaps CapsOfPaintDevice(const QPaintDevice& device)
{
    const QRect all(0, 0, device.width(), device.height());
    return CapsOfPaper(device.logicalDpiX(), device.logicalDpiY(), all, all);
}

DeviceCaps CapsOfPrinter(const QPrinter& printer)
{
    return CapsOfPaper(printer.resolution(), printer.resolution(),
                       printer.paperRect(QPrinter::DevicePixel).toRect(),
                       printer.pageRect(QPrinter::DevicePixel).toRect());
}

DeviceCaps CapsOfPdfWriter(const QPdfWriter& writer)
{
    // The same dpi scales both rectangles, so sizes and resolution agree.
    const int dpi = writer.resolution();
    const QPageLayout layout = writer.pageLayout();
    return CapsOfPaper(dpi, dpi, layout.fullRectPixels(dpi), layout.paintRectPixels(dpi));
}
