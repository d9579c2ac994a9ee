#include "FtpTransport.h"

#include <QStringList>
#include <QUrl>

#include <curl/curl.h>

#include <array>
#include <exception>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

struct CurlDeleter
{
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;

struct SlistDeleter
{
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using SlistHandle = std::unique_ptr<curl_slist, SlistDeleter>;

void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void Check(CURLcode code)
{
    if (code != CURLE_OK)
        throw ENetError(QString::fromUtf8(curl_easy_strerror(code)));
}

// What one perform needs of the callbacks; an exception of a callback waits here until libcurl
// has returned, since it must not pass through C code.
struct TransferState
{
    const FtpSink* Sink = nullptr;
    const FtpSource* Source = nullptr;
    const FtpProgress* Progress = nullptr;
    bool Uploading = false;
    bool ProgressRefused = false;
    std::exception_ptr Failure;
};

size_t OnWrite(char* data, size_t size, size_t count, void* user)
{
    auto* state = static_cast<TransferState*>(user);
    const size_t length = size * count;
    if (!state->Sink)
        return length;
    try {
        (*state->Sink)(data, static_cast<qsizetype>(length));
    } catch (...) {
        state->Failure = std::current_exception();
        return 0;
    }
    return length;
}

size_t OnRead(char* data, size_t size, size_t count, void* user)
{
    auto* state = static_cast<TransferState*>(user);
    try {
        return static_cast<size_t>((*state->Source)(data, static_cast<qsizetype>(size * count)));
    } catch (...) {
        state->Failure = std::current_exception();
        return CURL_READFUNC_ABORT;
    }
}

int OnProgress(void* user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded)
{
    auto* state = static_cast<TransferState*>(user);
    if (!state->Progress || !*state->Progress)
        return 0;
    try {
        if (!(*state->Progress)(state->Uploading ? uploaded : downloaded)) {
            state->ProgressRefused = true;
            return 1;
        }
    } catch (...) {
        state->Failure = std::current_exception();
        return 1;
    }
    return 0;
}

QString EscapedComponent(const QString& name)
{
    const QByteArray utf8 = name.toUtf8();
    char* escaped = curl_easy_escape(nullptr, utf8.constData(), static_cast<int>(utf8.size()));
    if (!escaped)
        throw ENetError(u"Out of memory for an FTP address."_s);
    const QString result = QString::fromLatin1(escaped);
    curl_free(escaped);
    return result;
}

QStringList PathComponents(const QString& path)
{
    return path.split(u'/', Qt::SkipEmptyParts);
}

QString JoinPath(const QString& path, const QString& name)
{
    return path.endsWith(u'/') ? path + name : path + u'/' + name;
}

QString ParentPath(const QString& path)
{
    QStringList parts = PathComponents(path);
    if (!parts.isEmpty())
        parts.removeLast();
    return u"/"_s + parts.join(u'/');
}

void RequireSafeName(const QString& name)
{
    if (!IsSafeFtpName(name))
        throw ENetError(u"The name \"%1\" cannot be used on an FTP server."_s.arg(name));
}

// Errors after which libcurl holds no usable connection any more.
bool EndsConnection(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_LOGIN_DENIED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_USE_SSL_FAILED:
    case CURLE_FTP_WEIRD_SERVER_REPLY:
        return true;
    default:
        return false;
    }
}

} // namespace

struct FtpConnection::Private
{
    CurlHandle Curl;
    FtpConnectOptions Options;
    QByteArray Base; // scheme, host and port
    char ErrorText[CURL_ERROR_SIZE] = {};

