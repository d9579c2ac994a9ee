#pragma once

// The records and entry points of typeset.so as its hosts see them. Fields keep their order;
// sizes follow the platform's pointers. Device and canvas handles are canvas-layer objects.

#include <cstdint>

class Canvas;

struct PAGEBREAKPARAMS
{
    Canvas* hCanvas;                // the finished page's canvas; the host may set the next one
    std::uint8_t bSavePagesToFiles; // changeable
    std::uint32_t bPageFileFormat;  // changeable
    const char* lpPageSaveDir;      // never null; the host may point it at another text
    std::uint32_t uRendObj;         // handle of the renderer object
};

// Nonzero goes on with the next page, zero ends the run.
using PAGEBREAKPROC = std::int32_t (*)(PAGEBREAKPARAMS* params);

struct TYPESET
{
    const char* lpXMLBuffer;      // markup, UTF-8
    std::uint32_t nXMLBufferSize; // bytes; no terminator needed
    Canvas* hDevice;              // reference device, or null: use the three values below
    Canvas* hCanvas;              // drawn into
    std::uint32_t uResolution;    // dots per inch without a device
    std::uint32_t uPhysicalWidth; // page size in device pixels without a device
    std::uint32_t uPhysicalHeight;
    std::uint8_t bCountPages;
    std::uint32_t uFirstPage; // from 1
    std::uint32_t uLastPage;
    PAGEBREAKPROC lpPageBreakProc; // or null
    std::uint8_t bSavePagesToFiles;
    const char* lpPageSaveDir;    // or null
    std::uint8_t bPageFileFormat; // 2 PNG, 3 GIF, 4 JPEG, 5 TIFF, other BMP
};

extern "C" {
using TTypeset_CreateObject = std::uint32_t (*)();
using TTypeset_FreeObject = std::uint32_t (*)(std::uint32_t ARendIndex);
using TTypeset_LoadXML = std::int32_t (*)(std::uint32_t ARendIndex, TYPESET* ATypeset);
using TTypeset_BuildTree = std::int32_t (*)(std::uint32_t ARendIndex, TYPESET* ATypeset);
using TTypeset_Paginate = std::int32_t (*)(std::uint32_t ARendIndex, TYPESET* ATypeset);
using TTypeset_Render = std::int32_t (*)(std::uint32_t ARendIndex, TYPESET* ATypeset);
using TTypeset_RenderRange = std::int32_t (*)(std::uint32_t ARendIndex, TYPESET* ATypeset);
using TTypeset_Reset = std::uint32_t (*)(std::uint32_t ARendIndex);
using TTypeset_GetSavedPagesFileCount = std::uint32_t (*)(std::uint32_t ARendIndex);
using TTypeset_GetSavedPagesFiles = std::int32_t (*)(std::uint32_t ARendIndex,
                                                     std::uint32_t AFileIndex, char* ABuffer,
                                                     std::uint32_t ABufSize);
using TTypeset_GetDocTitle = std::int32_t (*)(std::uint32_t ARendIndex, char16_t* ABuffer,
                                              std::uint32_t ABufSize);
using TTypeset_GetPageCount = std::uint32_t (*)(std::uint32_t ARendIndex);
using TTypeset_SetScale = void (*)(std::uint32_t ARendIndex, double AScale);
using TTypeset_SetKey = void (*)(const std::uint8_t* lpKey, std::int32_t nKeyBytes);
using TTypeset_Encode = std::uint32_t (*)(const std::uint8_t* lpInput, std::uint8_t* lpOutput,
                                          std::uint32_t dwSize);
using TTypeset_Decode = void (*)(const std::uint8_t* lpInput, std::uint8_t* lpOutput,
                                 std::uint32_t dwSize);
using TTypeset_GetChildNodeCount = std::uint32_t (*)(std::uint32_t uRendIndex,
                                                     std::uint32_t uNodeId);
using TTypeset_GetChildNodes = std::uint32_t (*)(std::uint32_t uRendIndex, std::uint32_t uNodeId,
                                                 std::uint32_t nIndex);
using TTypeset_GetNodeType = std::uint32_t (*)(std::uint32_t uRendIndex, std::uint32_t uNodeId);
using TTypeset_GetPropertyCount = std::uint32_t (*)(std::uint32_t uRendIndex,
                                                    std::uint32_t uNodeId);
using TTypeset_GetPropertyName = void (*)(std::uint32_t uRendIndex, std::uint32_t uNodeId,
                                          std::uint32_t nIndex, char* lpBuffer,
                                          std::uint32_t nBufferSize);
using TTypeset_GetPropertyValue = void (*)(std::uint32_t uRendIndex, std::uint32_t uNodeId,
                                           std::uint32_t nIndex, char* lpBuffer,
                                           std::uint32_t nBufferSize);
using TTypeset_FindPropertyIndex = std::int32_t (*)(std::uint32_t uRendIndex, std::uint32_t uNodeId,
                                                    const char* lpName);
}

// The entry point names in binding order.
inline constexpr const char* kTypesetEntryPoints[] = {
    "Typeset_CreateObject",
    "Typeset_FreeObject",
    "Typeset_LoadXML",
    "Typeset_BuildTree",
    "Typeset_Paginate",
    "Typeset_Render",
    "Typeset_RenderRange",
    "Typeset_Reset",
    "Typeset_GetSavedPagesFileCount",
    "Typeset_GetSavedPagesFiles",
    "Typeset_GetDocTitle",
    "Typeset_GetPageCount",
    "Typeset_SetScale",
    "Typeset_SetKey",
    "Typeset_Encode",
    "Typeset_Decode",
    "Typeset_GetChildNodeCount",
    "Typeset_GetChildNodes",
    "Typeset_GetNodeType",
    "Typeset_GetPropertyCount",
    "Typeset_GetPropertyName",
    "Typeset_GetPropertyValue",
    "Typeset_FindPropertyIndex",
};
