// The entry points of typeset.so. Each runs through one guard: no exception leaves the library,
// a failure becomes the entry point's failure result.

#include "Document.h"
#include "EntryGuard.h"
#include "Export.h"
#include "RenderableItem.h"
#include "TypesetLibrary.h"
#include "Typesetter.h"

#include <span>

namespace {

// Runs body on the live record of handle; failure for an unknown handle.
template <typename R, typename F> R WithObject(std::uint32_t handle, R failure, F&& body) noexcept
{
    // The lookup runs inside the guard too, so an exception from Instance or Find also ends as
    // failure. The return type is spelled out so that both branches of the conditional give R.
    return GuardedEntry(failure, [&]() -> R {
        TObjectRecord* record = TypesetLibrary::Instance().Find(handle);
        return record ? body(*record) : failure;
    });
}

// A render call: settings transferred, then the run; failure without a record argument.
template <typename F>
std::int32_t RunWithSettings(std::uint32_t handle, const TYPESET* settings, F&& run) noexcept
{
    // This is tested before the handle is looked up, because the lambda below dereferences
    // settings.
    if (!settings)
        return 0;
    return WithObject(handle, std::int32_t(0), [&](TObjectRecord& record) -> std::int32_t {
        // The settings must reach the record before run starts, since run works on that record's
        // renderer. Its bool becomes the 1 or 0 that the host sees.
        TypesetLibrary::Instance().TransferSettings(record, *settings);
        return run(*record.Renderer) ? 1 : 0;
    });
}

// Shared by the name and value entry points, with value choosing which text is copied. The node is
// found by nodeId alone; the handle only has to be a live one.
void CopyPropertyText(std::uint32_t handle, std::uint32_t nodeId, std::uint32_t index, char* buffer,
                      std::uint32_t size, bool value) noexcept
{
    GuardedEntry(0, [&] {
        // The buffer is emptied first, so an unknown handle, node or index leaves the host an
        // empty string and not old bytes. These entry points return nothing, so that is the only
        // sign of failure.
        if (buffer && size > 0)
            buffer[0] = 0;
        WithObject(handle, 0, [&](TObjectRecord&) {
            const TRenderableItem* node = RenderableNode(nodeId);
            // The comparison is unsigned and comes before index is narrowed to int, so an index
            // such as 0xFFFFFFFF is refused here and never becomes -1.
            if (!node || index >= std::uint32_t(node->GetPropertyCount()))
                return 0;
            const int n = int(index);
            CopyTextToBuffer((value ? node->PropertyText(n) : node->PropertyNameAt(n)).toUtf8(),
                             buffer, size);
            return 1;
        });
        return 0;
    });
}

} // namespace

