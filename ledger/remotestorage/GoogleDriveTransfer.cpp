// The cloud drive's archive transfer: a resumable upload in chunks and a download in ranges.
#include "GoogleDriveStorageClient.h"

#include "GoogleDriveSettings.h"
#include "PostArray.h"
#include "Restclient.h"
#include "Stream.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

namespace {

// How often a chunk may be sent again because the drive reports that nothing of it arrived.
constexpr int kMaxChunkRepeats = 8;

bool SameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(443) == b.port(443);
}

} // namespace

void TGoogleDriveStorageClient::UploadDatabase(TStream* data, TRemoteFile** created)
{
    UploadArchive(data, created, akDatabase);
}

void TGoogleDriveStorageClient::UploadSettings(TStream* data, TRemoteFile** created)
{
    UploadArchive(data, created, akSettings);
}

bool TGoogleDriveStorageClient::ProgressAborted(const TProgressHandler& handler, std::int64_t done)
{
    bool abort = false;
    if (handler)
        handler(this, abort, done, TransferSize);
    return abort;
}

void TGoogleDriveStorageClient::SplitSessionUri(const QString& uri, QString& base,
                                                QString& resource, QStringList& pairs)
{
    const qsizetype mark = uri.indexOf(u'?');
    base = mark < 0 ? uri : uri.left(mark);
    const qsizetype slash = std::max(base.lastIndexOf(u'/'), base.lastIndexOf(u'\\'));
    resource = base.mid(slash + 1);
    base = slash < 0 ? QString() : base.left(slash);
    if (mark >= 0)
        pairs.append(uri.mid(mark + 1).split(u'&'));
}

void TGoogleDriveStorageClient::ExecuteTransferRequest(Restclient::TRestRequest& request)
{
    RefreshBeforeExpiry();
    request.AcceptCharSet = u"UTF-8"_s;
    request.BearerToken = Authenticator.AccessToken();
    request.Execute();
    const Restclient::TRestResponse& reply = *request.Response;
    if (reply.StatusCode < 400)
        return;
    QString path;
    SaveRestErrorFile(request.FullUrl, reply.StatusCode, reply.StatusText, reply.GetContentText(),
                      path);
    ClearOperation();
    RaiseRestError(reply.StatusCode, reply.StatusText, path);
}

