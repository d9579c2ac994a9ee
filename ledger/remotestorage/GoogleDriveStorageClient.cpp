/*
 * Talks to the Google Drive REST API and mirrors its answers in a tree of directory and file
 * items. A request is set up by PrepareRequest and sent by ExecuteRequest, which renews the access
 * token when needed and turns a failed reply into an error file and an exception. Item replies go
 * through ReadItemParams into AssignParams, so listing, creating and refreshing fill items the
 * same way. Local items change only after the server has accepted the request. The methods share
 * CurrentDirectory, the tokens in Authenticator and the Operation code, which is cleared again on
 * every way out.
 */
#include "GoogleDriveStorageClient.h"

#include "AppTexts.h"
#include "AtomicFile.h"
#include "DateUtils.h"
#include "FileUtils.h"
#include "GoogleDriveSettings.h"
#include "LoopbackListener.h"
#include "PostArray.h"
#include "TextcodecCore.h"

#include <QDateTime>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace Remotefilestorage {

namespace {

// A server that never stops paging must not hold the program: a listing ends after this many.
constexpr int kMaxListingPages = 10000;

// Empty until GetGoogleDriveStorageClient or RecreateGoogleDriveStorageClient fills it. Being a
// function-local static, it comes into being on the first call and destroys its client at program
// exit.
std::unique_ptr<TGoogleDriveStorageClient>& ClientInstance()
{
    static std::unique_ptr<TGoogleDriveStorageClient> client;
    return client;
}

QString EntitiesIn(const QString& text)
{
    const std::u16string out = textcodec::FilterEntitiesIn(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())));
    return QString::fromUtf16(out.data(), qsizetype(out.size()));
}

// Writes value and utc together, and only after a successful parse, so the caller's defaults
// survive a missing or unreadable time. The hour and minute offsets are required by the parser and
// dropped here.
void ReadTime(const json_t* object, const char* name, TDateTime& value, bool& utc)
{
    const QString text = JsonGetString(object, name);
    TDateTime parsed = 0;
    bool isUtc = false;
    std::int16_t hours = 0;
    std::int16_t minutes = 0;
    try {
        if (!text.isEmpty() && TryIsoTextToDateTimeEx(text, parsed, isUtc, hours, minutes)) {
            value = parsed;
            utc = isUtc;
        }
    } catch (const Exception&) {
        // An unreadable time leaves the default, like a missing one.
    }
}

bool IsDriveItem(const TRemoteItem* item)
{
    return dynamic_cast<const TGoogleDriveFile*>(item) ||
           dynamic_cast<const TGoogleDriveDirectory*>(item);
}

// Empty for null and for item types other than the two Drive ones. Methods that put the id into a
// URL therefore check IsDriveItem first.
QString DriveId(const TRemoteItem* item)
{
    if (const auto* file = dynamic_cast<const TGoogleDriveFile*>(item))
        return file->Id;
    if (const auto* directory = dynamic_cast<const TGoogleDriveDirectory*>(item))
        return directory->Id;
    return {};
}

// Builds the search expression for a folder's direct children: id abc gives 'abc' in parents. The
// root has no id until LoadRootFolder has run, so the API's alias root stands in for it.
QString FolderFilter(const TRemoteDirectory* folder)
{
    const QString id = DriveId(folder);
    if (!id.isEmpty())
        return u"'"_s + id + u"' in parents"_s;
    return folder->IsRoot() ? u"'root' in parents"_s : QString();
}

} // namespace

