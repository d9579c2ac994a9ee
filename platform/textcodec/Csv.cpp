/*
 * Writes a list of values as one CSV record and reads records back from text already split into
 * lines. Encoding quotes a value only when it must, and decoding undoes that, joining lines while
 * a quote is open. The caller keeps the position, which each decode moves to the first line after
 * the record, so repeated calls walk through a file.
 */
#include "TextcodecCore.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace textcodec {

std::string CsvEncodeValues(std::span<const std::string_view> values, char separator)
{
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            line += separator;
        const std::string_view v = values[i];
        const char special[] = {separator, '"', '\r', '\n'};
        // A lone empty value is quoted: an empty line is a record without values.
        const bool loneEmpty = values.size() == 1 && v.empty();
        // The length is given because special has no terminator. With a comma, the values a and
        // b"c become a,"b""c".
        if (!loneEmpty && v.find_first_of(std::string_view(special, 4)) == std::string_view::npos) {
            line += v;
            continue;
        }
        line += '"';
        for (const char c : v) {
            if (c == '"')
                line += '"';
            line += c;
        }
        line += '"';
    }
    return line;
}

namespace {

// lineAt(k) gives line k of count lines.
template <typename Line>
std::vector<std::string> DecodeRecord(Line lineAt, std::size_t count, std::size_t& position,
                                      char separator)
{
    // Also thrown when there are no lines at all, so a reading loop has to stop once position
    // reaches count.
    if (position >= count)
        throw ERangeError(u"CSV line %1 is out of range (%2 lines)."_s.arg(position).arg(count));
    std::vector<std::string> values;
    std::size_t row = position;
    std::string_view line = lineAt(row);
    if (line.empty()) {
        // position is written only just before returning, so it keeps its value when something
        // throws.
        position = row + 1;
        return values;
    }
    std::size_t i = 0;
    while (true) {
        std::string& value = values.emplace_back();
        if (i < line.size() && line[i] == '"') {
            ++i;
            // Quoted: runs to the lone closing quote, over line ends if need be.
            while (true) {
                const std::size_t quote = line.find('"', i);
                if (quote == std::string_view::npos) {
                    value += line.substr(i);
                    if (row + 1 >= count) {
                        i = line.size(); // left open at the end: keep what there is
                        break;
                    }
                    value += "\r\n";
                    line = lineAt(++row);
                    i = 0;
                    continue;
                }
                value += line.substr(i, quote - i);
                i = quote + 1;
                // A doubled quote stands for one quote character and the value goes on behind it.
                if (i < line.size() && line[i] == '"') {
                    value += '"';
                    ++i;
                    continue;
                }
                break;
            }
        }
        // Unquoted text, or what follows a closing quote, up to the separator.
        const std::size_t end = std::min(line.find(separator, i), line.size());
        value += line.substr(i, end - i);
        if (end == line.size())
            break;
        // May equal the line's size: "a," then gives a second, empty value.
        i = end + 1;
    }
    position = row + 1;
    return values;
}

} // namespace

std::vector<std::string> CsvDecodeValues(std::span<const std::string_view> lines,
                                         std::size_t& position, char separator)
{
    return DecodeRecord([lines](std::size_t k) { return lines[k]; }, lines.size(), position,
                        separator);
}

std::vector<std::string> CsvDecodeValues(std::span<const char* const> lines, std::size_t& position,
                                         char separator)
{
    return DecodeRecord(
        [lines](std::size_t k) {
            // A null line counts as empty, since a string_view must not be built from a null
            // pointer.
            return lines[k] ? std::string_view(lines[k]) : std::string_view();
        },
        lines.size(), position, separator);
}

} // namespace textcodec
