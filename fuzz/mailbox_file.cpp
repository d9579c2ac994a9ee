#include "EmailStorageClient.h"
#include "Stream.h"

#include <cstddef>
#include <cstdint>

// Any local mailbox file either loads or fails with "Invalid mailbox file structure." (leaving
// the items as they were); what loads is written and read back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Remotefilestorage;
    TEmailDirectory directory(nullptr);
    auto* kept = new TEmailFile(&directory);
    kept->Uid = QStringLiteral("kept");
    directory.Add(kept);
    try {
        directory.LoadFromBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const EInOutError&) {
        if (directory.GetCount() != 1 || directory.GetItem(0) != kept)
            __builtin_trap();
        return 0;
    }
    auto image = [](const TEmailDirectory& d) {
        TMemoryStream stream;
        const std::int32_t header[2] = {1, d.GetCount()};
        stream.WriteBuffer(header, sizeof header);
        for (int i = 0; i < d.GetCount(); ++i)
            static_cast<TEmailFile*>(d.GetItem(i))->WriteToStream(stream);
        stream.SetPosition(0);
        return stream.ReadAll();
    };
    const QByteArray written = image(directory);
    TEmailDirectory again(nullptr);
    again.LoadFromBytes(written);
    if (image(again) != written)
        __builtin_trap();
    return 0;
}