TGoogleDriveItemParams ReadItemParams(const json_t* object)
{
    TGoogleDriveItemParams p;
    p.Id = JsonGetString(object, "id");
    p.Name = JsonGetString(object, "name");
    p.Description = JsonGetString(object, "description");
    const json_t* parents = json_is_object(object) ? json_object_get(object, "parents") : nullptr;
    // Entries that are not strings are skipped, so Parents can be shorter than the array in the
    // reply.
    if (json_is_array(parents))
        for (size_t i = 0; i < json_array_size(parents); ++i)
            if (json_is_string(json_array_get(parents, i)))
                p.Parents.append(JsonArrayGetString(parents, i));
    // The API sends this 64-bit number as a JSON string, hence the conversion from text.
    p.Size = LenientTextToInt(JsonGetString(object, "size"));
    p.MimeType = JsonGetString(object, "mimeType");
    ReadTime(object, "createdTime", p.CreatedTime, p.CreatedTimeUtc);
    ReadTime(object, "modifiedTime", p.ModifiedTime, p.ModifiedTimeUtc);
    p.Trashed = JsonGetBoolean(object, "trashed");
    p.Shared = JsonGetBoolean(object, "shared");
    p.Starred = JsonGetBoolean(object, "starred");
    const json_t* restrictions =
        json_is_object(object) ? json_object_get(object, "contentRestrictions") : nullptr;
    // Only the first restriction counts. Without a list, or with an empty one, ReadOnly keeps its
    // default.
    if (json_is_array(restrictions) && json_array_size(restrictions) > 0)
        p.ReadOnly = JsonGetBoolean(json_array_get(restrictions, 0), "readOnly");
    return p;
}

void TGoogleDriveFile::AssignParams(const TGoogleDriveItemParams& p)
{
    Name = p.Name;
    Description = p.Description;
    Id = p.Id;
    MimeType = p.MimeType;
    ModifiedTime = p.ModifiedTime;
    ModifiedTimeUtc = p.ModifiedTimeUtc;
    CreatedTime = p.CreatedTime;
    CreatedTimeUtc = p.CreatedTimeUtc;
    Shared = p.Shared;
    Starred = p.Starred;
    ReadOnly = p.ReadOnly;
    // DateTime is a second copy of ModifiedTime, so the two must be set together.
    DateTime = ModifiedTime;
    StoredSize = std::uint32_t(p.Size);
}

void TGoogleDriveDirectory::AssignParams(const TGoogleDriveItemParams& p)
{
    Name = p.Name;
    Description = p.Description;
    Id = p.Id;
    MimeType = p.MimeType;
    ModifiedTime = p.ModifiedTime;
    ModifiedTimeUtc = p.ModifiedTimeUtc;
    CreatedTime = p.CreatedTime;
    CreatedTimeUtc = p.CreatedTimeUtc;
    Shared = p.Shared;
    Starred = p.Starred;
    ReadOnly = p.ReadOnly;
    DateTime = ModifiedTime;
}

// Adds one page of a listing. The first page comes with clearFirst set and replaces the old
// children; later pages are appended. A reply without a files array adds no files, but with
// clearFirst the old children are gone all the same.
void TGoogleDriveDirectory::FillFromJson(const json_t* reply, bool addUpEntry, bool clearFirst)
{
    if (clearFirst)
        Clear();
    const json_t* files = json_is_object(reply) ? json_object_get(reply, "files") : nullptr;
    if (json_is_array(files)) {
        for (size_t i = 0; i < json_array_size(files); ++i) {
            const TGoogleDriveItemParams params = ReadItemParams(json_array_get(files, i));
            // The search expression from FolderFilter does not exclude the trash, so trashed items
            // are dropped here.
            if (params.Trashed)
                continue;
            if (params.MimeType == QStringView(kGoogleDriveFolderMimeType)) {
                auto folder = std::make_unique<TGoogleDriveDirectory>(this);
                // The name has to be assigned before ParseName runs; RenameItem keeps the same
                // order.
                folder->AssignParams(params);
                folder->ParseName();
                Add(folder.release());
            } else {
                auto file = std::make_unique<TGoogleDriveFile>(this);
                file->AssignParams(params);
                file->ParseName();
                file->MarkDamagedUnlessWhole();
                Add(file.release());
            }
        }
    }
    // Tying the up entry to clearFirst gives a folder exactly one, however many pages follow: a
    // listing of three pages gets it with the first. The root has nothing above it and gets none.
    if (!IsRoot() && addUpEntry && clearFirst) {
        auto up = std::make_unique<TGoogleDriveUpDirectory>(this);
        up->ParseName();
        Add(up.release());
    }
}

