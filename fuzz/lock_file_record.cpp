// The lock file's record of the copy holding a data folder, as a later copy reads it: any bytes
// read without a crash, and what a record's text writes reads back as that record.
#include "LockFileRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TLockFileRecord record = TLockFileRecord::Parse(
        QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (TLockFileRecord::Parse(record.Text()) != record)
        std::abort();
    return 0;
}
