// The files that keep secrets: the sealed credential file, the data-protection key file and the
// protected texts of the settings. The first byte says which one the rest is: 0 the credential
// file as it lies on disk, 1 its plain content (sealed here under the key, so the reader of the
// content is reached), 2 the key file, 3 a protected text. Damage reads as nothing; a secret the
// store says it wrote reads back.
#include "Credentials.h"
#include "DataProtection.h"
#include "Stream.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    static const QString keyFile = dir.filePath(QStringLiteral("data-protection.key"));
    static const QString storeFile = dir.filePath(QStringLiteral("credentials.sealed"));
    // A fixed key, so that the seeds' sealed files and texts open.
    static const QByteArray key(32, 'k');
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    Put(keyFile, key);
    QFile::remove(storeFile);
    switch (data[0] % 4) {
    case 0:
        Put(storeFile, bytes);
        break;
    case 1:
        if (const auto sealed = DataProtector(keyFile).Seal(bytes))
            Put(storeFile, *sealed);
        break;
    case 2:
        Put(storeFile, *DataProtector(keyFile).Seal(QByteArrayView("\0\0\0\0", 4)));
        Put(keyFile, bytes);
        break;
    default: {
        SetDataProtectionKeyFile(keyFile);
        UnprotectText(QString::fromUtf8(bytes));
        UnprotectBytes(QString::fromLatin1(bytes));
        TMemoryStream out;
        UnprotectStream(TMemoryStream(bytes), out);
        return 0;
    }
    }
    EncryptedFileStore store(storeFile, keyFile);
    store.Read(QStringLiteral("KSeF token"));
    if (store.Write(QStringLiteral("Nowy"), "sekret") &&
        store.Read(QStringLiteral("nowy")) != "sekret")
        std::abort();
    store.Delete(QStringLiteral("KSeF token"));
    return 0;
}
