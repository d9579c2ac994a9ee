// Settings texts from outside (files, backups): any bytes must load as settings or fail with the
// platform's exception, and escaped texts must come back unchanged.
#include "AppSettings.h"
#include "Exception.h"
#include "Stream.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TMySettings settings;
    try {
        TMemoryStream stream(bytes);
        settings.LoadFromStream(stream);
        settings.SaveToStream(stream);
    } catch (const Exception&) {
    }
    const QString text = QString::fromUtf8(bytes);
    if (TAppSettingsBase::DecodeSpecialChars(TAppSettingsBase::EncodeSpecialChars(text)) != text)
        std::abort();
    return 0;
}
