#include "ImageFormat.h"

#include <string_view>

namespace ImageFormat {

namespace {
struct Entry
{
    int Code;
    std::string_view Name;
};
// The first row of a code names its reader; later rows are aliases Qt may report.
constexpr Entry kFormats[] = {
    {kBmp, "bmp"}, {kGif, "gif"}, {kJpeg, "jpeg"}, {kJpeg, "jpg"},
    {kPng, "png"}, {kIco, "ico"}, {kTiff, "tiff"}, {kTiff, "tif"},
};
} // namespace

QByteArray QtReaderName(int code)
{
    for (const auto& e : kFormats)
        if (e.Code == code)
            return QByteArray(e.Name.data(), qsizetype(e.Name.size()));
    return {};
}

int FromQtName(const QByteArray& name)
{
    const QByteArray lower = name.toLower();
    for (const auto& e : kFormats)
        if (std::string_view(lower.constData(), std::size_t(lower.size())) == e.Name)
            return e.Code;
    return kUnknown;
}

} // namespace ImageFormat
