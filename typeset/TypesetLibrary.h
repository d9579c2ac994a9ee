#pragma once

#include "Blowfish.h"
#include "ImageBuffer.h"
#include "TypesetApi.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TDocItem;
class TRenderableItem;
class TTypesetter;

// One renderer object and the host's page-break procedure.
struct TObjectRecord
{
    std::unique_ptr<TTypesetter> Renderer;
    PAGEBREAKPROC PageBreakProc = nullptr;
};

// What the library holds for the whole process: the renderer objects by handle, the shared
// image cache and the cipher. A handle is a position in the table; freed positions stay empty,
// so handles are never reused.
class TypesetLibrary
{
public:
    static TypesetLibrary& Instance();

    std::uint32_t CreateObject();
    bool FreeObject(std::uint32_t handle);
    // None when the handle is beyond the table or freed.
    TObjectRecord* Find(std::uint32_t handle);
    // Hands the record's settings to the object and installs the page-break procedure.
    void TransferSettings(TObjectRecord& record, const TYPESET& settings);

    CImageBuffer& ImageCache() { return FImageCache; }
    CBlowFish& Cipher() { return FCipher; }

private:
    TypesetLibrary();
    static int PageBreakBridge(struct TPageBreakStruct& params);

    // Records stay where they are while the table grows: a page-break procedure may create
    // objects in the middle of a run.
    std::vector<std::unique_ptr<TObjectRecord>> FObjects;
    CImageBuffer FImageCache;
    CBlowFish FCipher;
};

// Zero-fills size units of buffer and copies at most size - 1 of text; nothing when size is 0.
void CopyTextToBuffer(const QByteArray& text, char* buffer, std::uint32_t size);
void CopyTextToBuffer(const QString& text, char16_t* buffer, std::uint32_t size);

// The node browser over the registry of the most recently built tree.
std::uint32_t ChildNodeCount(std::uint32_t nodeId);
std::uint32_t ChildNode(std::uint32_t nodeId, std::uint32_t index);
std::uint32_t NodeType(std::uint32_t nodeId);
// Properties of renderable nodes only; none for the document and style classes.
TRenderableItem* RenderableNode(std::uint32_t nodeId);
std::int32_t FindPropertyIndex(std::uint32_t nodeId, const QByteArray& name);
