#include "TypesetLibrary.h"

#include "DocItem.h"
#include "Document.h"
#include "RenderableItem.h"
#include "Typesetter.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t kImageCacheLimit = 104857600; // 100 MiB

} // namespace

TypesetLibrary& TypesetLibrary::Instance()
{
    static TypesetLibrary library;
    return library;
}

TypesetLibrary::TypesetLibrary()
{
    // The node registry and the document settings must outlive the objects this table still
    // holds at exit: statics die in reverse order of construction, so make them first.
    ClearNodeRegistry();
    TDocument::SetScale(TDocument::GetScale());
    FImageCache.SetFreeOnRelease(false);
    FImageCache.SetMemoryLimit(kImageCacheLimit);
}

std::uint32_t TypesetLibrary::CreateObject()
{
    auto record = std::make_unique<TObjectRecord>();
    record->Renderer = std::make_unique<TTypesetter>();
    record->Renderer->SetImageBuffer(&FImageCache);
    record->Renderer->SetOption(0);
    FObjects.push_back(std::move(record));
    return std::uint32_t(FObjects.size() - 1);
}

TObjectRecord* TypesetLibrary::Find(std::uint32_t handle)
{
    if (handle >= FObjects.size() || !FObjects[handle])
        return nullptr;
    return FObjects[handle].get();
}

bool TypesetLibrary::FreeObject(std::uint32_t handle)
{
    TObjectRecord* record = Find(handle);
    if (!record)
        return false;
    FObjects[handle].reset();
    return true;
}

void TypesetLibrary::TransferSettings(TObjectRecord& record, const TYPESET& settings)
{
    TTypesetter& r = *record.Renderer;
    r.SetCanvas(settings.hCanvas);
    r.SetDevice(settings.hDevice);
    r.SetResolution(settings.uResolution);
    r.SetPhysicalWidth(settings.uPhysicalWidth);
    r.SetPhysicalHeight(settings.uPhysicalHeight);
    record.PageBreakProc = settings.lpPageBreakProc;
    r.SetPageBreakNotify(settings.lpPageBreakProc ? &TypesetLibrary::PageBreakBridge : nullptr);
}

int TypesetLibrary::PageBreakBridge(TPageBreakStruct& params)
{
    auto& objects = Instance().FObjects;
    const auto it = std::find_if(objects.begin(), objects.end(), [&](const auto& r) {
        return r && r->Renderer.get() == params.Renderer;
    });
    if (it == objects.end() || !(*it)->PageBreakProc)
        return 0;
    QByteArray folder = params.PageSaveDir;
    PAGEBREAKPARAMS host{};
    host.hCanvas = params.hCanvas;
    host.bSavePagesToFiles = params.bSavePagesToFiles ? 1 : 0;
    host.bPageFileFormat = params.bPageFileFormat;
    host.lpPageSaveDir = folder.constData();
    host.uRendObj = std::uint32_t(it - objects.begin());
    const int answer = (*it)->PageBreakProc(&host);
    params.hCanvas = host.hCanvas;
    params.bSavePagesToFiles = host.bSavePagesToFiles != 0;
    params.bPageFileFormat = host.bPageFileFormat;
    params.PageSaveDir = host.lpPageSaveDir ? QByteArray(host.lpPageSaveDir) : QByteArray();
    return answer;
}

void CopyTextToBuffer(const QByteArray& text, char* buffer, std::uint32_t size)
{
    if (!buffer || size == 0)
        return;
    std::memset(buffer, 0, size);
    std::memcpy(buffer, text.constData(),
                std::min<std::size_t>(std::size_t(text.size()), size - 1));
}

void CopyTextToBuffer(const QString& text, char16_t* buffer, std::uint32_t size)
{
    if (!buffer || size == 0)
        return;
    std::fill(buffer, buffer + size, u'\0');
    std::memcpy(buffer, text.utf16(),
                std::min<std::size_t>(std::size_t(text.size()), size - 1) * sizeof(char16_t));
}

std::uint32_t ChildNodeCount(std::uint32_t nodeId)
{
    const TDocItem* node = FindNode(nodeId);
    return node ? std::uint32_t(node->GetChildCount()) : 0;
}

std::uint32_t ChildNode(std::uint32_t nodeId, std::uint32_t index)
{
    const TDocItem* node = FindNode(nodeId);
    if (!node || index >= std::uint32_t(node->GetChildCount()))
        return 0;
    return node->GetChild(int(index)).NodeId();
}

std::uint32_t NodeType(std::uint32_t nodeId)
{
    const TDocItem* node = FindNode(nodeId);
    return node ? node->ElementType() : 0;
}

TRenderableItem* RenderableNode(std::uint32_t nodeId)
{
    return dynamic_cast<TRenderableItem*>(FindNode(nodeId));
}

std::int32_t FindPropertyIndex(std::uint32_t nodeId, const QByteArray& name)
{
    const TRenderableItem* node = RenderableNode(nodeId);
    if (!node)
        return -1;
    const QString wanted = QString::fromUtf8(name).toLower();
    for (int i = 0; i < node->GetPropertyCount(); ++i)
        if (node->PropertyNameAt(i).toLower() == wanted)
            return i;
    return -1;
}
