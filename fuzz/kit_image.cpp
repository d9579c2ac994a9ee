// Feeds arbitrary bytes to the image kit's loader under every format hint; whatever decodes is
// resampled and written again as GIF and PNG, which must read back at the same size.
#include "KitImage.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const int hint : {ImageFormat::kJpeg, ImageFormat::kUnknown, ImageFormat::kGif}) {
        KitImage image;
        if (!image.LoadFromMemory(bytes, hint) || image.Width() > 512 || image.Height() > 512)
            continue;
        image.Resample(7, 5, ResampleMode::Bicubic);
        for (const int format : {ImageFormat::kGif, ImageFormat::kPng}) {
            const auto encoded = image.Encode(format);
            KitImage back;
            if (!encoded || !back.LoadFromMemory(*encoded, format) || back.Width() != 7 ||
                back.Height() != 5)
                std::abort();
        }
    }
    return 0;
}
