// The data folder's record of the private folder its holder answers from, as a later copy reads
// it: any bytes read without a crash; a folder taken from them is one of the user's alone, and
// its record reads back as that folder.
#include "SingleInstance.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString folder = PrivateTemporaryFolderOf(
        QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (folder.isEmpty())
        return 0;
    if (!IsPrivateFolder(folder) ||
        PrivateTemporaryFolderOf(PrivateTemporaryFolderRecord(folder)) != folder)
        std::abort();
    return 0;
}
