// Feeds arbitrary bytes to the XML reader; whatever parses is written and read again, and must
// come back unchanged.
#include "XML.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    XMLLimits limits;
    limits.MaxSize = 1 << 20;
    limits.MaxDepth = 64;
    XML doc;
    if (!doc.Parse(std::string_view(reinterpret_cast<const char*>(data), size), limits).Ok())
        return 0;
    if (!doc.IntegrityTest())
        return 0;
    const std::string text = doc.Serialize();
    XML again;
    if (!again.Parse(text).Ok() || again.Serialize() != text)
        std::abort();
    return 0;
}
