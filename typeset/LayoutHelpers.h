#pragma once

#include "ItemKinds.h"

#include "Canvas.h"

#include <cstdint>

// Pen style of a markup line-style keyword; anything but the four patterns draws solid.
PenStyle PenStyleOf(std::uint32_t keyword);

// Rotation of an item's own drawing: only absolutely placed leaves with an angle are turned.
class RotationScope
{
public:
    RotationScope(TRenderableItem& item, bool drawing);
    ~RotationScope();
    RotationScope(const RotationScope&) = delete;
    RotationScope& operator=(const RotationScope&) = delete;

private:
    TRenderableItem& FItem;
    bool FActive;
};

// "top" of an absolutely placed item counts from its parent's top while it is placed.
class AbsoluteTopScope
{
public:
    explicit AbsoluteTopScope(TRenderableItem& item);
    ~AbsoluteTopScope();
    AbsoluteTopScope(const AbsoluteTopScope&) = delete;
    AbsoluteTopScope& operator=(const AbsoluteTopScope&) = delete;

private:
    TRenderableItem& FItem;
    double FShift = 0;
};

// Flowing (non-repeating) items tell their page that the current output page is not empty.
void NoteFlowProgress(TRenderableItem& item);

// Moves the flow cursor to the item's place: relative items start at the cursor plus their
// vertical alignment offset and have their "top" set there (plus topOffset).
void PlaceAtFlowCursor(TRenderableItem& item, TPage& page, double topOffset);

// After a complete placement an item is done; one that repeats on every page (a header,
// footer or absolutely placed item) starts again, with all it holds, on the next page.
void FinishPlacement(TRenderableItem& item);

inline bool IsDrawing(const PaginationContext* context)
{
    return !context || context->Drawing;
}

// Full name of a page image file: folder (the temporary folder when empty) + title (or
// "Document") + " (page)" with "/", "\" and ":" made "_", + the extension of the format code.
QString PageFileName(const QString& title, const QByteArray& folder, std::uint32_t page,
                     std::uint32_t format);

// While a forced item is placed the flow has no bottom and the drawing is clipped to the page's
// flow area.
class ForcedScope
{
public:
    ForcedScope(TPage& page, bool active, bool drawing);
    ~ForcedScope();
    ForcedScope(const ForcedScope&) = delete;
    ForcedScope& operator=(const ForcedScope&) = delete;

private:
    TPage& FPage;
    bool FActive;
    bool FClip;
};

// Starts placing an item on the current output page: the page, or none when the item is done
// (already, or for want of a page), in which case the answer is true.
TPage* StartPlacement(TRenderableItem& item, bool resetNextChild);

// A non-breakable item taller than the page's content area waits for an empty page and is then
// placed there, clipped (forced), never dropped. False: answer false now.
bool TallItemMayGo(TRenderableItem& item, TPage& page, bool breakable, bool& forced);