void TGoogleDriveStorageClient::UploadArchive(TStream* data, TRemoteFile** created,
                                              TArchiveKind kind)
{
    if (created)
        *created = nullptr;
    if (!CurrentDirectory)
        return;
    const std::int64_t size = data->Size();
    std::unique_ptr<TRemoteFile> owned = CreateFileItem(CurrentDirectory);
    auto* item = static_cast<TGoogleDriveFile*>(owned.get());
    item->DataSize = item->StoredSize = std::uint32_t(size);
    item->Kind = kind;
    item->MakeName();
    item->IsNew = true;
    TransferSize = size;

    const GoogleDriveSettings& settings = GetGoogleDriveSettings();
    TRESTClient chunkClient;
    chunkClient.Authenticator = &Authenticator;
    chunkClient.BaseURL = settings.UploadRoot;
    Restclient::TRestClient firstClient;
    firstClient.BaseUrl = settings.UploadRoot;
    Restclient::TRestRequest first;
    first.Client = &firstClient;
    first.Method = Restclient::rmPOST;
    first.Resource = u"/files"_s;
    first.QueryParams.Add("uploadType", "resumable");
    first.Headers.Add("X-Upload-Content-Type", "application/octet-stream");
    first.Headers.Add("X-Upload-Content-Length", QByteArray::number(size));
    first.ContentType = u"application/json"_s;
    first.CharSet = u"UTF-8"_s;
    const auto* folder = dynamic_cast<const TGoogleDriveDirectory*>(CurrentDirectory);
    const QString parent = folder ? folder->Id : QString();
    first.Bodies.AddText("{\"name\":" + JsonString(item->Name) + ",\"parents\":[" +
                         JsonString(parent.isEmpty() ? u"root"_s : parent) + "]}");
    Operation = gdoUploading;
    const auto clear = qScopeGuard([this] { ClearOperation(); });
    if (OnStoreBegin)
        OnStoreBegin(this);
    ExecuteTransferRequest(first);

    const QString sessionUri = first.Response->HeaderValue(u"location"_s).trimmed();
    // The chunks carry the bearer token: they go only where the upload began.
    if (!SameOrigin(QUrl(sessionUri), QUrl(settings.UploadRoot)))
        throw Exception(u"The upload session address is not on the upload host: %1"_s.arg(
            QUrl(sessionUri).host()));
    QString base;
    QString resource;
    QStringList pairs;
    SplitSessionUri(sessionUri, base, resource, pairs);
    chunkClient.BaseURL = base;
    TRESTRequest chunk;
    PrepareRequest(chunk, &chunkClient);
    chunk.Method = rmPUT;
    chunk.Resource = resource;

    static const QRegularExpression range(uR"(^bytes=(\d+)-(\d+)$)"_s);
    const char* memory = data->AsMemoryStream() ? data->AsMemoryStream()->Memory() : nullptr;
    const QByteArray copy = memory ? QByteArray() : (data->SetPosition(0), data->ReadAll());
    if (!memory)
        memory = copy.constData();
    std::int64_t next = 0;
    std::int64_t lastStart = -1;
    int repeats = 0;
    bool done = false;
    while (next < size) {
        const std::int64_t from = next;
        const std::int64_t to = std::min(from + kGoogleDriveChunkSize - 1, size - 1);
        repeats = from == lastStart ? repeats + 1 : 0;
        if (repeats > kMaxChunkRepeats)
            throw Exception(u"The upload does not advance past byte %1."_s.arg(from));
        lastStart = from;
        chunk.ClearBody();
        chunk.ClearParams();
        chunk.AddBody(QByteArray(memory + from, qsizetype(to - from + 1)),
                      u"application/octet-stream"_s);
        chunk.AddParameter(u"Content-Range"_s, u"bytes %1-%2/%3"_s.arg(from).arg(to).arg(size),
                           pkHTTPHEADER, true);
        for (const QString& pair : pairs) {
            const qsizetype equals = pair.indexOf(u'=');
            chunk.AddParameter(equals < 0 ? pair : pair.left(equals),
                               equals < 0 ? QString() : pair.mid(equals + 1), pkQUERY, true);
        }
        ExecuteRequest(chunk);
        const TRESTResponse& reply = *chunk.Response;
        if (reply.StatusCode == 200 || reply.StatusCode == 201) {
            done = true;
            next = size;
            if (const JsonHandle json = reply.JSONObject()) {
                item->Id = JsonGetString(json.get(), "id");
                item->MimeType = JsonGetString(json.get(), "mimeType");
            }
            item->StoredSize = std::uint32_t(size);
        } else {
            const QRegularExpressionMatch match =
                range.match(reply.HeaderValue(u"Range"_s).trimmed());
            next =
                match.hasMatch() ? std::int64_t(LenientTextToInt(match.captured(2))) + 1 : to + 1;
            next = std::clamp<std::int64_t>(next, 0, size);
        }
        if (ProgressAborted(OnStoreProgress, next) && !done) {
            ClearOperation();
            RaiseAborted();
        }
    }
    if (done) {
        item->ParseName();
        CurrentDirectory->Add(owned.release());
        if (created)
            *created = item;
    }
    if (OnStoreEnd)
        OnStoreEnd(this);
}

void TGoogleDriveStorageClient::RetrieveArchive(TRemoteFile* item, TStream* target)
{
    auto* file = dynamic_cast<TGoogleDriveFile*>(item);
    if (!file || !target)
        return;
    const auto clear = qScopeGuard([this] { ClearOperation(); });
    TRESTClient client;
    client.Authenticator = &Authenticator;
    client.BaseURL = GetGoogleDriveSettings().ApiRoot;
    TRESTRequest request;
    PrepareRequest(request, &client);
    request.Resource = u"/files/"_s + file->Id;
    request.AddParameter(u"fields"_s, u"id,size"_s);
    ExecuteRequest(request);
    if (const JsonHandle json = request.Response->JSONObject())
        if (json_is_string(json_object_get(json.get(), "size")))
            file->StoredSize = std::uint32_t(LenientTextToInt(JsonGetString(json.get(), "size")));
    TransferSize = file->StoredSize;
    std::int64_t next = 0;
    if (OnRetrieveBegin)
        OnRetrieveBegin(this);
    while (next < TransferSize) {
        const std::int64_t from = next;
        const std::int64_t to = std::min(from + kGoogleDriveChunkSize - 1, TransferSize - 1);
        request.ClearParams();
        request.AddParameter(u"alt"_s, u"media"_s);
        request.AddParameter(u"supportsAllDrives"_s, u"true"_s);
        request.AddParameter(u"Range"_s, u"bytes=%1-%2"_s.arg(from).arg(to), pkHTTPHEADER, true);
        // A reply larger than its range is no answer to it; memory stays bounded by the chunk.
        request.MaxReplySize = qsizetype(to - from + 1);
        ExecuteRequest(request);
        const QByteArray& bytes = request.Response->RawBytes;
        target->WriteBuffer(bytes.constData(), bytes.size());
        next = to + 1;
        if (ProgressAborted(OnRetrieveProgress, next))
            RaiseAborted();
    }
    if (OnRetrieveEnd)
        OnRetrieveEnd(this);
}

} // namespace Remotefilestorage
