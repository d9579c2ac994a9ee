#pragma once

#include "DocItem.h"
#include "ImageBuffer.h"
#include "RenderableItem.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class Canvas;
class TPage;
class TTypesetter;

// What the document tells its renderer object at every page break; the answer and the fields
// changed by the host decide the next page.
struct TPageBreakStruct
{
    Canvas* hCanvas = nullptr;
    bool bSavePagesToFiles = false;
    std::uint32_t bPageFileFormat = 2;
    QByteArray PageSaveDir;
    TTypesetter* Renderer = nullptr;
};
using TPageBreakNotify = int (*)(TPageBreakStruct& params);

// The document root: title, style classes, written page files and the page loops. The device,
// canvas, resolution, physical size and scale are process-wide: one document is laid out or
// drawn at a time, and every item reads them without a way back to its renderer object.
class TDocument final : public TDocItem
{
public:
    explicit TDocument(TTypesetter* renderer);
    ~TDocument() override;

    void LoadFromXml(const MarkupElement&) override {}

    static void SetDevice(Canvas* device);
    static void SetCanvas(Canvas* canvas);
    static void SetResolution(std::uint32_t value);
    static void SetPhysicalWidth(std::uint32_t value);
    static void SetPhysicalHeight(std::uint32_t value);
    static void SetScale(double value);
    static Canvas* GetDevice();
    static Canvas* GetCanvas();
    static std::uint32_t GetResolution();
    static std::uint32_t GetPhysicalWidth();
    static std::uint32_t GetPhysicalHeight();
    static double GetScale();
    // Dots per inch of the reference device (or the resolution), times the scale, truncated:
    // every length converts with this one value.
    static std::uint32_t GetEffectiveResolution();

    TPage* GetPageItem(int n) const;
    int GetPageItemCount() const;
    QByteArray GetSavedPagesFile(int index) const;
    int GetSavedPagesFileCount() const { return int(FSavedPagesFiles.size()); }
    void AddSavedPagesFile(const QByteArray& path) { FSavedPagesFiles.push_back(path); }
    std::uint32_t GetPageCount() const;
    std::uint32_t GetCurrentPageIndex() const { return FCurrentPageIndex; }
    std::uint32_t GetCurrentPageNumber() const;
    int GetClassCount() const { return int(FClasses.size()); }
    const TClass& GetClass(int index) const { return *FClasses.at(std::size_t(index)); }
    TPage& AddPage();
    // Answers the number of page items.
    int Paginate(bool countPages);
    // The drawing loops; false when the run failed (see ReportRunFailure).
    bool Render();
    bool RenderRange(std::uint32_t first, std::uint32_t last);
    bool RenderPages(std::uint32_t first, std::uint32_t last);
    // Items tell the document that the running pass could not do its work (the canvas refused
    // drawing, a page file was not written); the render call then answers failure.
    void ReportRunFailure() { FRunFailed = true; }
    CImageBuffer* GetImageBuffer();
    const TClass* FindClass(const QString& name) const;
    void ReadClasses(const MarkupElement& style);
    // Asks the host at a page break; false ends the run.
    bool NotifyPageBreak(TPageBreakStruct& params);

    QString Title;
    QString ScriptVersion;
    TPageBreakNotify PageBreakNotify = nullptr;
    bool SavePagesToFiles = false;
    std::uint32_t PageFileFormat = 2;
    QByteArray PageSaveDir;
    std::uint32_t ImageCacheMode = 2;
    CImageBuffer* SharedImageBuffer = nullptr;
    TTypesetter* Renderer() const { return FRenderer; }

private:
    TTypesetter* FRenderer;
    std::vector<QByteArray> FSavedPagesFiles;
    std::uint32_t FCurrentPageIndex = 0;
    std::vector<std::unique_ptr<TClass>> FClasses;
    CImageBuffer FOwnImageBuffer;
    bool FRunFailed = false;
};