bool TGoogleDriveUpDirectory::ParseName()
{
    DisplayName = u"[..]"_s;
    return true;
}

// The accounts and API addresses are copied here, so a later change to the settings reaches them
// only through a new client. The token host is different: RefreshAccessToken reads it at each
// call.
TGoogleDriveStorageClient::TGoogleDriveStorageClient()
{
    const GoogleDriveSettings& settings = GetGoogleDriveSettings();
    Authenticator.AccessTokenEndpoint = settings.AccountsHost + u"/o/oauth2/token"_s;
    Authenticator.AuthorizationEndpoint = settings.AccountsHost + u"/o/oauth2/auth"_s;
    Authenticator.Scope = u"https://www.googleapis.com/auth/drive.file"_s;
    RestClient.BaseURL = settings.ApiRoot;
    RestClient.Authenticator = &Authenticator;
    // A virtual call inside a constructor runs this class's own version, so the root is a
    // TGoogleDriveDirectory. LoadRootFolder relies on that for its static_cast.
    RootDirectory = CreateDirectoryItem(nullptr);
    RootDirectory->Client = this;
}

TGoogleDriveStorageClient::~TGoogleDriveStorageClient()
{
    // The listener's thread may call into this object: it goes first.
    Listener.reset();
}

QString TGoogleDriveStorageClient::GetName() const
{
    return u"GoogleDrive"_s;
}

QString TGoogleDriveStorageClient::GetDescription() const
{
    return u"Database and settings remote storage via GoogleDrive"_s;
}

std::unique_ptr<TRemoteFile> TGoogleDriveStorageClient::CreateFileItem(TRemoteDirectory* parent)
{
    return std::make_unique<TGoogleDriveFile>(parent);
}

std::unique_ptr<TRemoteDirectory>
TGoogleDriveStorageClient::CreateDirectoryItem(TRemoteDirectory* parent)
{
    return std::make_unique<TGoogleDriveDirectory>(parent);
}

// Only moves the pointer; no request is sent and the children stay as they were until Refresh
// runs. The directory is not owned through CurrentDirectory and must stay alive while it is
// current.
bool TGoogleDriveStorageClient::ChangeDirectory(TRemoteDirectory* directory)
{
    if (!IsConnected() || !directory)
        return false;
    CurrentDirectory = directory;
    return true;
}

bool TGoogleDriveStorageClient::ChangeToParentDirectory()
{
    if (!IsConnected() || !CurrentDirectory || !CurrentDirectory->Parent)
        return false;
    CurrentDirectory = CurrentDirectory->Parent;
    return true;
}

// The section is erased first, so keys that are no longer written do not linger in the file.
void TGoogleDriveStorageClient::WriteSettings(TCustomIniFile* ini)
{
    ini->EraseSection(SettingsSection);
    ini->WriteBool(SettingsSection, u"AutoStoreSessions"_s, AutoStoreSessions);
    ini->WriteBool(SettingsSection, u"AutoStoreSessionsAsked"_s, AutoStoreSessionsAsked);
    ini->WriteBool(SettingsSection, u"ShowScopeInformation"_s, ShowScopeInformation);
}

// The present values serve as defaults, so a key missing from the file leaves its setting
// unchanged.
void TGoogleDriveStorageClient::ReadSettings(TCustomIniFile* ini)
{
    AutoStoreSessions = ini->ReadBool(SettingsSection, u"AutoStoreSessions"_s, AutoStoreSessions);
    AutoStoreSessionsAsked =
        ini->ReadBool(SettingsSection, u"AutoStoreSessionsAsked"_s, AutoStoreSessionsAsked);
    ShowScopeInformation =
        ini->ReadBool(SettingsSection, u"ShowScopeInformation"_s, ShowScopeInformation);
}

