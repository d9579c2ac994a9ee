#include "IniFile.h"

#include <cstddef>
#include <cstdint>

// Any bytes must parse; what parsed must survive a write and a second parse unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TMemIniFile ini;
    ini.SetBytes(QByteArrayView(data, qsizetype(size)));
    const QByteArray written = ini.Bytes();
    TMemIniFile again;
    again.SetBytes(written);
    if (again.Bytes() != written)
        __builtin_trap();
    for (const QString& section : ini.ReadSections())
        for (const QString& key : ini.ReadSection(section)) {
            (void)ini.ReadFloat(section, key, 0);
            (void)ini.ReadInteger(section, key, 0);
        }
    return 0;
}
