#include "EmailStorageClient.h"
#include "Stream.h"

#include <QTemporaryFile>

#include <cstddef>
#include <cstdint>

// Any local mailbox file either loads or fails with "Invalid mailbox file structure." (leaving
// the items as they were); what loads is written and read back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Remotefilestorage;
    static QTemporaryFile file;
    if (!file.isOpen() && !file.open())
        __builtin_trap();
    file.resize(0);
    file.seek(0);
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.flush();
    TEmailDirectory directory(nullptr);
    auto* kept = new TEmailFile(&directory);
    kept->Uid = QStringLiteral("kept");
    directory.Add(kept);
    try {
        directory.LoadFromFile(file.fileName());
    } catch (const EInOutError&) {
        if (directory.GetCount() != 1 || directory.GetItem(0) != kept)
            __builtin_trap();
        return 0;
    }
    TMemoryStream first;
    TMemoryStream second;
    for (int i = 0; i < directory.GetCount(); ++i)
        static_cast<TEmailFile*>(directory.GetItem(i))->WriteToStream(first);
    directory.SaveToFile(file.fileName());
    TEmailDirectory again(nullptr);
    again.LoadFromFile(file.fileName());
    for (int i = 0; i < again.GetCount(); ++i)
        static_cast<TEmailFile*>(again.GetItem(i))->WriteToStream(second);
    if (again.GetCount() != directory.GetCount() || first.ReadAll() != second.ReadAll())
        __builtin_trap();
    return 0;
}