// Needs both tokens, but says nothing about expiry: an access token that has run out still counts
// as connected, because the refresh token can renew it. The copy in tokens keeps both checks on
// the same state.
bool TGoogleDriveStorageClient::IsConnected() const
{
    const TOAuth2Authenticator::TTokens tokens = Authenticator.Tokens();
    return !tokens.AccessToken.isEmpty() && !tokens.RefreshToken.isEmpty();
}

void TGoogleDriveStorageClient::PrepareRequest(TRESTRequest& request, TRESTClient* client)
{
    request.Client = client ? client : &RestClient;
    request.Response = std::make_unique<TRESTResponse>();
}

void TGoogleDriveStorageClient::RefreshBeforeExpiry()
{
    const TDateTime expiry = Authenticator.AccessTokenExpiry();
    // Times are counted in days, so 5.0 / (24 * 60) is five minutes. A token with four minutes
    // left is renewed now, one with six is not. An expiry of 0 means unknown and leaves the
    // renewal to the reply check in ExecuteRequest. A failed renewal is ignored here, as the
    // request itself will then show whether the token still works.
    if (expiry != 0 && expiry < NowUtc() + 5.0 / (24 * 60))
        RefreshAccessToken(false);
}

// Returns only when the final status is below 400; otherwise it throws. Callers can therefore read
// the reply straight away and need no status check of their own.
void TGoogleDriveStorageClient::ExecuteRequest(TRESTRequest& request)
{
    RefreshBeforeExpiry();
    request.AcceptCharset = u"UTF-8"_s;
    request.Execute();
    const TRESTResponse& reply = *request.Response;
    if (reply.StatusCode < 400)
        return;
    const JsonHandle json = reply.JSONObject();
    // The files API says so in the WWW-Authenticate header of a 401; the "error" member is the
    // token endpoint's form.
    const bool invalidToken =
        JsonGetString(json.get(), "error") == u"invalid_token"_s ||
        (reply.StatusCode == 401 &&
         reply.HeaderValue(u"WWW-Authenticate"_s).contains(u"invalid_token"_s));
    if (invalidToken) {
        QString path;
        SaveRestErrorFile(reply.FullRequestURI, reply.StatusCode, reply.StatusText, reply.Content(),
                          path);
        // One renewal and one repeat, never a loop: if the second reply fails too, FailRequest
        // reports that one. The first reply was saved above because the repeat replaces it.
        if (!RefreshAccessToken(false)) {
            ClearOperation();
            throw Exception(LanguageText(u"GOOGLEDRIVEFILESTORAGE", u"ErrorUnableRefreshToken"));
        }
        request.Execute();
        if (request.Response->StatusCode < 400)
            return;
    }
    FailRequest(request);
}

// Never returns, since RaiseRestError throws. The file is written first so that the message can
// name it, and the operation is cleared before the exception leaves.
void TGoogleDriveStorageClient::FailRequest(const TRESTRequest& request)
{
    const TRESTResponse& reply = *request.Response;
    QString path;
    SaveRestErrorFile(reply.FullRequestURI, reply.StatusCode, reply.StatusText, reply.Content(),
                      path);
    ClearOperation();
    RaiseRestError(reply.StatusCode, reply.StatusText, path);
}

