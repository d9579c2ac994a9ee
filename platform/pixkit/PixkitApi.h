/*
 * Declares a C interface in which callers hold indices and opaque pointers while the module's
 * registry owns the objects behind them. A caller creates or loads an image or bitmap, passes its
 * index to the calls that change, draw or save it, and destroys it by that index. Failures come
 * back as 0 or null, or pass silently where there is no result, because exceptions do not cross
 * this boundary. The name table at the end goes with the declarations, and both have to change
 * together.
 */
#pragma once

// The entry points of pixkit.so as its callers bind them. Images and context bitmaps are named by
// indices the module hands out (never 0; 0 means failure). A "device context" is a Canvas*, a
// bitmap handle an opaque pointer the module gives out. Memory the module hands to the caller
// (encoded buffers, CopyToHandle, MakeBitmap) is released with Pixkit_FreeMemory.

#include <cstdint>
#include <iterator>

// Four bytes in this order: blue, green, red, reserved.
struct tagRGBQUAD
{
    // The struct crosses the binary boundary by value, so the order and size of its members are
    // part of the interface.
    std::uint8_t rgbBlue;
    std::uint8_t rgbGreen;
    std::uint8_t rgbRed;
    std::uint8_t rgbReserved;
};

extern "C" {
// referenceDC has no influence on the new bitmap and may be null.
std::uint32_t Pixkit_ContextBitmap_Create(void* referenceDC, std::int32_t width,
                                          std::int32_t height, std::uint8_t bitsPerPixel) noexcept;
// Handles and device contexts taken from the bitmap must not be used after this.
std::uint32_t Pixkit_ContextBitmap_Destroy(std::uint32_t index) noexcept;
void* Pixkit_ContextBitmap_GetHandle(std::uint32_t index) noexcept;
void* Pixkit_ContextBitmap_GetDC(std::uint32_t index) noexcept;
std::int32_t Pixkit_ContextBitmap_GetWidth(std::uint32_t index) noexcept;
std::int32_t Pixkit_ContextBitmap_GetHeight(std::uint32_t index) noexcept;
std::int32_t Pixkit_ContextBitmap_GetBpp(std::uint32_t index) noexcept;
void Pixkit_ContextBitmap_Clear(std::uint32_t index, std::uint32_t colorRef) noexcept;
void Pixkit_ContextBitmap_Draw(std::uint32_t index, void* destDC, std::int32_t x, std::int32_t y,
                               std::int32_t width, std::int32_t height) noexcept;
std::uint32_t Pixkit_CreateFromFile(const char* path, std::uint32_t type) noexcept;
std::uint32_t Pixkit_CreateFromBuffer(const std::uint8_t* bytes, std::uint32_t count,
                                      std::uint32_t type) noexcept;
std::uint32_t Pixkit_CreateFromHBITMAP(void* bitmap) noexcept;
// Always returns 0.
std::uint32_t Pixkit_CreateFromHICON(void* icon) noexcept;
std::uint32_t Pixkit_CreateFromHANDLE(void* handle) noexcept;
std::uint32_t Pixkit_CreateFromImage(std::uint32_t source) noexcept;
std::uint32_t Pixkit_Create(std::uint32_t width, std::uint32_t height, std::uint32_t bitsPerPixel,
                            std::uint32_t type) noexcept;
std::int32_t Pixkit_Destroy(std::uint32_t index) noexcept;
// The result can go back in through Pixkit_CreateFromHANDLE as long as it has not been freed.
void* Pixkit_CopyToHandle(std::uint32_t index) noexcept;
// dc is not used. The result is a bitmap handle, not a block of bytes, so its contents are reached
// through Pixkit_CreateFromHBITMAP.
void* Pixkit_MakeBitmap(std::uint32_t index, void* dc) noexcept;
void Pixkit_GrayScale(std::uint32_t index) noexcept;
void Pixkit_Flip(std::uint32_t index) noexcept;
void Pixkit_Mirror(std::uint32_t index) noexcept;
void Pixkit_RotateLeft(std::uint32_t index) noexcept;
void Pixkit_RotateRight(std::uint32_t index) noexcept;
void Pixkit_Crop(std::uint32_t index, std::int32_t left, std::int32_t top, std::int32_t right,
                 std::int32_t bottom) noexcept;
void Pixkit_Resample(std::uint32_t index, std::int32_t width, std::int32_t height,
                     std::uint8_t quality) noexcept;
std::int32_t Pixkit_Save(std::uint32_t index, const char* path, std::uint32_t type) noexcept;
// Set *buffer before the call, since its value chooses the mode: an uninitialised pointer would be
// taken for the caller's own buffer and written to. *size is read only when *buffer is not null.
std::int32_t Pixkit_EncodeToBuffer(std::uint32_t index, std::uint8_t** buffer, std::int32_t* size,
                                   std::uint32_t type) noexcept;
// This and the getters below return 0 for an unknown index.
std::uint32_t Pixkit_GetWidth(std::uint32_t index) noexcept;
std::uint32_t Pixkit_GetHeight(std::uint32_t index) noexcept;
std::uint32_t Pixkit_GetType(std::uint32_t index) noexcept;
std::uint16_t Pixkit_GetBpp(std::uint32_t index) noexcept;
std::int32_t Pixkit_GetSize(std::uint32_t index) noexcept;
void Pixkit_SetJpegQuality(std::uint32_t index, std::uint8_t quality) noexcept;
std::uint8_t Pixkit_GetJpegQuality(std::uint32_t index) noexcept;
void Pixkit_Draw(std::uint32_t index, void* dc, std::int32_t x, std::int32_t y) noexcept;
void Pixkit_Draw2(std::uint32_t index, void* dc, std::int32_t x, std::int32_t y, std::int32_t width,
                  std::int32_t height, std::int32_t smooth) noexcept;
// ratio is a percentage: 0 keeps the colour channels, 100 or more reaches the target. The reserved
// byte of the result is 0.
tagRGBQUAD Pixkit_LightenColor(tagRGBQUAD color, std::uint32_t ratio) noexcept;
tagRGBQUAD Pixkit_DarkenColor(tagRGBQUAD color, std::uint32_t ratio) noexcept;
tagRGBQUAD Pixkit_DimColor(tagRGBQUAD color, std::uint32_t ratio) noexcept;
tagRGBQUAD Pixkit_GrayColor(tagRGBQUAD color) noexcept;
// Not for indices, which have their own destroy calls.
void Pixkit_FreeMemory(void* buffer) noexcept;
}

