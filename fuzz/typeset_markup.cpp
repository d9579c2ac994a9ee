// Markup reader and tree builder on arbitrary bytes: parse, build, resolve, browse, free.

#include "Document.h"
#include "TypesetLibrary.h"
#include "Typesetter.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TTypesetter renderer;
    // BuildTree runs only on markup that LoadXML took; a refusal by either is an ordinary end.
    if (!renderer.LoadXML(reinterpret_cast<const char*>(data), size) || !renderer.BuildTree())
        return 0;
    TDocument::SetResolution(96);
    renderer.SetResolution(96);
    renderer.Paginate(true);
    // Nodes are asked for by number, 1 to 63, however many the markup made; a null item skips only
    // the property loop.
    for (std::uint32_t node = 1; node < 64; ++node) {
        const TRenderableItem* item = RenderableNode(node);
        for (int i = 0; item && i < item->GetPropertyCount(); ++i)
            (void)item->GetProperty(i).GetAsString();
        (void)ChildNode(node, 0);
    }
    return 0;
}