// Trades the refresh token for a new access token. With raiseOnError an HTTP error throws; a reply
// without JSON or without an access token gives false either way, and the stored tokens stay
// untouched.
bool TGoogleDriveStorageClient::RefreshAccessToken(bool raiseOnError)
{
    // Its own client: the token host is not the files API, and no bearer token goes there.
    TRESTClient client;
    client.BaseURL = GetGoogleDriveSettings().TokenHost;
    TRESTRequest request;
    PrepareRequest(request, &client);
    request.Method = rmPOST;
    request.Resource = u"/token"_s;
    request.AddParameter(u"grant_type"_s, u"refresh_token"_s);
    request.AddParameter(u"refresh_token"_s, Authenticator.RefreshToken());
    request.AddParameter(u"client_id"_s, Authenticator.ClientID());
    request.AddParameter(u"client_secret"_s, Authenticator.ClientSecret());
    // Sent directly, not through ExecuteRequest, which would check the expiry and call this method
    // again.
    request.Execute();
    const TRESTResponse& reply = *request.Response;
    if (reply.StatusCode >= 400) {
        QString path;
        SaveRestErrorFile(reply.FullRequestURI, reply.StatusCode, reply.StatusText, reply.Content(),
                          path);
        if (raiseOnError)
            RaiseRestError(reply.StatusCode, reply.StatusText, path);
        return false;
    }
    const JsonHandle json = reply.JSONObject();
    if (!json)
        return false;
    // Works on a copy and stores it in one go, so the new token and its expiry are never seen
    // apart.
    TOAuth2Authenticator::TTokens tokens = Authenticator.Tokens();
    const QString access = JsonGetString(json.get(), "access_token");
    if (access.isEmpty())
        return false;
    const QString refresh = JsonGetString(json.get(), "refresh_token");
    const json_t* expiresMember = json_object_get(json.get(), "expires_in");
    // The lifetime is accepted both as a JSON number and as text, 3600 or "3600".
    const std::int64_t expiresIn = json_is_integer(expiresMember)
                                       ? json_integer_value(expiresMember)
                                       : LenientTextToInt(JsonGetString(json.get(), "expires_in"));
    tokens.AccessToken = access;
    tokens.TokenType = JsonGetString(json.get(), "token_type");
    // The server may leave the refresh token out of the reply; the old one then stays valid and
    // must be kept, or IsConnected would turn false.
    if (!refresh.isEmpty())
        tokens.RefreshToken = refresh;
    // Seconds become days: 3600 / 86400 is about 0.0417, one hour from now. A missing lifetime
    // gives 0, the mark for unknown that RefreshBeforeExpiry skips.
    tokens.AccessTokenExpiry = expiresIn != 0 ? NowUtc() + double(expiresIn) / 86400.0 : 0;
    Authenticator.SetTokens(tokens);
    PersistSession();
    return true;
}

// Best effort: a failure here must not hide the REST error being reported. On failure path is left
// alone, so callers who pass an empty one can ignore the result and RaiseRestError leaves the file
// out of its message.
bool TGoogleDriveStorageClient::SaveRestErrorFile(const QString& uri, int status,
                                                  const QString& statusText, const QString& content,
                                                  QString& path)
{
    const QString root = DataFolder ? DataFolder() : QString();
    if (root.isEmpty())
        return false;
    // Joined without a separator, so DataFolder has to return a path that ends in one.
    const QString folder = root + u"Remote/GoogleDrive/Errors/REST"_s;
    if (!ForceDirectoryPath(folder))
        return false;
    QString text = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<restError>\r\n"_s;
    const std::pair<const char16_t*, QString> elements[] = {
        {u"requestUri", uri},
        {u"responseStatusCode", QString::number(status)},
        {u"responseStatusText", statusText},
        {u"responseContent", content},
    };
    for (const auto& [name, value] : elements)
        text += u'<' + QString::fromUtf16(name) + u'>' + EntitiesIn(value) + u"</"_s +
                QString::fromUtf16(name) + u">\r\n"_s;
    text += u"</restError>\r\n"_s;
    const QString file = folder + u'/' +
                         QDateTime::currentDateTime().toString(u"yyyyMMdd_HHmmss_zzz"_s) +
                         u".error.xml"_s;
    try {
        AtomicWriteFile(file, text.toUtf8());
    } catch (const Exception&) {
        return false;
    }
    path = file;
    return true;
}

// Always throws. Status 404 with the text Not Found and no file gives "HTTP 404 Not Found"; with a
// file, a sentence naming its path follows.
void TGoogleDriveStorageClient::RaiseRestError(int status, const QString& statusText,
                                               const QString& path)
{
    QString message = u"HTTP "_s + QString::number(status) + u' ' + statusText;
    if (!path.isEmpty())
        message += u". Detailed error information stored in "_s + path + u'.';
    throw Exception(message);
}

