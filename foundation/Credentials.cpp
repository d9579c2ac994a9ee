// GLib names a struct member "signals": keep Qt's keyword macros out of this file.
#define QT_NO_KEYWORDS
#include "Credentials.h"

#include "AtomicFile.h"
#include "BoundFunctions.h"
#include "DataProtection.h"
#include "Exception.h"
#include "SecretBytes.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QMap>
#include <QStandardPaths>

#include <libsecret/secret.h>

#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// libsecret, with the GIO and GObject it works on, loaded when the Secret Service is first asked
// for instead of with the program: they were eight of the libraries bound at start.
#define LG_SECRET_FUNCTIONS(X)                                                                     \
    X(ServiceGetSync, secret_service_get_sync)                                                     \
    X(ValueNew, secret_value_new)                                                                  \
    X(ValueGet, secret_value_get)                                                                  \
    X(ValueUnref, secret_value_unref)                                                              \
    X(PasswordStoreBinarySync, secret_password_store_binary_sync)                                  \
    X(PasswordLookupBinarySync, secret_password_lookup_binary_sync)                                \
    X(PasswordClearSync, secret_password_clear_sync)                                               \
    X(DBusProxyCallSync, g_dbus_proxy_call_sync)                                                   \
    X(ObjectUnref, g_object_unref)

LG_BOUND_FUNCTIONS(SecretLibrary, LG_SECRET_FUNCTIONS);

// The process's libsecret, or null when it cannot be loaded (then there is no Secret Service);
// a load that failed is tried again on the next call.
const SecretLibrary* Secret()
{
    static std::optional<SecretLibrary> secret;
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    if (!secret) {
        QString why;
        secret = BindFunctions<SecretLibrary>(u"libsecret-1.so.0"_s, why);
    }
    return secret ? &*secret : nullptr;
}

// Windows compares target names without regard to case; so does every store here.
QByteArray TargetKey(const QString& targetName)
{
    return targetName.toCaseFolded().toUtf8();
}

const SecretSchema* Schema()
{
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "org.ledgerline.Credential";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0].name = "target";
        s.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        return s;
    }();
    return &schema;
}

struct ErrorDeleter
{
    void operator()(GError* e) const { g_error_free(e); }
};
struct ValueDeleter
{
    void operator()(SecretValue* v) const { Secret()->ValueUnref(v); }
};

bool SessionBusConfigured()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + u"/bus"_s);
}

using SecretMap = QMap<QByteArray, QByteArray>;

// The file store's secrets in clear, wiped when they go. Secrets are copied out, never shared, so
// that the wipe reaches every value read from the file.
class ClearSecrets
{
public:
    ClearSecrets() = default;
    ~ClearSecrets()
    {
        for (auto it = FMap.begin(); it != FMap.end(); ++it)
            WipeBytes(it.value());
    }
    ClearSecrets(ClearSecrets&& other) noexcept : FMap(std::move(other.FMap)) {}
    ClearSecrets& operator=(ClearSecrets&&) = delete;
    ClearSecrets(const ClearSecrets&) = delete;
    ClearSecrets& operator=(const ClearSecrets&) = delete;

    SecretMap& Map() { return FMap; }

private:
    SecretMap FMap;
};

// Writes into a fixed buffer, or only counts without one. Serialising twice, first to count,
// keeps the clear bytes in one buffer that is wiped, not in a growing one whose earlier blocks
// would be freed unwiped.
class FixedBufferDevice final : public QIODevice
{
public:
    explicit FixedBufferDevice(SecretBytes* buffer = nullptr) : FBuffer(buffer)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    qint64 Written() const { return FWritten; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (FBuffer) {
            if (size > FBuffer->Size() - FWritten)
                return -1;
            std::memcpy(FBuffer->Data() + FWritten, data, static_cast<size_t>(size));
        }
        FWritten += size;
        return size;
    }

private:
    SecretBytes* FBuffer;
    qint64 FWritten = 0;
};

void WriteSecrets(QIODevice& device, const SecretMap& map)
{
    QDataStream out(&device);
    out.setVersion(QDataStream::Qt_6_0);
    out << map;
}

