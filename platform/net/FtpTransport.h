#pragma once

#include "HttpsTransport.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// FTP over libcurl on one control connection (libcurl keeps it between the calls of one
// FtpConnection). Transfers are binary. TLS, explicit or implicit, always verifies the server's
// certificate against the trust store or NetSettings::CaBundle. The connection keeps its own
// absolute path of the server's current directory and sends every command with absolute paths,
// so a name from a listing can never reach outside the directory it was listed in. Nothing of the
// login is logged or put into a message.

enum class FtpTlsMode
{
    None,
    Explicit, // AUTH TLS on the control connection
    Implicit  // TLS from the first byte
};

struct FtpConnectOptions
{
    QString Host;
    int Port = 21;
    QString Username;
    QByteArray Password;
    bool Passive = true;
    FtpTlsMode Tls = FtpTlsMode::None;
    // The least TLS version accepted: 1 = 1.0, 2 = 1.1, 3 = 1.2. The system's OpenSSL may refuse
    // the older ones whatever is asked here.
    int MinTlsVersion = 3;
    // A reply that delivers nothing for this long fails; 0 waits without limit.
    int ReadTimeoutMs = 0;
    // PEM of the one certificate the account trusts instead of the trust store (TLS only).
    QByteArray TrustedCertificate;
};

// The entry types of a detailed listing.
enum FtpEntryType : unsigned char
{
    fetDirectory = 0,
    fetFile = 1,
    fetSymbolicLink = 2,
    fetSymbolicLinkToDirectory = 3,
    fetBlockDevice = 4,
    fetCharacterDevice = 5,
    fetFifo = 6,
    fetSocket = 7
};

struct FtpListEntry
{
    QString Name;
    FtpEntryType Type = fetFile;
    quint64 Size = 0;
    QDateTime Modified; // local time; invalid when the line gave none
    QString Permissions;
    QString LinkTarget; // symbolic links only
};

// Parses a LIST reply in the Unix ("ls -l") or the MS-DOS form, line by line; lines of neither
// form ("total 12", blank lines) are skipped. A date without a year lies within the year before
// today. Names are taken as UTF-8, else Latin-1.
std::vector<FtpListEntry> ParseFtpListing(QByteArrayView listing, const QDate& today);

// A name a command may carry: one path component, not "." or "..", no "/", no NUL, CR or LF
// (a line break would end the command and start another).
bool IsSafeFtpName(const QString& name);

// Called during a transfer with the bytes moved so far; false aborts the transfer. An exception
// thrown here ends the transfer and leaves the call that started it.
using FtpProgress = std::function<bool(qint64 done)>;
// Receives downloaded bytes; an exception thrown here ends the transfer and leaves the call.
using FtpSink = std::function<void(const char* data, qsizetype size)>;
// Fills up to size bytes of an upload and returns how many; 0 ends the upload.
using FtpSource = std::function<qsizetype(char* data, qsizetype size)>;

// A transfer stopped because FtpProgress answered false. After a failure that broke the
// connection off mid-command, the next command logs in anew with the same login.
class EFtpAborted : public ENetError
{
public:
    using ENetError::ENetError;
};

class FtpConnection
{
public:
    FtpConnection();
    ~FtpConnection();
    FtpConnection(const FtpConnection&) = delete;
    FtpConnection& operator=(const FtpConnection&) = delete;

    // Connects and logs in; the current directory is the one the server put the user in.
    // Throws ENetError.
    void Connect(const FtpConnectOptions& options);
    // Logs out; errors are ignored. The password is wiped.
    void Disconnect() noexcept;
    bool IsConnected() const { return FConnected; }

    // Absolute, "/" separated, without a trailing "/" except for the root itself.
    QString CurrentPath() const { return FPath; }
    // "/" goes to the root; otherwise one name inside the current directory. The path changes
    // only when the server accepted the change.
    void ChangeDir(const QString& nameOrRoot);
    void ChangeDirUp();

    QByteArray ListRaw();
    // The listing of the current directory; symbolic links that the server lets one change into
    // are reported as links to directories.
    std::vector<FtpListEntry> List();

    void MakeDir(const QString& name);
    void Delete(const QString& name);
    void RemoveDir(const QString& name);
    void Noop();

    // STOR of size bytes from source under name in the current directory; fails unless the
    // server took every byte.
    void Put(const FtpSource& source, qint64 size, const QString& name,
             const FtpProgress& progress);
    // RNFR and RNTO inside the current directory.
    void Rename(const QString& from, const QString& to);
    // RETR of name in the current directory.
    void Get(const QString& name, const FtpSink& sink, const FtpProgress& progress);

private:
    struct Private;
    std::unique_ptr<Private> d;
    bool FConnected = false;
    QString FPath = QStringLiteral("/");
};