// Gives the root its real id and name. Until then Refresh and CreateRemoteDirectory get by with
// the alias root.
void TGoogleDriveStorageClient::LoadRootFolder()
{
    if (!Usable())
        return;
    TRESTRequest request;
    PrepareRequest(request);
    request.Resource = u"/files/root"_s;
    request.AddParameter(u"fields"_s, u"id,name"_s);
    ExecuteRequest(request);
    const JsonHandle json = request.Response->JSONObject();
    if (!json)
        return;
    static_cast<TGoogleDriveDirectory*>(RootDirectory.get())->Id = JsonGetString(json.get(), "id");
    RootDirectory->Name = JsonGetString(json.get(), "name");
}

// Lists the current directory page by page into its item. The old children are cleared only when
// the first reply has arrived, so a request that fails before that leaves the former listing in
// place.
bool TGoogleDriveStorageClient::Refresh()
{
    if (!Usable() || !CurrentDirectory)
        return false;
    const QString filter = FolderFilter(CurrentDirectory);
    auto* folder = dynamic_cast<TGoogleDriveDirectory*>(CurrentDirectory);
    TRESTRequest request;
    PrepareRequest(request);
    request.Resource = u"/files"_s;
    request.AddParameter(u"fields"_s, u"*"_s);
    if (!filter.isEmpty())
        request.AddParameter(u"q"_s, filter);
    Operation = gdoListing;
    // Runs on every exit, including an exception from ExecuteRequest, so no operation code stays
    // behind.
    const auto clear = qScopeGuard([this] { ClearOperation(); });
    for (int page = 0; page < kMaxListingPages; ++page) {
        ExecuteRequest(request);
        const JsonHandle json = request.Response->JSONObject();
        if (!json)
            break;
        if (folder)
            folder->FillFromJson(json.get(), true, page == 0);
        const QString next = JsonGetString(json.get(), "nextPageToken");
        if (next.isEmpty())
            break;
        // The request is reused, so the old parameters must go before the next page token is set.
        // The search expression and fields are repeated because a page token continues the same
        // query.
        request.ClearParams();
        request.AddParameter(u"pageToken"_s, next);
        request.AddParameter(u"fields"_s, u"*"_s);
        if (!filter.isEmpty())
            request.AddParameter(u"q"_s, filter);
    }
    return true;
}

// Asks the handler for a name, creates the folder on the server and then adds it to the current
// directory. The pointer in created belongs to that directory and is null whenever the result is
// false.
bool TGoogleDriveStorageClient::CreateRemoteDirectory(TRemoteDirectory** created)
{
    if (created)
        *created = nullptr;
    if (!Usable() || !CurrentDirectory || !OnQueryDirectoryName)
        return false;
    QString name;
    bool cancel = false;
    OnQueryDirectoryName(this, name, cancel);
    if (cancel)
        return false;
    const QString parent = DriveId(CurrentDirectory);
    TRESTRequest request;
    PrepareRequest(request);
    request.Method = rmPOST;
    request.Resource = u"/files"_s;
    request.AddParameter(u"supportsAllDrives"_s, u"true"_s, pkQUERY);
    // JsonString supplies the quotes around each value. For the name Backup in a root without an
    // id, the body starts with {"name":"Backup" and ends with "parents":["root"]}.
    request.AddBody("{\"name\":" + JsonString(name) + ",\"mimeType\":" +
                        JsonString(QString::fromUtf16(kGoogleDriveFolderMimeType)) +
                        ",\"parents\":[" + JsonString(parent.isEmpty() ? u"root"_s : parent) + "]}",
                    u"application/json"_s);
    Operation = gdoCreatingDirectory;
    const auto clear = qScopeGuard([this] { ClearOperation(); });
    ExecuteRequest(request);
    const JsonHandle json = request.Response->JSONObject();
    if (!json)
        return false;
    const TGoogleDriveItemParams params = ReadItemParams(json.get());
    std::unique_ptr<TRemoteDirectory> item = CreateDirectoryItem(CurrentDirectory);
    auto* folder = static_cast<TGoogleDriveDirectory*>(item.get());
    // The directory takes over the item here; folder remains as a plain pointer for filling it in.
    CurrentDirectory->Add(item.release());
    folder->AssignParams(params);
    folder->ParseName();
    folder->IsNew = true;
    if (created)
        *created = folder;
    return true;
}