// The entry-point names in binding order.
inline constexpr const char* kPixkitEntryPoints[] = {
    "Pixkit_ContextBitmap_Create",
    "Pixkit_ContextBitmap_Destroy",
    "Pixkit_ContextBitmap_GetHandle",
    "Pixkit_ContextBitmap_GetDC",
    "Pixkit_ContextBitmap_GetWidth",
    "Pixkit_ContextBitmap_GetHeight",
    "Pixkit_ContextBitmap_GetBpp",
    "Pixkit_ContextBitmap_Clear",
    "Pixkit_ContextBitmap_Draw",
    "Pixkit_CreateFromFile",
    "Pixkit_CreateFromBuffer",
    "Pixkit_CreateFromHBITMAP",
    "Pixkit_CreateFromHICON",
    "Pixkit_CreateFromHANDLE",
    "Pixkit_CreateFromImage",
    "Pixkit_Create",
    "Pixkit_Destroy",
    "Pixkit_CopyToHandle",
    "Pixkit_MakeBitmap",
    "Pixkit_GrayScale",
    "Pixkit_Flip",
    "Pixkit_Mirror",
    "Pixkit_RotateLeft",
    "Pixkit_RotateRight",
    "Pixkit_Crop",
    "Pixkit_Resample",
    "Pixkit_Save",
    "Pixkit_EncodeToBuffer",
    "Pixkit_GetWidth",
    "Pixkit_GetHeight",
    "Pixkit_GetType",
    "Pixkit_GetBpp",
    "Pixkit_GetSize",
    "Pixkit_SetJpegQuality",
    "Pixkit_GetJpegQuality",
    "Pixkit_Draw",
    "Pixkit_Draw2",
    "Pixkit_LightenColor",
    "Pixkit_DarkenColor",
    "Pixkit_DimColor",
    "Pixkit_GrayColor",
    "Pixkit_FreeMemory",
};
// Checks only the number of names, not their spelling or order. A new entry point needs its
// declaration, its name in the list and a new count here.
static_assert(std::size(kPixkitEntryPoints) == 42);
