#include "FtpTransport.h"

#include "CurlSession.h"

#include <QStringList>
#include <QUrl>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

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
    char* escaped = Curl().EasyEscape(nullptr, utf8.constData(), static_cast<int>(utf8.size()));
    if (!escaped)
        throw ENetError(u"Brak pamięci na adres FTP."_s);
    const QString result = QString::fromLatin1(escaped);
    Curl().Free(escaped);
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
        throw ENetError(
            NetErrorInfo(NetFailure::InvalidRequest, QString(), QString(),
                         u"Nazwa „%1” nie może być użyta na serwerze FTP."_s.arg(name)));
}

// Failures after which libcurl holds no usable connection any more.
bool EndsConnection(NetFailure failure)
{
    switch (failure) {
    case NetFailure::UnknownHost:
    case NetFailure::Unreachable:
    case NetFailure::Refused:
    case NetFailure::LoginRefused:
    case NetFailure::LoginDeferred:
    case NetFailure::ServiceClosed:
    case NetFailure::Certificate:
    case NetFailure::Tls:
    case NetFailure::BadReply:
        return true;
    default:
        return false;
    }
}

} // namespace

struct FtpConnection::Private
{
    std::unique_ptr<CurlSession> Curl;
    FtpConnectOptions Options;
    QByteArray Base; // scheme, host and port
    // The command connection's socket as of the last command that worked.
    curl_socket_t Control = CURL_SOCKET_BAD;

