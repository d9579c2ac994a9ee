#pragma once

class QPaintDevice;
class QPdfWriter;
class QPrinter;

// What GetDeviceCaps tells of a device, in its device pixels. The origin of drawing is the
// top-left corner of the printable area, PhysicalOffset pixels inside the paper.
struct DeviceCaps
{
    int DpiX = 96;
    int DpiY = 96;
    int HorzRes = 0;       // printable width
    int VertRes = 0;       // printable height
    int PhysicalWidth = 0; // the whole paper
    int PhysicalHeight = 0;
    int PhysicalOffsetX = 0; // left edge of the printable area on the paper
    int PhysicalOffsetY = 0;
};

// An image or a window: all of it is printable.
DeviceCaps CapsOfPaintDevice(const QPaintDevice& device);
DeviceCaps CapsOfPrinter(const QPrinter& printer);
DeviceCaps CapsOfPdfWriter(const QPdfWriter& writer);