extern "C" {

// Failure is 0xFFFFFFFF and not 0, so a host must compare the handle with that value.
LG_EXPORT std::uint32_t Typeset_CreateObject() noexcept
{
    return GuardedEntry(std::uint32_t(0xFFFFFFFF),
                        [] { return TypesetLibrary::Instance().CreateObject(); });
}

LG_EXPORT std::uint32_t Typeset_FreeObject(std::uint32_t ARendIndex) noexcept
{
    // This goes to the library directly and not through WithObject, as the record itself is what
    // gets removed. An unknown handle gives 0.
    return GuardedEntry(std::uint32_t(0), [&] {
        return std::uint32_t(TypesetLibrary::Instance().FreeObject(ARendIndex) ? 1 : 0);
    });
}

LG_EXPORT std::int32_t Typeset_LoadXML(std::uint32_t ARendIndex, TYPESET* ATypeset) noexcept
{
    // A null buffer is accepted only together with size 0. Just these two fields are read; no
    // settings are transferred by this call.
    if (!ATypeset || (!ATypeset->lpXMLBuffer && ATypeset->nXMLBufferSize > 0))
        return 0;
    return WithObject(ARendIndex, std::int32_t(0), [&](TObjectRecord& r) {
        return std::int32_t(r.Renderer->LoadXML(ATypeset->lpXMLBuffer, ATypeset->nXMLBufferSize));
    });
}

// The second argument is ignored and may be null; it keeps the signature in line with the other
// run calls.
LG_EXPORT std::int32_t Typeset_BuildTree(std::uint32_t ARendIndex, TYPESET*) noexcept
{
    return WithObject(ARendIndex, std::int32_t(0),
                      [](TObjectRecord& r) { return std::int32_t(r.Renderer->BuildTree()); });
}

// Returns 1 once the layout call has come back, and 0 for null settings, an unknown handle, a
// missing tree or an exception.
LG_EXPORT std::int32_t Typeset_Paginate(std::uint32_t ARendIndex, TYPESET* ATypeset) noexcept
{
    return RunWithSettings(ARendIndex, ATypeset, [&](TTypesetter& t) {
        // Without a tree there is nothing to lay out: the host must not go on to render.
        if (!t.Document())
            return false;
        t.Paginate(ATypeset->bCountPages != 0);
        return true;
    });
}

LG_EXPORT std::int32_t Typeset_Render(std::uint32_t ARendIndex, TYPESET* ATypeset) noexcept
{
    // The three file settings are applied after the general transfer and before the run, so they
    // hold for the pages of this run.
    return RunWithSettings(ARendIndex, ATypeset, [&](TTypesetter& t) {
        t.SetSavePagesToFiles(ATypeset->bSavePagesToFiles != 0);
        t.SetPageFileFormat(ATypeset->bPageFileFormat);
        // A null directory leaves the renderer's directory alone. QByteArray copies the
        // characters, so the renderer is not handed the host's own pointer here.
        if (ATypeset->lpPageSaveDir)
            t.SetPageSaveDir(QByteArray(ATypeset->lpPageSaveDir));
        return t.Render();
    });
}

LG_EXPORT std::int32_t Typeset_RenderRange(std::uint32_t ARendIndex, TYPESET* ATypeset) noexcept
{
    return RunWithSettings(ARendIndex, ATypeset, [&](TTypesetter& t) {
        t.SetSavePagesToFiles(ATypeset->bSavePagesToFiles != 0);
        t.SetPageFileFormat(ATypeset->bPageFileFormat);
        // Unlike Typeset_Render, this takes the directory only when pages are to be saved;
        // otherwise the call leaves the earlier one in place.
        if (ATypeset->lpPageSaveDir && ATypeset->bSavePagesToFiles)
            t.SetPageSaveDir(QByteArray(ATypeset->lpPageSaveDir));
        return t.RenderRange(ATypeset->uFirstPage, ATypeset->uLastPage);
    });
}

// The record stays in the library, so the handle still has to be given to Typeset_FreeObject.
LG_EXPORT std::uint32_t Typeset_Reset(std::uint32_t ARendIndex) noexcept
{
    return WithObject(ARendIndex, std::uint32_t(0), [](TObjectRecord& r) {
        r.Renderer->Reset();
        return std::uint32_t(1);
    });
}

// 0 stands both for no saved files and for an unknown handle.
LG_EXPORT std::uint32_t Typeset_GetSavedPagesFileCount(std::uint32_t ARendIndex) noexcept
{
    return WithObject(ARendIndex, std::uint32_t(0), [](TObjectRecord& r) {
        return std::uint32_t(r.Renderer->GetSavedPagesFileCount());
    });
}

LG_EXPORT std::int32_t Typeset_GetSavedPagesFiles(std::uint32_t ARendIndex,
                                                  std::uint32_t AFileIndex, char* ABuffer,
                                                  std::uint32_t ABufSize) noexcept
{
    // A 0 result leaves the buffer untouched when the buffer is unusable or the handle unknown, so
    // the host must look at the result before reading the text.
    if (!ABuffer || ABufSize == 0)
        return 0;
    return WithObject(ARendIndex, std::int32_t(0), [&](TObjectRecord& r) {
        // An index above 0x7FFFFFFF would turn negative as an int, so it yields an empty path. The
        // result is still 1: it tells that the copy ran, not that such a file exists. The file
        // count gives the valid range.
        const QByteArray path = AFileIndex <= 0x7FFFFFFF
                                    ? r.Renderer->GetSavedPagesFile(int(AFileIndex))
                                    : QByteArray();
        CopyTextToBuffer(path, ABuffer, ABufSize);
        return std::int32_t(1);
    });
}

LG_EXPORT std::int32_t Typeset_GetDocTitle(std::uint32_t ARendIndex, char16_t* ABuffer,
                                           std::uint32_t ABufSize) noexcept
{
    if (!ABuffer || ABufSize == 0)
        return 0;
    return WithObject(ARendIndex, std::int32_t(0), [&](TObjectRecord& r) {
        // The buffer takes UTF-16 units here, while paths and properties are handed out as bytes.
        // An empty title also returns 1.
        CopyTextToBuffer(r.Renderer->GetDocTitle(), ABuffer, ABufSize);
        return std::int32_t(1);
    });
}

LG_EXPORT std::uint32_t Typeset_GetPageCount(std::uint32_t ARendIndex) noexcept
{
    // 0 is also the answer for an unknown handle.
    return WithObject(ARendIndex, std::uint32_t(0),
                      [](TObjectRecord& r) { return r.Renderer->GetPageCount(); });
}

LG_EXPORT void Typeset_SetScale(std::uint32_t ARendIndex, double AScale) noexcept
{
    // The zeros only give WithObject a result type. The host is not told when the handle is
    // unknown.
    WithObject(ARendIndex, 0, [&](TObjectRecord& r) {
        r.Renderer->SetScale(AScale);
        return 0;
    });
}

LG_EXPORT void Typeset_SetKey(const std::uint8_t* lpKey, std::int32_t nKeyBytes) noexcept
{
    // An empty key would schedule nothing: the cipher keeps the key it had.
    if (!lpKey || nKeyBytes <= 0)
        return;
    GuardedEntry(0, [&] {
        // The cipher belongs to the library and not to one object, so a new key counts for every
        // later Encode and Decode call. The cast to size_t relies on the test above, as a negative
        // length would become a huge one.
        TypesetLibrary::Instance().Cipher().SetKey(std::span(lpKey, std::size_t(nKeyBytes)));
        return 0;
    });
}

// Returns the number of bytes of the padded output, or 0 when nothing was written. The output can
// be longer than dwSize, so lpOutput needs room for the padded size.
LG_EXPORT std::uint32_t Typeset_Encode(const std::uint8_t* lpInput, std::uint8_t* lpOutput,
                                       std::uint32_t dwSize) noexcept
{
    return GuardedEntry(std::uint32_t(0), [&]() -> std::uint32_t {
        // Blowfish works on blocks of 8 bytes, so a size like 0xFFFFFFFF pads to more than 32 bits
        // can hold. Such input is refused, as the returned size would wrap around.
        const CBlowFish& cipher = TypesetLibrary::Instance().Cipher();
        // Without a key the output would be readable by anyone: write nothing.
        if (dwSize == 0 || !lpInput || !lpOutput || !cipher.HasKey() ||
            CBlowFish::PaddedSize(dwSize) > 0xFFFFFFFFu)
            return 0;
        cipher.Encode(lpInput, lpOutput, dwSize);
        return std::uint32_t(CBlowFish::PaddedSize(dwSize));
    });
}

LG_EXPORT void Typeset_Decode(const std::uint8_t* lpInput, std::uint8_t* lpOutput,
                              std::uint32_t dwSize) noexcept
{
    GuardedEntry(0, [&] {
        const CBlowFish& cipher = TypesetLibrary::Instance().Cipher();
        // Encoded data consists of whole 8-byte blocks, so a size of 12 is refused and the output
        // stays untouched. Nothing is reported to the host, neither a refusal nor the length of
        // the text before padding.
        if (dwSize == 0 || !lpInput || !lpOutput || !cipher.HasKey() || dwSize % 8 != 0)
            return 0;
        cipher.Decode(lpInput, lpOutput, dwSize);
        return 0;
    });
}

LG_EXPORT std::uint32_t Typeset_GetChildNodeCount(std::uint32_t uRendIndex,
                                                  std::uint32_t uNodeId) noexcept
{
    // The node is looked up by its id without the record, here and in the calls below; a live
    // handle is only the condition for an answer.
    return WithObject(uRendIndex, std::uint32_t(0),
                      [&](TObjectRecord&) { return ChildNodeCount(uNodeId); });
}

LG_EXPORT std::uint32_t Typeset_GetChildNodes(std::uint32_t uRendIndex, std::uint32_t uNodeId,
                                              std::uint32_t nIndex) noexcept
{
    // 0 is returned for an unknown handle as well, so the host should take nIndex from below the
    // child count.
    return WithObject(uRendIndex, std::uint32_t(0),
                      [&](TObjectRecord&) { return ChildNode(uNodeId, nIndex); });
}

LG_EXPORT std::uint32_t Typeset_GetNodeType(std::uint32_t uRendIndex,
                                            std::uint32_t uNodeId) noexcept
{
    return WithObject(uRendIndex, std::uint32_t(0),
                      [&](TObjectRecord&) { return NodeType(uNodeId); });
}

LG_EXPORT std::uint32_t Typeset_GetPropertyCount(std::uint32_t uRendIndex,
                                                 std::uint32_t uNodeId) noexcept
{
    return WithObject(uRendIndex, std::uint32_t(0), [&](TObjectRecord&) {
        // An id without a node counts as one with no properties. The count is the upper bound for
        // the indexes that the name and value calls accept.
        const TRenderableItem* node = RenderableNode(uNodeId);
        return node ? std::uint32_t(node->GetPropertyCount()) : 0u;
    });
}

LG_EXPORT void Typeset_GetPropertyName(std::uint32_t uRendIndex, std::uint32_t uNodeId,
                                       std::uint32_t nIndex, char* lpBuffer,
                                       std::uint32_t nBufferSize) noexcept
{
    CopyPropertyText(uRendIndex, uNodeId, nIndex, lpBuffer, nBufferSize, false);
}

LG_EXPORT void Typeset_GetPropertyValue(std::uint32_t uRendIndex, std::uint32_t uNodeId,
                                        std::uint32_t nIndex, char* lpBuffer,
                                        std::uint32_t nBufferSize) noexcept
{
    CopyPropertyText(uRendIndex, uNodeId, nIndex, lpBuffer, nBufferSize, true);
}

// Failure is -1 because 0 is a valid index. An index found here can be passed on to
// Typeset_GetPropertyValue.
LG_EXPORT std::int32_t Typeset_FindPropertyIndex(std::uint32_t uRendIndex, std::uint32_t uNodeId,
                                                 const char* lpName) noexcept
{
    if (!lpName)
        return -1;
    return WithObject(uRendIndex, std::int32_t(-1),
                      [&](TObjectRecord&) { return FindPropertyIndex(uNodeId, lpName); });
}

} // extern "C"
