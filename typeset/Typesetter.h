#pragma once

#include "Markup.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class Canvas;
class CImageBuffer;
class TDocItem;
class TDocument;
class TRenderableItem;
struct TPageBreakStruct;

// The renderer object behind a handle: the host's output settings, the parsed markup and the
// document tree built from it.
class TTypesetter
{
public:
    TTypesetter();
    ~TTypesetter();
    TTypesetter(const TTypesetter&) = delete;
    TTypesetter& operator=(const TTypesetter&) = delete;

    void SetCanvas(Canvas* canvas);
    void SetDevice(Canvas* device);
    QString GetDocTitle() const;
    void SetSavePagesToFiles(bool on);
    void SetPageFileFormat(std::uint32_t code);
    void SetPageSaveDir(const QByteArray& folder);
    QByteArray GetSavedPagesFile(int index) const;
    int GetSavedPagesFileCount() const;
    std::uint32_t GetPageCount() const;
    void SetImageBuffer(CImageBuffer* cache);
    void SetOption(std::uint32_t imageCacheMode);
    int GetFirstPageWidth() const;
    int GetFirstPageHeight() const;
    void SetResolution(std::uint32_t value);
    void SetPhysicalWidth(std::uint32_t value);
    void SetPhysicalHeight(std::uint32_t value);
    // Ignored unless above 0.
    void SetScale(double scale);
    void SetPageBreakNotify(int (*notify)(TPageBreakStruct&));

    // False when the text does not parse; the markup parsed before stays.
    bool LoadXML(const char* buffer, std::size_t length);
    // False without parsed markup, with a root other than "document" or without "body"; the
    // tree built before then stays.
    bool BuildTree();
    // The number of page items; 0 without a document.
    int Paginate(bool countPages);
    // False when there is no document or the run failed.
    bool Render();
    bool RenderRange(std::uint32_t first, std::uint32_t last);
    void Reset();

    TDocument* Document() const { return FDocument.get(); }

private:
    void ApplySettings();
    void HandOver();
    // Builds the element's children into item and drops each one's markup once built.
    void ReadElement(MarkupElement& element, TRenderableItem& item);

    Canvas* FDevice = nullptr;
    Canvas* FCanvas = nullptr;
    std::uint32_t FResolution = 0;
    std::uint32_t FPhysicalWidth = 0;
    std::uint32_t FPhysicalHeight = 0;
    double FScale = 1.0;
    // The parsed markup until a tree is built from it; the text stays (packed) for building
    // again.
    std::optional<MarkupElement> FMarkup;
    QByteArray FSource;
    std::unique_ptr<TDocument> FDocument;
    int (*FPageBreakNotify)(TPageBreakStruct&) = nullptr;
    bool FSavePagesToFiles = false;
    std::uint32_t FPageFileFormat = 2;
    QByteArray FPageSaveDir;
    CImageBuffer* FSharedImageBuffer = nullptr;
    std::uint32_t FImageCacheMode = 2;
};