    // The handle set anew for one command: curl_easy_reset keeps the live connection and the
    // TLS session cache, so every call still goes over the same control connection.
    CURL* Prepare(const QString& urlPath)
    {
        CURL* h = Curl.get();
        curl_easy_reset(h);
        ErrorText[0] = 0;
        const NetSettings& settings = GetNetSettings();
        const QByteArray url = Base + urlPath.toLatin1();
        Check(curl_easy_setopt(h, CURLOPT_ERRORBUFFER, ErrorText));
        Check(curl_easy_setopt(h, CURLOPT_URL, url.constData()));
        Check(curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR,
                               Options.Tls == FtpTlsMode::Implicit ? "ftps" : "ftp"));
        Check(curl_easy_setopt(h, CURLOPT_USERNAME, Options.Username.toUtf8().constData()));
        Check(curl_easy_setopt(h, CURLOPT_PASSWORD, Options.Password.constData()));
        Check(curl_easy_setopt(h, CURLOPT_FTP_FILEMETHOD,
                               static_cast<long>(CURLFTPMETHOD_SINGLECWD)));
        Check(curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, 0L));
        Check(curl_easy_setopt(h, CURLOPT_FTPPORT, Options.Passive ? nullptr : "-"));
        Check(curl_easy_setopt(h, CURLOPT_PROXY, ""));
        Check(curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L));
        Check(curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS,
                               static_cast<long>(settings.ConnectTimeoutMs)));
        if (Options.ReadTimeoutMs > 0) {
            Check(curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L));
            Check(curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME,
                                   static_cast<long>((Options.ReadTimeoutMs + 999) / 1000)));
            Check(curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                                   static_cast<long>((Options.ReadTimeoutMs + 999) / 1000)));
        }
        if (Options.Tls != FtpTlsMode::None) {
            if (Options.Tls == FtpTlsMode::Explicit)
                Check(curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL)));
            Check(curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L));
            Check(curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L));
            static constexpr std::array<long, 3> kVersions{
                CURL_SSLVERSION_TLSv1_0, CURL_SSLVERSION_TLSv1_1, CURL_SSLVERSION_TLSv1_2};
            const int version = Options.MinTlsVersion >= 1 && Options.MinTlsVersion <= 3
                                    ? Options.MinTlsVersion
                                    : 3;
            // TLS 1.2 at most: servers that require the data connection to resume the control
            // connection's session (vsftpd) refuse the tickets of a TLS 1.3 session that
            // libcurl carries from one command to the next.
            Check(curl_easy_setopt(h, CURLOPT_SSLVERSION,
                                   kVersions[size_t(version - 1)] | CURL_SSLVERSION_MAX_TLSv1_2));
            const QByteArray caBundle = settings.CaBundle.toLocal8Bit();
            if (!caBundle.isEmpty())
                Check(curl_easy_setopt(h, CURLOPT_CAINFO, caBundle.constData()));
        }
        return h;
    }

    // Runs the prepared command; rethrows what a callback threw, else ENetError with libcurl's
    // text and the place (never the login).
    void Perform(TransferState& state, const QString& what, bool& connected)
    {
        CURL* h = Curl.get();
        if (state.Sink || state.Source || state.Progress) {
            Check(curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnWrite));
            Check(curl_easy_setopt(h, CURLOPT_WRITEDATA, &state));
        }
        if (state.Source) {
            Check(curl_easy_setopt(h, CURLOPT_READFUNCTION, &OnRead));
            Check(curl_easy_setopt(h, CURLOPT_READDATA, &state));
        }
        if (state.Progress) {
            Check(curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L));
            Check(curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &OnProgress));
            Check(curl_easy_setopt(h, CURLOPT_XFERINFODATA, &state));
        }
        const CURLcode result = curl_easy_perform(h);
        if (state.Failure)
            std::rethrow_exception(state.Failure);
        if (result == CURLE_OK)
            return;
        if (EndsConnection(result))
            connected = false;
        if (state.ProgressRefused)
            throw EFtpAborted(u"%1: the transfer was stopped."_s.arg(what));
        const QString detail = ErrorText[0] ? QString::fromUtf8(ErrorText)
                                            : QString::fromUtf8(curl_easy_strerror(result));
        throw ENetError(u"%1 (%2)"_s.arg(detail, what));
    }

    // A directory's address: absolute, with a trailing "/" so that libcurl changes into it.
    static QString DirUrl(const QString& path)
    {
        QStringList parts;
        for (const QString& part : PathComponents(path))
            parts.append(EscapedComponent(part));
        return u"/%2F"_s + parts.join(u'/') + u"/"_s;
    }

    // One raw command with no transfer; the address carries no path, so nothing but the command
    // goes to the server.
    void Command(const QString& command, bool& connected)
    {
        const QByteArray line = command.toUtf8();
        SlistHandle list(curl_slist_append(nullptr, line.constData()));
        if (!list)
            throw ENetError(u"Out of memory for an FTP command."_s);
        CURL* h = Prepare(u"/"_s);
        Check(curl_easy_setopt(h, CURLOPT_NOBODY, 1L));
        Check(curl_easy_setopt(h, CURLOPT_QUOTE, list.get()));
        TransferState state;
        Perform(state, command.section(u' ', 0, 0), connected);
    }
};

bool IsSafeFtpName(const QString& name)
{
    if (name.isEmpty() || name == u"."_s || name == u".."_s)
        return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'\0' || c == u'\r' || c == u'\n')
            return false;
    return true;
}

FtpConnection::FtpConnection() : d(std::make_unique<Private>())
{
    InitCurlOnce();
}

FtpConnection::~FtpConnection()
{
    Disconnect();
}

