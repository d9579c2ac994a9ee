#include "FtpTransport.h"

#include <cstddef>
#include <cstdint>

// Any reply to LIST must parse without a crash; every entry it gives has a name, and only a
// name that can be sent back as one path component passes the check used before commands.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView listing(data, qsizetype(size));
    for (const FtpListEntry& entry : ParseFtpListing(listing, QDate(2026, 3, 10))) {
        if (entry.Name.isEmpty() || entry.Type > fetSocket)
            __builtin_trap();
        if (IsSafeFtpName(entry.Name) && (entry.Name.contains(u'/') || entry.Name.contains(u'\n')))
            __builtin_trap();
    }
    return 0;
}