bool TGoogleDriveStorageClient::SendDeleteRequest(TRemoteItem* item)
{
    if (!IsDriveItem(item))
        return false;
    TRESTRequest request;
    PrepareRequest(request);
    request.Method = rmDELETE;
    request.Resource = u"/files/"_s + DriveId(item);
    request.AddParameter(u"supportsAllDrives"_s, u"true"_s, pkQUERY);
    ExecuteRequest(request);
    return true;
}

bool TGoogleDriveStorageClient::DeleteItem(TRemoteItem* item)
{
    return DeleteItems({item});
}

// Each item is deleted on the server first, then reported, then removed locally. If a request
// throws, the items before it are already gone from both sides, while it and those after it remain
// in the tree.
bool TGoogleDriveStorageClient::DeleteItems(const std::vector<TRemoteItem*>& items)
{
    if (!Usable())
        return false;
    Operation = gdoDeleting;
    const auto clear = qScopeGuard([this] { ClearOperation(); });
    for (TRemoteItem* item : items) {
        if (!SendDeleteRequest(item))
            continue;
        // The handler runs before the local removal, while the item can still be read.
        if (OnItemDeleted)
            OnItemDeleted(this, item);
        if (item->Parent)
            item->Parent->Delete(item);
    }
    return true;
}

// Shared by the methods that change one property. False means that nothing was sent; a refusal by
// the server arrives as an exception, so callers may update the item on true.
bool TGoogleDriveStorageClient::PatchItem(TRemoteItem* item, const QByteArray& body,
                                          std::int32_t code)
{
    if (!Usable() || !IsDriveItem(item))
        return false;
    TRESTRequest request;
    PrepareRequest(request);
    request.Method = rmPATCH;
    request.Resource = u"/files/"_s + DriveId(item);
    request.AddParameter(u"supportsAllDrives"_s, u"true"_s, pkQUERY);
    request.AddBody(body, u"application/json"_s);
    Operation = code;
    const auto clear = qScopeGuard([this] { ClearOperation(); });
    ExecuteRequest(request);
    return true;
}

// The handler gets the present name as its starting value, and cancelling sends nothing. The
// display name is derived again afterwards because Name has changed.
bool TGoogleDriveStorageClient::RenameItem(TRemoteItem* item)
{
    if (!OnQueryNewName || !item)
        return false;
    QString name = item->Name;
    bool cancel = false;
    OnQueryNewName(this, name, cancel);
    if (cancel)
        return false;
    const bool done = PatchItem(item, "{\"name\":" + JsonString(name) + "}", gdoRenaming);
    if (done) {
        item->Name = name;
        item->ParseName();
    }
    return done;
}

bool TGoogleDriveStorageClient::EditDescription(TRemoteItem* item)
{
    if (!OnQueryDescription || !item)
        return false;
    QString description = item->Description;
    bool cancel = false;
    OnQueryDescription(this, description, cancel);
    if (cancel)
        return false;
    const bool done =
        PatchItem(item, "{\"description\":" + JsonString(description) + "}", gdoDescribing);
    if (done)
        item->Description = description;
    return done;
}

bool TGoogleDriveStorageClient::ToggleStarred(TRemoteItem* item)
{
    auto* file = dynamic_cast<TGoogleDriveFile*>(item);
    auto* folder = dynamic_cast<TGoogleDriveDirectory*>(item);
    if (!file && !folder)
        return false;
    // A reference to the item's own flag, so the line after the request flips the item itself. The
    // body carries the opposite of the present value: a starred item sends false.
    bool& starred = file ? file->Starred : folder->Starred;
    const bool done = PatchItem(
        item, QByteArray("{\"starred\":\"") + (starred ? "false" : "true") + "\"}", gdoStarring);
    if (done)
        starred = !starred;
    return done;
}

