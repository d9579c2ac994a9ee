// Splits arbitrary bytes into lines and decodes record after record; every call must move the
// position forward and stay within the lines. Records that decode are encoded and decoded again
// and must come back unchanged.
#include "TextcodecCore.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Lines as the callers cut them: at every CR LF pair.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos;
         at = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const char separator = static_cast<char>(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<std::string_view> lines = Lines(text);

    std::size_t position = 0;
    while (position < lines.size()) {
        const std::size_t before = position;
        const auto values = textcodec::CsvDecodeValues(lines, position, separator);
        if (position <= before || position > lines.size())
            std::abort();
        if (values.empty() || separator == '"' || separator == '\r' || separator == '\n')
            continue;
        std::vector<std::string_view> views(values.begin(), values.end());
        const std::string line = textcodec::CsvEncodeValues(views, separator);
        const std::vector<std::string_view> again = Lines(line);
        std::size_t p = 0;
        if (textcodec::CsvDecodeValues(again, p, separator) != values || p != again.size())
            std::abort();
    }
    return 0;
}
