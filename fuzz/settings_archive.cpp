// A settings archive offered for a restore: any bytes are judged without a crash; what the
// program writes as an archive of whatever settings loaded is whole, and cut anywhere in its
// seal it is not.
#include "AppSettings.h"
#include "BackupLogic.h"
#include "Exception.h"
#include "Stream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TSettingsArchiveCheck check = CheckSettingsArchive(bytes);
    if (check == TSettingsArchiveCheck::Whole && !IsSettingsArchive(bytes))
        std::abort();
    TMySettings settings;
    try {
        TMemoryStream stream(bytes);
        settings.LoadFromStream(stream);
    } catch (const Exception&) {
        return 0;
    }
    const QByteArray archive = SettingsArchiveOf(settings);
    if (CheckSettingsArchive(archive) != TSettingsArchiveCheck::Whole)
        std::abort();
    const qsizetype seal = archive.lastIndexOf("[SETTINGSARCHIVE]");
    if (seal < 0)
        std::abort();
    const qsizetype cut = seal + 1 + qsizetype(size) % (archive.size() - seal - 1);
    if (CheckSettingsArchive(archive.left(cut)) == TSettingsArchiveCheck::Whole)
        std::abort();
    return 0;
}
