/*
 * Runs the session, invoice, metadata-query and export calls of TKsef2Client against the KSeF
 * service. OpenOnlineSession and CreateInvoicesExport make a symmetric key, send it encrypted with
 * the service's certificate and keep it in an entry of Sessions or Exports. SendInvoice later
 * encrypts with the session's key and RetrieveExportPart decrypts with the export's key, so an
 * entry must outlive the work that uses it. RefreshIfExpiring runs before NewRequest reads
 * AccessToken, so that a request is built with the current token. The download of an export part
 * stands apart: it builds its own request and passes no token.
 */
#include "Ksef2Client.h"

#include "CryptoKit.h"
#include "GuiLingo.h"
#include "HttpsTransport.h"
#include "Ksef2Messages.h"

using namespace Qt::StringLiterals;
using namespace Restclient;

namespace Ksef2client {

namespace {

struct FormCode
{
    const char16_t* SystemCode;
    const char16_t* SchemaVersion;
    const char16_t* Value;
};
// FormKind is the position in this table: 1 gives "FA (3)", "1-0E" and "FA". New rows belong at
// the end, because inserting or reordering rows changes what existing FormKind numbers select.
constexpr FormCode kFormCodes[] = {
    {u"FA (2)", u"1-0E", u"FA"},      {u"FA (3)", u"1-0E", u"FA"},    {u"PEF (3)", u"2-1", u"PEF"},
    {u"PEF_KOR (3)", u"2-1", u"PEF"}, {u"FA_RR (1)", u"1-0E", u"RR"},
};

// SubjectType is the index here, from 0 for "Subject1" to 3 for "SubjectAuthorized", so the order
// is part of the contract with callers. The same holds for DateType and kDateTypes.
constexpr const char16_t* kSubjectTypes[] = {u"Subject1", u"Subject2", u"Subject3",
                                             u"SubjectAuthorized"};
constexpr const char16_t* kDateTypes[] = {u"Issue", u"Invoicing", u"PermanentStorage"};

// The name of a value a request requires; refuses the request when the value has none.
template <std::size_t N>
QString NameOf(const char16_t* const (&names)[N], std::int32_t value, const char* field)
{
    // N is deduced from the array, so a name added to a table widens the accepted range by itself.
    // For kDateTypes N is 3: value 2 gives "PermanentStorage", while 3 and -1 reach the throw.
    if (value >= 0 && static_cast<std::size_t>(value) < N)
        return QString::fromUtf16(names[value]);
    // Both callers look names up before they send the query or export, which is what makes the
    // "not sent" wording of this message true.
    throw EKsef2InvalidRequest(
        u"Żądanie do KSeF nie zostało wysłane: pole %1 nie ma dozwolonej wartości (%2)."_s
            .arg(QString::fromLatin1(field))
            .arg(value));
}

// The bounds of a page of the metadata query, as the service describes them.
constexpr std::uint32_t kMinPageSize = 10;
constexpr std::uint32_t kMaxPageSize = 250;

// Cuts UTF-16 units up to 32 from both ends and keeps those inside: " \tAB \r\n" becomes "AB".
// Unlike QString::trimmed it also removes control characters such as NUL and keeps a no-break
// space. Text of nothing but blanks gives an empty string, because begin stops at end.
QString TrimBlanksAndControls(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

// The 32 digest bytes become 44 base64 characters, the form in which hashes travel in the request
// bodies here.
QByteArray Base64Sha256(QByteArrayView data)
{
    Sha256Digest digest;
    digest.Update(data);
    return digest.Final().toBase64();
}

// Only https addresses are fetched; the transport refuses others too, but a part's address is
// refused before anything about it is set up.
bool IsHttpsAddress(const QString& url)
{
    return url.startsWith(u"https://"_s, Qt::CaseInsensitive);
}

} // namespace

// --- sessions

bool TKsef2Client::OpenOnlineSession(TSessionsOnlineOpenParams& params)
{
    if (!IsAuthenticated())
        RaiseNotAuthenticated();
    // The certificate is fetched before a session entry is made, since without it the key could
    // not be passed to the service.
    const TPublicKeyCertificate& certificate =
        CertificateFor(TPublicKeyCertificate::kSymmetricKeyEncryption);
    // The index is checked before Sessions->AddNew, so an unknown FormKind throws without leaving
    // a new entry in Sessions.
    const bool known =
        params.FormKind >= 0 && params.FormKind < static_cast<std::int32_t>(std::size(kFormCodes));
    if (!known)
        throw EKsef2InvalidRequest(
            u"Żądanie do KSeF nie zostało wysłane: nieznany rodzaj dokumentu (%1)."_s.arg(
                params.FormKind));
    const FormCode code = kFormCodes[params.FormKind];
    TInteractiveSession* session = Sessions->AddNew();
    // The caller gets a plain pointer to an entry that Sessions holds; CloseSession later deletes
    // that entry by its reference number.
    params.Session = session;
    session->GenerateKey();
    // Only the symmetric key is encrypted with the certificate. The initialization vector goes out
    // as plain base64, since in CBC mode it need not be secret.
    const QString encryptedKey = EncryptWithCertificate(certificate, session->SymmetricKey.Bytes());

    JsonBody body;
    // Each Object needs its own End before the next one opens; otherwise "encryption" would end up
    // nested inside "formCode".
    body.Object("formCode")
        .String("systemCode", QString::fromUtf16(code.SystemCode))
        .String("schemaVersion", QString::fromUtf16(code.SchemaVersion))
        .String("value", QString::fromUtf16(code.Value))
        .End()
        .Object("encryption")
        .String("encryptedSymmetricKey", encryptedKey)
        .String("initializationVector",
                QString::fromLatin1(session->InitializationVector.Bytes().toBase64()))
        .End();
    RefreshIfExpiring();
    auto request = NewRequest(u"sessions/online"_s, rmPOST, AccessToken);
    SetJsonBody(*request, body.Text());
    ExecuteRequest(*request);
    if (request->Response->StatusCode != 201)
        RaiseFailure(*request, {400, 401, 403, 429});
    JsonHandle reply = ParseJsonReply(request->Response->GetContentBytes());
    // The reference number becomes part of the path in SendInvoice and is the key by which
    // CloseSession finds this entry, so the session is of no use for sending before this line.
    session->ReferenceNumber = JsonGetString(reply.get(), "referenceNumber");
    session->ValidUntil = JsonGetDateTime(reply.get(), "validUntil");
    return true;
}

bool TKsef2Client::CloseSession(const QString& referenceNumber)
{
    if (!IsAuthenticated())
        RaiseNotAuthenticated();
    RefreshIfExpiring();
    auto request =
        NewRequest(u"sessions/online/"_s + referenceNumber + u"/close"_s, rmPOST, AccessToken);
    ExecuteRequest(*request);
    // Success here is 204, a reply without a body, so nothing is parsed.
    if (request->Response->StatusCode != 204)
        RaiseFailure(*request, {400, 401, 403, 429});
    // A reference that Sessions does not hold is no error: the service has closed the session and
    // there is just no local entry to remove. Deleting an entry also gives up the key that
    // SendInvoice needs, so no send may use that session afterwards.
    if (TInteractiveSession* session = Sessions->FindByReference(referenceNumber))
        Sessions->Delete(session);
    return true;
}

// --- invoices

bool TKsef2Client::SendInvoice(TSessionsOnlineSendParams& params)
{
    if (!IsAuthenticated())
        RaiseNotAuthenticated();
    // The session must come from OpenOnlineSession, which filled in its key, vector and reference
    // number. The assertion acts only in builds that have assertions enabled.
    Q_ASSERT(params.Session);
    // Taken over the plain invoice, before encryption. The body carries two pairs of hash and
    // size, one for the plain bytes and one for the encrypted bytes, and they must not be mixed
    // up.
    const QByteArray invoiceHash = Base64Sha256(params.Invoice);
    QByteArray encrypted;
    try {
        encrypted = AesCbcEncrypt(params.Session->SymmetricKey.Bytes(),
                                  params.Session->InitializationVector.Bytes(), params.Invoice);
    } catch (const ECryptoError& e) {
        FailCrypto(e.Message(), GTL_LngStrW("KSEF2CLIENT", "ErrorEncryptInvoice"));
    }

    JsonBody body;
    body.String("invoiceHash", QString::fromLatin1(invoiceHash))
        .Number("invoiceSize", params.Invoice.size())
        .String("encryptedInvoiceHash", QString::fromLatin1(Base64Sha256(encrypted)))
        .Number("encryptedInvoiceSize", encrypted.size())
        .String("encryptedInvoiceContent", QString::fromLatin1(encrypted.toBase64()));
    const QString corrected = TrimBlanksAndControls(params.HashOfCorrectedInvoice);
    body.Boolean("offlineMode", params.OfflineMode);
    // The hash of a corrected invoice goes out only together with offline mode. In online mode a
    // value set by the caller is left out, and so is one that holds nothing but blanks.
    if (params.OfflineMode && !corrected.isEmpty())
        body.String("hashOfCorrectedInvoice", corrected);

    RefreshIfExpiring();
    auto request =
        NewRequest(u"sessions/online/"_s + params.Session->ReferenceNumber + u"/invoices"_s, rmPOST,
                   AccessToken);
    SetJsonBody(*request, body.Text());
    ExecuteRequest(*request);
    // 202 means accepted for processing, not processed: the outcome is read later through
    // GetInvoiceStatus with the reference number returned here.
    if (request->Response->StatusCode != 202)
        RaiseFailure(*request, {400, 401, 403, 429});
    JsonHandle reply = ParseJsonReply(request->Response->GetContentBytes());
    // Both results are written after the reply has been parsed, so a reply that is not JSON throws
    // and leaves them as they were.
    params.ReferenceNumber = JsonGetString(reply.get(), "referenceNumber");
    params.InvoiceHash = QString::fromLatin1(invoiceHash);
    return true;
}

bool TKsef2Client::GetInvoiceStatus(TSessionsInvoiceStatusParams& params)
{
    RefreshIfExpiring();
    auto request = NewRequest(u"sessions/"_s + params.SessionReferenceNumber + u"/invoices/"_s +
                                  params.InvoiceReferenceNumber,
                              rmGET, AccessToken);
    ExecuteRequest(*request);
    if (request->Response->StatusCode != 200)
        RaiseFailure(*request, {400, 401, 403, 429});
    JsonHandle reply = ParseJsonReply(request->Response->GetContentBytes());
    // A reply without a "status" object makes this throw, so a return of true means that a status
    // was read.
    ReadInvoiceStatus(reply.get(), params);
    return true;
}

bool TKsef2Client::GetUpo(TSessionsInvoiceUpoParams& params)
{
    RefreshIfExpiring();
    auto request = NewRequest(u"sessions/"_s + params.SessionReferenceNumber +
                                  u"/invoices/ksef/"_s + params.KsefNumber + u"/upo"_s,
                              rmGET, AccessToken);
    ExecuteRequest(*request);
    if (request->Response->StatusCode != 200)
        RaiseFailure(*request, {400, 401, 403, 429});
    // The confirmation is kept as the raw bytes received, with no parsing or change of encoding,
    // and the header's hash is passed on beside it as it came.
    params.Upo = request->Response->GetContentBytes();
    params.UpoHash = request->Response->HeaderValue(u"x-ms-meta-hash"_s);
    return true;
}

bool TKsef2Client::GetInvoice(TInvoicesKsefGetParams& params)
{
    RefreshIfExpiring();
    // KsefNumber is held as UTF-8 in this parameter type, hence the conversion before it joins the
    // path.
    auto request =
        NewRequest(u"invoices/ksef/"_s + QString::fromUtf8(params.KsefNumber), rmGET, AccessToken);
    ExecuteRequest(*request);
    if (request->Response->StatusCode != 200)
        RaiseFailure(*request, {400, 401, 403, 429});
    params.Invoice = request->Response->GetContentBytes();
    return true;
}

// --- metadata query

bool TKsef2Client::QueryInvoicesMetadata(TInvoicesQueryMetadataParams& params)
{
    if (!IsAuthenticated())
        RaiseNotAuthenticated();
    RefreshIfExpiring();
    QStringList kinds;
    InvoiceTypesToNames(params.InvoiceTypes, kinds, false);
    JsonBody body;
    body.String("subjectType", NameOf(kSubjectTypes, params.SubjectType, "subjectType"));
    // With no kinds selected the member is left out altogether instead of being sent as an empty
    // array.
    if (!kinds.isEmpty())
        body.StringArray("invoiceTypes", kinds);
    body.Object("dateRange")
        .String("dateType", NameOf(kDateTypes, params.DateType, "dateType"))
        .String("from", IsoUtcText(params.From))
        .String("to", IsoUtcText(params.To))
        .End();
    // The filter text is built once and sent unchanged for each page; only pageOffset differs
    // between the requests, so the pages belong to one query.
    const QByteArray text = body.Text();
    // The offset counts pages, not invoices: starting at 0 with three pages to read, the requests
    // carry 0, 1 and 2.
    for (std::uint32_t page = params.PageOffset;; ++page) {
        auto request = NewRequest(u"invoices/query/metadata"_s, rmPOST, AccessToken);
        request->QueryParams.Add("sortOrder", params.SortOrder == 0 ? "Asc" : "Desc");
        request->QueryParams.Add("pageOffset", QByteArray::number(page));
        // Sizes out of range are moved to the nearest bound instead of being refused: 5 is sent as
        // 10, 1000 as 250, and 100 stays 100.
        request->QueryParams.Add("pageSize", QByteArray::number(std::clamp(
                                                 params.PageSize, kMinPageSize, kMaxPageSize)));
        SetJsonBody(*request, text);
        ExecuteRequest(*request);
        if (request->Response->StatusCode != 200)
            RaiseFailure(*request, {400, 401, 403, 429});
        const QByteArray bytes = request->Response->GetContentBytes();
        JsonHandle reply = ParseJsonReply(bytes);
        const MetadataPage state = ReadMetadataPage(reply.get());
        // The raw reply is stored only after it has parsed. Pages are added to what the vector
        // already holds, and those gathered earlier stay there if a later page throws.
        params.Pages.push_back(bytes);
        // A truncated result ends the loop even when the service says there is more, so a return
        // of true does not by itself mean that the whole range was read.
        if (!state.HasMore || state.IsTruncated)
            return true;
    }
}

// --- exports

bool TKsef2Client::CreateInvoicesExport(TInvoicesExportsCreateParams& params)
{
    if (!IsAuthenticated())
        RaiseNotAuthenticated();
    const TPublicKeyCertificate& certificate =
        CertificateFor(TPublicKeyCertificate::kSymmetricKeyEncryption);
    // Both names are resolved before Exports->AddNew, so a value outside the tables throws without
    // leaving a new export entry behind.
    const QString subjectType = NameOf(kSubjectTypes, params.SubjectType, "subjectType");
    const QString dateType = NameOf(kDateTypes, params.DateType, "dateType");
    TInvoicesExport* exp = Exports->AddNew();
    params.Export = exp;
    exp->GenerateKey();
    const QString encryptedKey = EncryptWithCertificate(certificate, exp->SymmetricKey.Bytes());
    RefreshIfExpiring();

    QStringList kinds;
    InvoiceTypesToNames(params.InvoiceTypes, kinds, false);
    JsonBody body;
    body.Object("encryption")
        .String("encryptedSymmetricKey", encryptedKey)
        .String("initializationVector",
                QString::fromLatin1(exp->InitializationVector.Bytes().toBase64()))
        .String("publicKeyId", certificate.PublicKeyId)
        .End()
        .Boolean("onlyMetadata", params.OnlyMetadata)
        .Object("filters")
        .String("subjectType", subjectType);
    if (!kinds.isEmpty())
        body.StringArray("invoiceTypes", kinds);
    // "dateRange" opens inside the still open "filters", which is why two End calls follow: the
    // first closes the range, the second the filters.
    body.Object("dateRange")
        .String("dateType", dateType)
        .String("from", IsoUtcText(params.From))
        .String("to", IsoUtcText(params.To))
        .End()
        .End();
    auto request = NewRequest(u"invoices/exports"_s, rmPOST, AccessToken);
    SetJsonBody(*request, body.Text());
    ExecuteRequest(*request);
    if (request->Response->StatusCode != 201)
        RaiseFailure(*request, {400, 401, 403, 429});
    JsonHandle reply = ParseJsonReply(request->Response->GetContentBytes());
    // This number is what PollInvoicesExport asks about. The entry itself, with its key, is needed
    // again in RetrieveExportPart.
    exp->ReferenceNumber = JsonGetString(reply.get(), "referenceNumber");
    return true;
}

bool TKsef2Client::PollInvoicesExport(TInvoicesExportsStatusParams& params)
{
    if (!IsAuthenticated())
        RaiseNotAuthenticated();
    RefreshIfExpiring();
    for (;;) {
        // Without Wait a round is a single request. With Wait and Tries of 3 it is up to three
        // requests, with a pause after each answer that says the export is still pending.
        const std::int32_t tries = params.Wait ? params.Tries : 1;
        for (std::int32_t counter = 0; counter < tries;) {
            auto request =
                NewRequest(u"invoices/exports/"_s + params.ReferenceNumber, rmGET, AccessToken);
            ExecuteRequest(*request);
            if (request->Response->StatusCode != 200)
                RaiseFailure(*request, {400, 401, 403, 410, 429});
            JsonHandle reply = ParseJsonReply(request->Response->GetContentBytes());
            AuthStatus status;
            const std::int64_t code = ReadExportStatus(reply.get(), params, status);
            // 200 means the package is ready and already read into params, and 100 means still in
            // progress. Other codes end the polling with the service's own description, as does a
            // reply without a status, whose code stays 0.
            if (code == 200)
                return true;
            if (code != 100)
                throw EKsef2Exception(StatusFailureText(status));
            ++counter;
            if (params.Wait)
                Pause(params.Interval);
        }
        // With no handler set, false means "not ready yet" and not a failure; failures are thrown.
        if (!OnExportWaitExpired)
            return false;
        // A handler that leaves cancel alone gets another full round of tries, so waiting ends
        // only by a result, an exception or a cancel.
        bool cancel = false;
        OnExportWaitExpired(*this, cancel);
        if (cancel)
            return false;
    }
}

bool TKsef2Client::RetrieveExportPart(TInvoicesExportsRetrievePartParams& params)
{
    Q_ASSERT(params.Export);
    // The address comes from the service's reply: it is fetched over https only, and what it
    // gives is decrypted only when its hash is the package's.
    if (!IsHttpsAddress(params.Url))
        throw ENetError(NotHttpsFailure(params.Url));
    // The comparison further down is of exact base64 text, so blanks around the expected hash have
    // to go first. An empty hash is refused here, before anything is downloaded.
    const QByteArray expectedHash = TrimBlanksAndControls(params.EncryptedPartHash).toLatin1();
    if (expectedHash.isEmpty())
        throw Exception(GTL_LngStrW("KSEF2CLIENT", "ErrorExportPartHash"));

    // A client and request of its own are used instead of NewRequest, so AccessToken is not handed
    // to the address of the part. The client is declared first and is therefore destroyed after
    // the request that points to it.
    TRestClient transport;
    TRestRequest request;
    request.Client = &transport;
    request.Resource = params.Url;
    // "GET" in any letter case gives GET; other texts, an empty one included, give POST.
    request.Method = params.Method.toUpper() == u"GET"_s ? rmGET : rmPOST;
    request.UserAgent = UserAgent;
    // A part is read into memory once, hashed while it arrives and decrypted where it lies.
    constexpr qint64 kMaxPartSize = qint64(1) << 31;
    // The size announced for the part is the limit when it is known; otherwise the limit is 2^31
    // bytes, which is 2 GiB.
    request.MaxContentSize = params.EncryptedPartSize > 0 ? params.EncryptedPartSize : kMaxPartSize;
    QByteArray content;
    if (params.EncryptedPartSize > 0)
        content.reserve(params.EncryptedPartSize);
    Sha256Digest digest;
    // The lambda refers to the local digest and content, so both must live until Execute returns.
    // Only bytes of a 200 reply enter the digest; for other statuses a piece that would take the
    // text past 1 MiB is dropped.
    request.OnContentPiece = [&](int status, const char* data, qsizetype size) {
        if (status == 200) {
            digest.Update(QByteArrayView(data, size));
            content.append(data, size);
        } else if (content.size() + size <= 1024 * 1024) {
            content.append(data, size); // an error description, kept for the error window
        }
        return true;
    };
    request.Execute();
    LastStatusCode = request.Response->StatusCode;
    LastStatusText = request.Response->StatusText;
    if (request.Response->StatusCode != 200) {
        // The error text was gathered in content, so it is moved into the response before
        // RaiseApiError gets the request.
        request.Response->Content = TMemoryStream(std::move(content));
        RaiseApiError(request);
    }
    // The hash covers the encrypted bytes as they arrived, so it has to be judged before
    // decryption overwrites them in place.
    const bool hashMatches = digest.Final().toBase64() == expectedHash;
    params.Content = std::make_unique<TMemoryStream>(std::move(content));
    if (!hashMatches) {
        FailCrypto(u"The part's SHA-256 differs from encryptedPartHash."_s,
                   GTL_LngStrW("KSEF2CLIENT", "ErrorExportPartHash"));
    }
    TMemoryStream& stream = *params.Content;
    try {
        const qsizetype plain = AesCbcDecryptInPlace(params.Export->SymmetricKey.Bytes(),
                                                     params.Export->InitializationVector.Bytes(),
                                                     stream.Memory(), stream.Size());
        // The plain data may be shorter than the encrypted data because of CBC padding, so the
        // stream is cut to the length that decryption returned.
        stream.SetSize(plain);
    } catch (const ECryptoError& e) {
        FailCrypto(e.Message(), GTL_LngStrW("KSEF2CLIENT", "ErrorDecryptingZip"));
    }
    // Leaves the stream at its start, so the caller reads the plain package from the first byte.
    stream.SetPosition(0);
    return true;
}

} // namespace Ksef2client