// Serialises writers of the file store across processes for the life of the object.
class FileLock
{
public:
    explicit FileLock(const QString& path)
    {
        FFd = ::open(QFile::encodeName(path + u".lock"_s).constData(), O_CREAT | O_RDWR | O_CLOEXEC,
                     0600);
        if (FFd >= 0 && ::flock(FFd, LOCK_EX) != 0) {
            ::close(FFd);
            FFd = -1;
        }
    }
    ~FileLock()
    {
        if (FFd >= 0)
            ::close(FFd);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool Held() const { return FFd >= 0; }

private:
    int FFd = -1;
};

// The secrets of the file, an empty map when there is no file, nothing when it cannot be read.
std::optional<ClearSecrets> LoadSecrets(const QString& path, const QString& keyFile)
{
    QFile file(path);
    if (!file.exists())
        return ClearSecrets();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto plain = DataProtector(keyFile).Open(file.readAll());
    if (!plain)
        return std::nullopt;
    ClearSecrets secrets;
    // Read in place: no copy of the plain text outlives this function.
    QDataStream in(QByteArray::fromRawData(plain->Data(), plain->Size()));
    in.setVersion(QDataStream::Qt_6_0);
    in >> secrets.Map();
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return secrets;
}

bool SaveSecrets(const QString& path, const QString& keyFile, const SecretMap& map)
{
    FixedBufferDevice counter;
    WriteSecrets(counter, map);
    // An empty map still needs a blob: sealing refuses empty input.
    if (counter.Written() == 0)
        return false;
    SecretBytes plain(counter.Written());
    FixedBufferDevice writer(&plain);
    WriteSecrets(writer, map);
    if (writer.Written() != plain.Size())
        return false;
    const auto blob = DataProtector(keyFile).Seal(plain.View());
    if (!blob)
        return false;
    try {
        AtomicWriteFile(path, *blob);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

std::unique_ptr<CredentialStore> ChooseStore()
{
    if (SecretServiceStore::Available())
        return std::make_unique<SecretServiceStore>();
    return std::make_unique<EncryptedFileStore>(EncryptedFileStore::DefaultPath(),
                                                DataProtectionKeyFile());
}

} // namespace

bool SecretServiceStore::Available()
{
    if (!SessionBusConfigured())
        return false;
    const SecretLibrary* secret = Secret();
    if (!secret)
        return false;
    GError* error = nullptr;
    SecretService* service = secret->ServiceGetSync(SECRET_SERVICE_NONE, nullptr, &error);
    if (error)
        g_error_free(error);
    if (!service)
        return false;
    // Asking for the default collection proves that something answers on the bus.
    gchar* path = nullptr;
    // A Secret Service proxy is a D-Bus proxy (its first member).
    GVariant* reply = secret->DBusProxyCallSync(reinterpret_cast<GDBusProxy*>(service), "ReadAlias",
                                                g_variant_new("(s)", "default"),
                                                G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
    const bool answered = reply != nullptr;
    if (reply) {
        g_variant_get(reply, "(o)", &path);
        g_free(path);
        g_variant_unref(reply);
    }
    if (error)
        g_error_free(error);
    secret->ObjectUnref(service);
    return answered;
}

bool SecretServiceStore::Write(const QString& targetName, const QByteArray& secret)
{
    const SecretLibrary* library = Secret();
    if (!library)
        return false;
    GError* error = nullptr;
    const std::unique_ptr<SecretValue, ValueDeleter> value(
        library->ValueNew(secret.constData(), secret.size(), "application/octet-stream"));
    const QByteArray key = TargetKey(targetName);
    const QByteArray label = targetName.toUtf8();
    const gboolean stored = library->PasswordStoreBinarySync(
        Schema(), SECRET_COLLECTION_DEFAULT, label.constData(), value.get(), nullptr, &error,
        "target", key.constData(), nullptr);
    const std::unique_ptr<GError, ErrorDeleter> owned(error);
    return stored && !error;
}

std::optional<QByteArray> SecretServiceStore::Read(const QString& targetName)
{
    const SecretLibrary* library = Secret();
    if (!library)
        return std::nullopt;
    GError* error = nullptr;
    const QByteArray key = TargetKey(targetName);
    const std::unique_ptr<SecretValue, ValueDeleter> value(library->PasswordLookupBinarySync(
        Schema(), nullptr, &error, "target", key.constData(), nullptr));
    const std::unique_ptr<GError, ErrorDeleter> owned(error);
    if (!value || error)
        return std::nullopt;
    gsize length = 0;
    const gchar* bytes = library->ValueGet(value.get(), &length);
    return QByteArray(bytes, static_cast<qsizetype>(length));
}

bool SecretServiceStore::Delete(const QString& targetName)
{
    const SecretLibrary* library = Secret();
    if (!library)
        return false;
    GError* error = nullptr;
    const QByteArray key = TargetKey(targetName);
    const gboolean removed =
        library->PasswordClearSync(Schema(), nullptr, &error, "target", key.constData(), nullptr);
    const std::unique_ptr<GError, ErrorDeleter> owned(error);
    return removed && !error;
}

EncryptedFileStore::EncryptedFileStore(QString path, QString keyFile)
    : FPath(std::move(path)), FKeyFile(std::move(keyFile))
{}

QString EncryptedFileStore::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           u"/ledgerline/keys/credentials.sealed"_s;
}

bool EncryptedFileStore::Write(const QString& targetName, const QByteArray& secret)
{
    const QString folder = QFileInfo(FPath).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const FileLock lock(FPath);
    if (!lock.Held())
        return false;
    auto secrets = LoadSecrets(FPath, FKeyFile);
    if (!secrets)
        return false;
    secrets->Map().insert(TargetKey(targetName), QByteArray(secret.constData(), secret.size()));
    return SaveSecrets(FPath, FKeyFile, secrets->Map());
}

std::optional<QByteArray> EncryptedFileStore::Read(const QString& targetName)
{
    auto secrets = LoadSecrets(FPath, FKeyFile);
    if (!secrets)
        return std::nullopt;
    const auto it = secrets->Map().constFind(TargetKey(targetName));
    if (it == secrets->Map().constEnd())
        return std::nullopt;
    return QByteArray(it->constData(), it->size()); // the caller's own copy
}

bool EncryptedFileStore::Delete(const QString& targetName)
{
    if (!QFileInfo::exists(FPath))
        return false;
    const FileLock lock(FPath);
    if (!lock.Held())
        return false;
    auto secrets = LoadSecrets(FPath, FKeyFile);
    if (!secrets || secrets->Map().remove(TargetKey(targetName)) == 0)
        return false;
    return SaveSecrets(FPath, FKeyFile, secrets->Map());
}

namespace {

std::mutex gStoreMutex;
std::unique_ptr<CredentialStore> gStore;

} // namespace

CredentialStore& ActiveCredentialStore()
{
    const std::lock_guard lock(gStoreMutex);
    if (!gStore)
        gStore = ChooseStore();
    return *gStore;
}

void ResetCredentialStore()
{
    const std::lock_guard lock(gStoreMutex);
    gStore.reset();
}

bool WriteCredential(const QString& targetName, const QByteArray& secret)
{
    return ActiveCredentialStore().Write(targetName, secret);
}

namespace {

// What the store found, wiped when the caller is done with it.
std::optional<SecretBytes> ReadSecret(const QString& targetName)
{
    auto found = ActiveCredentialStore().Read(targetName);
    if (!found)
        return std::nullopt;
    return SecretBytes(std::move(*found));
}

} // namespace

bool ReadCredential(const QString& targetName, QByteArray& secret)
{
    const auto found = ReadSecret(targetName);
    if (!found)
        return false;
    const QByteArrayView bytes = found->View();
    const qsizetype zero = bytes.indexOf('\0');
    secret = (zero < 0 ? bytes : bytes.first(zero)).toByteArray();
    return true;
}

bool WriteCredentialFromStream(const QString& targetName, const TMemoryStream& stream)
{
    return ActiveCredentialStore().Write(targetName, stream.Bytes());
}

bool ReadCredentialToStream(const QString& targetName, TStream& stream)
{
    const auto found = ReadSecret(targetName);
    if (!found)
        return false;
    stream.WriteBuffer(found->Data(), found->Size());
    return true;
}

bool CredentialExists(const QString& targetName)
{
    return ReadSecret(targetName).has_value();
}

bool DeleteCredential(const QString& targetName)
{
    return ActiveCredentialStore().Delete(targetName);
}