void FtpConnection::Connect(const FtpConnectOptions& options)
{
    Disconnect();
    d->Curl.reset(curl_easy_init());
    if (!d->Curl)
        throw ENetError(u"Cannot initialise the FTP client."_s);
    d->Options = options;
    if (options.Host.isEmpty() || options.Host.contains(u'/') || options.Host.contains(u'@') ||
        options.Host.contains(u' '))
        throw ENetError(u"Invalid FTP host \"%1\"."_s.arg(options.Host));
    const QString host = options.Host.contains(u':') ? u'[' + options.Host + u']' : options.Host;
    const QByteArray ace = QUrl::toAce(host);
    d->Base = QByteArray(options.Tls == FtpTlsMode::Implicit ? "ftps://" : "ftp://") +
              (ace.isEmpty() ? host.toLatin1() : ace) + ':' + QByteArray::number(options.Port);
    // The login directory: no path, so libcurl logs in, asks PWD and changes nothing.
    CURL* h = d->Prepare(u"/"_s);
    Check(curl_easy_setopt(h, CURLOPT_NOBODY, 1L));
    TransferState state;
    bool connected = true;
    d->Perform(state, options.Host, connected);
    const char* entry = nullptr;
    QString path = u"/"_s;
    if (curl_easy_getinfo(h, CURLINFO_FTP_ENTRY_PATH, &entry) == CURLE_OK && entry && *entry == '/')
        path = QString::fromUtf8(entry);
    FPath = u"/"_s + PathComponents(path).join(u'/');
    FConnected = true;
}

void FtpConnection::Disconnect() noexcept
{
    // Cleaning the handle up sends QUIT on the open connection.
    d->Curl.reset();
    d->Options.Password.fill('\0');
    d->Options.Password.clear();
    FConnected = false;
    FPath = u"/"_s;
}

void FtpConnection::ChangeDir(const QString& nameOrRoot)
{
    const QString target = nameOrRoot == u"/"_s ? nameOrRoot : JoinPath(FPath, nameOrRoot);
    if (nameOrRoot != u"/"_s)
        RequireSafeName(nameOrRoot);
    CURL* h = d->Prepare(Private::DirUrl(target));
    Check(curl_easy_setopt(h, CURLOPT_NOBODY, 1L));
    TransferState state;
    d->Perform(state, u"CWD "_s + target, FConnected);
    FPath = u"/"_s + PathComponents(target).join(u'/');
}

void FtpConnection::ChangeDirUp()
{
    const QString target = ParentPath(FPath);
    CURL* h = d->Prepare(Private::DirUrl(target));
    Check(curl_easy_setopt(h, CURLOPT_NOBODY, 1L));
    TransferState state;
    d->Perform(state, u"CDUP"_s, FConnected);
    FPath = target;
}

QByteArray FtpConnection::ListRaw()
{
    QByteArray listing;
    const FtpSink sink = [&listing](const char* data, qsizetype size) {
        // A listing is text of a directory; one that grows without end is no listing.
        if (listing.size() + size > 64 * 1024 * 1024)
            throw ENetError(u"The directory listing is too long."_s);
        listing.append(data, size);
    };
    d->Prepare(Private::DirUrl(FPath));
    TransferState state;
    state.Sink = &sink;
    d->Perform(state, u"LIST "_s + FPath, FConnected);
    return listing;
}

std::vector<FtpListEntry> FtpConnection::List()
{
    std::vector<FtpListEntry> entries = ParseFtpListing(ListRaw(), QDate::currentDate());
    const QString here = FPath;
    for (FtpListEntry& entry : entries) {
        if (entry.Type != fetSymbolicLink || !IsSafeFtpName(entry.Name))
            continue;
        // A listing does not say where a link leads: one that can be entered is a directory.
        CURL* h = d->Prepare(Private::DirUrl(JoinPath(here, entry.Name)));
        Check(curl_easy_setopt(h, CURLOPT_NOBODY, 1L));
        TransferState state;
        try {
            d->Perform(state, entry.Name, FConnected);
            entry.Type = fetSymbolicLinkToDirectory;
        } catch (const ENetError&) {
            if (!FConnected)
                throw;
        }
    }
    return entries;
}

void FtpConnection::MakeDir(const QString& name)
{
    RequireSafeName(name);
    d->Command(u"MKD "_s + JoinPath(FPath, name), FConnected);
}

void FtpConnection::Delete(const QString& name)
{
    RequireSafeName(name);
    d->Command(u"DELE "_s + JoinPath(FPath, name), FConnected);
}

void FtpConnection::RemoveDir(const QString& name)
{
    RequireSafeName(name);
    d->Command(u"RMD "_s + JoinPath(FPath, name), FConnected);
}

void FtpConnection::Noop()
{
    d->Command(u"NOOP"_s, FConnected);
}

void FtpConnection::Put(const FtpSource& source, qint64 size, const QString& name,
                        const FtpProgress& progress)
{
    RequireSafeName(name);
    CURL* h = d->Prepare(Private::DirUrl(FPath) + EscapedComponent(name));
    Check(curl_easy_setopt(h, CURLOPT_UPLOAD, 1L));
    Check(curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size)));
    TransferState state;
    state.Source = &source;
    state.Progress = &progress;
    state.Uploading = true;
    d->Perform(state, u"STOR "_s + name, FConnected);
}

void FtpConnection::Get(const QString& name, const FtpSink& sink, const FtpProgress& progress)
{
    RequireSafeName(name);
    d->Prepare(Private::DirUrl(FPath) + EscapedComponent(name));
    TransferState state;
    state.Sink = &sink;
    state.Progress = &progress;
    d->Perform(state, u"RETR "_s + name, FConnected);
}