    // The handle set anew for one command: a reset keeps the live connection and the TLS
    // session cache, so every call still goes over the same control connection.
    CURL* Prepare(const QString& urlPath)
    {
        CurlSession& session = *Curl;
        session.Reset();
        const QByteArray url = Base + urlPath.toLatin1();
        session.Set(CURLOPT_URL, url.constData());
        session.Set(CURLOPT_PROTOCOLS_STR, Options.Tls == FtpTlsMode::Implicit ? "ftps" : "ftp");
        session.Set(CURLOPT_USERNAME, Options.Username.toUtf8().constData());
        session.Set(CURLOPT_PASSWORD, Options.Password.constData());
        session.Set(CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
        session.Set(CURLOPT_TRANSFERTEXT, 0L);
        session.Set(CURLOPT_FTPPORT, Options.Passive ? nullptr : "-");
        session.SetTimeouts(Options.ReadTimeoutMs, true);
        session.RecordServerReplies();
        if (Options.Tls != FtpTlsMode::None) {
            if (Options.Tls == FtpTlsMode::Explicit)
                session.Set(CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
            // TLS 1.2 at most: servers that require the data connection to resume the control
            // connection's session (vsftpd) refuse the tickets of a TLS 1.3 session that
            // libcurl carries from one command to the next.
            session.SetTls({.MinVersion = Options.MinTlsVersion,
                            .AtMostTls12 = true,
                            .TrustedCertificate = Options.TrustedCertificate});
        }
        return session.Handle();
    }

    // Runs the prepared command; rethrows what a callback threw, else ENetError of the
    // failure's class for the server (never with the login).
    void Perform(TransferState& state, bool& connected)
    {
        CurlSession& session = *Curl;
        if (state.Sink || state.Source || state.Progress) {
            session.Set(CURLOPT_WRITEFUNCTION, &OnWrite);
            session.Set(CURLOPT_WRITEDATA, &state);
        }
        if (state.Source) {
            session.Set(CURLOPT_READFUNCTION, &OnRead);
            session.Set(CURLOPT_READDATA, &state);
        }
        if (state.Progress) {
            session.Set(CURLOPT_NOPROGRESS, 0L);
            session.Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
            session.Set(CURLOPT_XFERINFODATA, &state);
        }
        // Plain FTP only: a TLS connection's pending bytes are no reply one could read.
        if (state.Uploading && Options.Tls == FtpTlsMode::None)
            session.WatchClosingReply(Control);
        const CURLcode result = session.Perform();
        session.Unwatch();
        if (state.Failure)
            std::rethrow_exception(state.Failure);
        if (result == CURLE_OK) {
            Control = session.ActiveSocket();
            return;
        }
        NetErrorInfo info =
            session.FailureOf(result, Options.Host, ReplyProtocol::Ftp, state.Uploading);
        if (EndsConnection(info.Failure))
            connected = false;
        if (state.ProgressRefused)
            throw EFtpAborted(NetErrorInfo(NetFailure::Aborted, Options.Host));
        throw ENetError(std::move(info));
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
    void Command(const QString& command, bool& connected) { Commands({command}, connected); }

    // Raw commands in one go, each after the one before succeeded.
    void Commands(const QStringList& commands, bool& connected)
    {
        CurlList list;
        for (const QString& command : commands)
            list.Append(command.toUtf8());
        Prepare(u"/"_s);
        Curl->Set(CURLOPT_NOBODY, 1L);
        Curl->Set(CURLOPT_QUOTE, list.Get());
        TransferState state;
        Perform(state, connected);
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
{}

FtpConnection::~FtpConnection()
{
    Disconnect();
}

void FtpConnection::Connect(const FtpConnectOptions& options)
{
    Disconnect();
    d->Curl = std::make_unique<CurlSession>();
    d->Options = options;
    if (options.Host.isEmpty() || options.Host.contains(u'/') || options.Host.contains(u'@') ||
        options.Host.contains(u' '))
        throw ENetError(
            NetErrorInfo(NetFailure::InvalidRequest, options.Host, QString(),
                         u"Nazwa serwera FTP „%1” jest nieprawidłowa."_s.arg(options.Host)));
    const QString host = options.Host.contains(u':') ? u'[' + options.Host + u']' : options.Host;
    const QByteArray ace = QUrl::toAce(host);
    d->Base = QByteArray(options.Tls == FtpTlsMode::Implicit ? "ftps://" : "ftp://") +
              (ace.isEmpty() ? host.toLatin1() : ace) + ':' + QByteArray::number(options.Port);
    // The login directory: no path, so libcurl logs in, asks PWD and changes nothing.
    CURL* h = d->Prepare(u"/"_s);
    d->Curl->Set(CURLOPT_NOBODY, 1L);
    TransferState state;
    bool connected = true;
    d->Perform(state, connected);
    const char* entry = nullptr;
    QString path = u"/"_s;
    if (Curl().EasyGetinfo(h, CURLINFO_FTP_ENTRY_PATH, &entry) == CURLE_OK && entry &&
        *entry == '/')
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
    d->Prepare(Private::DirUrl(target));
    d->Curl->Set(CURLOPT_NOBODY, 1L);
    TransferState state;
    d->Perform(state, FConnected);
    FPath = u"/"_s + PathComponents(target).join(u'/');
}

void FtpConnection::ChangeDirUp()
{
    const QString target = ParentPath(FPath);
    d->Prepare(Private::DirUrl(target));
    d->Curl->Set(CURLOPT_NOBODY, 1L);
    TransferState state;
    d->Perform(state, FConnected);
    FPath = target;
}

QByteArray FtpConnection::ListRaw()
{
    QByteArray listing;
    const FtpSink sink = [this, &listing](const char* data, qsizetype size) {
        // A listing is text of a directory; one that grows without end is no listing.
        if (listing.size() + size > 64 * 1024 * 1024)
            throw ENetError(
                NetErrorInfo(NetFailure::BadReply, d->Options.Host, u"listing over 64 MB"_s));
        listing.append(data, size);
    };
    d->Prepare(Private::DirUrl(FPath));
    TransferState state;
    state.Sink = &sink;
    d->Perform(state, FConnected);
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
        d->Prepare(Private::DirUrl(JoinPath(here, entry.Name)));
        d->Curl->Set(CURLOPT_NOBODY, 1L);
        TransferState state;
        try {
            d->Perform(state, FConnected);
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
    d->Prepare(Private::DirUrl(FPath) + EscapedComponent(name));
    d->Curl->Set(CURLOPT_UPLOAD, 1L);
    d->Curl->Set(CURLOPT_INFILESIZE_LARGE, curl_off_t(size));
    TransferState state;
    state.Source = &source;
    state.Progress = &progress;
    state.Uploading = true;
    d->Perform(state, FConnected);
    // A source that ended early leaves a short file the server accepted as whole.
    curl_off_t sent = 0;
    Curl().EasyGetinfo(d->Curl->Handle(), CURLINFO_SIZE_UPLOAD_T, &sent);
    if (qint64(sent) != size)
        throw ENetError(NetErrorInfo(NetFailure::ConnectionLost, d->Options.Host,
                                     u"STOR: %1 of %2 bytes sent"_s.arg(sent).arg(size)));
}

void FtpConnection::Rename(const QString& from, const QString& to)
{
    RequireSafeName(from);
    RequireSafeName(to);
    d->Commands({u"RNFR "_s + JoinPath(FPath, from), u"RNTO "_s + JoinPath(FPath, to)}, FConnected);
}

void FtpConnection::Get(const QString& name, const FtpSink& sink, const FtpProgress& progress)
{
    RequireSafeName(name);
    d->Prepare(Private::DirUrl(FPath) + EscapedComponent(name));
    TransferState state;
    state.Sink = &sink;
    state.Progress = &progress;
    d->Perform(state, FConnected);
}