bool TGoogleDriveStorageClient::ToggleReadOnly(TRemoteItem* item)
{
    auto* file = dynamic_cast<TGoogleDriveFile*>(item);
    auto* folder = dynamic_cast<TGoogleDriveDirectory*>(item);
    if (!file && !folder)
        return false;
    // Works like ToggleStarred, but the API keeps this flag inside a list of restrictions, the
    // same place ReadItemParams takes it from.
    bool& readOnly = file ? file->ReadOnly : folder->ReadOnly;
    const bool done = PatchItem(item,
                                QByteArray("{\"contentRestrictions\":[{\"readOnly\":\"") +
                                    (readOnly ? "false" : "true") + "\"}]}",
                                gdoRestricting);
    if (done)
        readOnly = !readOnly;
    return done;
}

// Overwrites the item's fields in place, so pointers to it stay valid. Without JSON in the reply
// the item is left as it was.
bool TGoogleDriveStorageClient::RefreshItem(TRemoteItem* item)
{
    if (!Usable() || !IsDriveItem(item))
        return false;
    TRESTRequest request;
    PrepareRequest(request);
    request.Resource = u"/files/"_s + DriveId(item);
    request.AddParameter(u"fields"_s, u"*"_s);
    request.AddParameter(u"supportsAllDrives"_s, u"true"_s);
    Operation = gdoRefreshingItem;
    const auto clear = qScopeGuard([this] { ClearOperation(); });
    ExecuteRequest(request);
    const JsonHandle json = request.Response->JSONObject();
    if (!json)
        return false;
    const TGoogleDriveItemParams params = ReadItemParams(json.get());
    if (auto* file = dynamic_cast<TGoogleDriveFile*>(item))
        file->AssignParams(params);
    else
        static_cast<TGoogleDriveDirectory*>(item)->AssignParams(params);
    return true;
}

// Hands over the reply as raw text; the item itself is not updated.
bool TGoogleDriveStorageClient::GetItemMetadataText(TRemoteItem* item, QString& text)
{
    if (!Usable() || !IsDriveItem(item))
        return false;
    TRESTRequest request;
    PrepareRequest(request);
    request.Resource = u"/files/"_s + DriveId(item);
    request.AddParameter(u"supportsAllDrives"_s, u"true"_s);
    request.AddParameter(u"fields"_s, u"*"_s);
    Operation = gdoReadingMetadata;
    const auto clear = qScopeGuard([this] { ClearOperation(); });
    ExecuteRequest(request);
    text = request.Response->Content();
    return true;
}

bool TGoogleDriveStorageClient::LoadAccountInfo()
{
    if (!Usable())
        return false;
    TRESTRequest request;
    PrepareRequest(request);
    request.Resource = u"/about"_s;
    request.AddParameter(u"fields"_s, u"user"_s);
    Operation = gdoReadingAccount;
    const auto clear = qScopeGuard([this] { ClearOperation(); });
    ExecuteRequest(request);
    const JsonHandle json = request.Response->JSONObject();
    const json_t* user = json ? json_object_get(json.get(), "user") : nullptr;
    if (!user)
        return false;
    // A member that is missing or not a string leaves the earlier value standing. The user object
    // is borrowed from json and lives only as long as that handle.
    if (json_is_string(json_object_get(user, "displayName")))
        AccountDisplayName = JsonGetString(user, "displayName");
    if (json_is_string(json_object_get(user, "emailAddress")))
        AccountEmail = JsonGetString(user, "emailAddress");
    return true;
}

TGoogleDriveStorageClient* GetGoogleDriveStorageClient()
{
    if (!ClientInstance())
        ClientInstance() = std::make_unique<TGoogleDriveStorageClient>();
    return ClientInstance().get();
}

// Resets first so that the old client and its listener are gone before the new one is built;
// assigning alone would let both exist for a moment. Pointers obtained earlier are invalid
// afterwards and must be fetched again.
void RecreateGoogleDriveStorageClient()
{
    ClientInstance().reset();
    ClientInstance() = std::make_unique<TGoogleDriveStorageClient>();
}

} // namespace Remotefilestorage
