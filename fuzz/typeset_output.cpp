// The renderer drawing its first pages, as printouts go to PDF and page images: markup that
// builds a document is paginated and drawn onto a PDF writer, then saved as PNG pages. Any
// markup may draw nothing; none may crash, hang or run out of memory.
#include "Canvas.h"
#include "Document.h"
#include "Typesetter.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir pages;
    TTypesetter renderer;
    if (!renderer.LoadXML(reinterpret_cast<const char*>(data), size) || !renderer.BuildTree())
        return 0;
    {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        const auto canvas = Canvas::OnPdfWriter(writer);
        renderer.SetDevice(canvas.get());
        renderer.SetCanvas(canvas.get());
        renderer.Paginate(true);
        renderer.RenderRange(1, 2);
        renderer.SetDevice(nullptr);
        renderer.SetCanvas(nullptr);
    }
    // The page images are drawn as the preview draws them, measured on a screen's canvas.
    static QImage screen(64, 64, QImage::Format_RGB32);
    static Canvas display(screen);
    renderer.SetCanvas(&display);
    renderer.SetResolution(36);
    renderer.SetSavePagesToFiles(true);
    renderer.SetPageFileFormat(2);
    renderer.SetPageSaveDir(pages.path().toUtf8());
    renderer.Paginate(true);
    renderer.RenderRange(1, 2);
    renderer.SetCanvas(nullptr);
    return 0;
}
