/*
 * Checks the device figures a canvas takes from a QPrinter and from a QPdfWriter, both set to A4
 * with known margins. The expected pixels come from millimetres / 25.4 * resolution. The PDF files
 * themselves are not inspected; TempDir just gives them a place.
 */
#include "Canvas.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>

using namespace Qt::StringLiterals;

namespace {

TEST(DeviceCaps, PrinterReportsPaperAndPrintableOffsets)
{
    TempDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.File(u"out.pdf"_s));
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Left and right are 10 mm, top and bottom 20 mm: the unequal values expose swapped X and Y
    // offsets.
    printer.setPageMargins(QMarginsF(10, 20, 10, 20), QPageLayout::Millimeter);
    const DeviceCaps caps = CapsOfPrinter(printer);
    EXPECT_EQ(caps.DpiX, 600);
    // Qt keeps page sizes and margins in whole points, hence the tolerance.
    EXPECT_NEAR(caps.PhysicalWidth, 4961, 4);  // 210 mm
    EXPECT_NEAR(caps.PhysicalHeight, 7016, 4); // 297 mm
    EXPECT_NEAR(caps.PhysicalOffsetX, 236, 4); // 10 mm
    EXPECT_NEAR(caps.PhysicalOffsetY, 472, 4); // 20 mm
    // With the nominal figures the printable width is 4961 - 2 * 236 = 4489 pixels. The left
    // offset can stand for both sides because the two margins are equal.
    EXPECT_EQ(caps.HorzRes, caps.PhysicalWidth - 2 * caps.PhysicalOffsetX);

    auto canvas = Canvas::OnPrinter(printer);
    ASSERT_TRUE(canvas->IsActive());
    EXPECT_FALSE(canvas->IsRasterDisplay());
    EXPECT_EQ(canvas->Kind(), CanvasKind::Printer);
    EXPECT_EQ(canvas->Image(), nullptr);
    canvas->FillRect({0, 0, 100, 100}, Qt::black);
    EXPECT_TRUE(canvas->NewPage());
}

TEST(DeviceCaps, PdfWriterHasNoOffsetsWithoutMargins)
{
    TempDir dir;
    QPdfWriter writer(dir.File(u"w.pdf"_s));
    writer.setResolution(300);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    auto canvas = Canvas::OnPdfWriter(writer);
    ASSERT_TRUE(canvas->IsActive());
    EXPECT_EQ(canvas->Kind(), CanvasKind::Pdf);
    EXPECT_EQ(canvas->Caps().DpiY, 300);
    // 210 / 25.4 * 300 = 2480.3.
    EXPECT_NEAR(canvas->Caps().PhysicalWidth, 2480, 1);
    EXPECT_EQ(canvas->Caps().PhysicalOffsetX, 0);
    EXPECT_EQ(canvas->Caps().HorzRes, canvas->Caps().PhysicalWidth);
}

} // namespace
