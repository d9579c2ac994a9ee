// The e-invoicing client against the fake KSeF service: one table of scripted scenarios, each run
// through one of the client's flows (authentication, sending, export, query, token lifetime). The
// service checks every request against the official API description, verifies the XAdES signature
// with xmlsec1, validates the authentication document and the invoices against the official
// schemas and decrypts what the client encrypted with the service's key.
#include "HttpsTransport.h"
#include "Ksef2Client.h"
#include "Ksef2Messages.h"
#include "KsefTestSupport.h"
#include "Zip.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::StringLiterals;
using namespace Ksef2client;

namespace {

// Picks the branch of Run. The five values from Send on run a token authentication first, so a
// script that upsets the authentication ends those flows early.
enum class Flow
{
    TokenAuth,
    XadesAuth,
    XadesAuthFromData,
    Send,
    Export,
    Query,
    Refresh,
    Revoke,
};

// The first two values come from what Run returns, the others from the type of exception that the
// test body catches.
enum class Outcome
{
    Done,          // every call succeeded
    GivenUp,       // a wait ended with false
    ApiError,      // EKsef2Exception
    UnknownError,  // EKsef2UnknownException
    AuthFailed,    // EKsef2AuthFailed
    CryptoFailure, // EKsef2CryptoFailure
    Failure,       // the platform's base exception
    NetFailure,    // the transport refused
};

// One row of the table. Script is the JSON that tells the fake service how to behave, Name becomes
// part of the test's name, and Pages is read by the Query flow alone.
struct Scenario
{
    const char* Name;
    Flow Kind;
    const char* Script;
    Outcome Expect;
    const char16_t* Message = u""; // the message starts with it; empty: not checked
    int Pauses = -1;               // pauses between polls; -1: not checked
    int Pages = -1;                // metadata pages fetched; -1: not checked
};

// googletest prints a parameter through this operator; without it a failing row would show up as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Scenario& s)
{
    return out << s.Name;
}

// Authenticate sends this as the context and expects to find it again in the client's
// ContextValue.
constexpr auto kNip = u"5265877635";

// clang-format off
const Scenario kScenarios[] = {
    {"TokenAuthentication", Flow::TokenAuth, "{}", Outcome::Done, u"", 0},
    {"TokenAuthenticationWaitsSixPollsThenSucceeds", Flow::TokenAuth,
     R"({"authStatus": [100, 100, 100, 100, 100, 100, 200]})", Outcome::Done, u"", 6},
    {"StatuslessAuthStatusEndsTheWait", Flow::TokenAuth, R"({"authStatus": [null]})", Outcome::GivenUp, u"", 12},
    {"AuthFailureWithDetails", Flow::TokenAuth,
     R"({"authStatus": [100, 450], "authDescription": "Nieprawidłowy token", "authDetails": ["Token wygasł"]})",
     Outcome::AuthFailed, u"Nieprawidłowy token (450). Token wygasł..", 1},
    {"AuthFailureWithoutDetails", Flow::TokenAuth, R"({"authStatus": [460], "authDescription": "Odmowa"})",
     Outcome::AuthFailed, u"Odmowa (460).", 0},
    {"WrongKsefTokenIsRefusedByTheService", Flow::TokenAuth, R"({"token": "another"})", Outcome::ApiError,
     u"Błąd HTTP 400 zwrócony przez https://127.0.0.1:"},
    {"TokenCertificateUsageDiffersInCase", Flow::TokenAuth, R"({"usage": ["kseftokenencryption"]})",
     Outcome::Failure, u"Nie można odnaleźć certyfikatu klucza publicznego."},
    {"ServiceCertificateUnreadable", Flow::TokenAuth, R"({"certificate": "bm90IGEgY2VydGlmaWNhdGU="})",
     Outcome::CryptoFailure, u"Nie można wczytać certyfikatu klucz publicznego."},
    {"XadesAuthentication", Flow::XadesAuth, "{}", Outcome::Done, u"", 0},
    {"XadesAuthenticationFromData", Flow::XadesAuthFromData, "{}", Outcome::Done, u"", 0},
    {"ChallengeTooManyRequests", Flow::TokenAuth,
     R"({"replies": {"POST auth/challenge": [{"status": 429, "json": {"status": 429, "detail": "Za dużo"}}]}})",
     Outcome::ApiError, u"Błąd HTTP 429 zwrócony przez https://127.0.0.1:"},
    {"ChallengeServerError", Flow::TokenAuth,
     R"({"replies": {"POST auth/challenge": [{"status": 500, "reason": "  Awaria serwera ", "raw": ""}]}})",
     Outcome::UnknownError, u"Awaria serwera"},
    {"ChallengeServerErrorWithoutReason", Flow::TokenAuth,
     R"({"replies": {"POST auth/challenge": [{"status": 503, "reason": "", "raw": ""}]}})",
     Outcome::UnknownError, u"Inny błąd komunikacji z API KSeF."},
    {"ChallengeNotJson", Flow::TokenAuth,
     R"({"replies": {"POST auth/challenge": [{"status": 200, "raw": "<html>oops</html>", "contentType": "text/html"}]}})",
     Outcome::Failure, u"Misformatted JSON: "},
    {"RedeemWithoutRefreshToken", Flow::TokenAuth,
     R"({"replies": {"POST auth/token/redeem": [{"status": 200, "json": {"accessToken": {"token": "a", "validUntil": "2026-01-01T00:00:00Z"}}}]}})",
     Outcome::Failure, u"Misformatted JSON."},
    {"RedeemUnauthorized", Flow::TokenAuth,
     R"({"replies": {"POST auth/token/redeem": [{"status": 401, "json": {}}]}})", Outcome::UnknownError,
     u"Unauthorized"},
    {"SendInvoice", Flow::Send, "{}", Outcome::Done},
    {"SendInvoiceUnauthorized", Flow::Send,
     R"({"replies": {"POST sessions/online/{referenceNumber}/invoices": [{"status": 401, "json": {}}]}})",
     Outcome::ApiError, u"Błąd HTTP 401 zwrócony przez https://127.0.0.1:"},
    {"OpenSessionForbidden", Flow::Send, R"({"replies": {"POST sessions/online": [{"status": 403, "json": {}}]}})",
     Outcome::ApiError, u"Błąd HTTP 403 zwrócony przez https://127.0.0.1:"},
    {"SessionReplyMissingFields", Flow::Send, R"({"replies": {"POST sessions/online": [{"status": 201, "json": {}}]}})",
     Outcome::Failure, u"Żądanie do KSeF nie zostało wysłane: brak wymaganego numeru referencyjnego"},
    {"Export", Flow::Export, R"({"exportStatus": [100, 100, 200]})", Outcome::Done, u"", 2},
    {"ExportWaitGivenUpAfterTwoSeries", Flow::Export, R"({"exportStatus": [100]})", Outcome::GivenUp, u"", 12},
    {"ExportGone", Flow::Export,
     R"({"replies": {"GET invoices/exports/{referenceNumber}": [{"status": 410, "json": {}}]}})",
     Outcome::ApiError, u"Błąd HTTP 410 zwrócony przez https://127.0.0.1:"},
    {"ExportFailedAtTheService", Flow::Export,
     R"({"exportStatus": [100, 400], "exportDescription": "Zbyt wiele faktur"})", Outcome::ApiError,
     u"Zbyt wiele faktur (400).", 1},
    {"ExportPartHashDiffers", Flow::Export,
     R"({"encryptedPartHash": "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA="})", Outcome::CryptoFailure,
     u"Nie można potwierdzić, że pobrana część paczki"},
    {"ExportPartUndecryptable", Flow::Export, R"({"wrongKey": true})", Outcome::CryptoFailure,
     u"Nie można odszyfrować pobranej części paczki"},
    {"ExportPartOverPlainHttp", Flow::Export, R"({"partUrl": "http://127.0.0.1:1/parts/x"})", Outcome::NetFailure,
     u"Adres 127.0.0.1 nie jest bezpiecznym adresem https"},
    {"ExportPartMissing", Flow::Export, R"({"partUrl": "/parts/unknown"})", Outcome::ApiError,
     u"Błąd HTTP 404 zwrócony przez https://127.0.0.1:"},
    {"QueryOnePage", Flow::Query, "{}", Outcome::Done, u"", -1, 1},
    {"QueryFollowsHasMore", Flow::Query, R"({"metadataPages": 3})", Outcome::Done, u"", -1, 3},
    {"QueryEndsAtTruncatedPage", Flow::Query, R"({"metadataPages": 5, "truncateAt": 1})", Outcome::Done, u"", -1, 2},
    {"QueryTooManyRequests", Flow::Query,
     R"({"replies": {"POST invoices/query/metadata": [{"pass": true}, {"status": 429, "json": {}}]}, "metadataPages": 3})",
     Outcome::ApiError, u"Błąd HTTP 429 zwrócony przez https://127.0.0.1:", -1, 1},
    {"RefreshBeforeTheAccessTokenEnds", Flow::Refresh, R"({"accessMinutes": 0})", Outcome::Done},
    {"RevokeCurrentSession", Flow::Revoke, "{}", Outcome::Done},
};
// clang-format on

class Ksef2ClientScenario : public testing::TestWithParam<Scenario>
{
protected:
    // Runs once per suite, and Ksef2ClientRequests inherits it, so each of the two suites gets a
    // service of its own that its tests share. The language is set first because the tests compare
    // the Polish texts of messages.
    static void SetUpTestSuite()
    {
        UseKsefTestLanguage();
        FService = new FakeKsef;
    }
    static void TearDownTestSuite()
    {
        delete FService;
        FService = nullptr;
        // The pause hook is static and still holds the last fixture's pointer, which is dead by
        // now.
        TKsef2Client::SetPause(nullptr);
    }

    void SetUp() override
    {
        // Stands in for the real pause, so polling costs no time, and checks the length of each
        // one. It is set anew for every test because it counts in this fixture.
        TKsef2Client::SetPause([this](int ms) {
            EXPECT_EQ(ms, 5000);
            ++FPauses;
        });
        // The first expiry is answered with another series of tries, the second with a cancel.
        FClient.OnAuthWaitExpired = [this](TKsef2Client&, bool& cancel) {
            cancel = ++FAuthWaits > 1;
        };
        // The same rule as for authentication. With the six tries that Export asks for, two series
        // give the 12 pauses expected by ExportWaitGivenUpAfterTwoSeries.
        FClient.OnExportWaitExpired = [this](TKsef2Client&, bool& cancel) {
            cancel = ++FExportWaits > 1;
        };
        // The whole content of the file is the password, so a line break at its end would count as
        // part of it.
        FClient.OnPrivateKeyPassword = [](TKsef2Client&, QString& password, bool&) {
            QFile file(FService->File(u"signer-password.txt"_s));
            file.open(QIODevice::ReadOnly);
            password = QString::fromUtf8(file.readAll());
        };
        // Query expects this count to stay at 0, Refresh expects exactly 1.
        FClient.OnTokensRefreshed = [this](TKsef2Client&) { ++FRefreshes; };
    }

    // The whole flow; false when a wait was given up.
    bool Run(const Scenario& s)
    {
        switch (s.Kind) {
        case Flow::TokenAuth:
        case Flow::XadesAuth:
        case Flow::XadesAuthFromData:
            return Authenticate(s.Kind);
        case Flow::Send:
            // When Authenticate returns false the second step is skipped and the row counts as
            // given up; the same holds for the flows below.
            return Authenticate(Flow::TokenAuth) && Send();
        case Flow::Export:
            return Authenticate(Flow::TokenAuth) && Export();
        case Flow::Query:
            return Authenticate(Flow::TokenAuth) && Query(s);
        case Flow::Refresh:
            return Authenticate(Flow::TokenAuth) && Refresh();
        case Flow::Revoke:
            return Authenticate(Flow::TokenAuth) && Revoke();
        }
        // Every enumerator returns above; this only satisfies the function's return type.
        return false;
    }

    // Signs in and checks the state the client is left in. It serves as a flow of its own, as the
    // first step of others and as the preparation of several tests further down.
    bool Authenticate(Flow flow)
    {
        TCreateNewAuthParams params;
        // 1 picks the KSeF token, 0 the certificate with its key. The fields for both are filled
        // in each time, so this number alone decides.
        params.CredentialType = flow == Flow::TokenAuth ? 1 : 0;
        params.KsefToken = u"ksef-token"_s;
        params.ContextType = 0;
        params.Nip = QString::fromUtf16(kNip);
        params.CertificatePath = FService->File(u"signer.pem"_s);
        params.PrivateKeyPath = FService->File(u"signer-key-encrypted.pem"_s);
        // The certificate goes in as base64 of its DER file and the key as base64 of its encrypted
        // PEM file. The certificate path leads nowhere, so the flow fails if the client reads the
        // path although it was given the data.
        if (flow == Flow::XadesAuthFromData) {
            QFile cert(FService->File(u"signer.der"_s));
            cert.open(QIODevice::ReadOnly);
            params.CertificateData = QString::fromLatin1(cert.readAll().toBase64());
            params.CertificatePath = u"/nowhere/cert.pem"_s;
            QFile key(FService->File(u"signer-key-encrypted.pem"_s));
            key.open(QIODevice::ReadOnly);
            params.PrivateKeyData = QString::fromLatin1(key.readAll().toBase64());
        }
        // A wait that was given up returns false and must not leave the client looking
        // authenticated.
        if (!FClient.CreateNewAuth(params)) {
            EXPECT_FALSE(FClient.IsAuthenticated());
            return false;
        }
        EXPECT_TRUE(FClient.IsAuthenticated());
        EXPECT_EQ(FClient.ContextValue, QString::fromUtf16(kNip));
        EXPECT_GT(FClient.AccessTokenValidUntil, 0);
        // The refresh token has to outlive the access token, or there would be nothing left to
        // renew it with.
        EXPECT_GT(FClient.RefreshTokenValidUntil, FClient.AccessTokenValidUntil);
        if (flow != Flow::TokenAuth) {
            bool verified = false;
            // One signature request that the service marked as verified is enough; the |= keeps
            // later log entries from undoing it.
            for (const QJsonValue& entry : FService->Log())
                verified |= entry.toObject()[u"path"_s].toString() == u"auth/xades-signature"_s &&
                            entry.toObject()[u"verified"_s].toBool();
            EXPECT_TRUE(verified) << "the service did not verify the signature";
        }
        return true;
    }

    // Takes one invoice through its whole life. Each step feeds the next: opening gives the
    // session, sending gives the invoice's reference, the status gives the KSeF number, and that
    // number fetches both the UPO and the invoice.
    bool Send()
    {
        TSessionsOnlineOpenParams open;
        open.FormKind = 1;
        FClient.OpenOnlineSession(open);
        // The open session is also kept in the client's own list, which has to be empty again
        // after the close below.
        EXPECT_EQ(FClient.Sessions->Count(), 1);
        TSessionsOnlineSendParams send;
        send.Session = open.Session;
        // The 17 is looked for again in the invoice number that the status reports, which ties the
        // answer to this very invoice.
        send.Invoice = SampleInvoice(u"17"_s);
        FClient.SendInvoice(send);
        // The hash is that of the invoice before encryption, in base64.
        EXPECT_EQ(send.InvoiceHash.toLatin1(),
                  QCryptographicHash::hash(send.Invoice, QCryptographicHash::Sha256).toBase64());
        TSessionsInvoiceStatusParams status;
        status.SessionReferenceNumber = open.Session->ReferenceNumber;
        status.InvoiceReferenceNumber = send.ReferenceNumber;
        FClient.GetInvoiceStatus(status);
        EXPECT_EQ(status.StatusCode, 200) << status.StatusDetails.toStdString();
        EXPECT_TRUE(status.InvoiceNumber.contains(u"17"_s)) << status.InvoiceNumber.toStdString();
        EXPECT_FALSE(status.KsefNumber.isEmpty());
        EXPECT_GT(status.InvoicingDate, 0);
        TSessionsInvoiceUpoParams upo;
        upo.SessionReferenceNumber = open.Session->ReferenceNumber;
        upo.KsefNumber = status.KsefNumber;
        FClient.GetUpo(upo);
        // XmllintErrors gives an empty text when the document fits the schema; comparing the text
        // instead of a flag puts the errors into the test's output.
        EXPECT_EQ(XmllintErrors(upo.Upo, u"ksef/upo/upo-v4-3.xsd"_s), QString());
        EXPECT_EQ(upo.UpoHash.toLatin1(),
                  QCryptographicHash::hash(upo.Upo, QCryptographicHash::Sha256).toBase64());
        EXPECT_TRUE(upo.Upo.contains(status.KsefNumber.toUtf8()));
        TInvoicesKsefGetParams get;
        get.KsefNumber = status.KsefNumber.toUtf8();
        FClient.GetInvoice(get);
        // The invoice has to come back byte for byte as it was sent.
        EXPECT_EQ(get.Invoice, send.Invoice);
        FClient.CloseSession(open.Session->ReferenceNumber);
        EXPECT_EQ(FClient.Sessions->Count(), 0);
        return true;
    }

    // Orders an export, waits for it, then downloads and checks each part. A failure to decrypt is
    // examined here and thrown on, so that the test body can still sort it by type.
    bool Export()
    {
        TInvoicesExportsCreateParams create;
        create.SubjectType = 1;
        create.DateType = 1;
        create.From = EncodeDate(2026, 1, 1);
        // The last millisecond of 31 January, so the range takes in the whole month.
        create.To = EncodeDate(2026, 1, 31) + EncodeTime(23, 59, 59, 999);
        // A bit mask with bits 0 and 6 set.
        create.InvoiceTypes = 0b1000001;
        FClient.CreateInvoicesExport(create);
        EXPECT_FALSE(create.Export->ReferenceNumber.isEmpty());
        TInvoicesExportsStatusParams status;
        status.ReferenceNumber = create.Export->ReferenceNumber;
        // Six tries, 5000 ms apart. The script 100, 100, 200 therefore ends after two pauses,
        // which is what the Export row expects.
        status.Wait = true;
        status.Interval = 5000;
        status.Tries = 6;
        if (!FClient.PollInvoicesExport(status))
            return false;
        EXPECT_EQ(status.Package.Parts.size(), 1u);
        for (const TInvoicesExportsStatusPart& part : status.Package.Parts) {
            TInvoicesExportsRetrievePartParams retrieve;
            retrieve.Export = create.Export;
            // The method is passed in lower case, so the client has to accept it in that form too.
            retrieve.Method = part.Method.toLower();
            retrieve.Url = part.Url;
            retrieve.EncryptedPartHash = part.EncryptedPartHash;
            retrieve.EncryptedPartSize = part.EncryptedPartSize;
            try {
                FClient.RetrieveExportPart(retrieve);
            } catch (const EKsef2CryptoFailure&) {
                // The caller's stream keeps what was downloaded, encrypted as it came.
                EXPECT_TRUE(retrieve.Content);
                // EXPECT_TRUE lets the test run on after a failure, so the pointer is tested again
                // before it is used.
                if (retrieve.Content) {
                    EXPECT_EQ(retrieve.Content->Size(), part.EncryptedPartSize);
                }
                EXPECT_FALSE(FClient.LastCryptoError.isEmpty());
                // Thrown on so that the row ends as CryptoFailure; swallowed here, it would count
                // as done.
                throw;
            }
            // After a success the same stream holds the decrypted part, rewound to its start. Its
            // size and hash are therefore compared with PartSize and PartHash, not with the
            // encrypted figures.
            EXPECT_EQ(retrieve.Content->Position(), 0);
            EXPECT_EQ(retrieve.Content->Size(), part.PartSize);
            EXPECT_EQ(
                QCryptographicHash::hash(retrieve.Content->Bytes(), QCryptographicHash::Sha256)
                    .toBase64(),
                part.PartHash.toLatin1());
            const ZipReader zip(retrieve.Content->Bytes());
            QStringList names;
            for (qsizetype i = 0; i < zip.Count(); ++i) {
                names.append(zip.Entry(i).Name);
                // Only the invoices are XML; the metadata entry is JSON and has no schema to meet
                // here.
                if (zip.Entry(i).Name.endsWith(u".xml"_s)) {
                    EXPECT_EQ(XmllintErrors(zip.Read(i), u"fa3/schemat_FA(3)_v1-0E.xsd"_s),
                              QString());
                }
            }
            EXPECT_TRUE(names.contains(u"_metadata.json"_s)) << names.join(u' ').toStdString();
            // The metadata file and two more entries.
            EXPECT_EQ(names.size(), 3);
        }
        return true;
    }

    // Fetches the metadata page by page and checks the pages kept against the requests that the
    // service logged.
    bool Query(const Scenario& s)
    {
        TInvoicesQueryMetadataParams query;
        query.SubjectType = 1;
        query.DateType = 0;
        query.From = EncodeDate(2026, 1, 1);
        query.To = EncodeDate(2026, 2, 1);
        query.PageSize = 10;
        query.SortOrder = 2;
        // Pages fetched before an error stay in query.Pages. In QueryTooManyRequests the first
        // request passes and the second gets 429, so one page is expected. They are counted here
        // because the exception leaves the function.
        try {
            FClient.QueryInvoicesMetadata(query);
        } catch (...) {
            EXPECT_EQ(static_cast<int>(query.Pages.size()), s.Pages);
            throw;
        }
        if (s.Pages >= 0) {
            // With truncateAt 1 the page of index 1 is the last, so QueryEndsAtTruncatedPage gets
            // two of the five pages.
            EXPECT_EQ(static_cast<int>(query.Pages.size()), s.Pages);
        }
        EXPECT_EQ(FRefreshes, 0); // the access token is good for minutes yet
        QStringList offsets;
        for (const QJsonValue& entry : FService->Log())
            if (entry.toObject()[u"path"_s].toString() == u"invoices/query/metadata"_s)
                offsets.append(entry.toObject()[u"query"_s].toString());
        // Pins the first request: SortOrder 2 goes out as Desc, and the offset starts at 0.
        EXPECT_EQ(offsets.first(), u"sortOrder=Desc&pageOffset=0&pageSize=10"_s);
        // One request per page: no page is asked for twice, and none is asked for after the last.
        EXPECT_EQ(offsets.size(), static_cast<int>(query.Pages.size()));
        return true;
    }

    // The row's script sets accessMinutes to 0, so the access token is due for renewal as soon as
    // it is issued. The query then has to renew it before going out, with no call to
    // RefreshAccessToken here.
    bool Refresh()
    {
        // Kept from before the query, which replaces the client's access token.
        const QString before = FClient.AccessToken;
        const QString refresh = FClient.RefreshToken;
        TInvoicesQueryMetadataParams query;
        query.PageSize = 10;
        FClient.QueryInvoicesMetadata(query);
        EXPECT_EQ(FRefreshes, 1);
        EXPECT_NE(FClient.AccessToken, before);
        // A renewal changes the access token alone; the refresh token stays in use.
        EXPECT_EQ(FClient.RefreshToken, refresh);
        return true;
    }

    bool Revoke()
    {
        EXPECT_TRUE(FClient.RevokeCurrentSession());
        // Revoking the session at the service does not clear the client's own authenticated state.
        EXPECT_TRUE(FClient.IsAuthenticated());
        return true;
    }

    // Shared by the tests of a suite, whereas the client and the counters below are new for each
    // test, because googletest builds a fresh fixture every time.
    static FakeKsef* FService;
    TKsef2Client FClient;
    int FPauses = 0;
    int FAuthWaits = 0;
    int FExportWaits = 0;
    int FRefreshes = 0;
};

FakeKsef* Ksef2ClientScenario::FService = nullptr;

TEST_P(Ksef2ClientScenario, RunsAsScripted)
{
    const Scenario& s = GetParam();
    // The service outlives the single test, so each one sets its own script before the first call;
    // otherwise it would run under the previous one.
    FService->Script(s.Script);
    Outcome outcome = Outcome::Done;
    QString message;
    // Handlers are tried in order, so Exception comes last; placed higher it would take the types
    // derived from it, and those rows would end as Failure.
    try {
        outcome = Run(s) ? Outcome::Done : Outcome::GivenUp;
    } catch (const EKsef2Exception& e) {
        outcome = Outcome::ApiError;
        message = e.Message();
    } catch (const EKsef2UnknownException& e) {
        outcome = Outcome::UnknownError;
        message = e.Message();
    } catch (const EKsef2AuthFailed& e) {
        outcome = Outcome::AuthFailed;
        message = e.Message();
    } catch (const EKsef2CryptoFailure& e) {
        outcome = Outcome::CryptoFailure;
        message = e.Message();
    } catch (const ENetError& e) {
        outcome = Outcome::NetFailure;
        message = e.Message();
    } catch (const Exception& e) {
        outcome = Outcome::Failure;
        message = e.Message();
    }
    // The message is printed along with the two numbers, since a wrong outcome is mostly explained
    // by the text of the exception.
    EXPECT_EQ(static_cast<int>(outcome), static_cast<int>(s.Expect)) << message.toStdString();
    const QString expected = QString::fromUtf16(s.Message);
    if (!expected.isEmpty()) {
        // Only the beginning is compared, because many messages go on with the service's port and
        // the rest of the address, which the table cannot know.
        EXPECT_TRUE(message.startsWith(expected)) << message.toStdString();
    }
    if (s.Pauses >= 0) {
        EXPECT_EQ(FPauses, s.Pauses);
    }
    // Only rows that end without an exception require the service to have found nothing wrong with
    // the requests. The problems are compared as text so that a failure lists them.
    if (s.Expect == Outcome::Done || s.Expect == Outcome::GivenUp) {
        EXPECT_EQ(FService->Problems().join(u'\n').toStdString(), "");
    }
    // An ApiError may also come from a status inside a reply, such as "Zbyt wiele faktur (400).",
    // so the check is limited to messages about an HTTP status.
    if (s.Expect == Outcome::ApiError && message.startsWith(u"Błąd HTTP"_s)) {
        EXPECT_NE(FClient.LastErrorStatus, 0);
        // The message names the address without its query string: section keeps what stands before
        // the first question mark.
        EXPECT_TRUE(message.endsWith(QString::fromUtf8(FClient.LastErrorUrl).section(u'?', 0, 0)));
    }
}

INSTANTIATE_TEST_SUITE_P(Scripted, Ksef2ClientScenario, testing::ValuesIn(kScenarios),
                         [](const testing::TestParamInfo<Scenario>& param) {
                             // googletest needs names that are unique and made of letters, digits
                             // and underscores, so a new row's Name has to keep to that.
                             return std::string(param.param.Name);
                         });

// Lends the fixture's service, hooks and flows to plain TEST_F tests. These run without a
// parameter, so GetParam must not be called in them, directly or through a helper.
class Ksef2ClientRequests : public Ksef2ClientScenario
{
};

// What the client sends where no scenario can see it: the bodies as the service received them.
TEST_F(Ksef2ClientRequests, BodiesAreTheExpectedJson)
{
    FService->Script("{}");
    ASSERT_TRUE(Authenticate(Flow::TokenAuth));
    TInvoicesExportsCreateParams create;
    create.SubjectType = 4; // no such subject type: refused before anything is sent
    create.DateType = 1;
    create.InvoiceTypes = 0;
    EXPECT_THROW(FClient.CreateInvoicesExport(create), EKsef2InvalidRequest);
    // The refused call leaves no half-made export in the client's list.
    EXPECT_EQ(FClient.Exports->Count(), 0);
    for (const QJsonValue& entry : FService->Log())
        EXPECT_NE(entry.toObject()[u"path"_s].toString(), u"invoices/exports"_s);
    // The same parameters are used again with only the subject corrected. Subject 0 is sent as
    // Subject1 and date type 1 as Invoicing.
    create.SubjectType = 0;
    ASSERT_TRUE(FClient.CreateInvoicesExport(create));
    QString exportBody;
    for (const QJsonValue& entry : FService->Log())
        if (entry.toObject()[u"path"_s].toString() == u"invoices/exports"_s)
            exportBody = entry.toObject()[u"body"_s].toString();
    // The text is compared with its tabs and line ends, so the layout of the JSON is pinned as
    // well as its values.
    EXPECT_TRUE(exportBody.contains(u"\t\t\"subjectType\": \"Subject1\",\r\n"_s))
        << exportBody.toStdString();
    // An empty mask leaves the field out altogether instead of sending an empty list.
    EXPECT_FALSE(exportBody.contains(u"invoiceTypes"_s));
    EXPECT_TRUE(exportBody.contains(u"\t\t\t\"dateType\": \"Invoicing\",\r\n"_s));
    EXPECT_TRUE(exportBody.contains(u"\t\"onlyMetadata\": false,\r\n"_s));

    TSessionsOnlineOpenParams open;
    // Form 3 has to become the system code, schema version and value that are checked below.
    open.FormKind = 3;
    FClient.OpenOnlineSession(open);
    TSessionsOnlineSendParams send;
    send.Session = open.Session;
    send.Invoice = QByteArray(100, 'x');
    send.OfflineMode = true;
    const QString corrected = u"47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU="_s;
    // Blanks, a tab and a line break around the hash have to be trimmed away before it is sent.
    send.HashOfCorrectedInvoice = u" \t"_s + corrected + u" \r\n"_s;
    FClient.SendInvoice(send);
    QString openBody;
    QString sendBody;
    for (const QJsonValue& entry : FService->Log()) {
        if (entry.toObject()[u"path"_s].toString() == u"sessions/online"_s)
            openBody = entry.toObject()[u"body"_s].toString();
        // The session's reference stands in the middle of this path, so only its end is compared.
        if (entry.toObject()[u"path"_s].toString().endsWith(u"/invoices"_s))
            sendBody = entry.toObject()[u"body"_s].toString();
    }
    EXPECT_TRUE(openBody.contains(
        u"\"systemCode\": \"PEF_KOR (3)\",\r\n\t\t\"schemaVersion\": \"2-1\",\r\n\t\t\"value\": \"PEF\"\r\n"_s))
        << openBody.toStdString();
    EXPECT_FALSE(openBody.contains(u"publicKeyId"_s));
    EXPECT_TRUE(sendBody.contains(u"\t\"invoiceSize\": 100,\r\n"_s)) << sendBody.toStdString();
    // 100 bytes are padded to the next multiple of 16, which is 7 * 16 = 112.
    EXPECT_TRUE(sendBody.contains(u"\t\"encryptedInvoiceSize\": 112,\r\n"_s));
    // Comparing the end of the body also fixes the order of the last two fields and shows that no
    // comma follows the final one.
    EXPECT_TRUE(
        sendBody.endsWith(u"\t\"offlineMode\": true,\r\n\t\"hashOfCorrectedInvoice\": \""_s +
                          corrected + u"\"\r\n}\r\n"_s))
        << sendBody.toStdString();
}

// The edges of waiting: one try without waiting, no tries at all, and a blank corrected hash.
TEST_F(Ksef2ClientRequests, PollsWithoutWaitingAndOfflineEdges)
{
    // Both statuses stay at 100, so no wait can succeed. The authentication is done step by step,
    // because Authenticate goes on to check a client that has been let in.
    FService->Script(R"({"authStatus": [100], "exportStatus": [100]})");
    TAuthChallengeParams challenge;
    FClient.GetChallenge(challenge);
    TAuthKsefTokenParams token;
    token.Challenge = challenge.Challenge;
    token.TimestampMs = challenge.TimestampMs;
    token.KsefToken = u"ksef-token"_s;
    token.Nip = QString::fromUtf16(kNip);
    ASSERT_TRUE(FClient.AuthenticateKsefToken(token));
    TAuthStatusParams once;
    once.AuthenticationToken = token.AuthenticationToken;
    once.ReferenceNumber = token.ReferenceNumber;
    once.IntervalMs = 5000;
    once.MaxTries = 6;
    FClient.OnAuthWaitExpired = nullptr;
    // An interval and a number of tries are given, yet this poll has to end with false after no
    // pause at all, and with no handler to ask.
    EXPECT_FALSE(FClient.PollAuthStatus(once));
    EXPECT_EQ(FPauses, 0);

    // The new script drops the pending authentication status, so a full sign-in works now while
    // the export stays at 100.
    FService->Script(R"({"exportStatus": [100]})");
    ASSERT_TRUE(Authenticate(Flow::TokenAuth));
    TInvoicesExportsCreateParams create;
    create.SubjectType = 0;
    FClient.CreateInvoicesExport(create);
    TInvoicesExportsStatusParams status;
    status.ReferenceNumber = create.Export->ReferenceNumber;
    FClient.OnExportWaitExpired = nullptr;
    // Wait is not set, so the status is asked for once and the answer 100 ends the poll.
    EXPECT_FALSE(FClient.PollInvoicesExport(status));
    status.Wait = true;
    status.Tries = 0;
    int asked = 0;
    // The first question already cancels, as asked becomes 1. With no tries allowed the handler is
    // still asked, once, and no request is sent.
    FClient.OnExportWaitExpired = [&asked](TKsef2Client&, bool& cancel) { cancel = ++asked > 0; };
    EXPECT_FALSE(FClient.PollInvoicesExport(status));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(FPauses, 0);
    int statusRequests = 0;
    for (const QJsonValue& entry : FService->Log())
        statusRequests +=
            entry.toObject()[u"operation"_s].toString() == u"invoices/exports/{referenceNumber}"_s;
    // The single request belongs to the first poll; the one with zero tries added none.
    EXPECT_EQ(statusRequests, 1);

    TSessionsOnlineOpenParams open;
    FClient.OpenOnlineSession(open);
    // Closing a reference that the client does not hold succeeds, but the session it does hold has
    // to stay in the list.
    EXPECT_TRUE(FClient.CloseSession(u"20260105-SO-0000000000-0000000000-00"_s));
    EXPECT_EQ(FClient.Sessions->Count(), 1);
    TSessionsOnlineSendParams send;
    send.Session = open.Session;
    send.Invoice = SampleInvoice();
    send.OfflineMode = true;
    // Nothing is left of this hash after trimming, so the field is omitted and offlineMode is the
    // last one in the body.
    send.HashOfCorrectedInvoice = u" \t "_s;
    FClient.SendInvoice(send);
    QString sendBody;
    for (const QJsonValue& entry : FService->Log())
        if (entry.toObject()[u"path"_s].toString().endsWith(u"/invoices"_s))
            sendBody = entry.toObject()[u"body"_s].toString();
    EXPECT_TRUE(sendBody.endsWith(u"\t\"offlineMode\": true\r\n}\r\n"_s)) << sendBody.toStdString();
}

// A reference the service did not give never becomes an empty path segment, a page size stays
// within the description's bounds, and a request without a body carries no content type.
TEST_F(Ksef2ClientRequests, NoRequestGoesOutWithAnEmptyValueOrOutOfBounds)
{
    // The reply has an end of validity but no reference number. Opening still succeeds, and it is
    // the later calls that have to notice the gap.
    FService->Script(R"({"replies": {"POST sessions/online": [{"status": 201,
        "json": {"validUntil": "2026-07-01T10:00:00.000+00:00"}}]}})");
    ASSERT_TRUE(Authenticate(Flow::TokenAuth));
    TSessionsOnlineOpenParams open;
    open.FormKind = 1;
    ASSERT_TRUE(FClient.OpenOnlineSession(open));
    TSessionsOnlineSendParams send;
    send.Session = open.Session;
    send.Invoice = SampleInvoice();
    TSessionsInvoiceStatusParams status;
    // Each call lacks a reference: the session has none, the close is given an empty one, and
    // status is left at its defaults. The lambdas hold references, so these locals have to outlive
    // the loop.
    const std::function<void()> refused[] = {
        [&] { FClient.SendInvoice(send); },
        [&] { FClient.CloseSession({}); },
        [&] { FClient.GetInvoiceStatus(status); },
    };
    // The log already holds the sign-in and the opening, so its size is compared instead of
    // expecting it to be empty.
    const qsizetype sent = FService->Log().size();
    for (const auto& call : refused) {
        try {
            call();
            // Reached only when the call did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "no failure";
        } catch (const EKsef2InvalidRequest& e) {
            EXPECT_TRUE(e.Message().startsWith(u"Żądanie do KSeF nie zostało wysłane"_s));
        }
    }
    EXPECT_EQ(FService->Log().size(), sent);
    TSessionsOnlineOpenParams unknownForm;
    unknownForm.FormKind = 9;
    EXPECT_THROW(FClient.OpenOnlineSession(unknownForm), EKsef2InvalidRequest);

    for (const std::uint32_t size : {0u, 10u, 1000u}) {
        TInvoicesQueryMetadataParams query;
        query.PageSize = size;
        ASSERT_TRUE(FClient.QueryInvoicesMetadata(query));
    }
    QStringList pageSizes;
    QStringList bodilessTypes;
    for (const QJsonValue& value : FService->Log()) {
        const QJsonObject entry = value.toObject();
        // Cuts out the number: from "sortOrder=Desc&pageOffset=0&pageSize=10" the first section
        // keeps "10", and the second would drop any parameter after it.
        if (entry[u"path"_s].toString() == u"invoices/query/metadata"_s)
            pageSizes
                << entry[u"query"_s].toString().section(u"pageSize="_s, 1).section(u'&', 0, 0);
        if (entry[u"body"_s].toString().isEmpty())
            bodilessTypes << entry[u"contentType"_s].toString();
    }
    // 0 is raised to 10, 10 is kept and 1000 is lowered to 250.
    EXPECT_EQ(pageSizes, (QStringList{u"10"_s, u"10"_s, u"250"_s}));
    // Without an entry the loop below would pass without having checked anything.
    ASSERT_FALSE(bodilessTypes.isEmpty()); // the token's redeem and refresh at least
    for (const QString& type : bodilessTypes)
        EXPECT_TRUE(type.isEmpty()) << type.toStdString();
    EXPECT_EQ(FService->Problems().join(u'\n').toStdString(), "");
}

// A service whose certificate comes from a CA the program does not trust gets no request.
TEST_F(Ksef2ClientRequests, AServiceOfAnUnknownCaIsRefused)
{
    FService->Script("{}");
    const QString trusted = GetNetSettings().CaBundle;
    // With no bundle the client no longer knows the CA behind the fake service's certificate.
    GetNetSettings().CaBundle.clear();
    TAuthChallengeParams challenge;
    try {
        FClient.GetChallenge(challenge);
        ADD_FAILURE() << "no failure";
    } catch (const ENetError& e) {
        EXPECT_EQ(int(e.Failure()), int(NetFailure::Certificate)) << e.Message().toStdString();
    }
    // The setting is shared by the whole program, so it is put back for the tests that follow,
    // which need it to reach the service.
    GetNetSettings().CaBundle = trusted;
    // The connection ends while the certificate is checked, before any request is sent, so the
    // service has nothing to log.
    EXPECT_TRUE(FService->Log().isEmpty());
}

// Poland is one hour ahead of UTC in winter and two in summer. Midnight on 1 January is thus 23:00
// UTC of the day before, and midnight on 1 July is 22:00. The ends of March and October lie just
// after the clocks change and have to use the new offset.
TEST(Ksef2Periods, APolishMonthIsSentAsItsUtcInstants)
{
    struct Case
    {
        TDateTime Local;
        const char16_t* Utc;
    };
    const Case cases[] = {
        {EncodeDate(2026, 1, 1), u"2025-12-31T23:00:00.000Z"},
        {EncodeDate(2026, 3, 31) + EncodeTime(23, 59, 59, 999), u"2026-03-31T21:59:59.999Z"},
        {EncodeDate(2026, 7, 1), u"2026-06-30T22:00:00.000Z"},
        {EncodeDate(2026, 10, 31) + EncodeTime(23, 59, 59, 999), u"2026-10-31T22:59:59.999Z"},
        {EncodeDate(2026, 11, 1), u"2026-10-31T23:00:00.000Z"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsoUtcText(PolishTimeToUtc(c.Local)), QString::fromUtf16(c.Utc));
    // The way back, in summer time: 22:00 UTC on 30 June has to read as midnight on 1 July again.
    EXPECT_EQ(PolishTimeText(PolishTimeToUtc(EncodeDate(2026, 7, 1))), u"01.07.2026 00:00:00"_s);
}

TEST_F(Ksef2ClientRequests, WrongPasswordAndCancelSendNothing)
{
    FService->Script("{}");
    TCreateNewAuthParams params;
    params.CredentialType = 0;
    params.Nip = QString::fromUtf16(kNip);
    params.CertificatePath = FService->File(u"signer.pem"_s);
    params.PrivateKeyPath = FService->File(u"signer-key-encrypted.pem"_s);
    // A cancelled password question is no error: the call returns false and throws nothing.
    FClient.OnPrivateKeyPassword = [](TKsef2Client&, QString&, bool& cancel) { cancel = true; };
    EXPECT_FALSE(FClient.CreateNewAuth(params));
    FClient.OnPrivateKeyPassword = [](TKsef2Client&, QString& password, bool&) {
        password = u"wrong"_s;
    };
    try {
        FClient.CreateNewAuth(params);
        // FAIL leaves the test at once, so the steps after it do not run.
        FAIL();
    } catch (const EKsef2CryptoFailure& e) {
        // The message has to name the key file, and the reason given by the crypto library is kept
        // in LastCryptoError.
        EXPECT_TRUE(e.Message().startsWith(u"Nie można wczytać klucza prywatnego z "_s +
                                           params.PrivateKeyPath))
            << e.what();
        EXPECT_FALSE(FClient.LastCryptoError.isEmpty());
    }
    // No password is given for this key. The expected message is about matching the key to the
    // certificate, so the key itself has been read by then.
    FClient.OnPrivateKeyPassword = [](TKsef2Client&, QString&, bool&) {};
    params.PrivateKeyPath = FService->File(u"other-key.pem"_s);
    try {
        FClient.CreateNewAuth(params);
        FAIL();
    } catch (const EKsef2CryptoFailure& e) {
        EXPECT_TRUE(e.Message().startsWith(u"Nie można powiązać klucza prywatnego"_s)) << e.what();
    }
    // The key is still the one that does not match, but the message has to name the certificate,
    // so the missing file is noticed first.
    params.CertificatePath = FService->File(u"missing.pem"_s);
    try {
        FClient.CreateNewAuth(params);
        FAIL();
    } catch (const EKsef2CryptoFailure& e) {
        EXPECT_TRUE(e.Message().contains(params.CertificatePath)) << e.what();
    }
    // Only the challenges were asked for: no signed or encrypted request left the client.
    for (const QJsonValue& entry : FService->Log())
        EXPECT_EQ(entry.toObject()[u"path"_s].toString(), u"auth/challenge"_s);
}

TEST_F(Ksef2ClientRequests, UnknownContextTypeIsRefusedBeforeAnyRequest)
{
    FService->Script("{}");
    TCreateNewAuthParams params;
    params.CredentialType = 1;
    params.ContextType = 3;
    params.KsefToken = u"ksef-token"_s;
    // A valid token does not help: the context type is checked before even the challenge is asked
    // for.
    EXPECT_THROW(FClient.CreateNewAuth(params), Exception);
    // The service is shared with earlier tests, so this also relies on Script having started the
    // log afresh.
    EXPECT_TRUE(FService->Log().isEmpty());
}

TEST_F(Ksef2ClientRequests, CallsThatNeedAnAuthenticationSayNotAuthenticated)
{
    TSessionsOnlineOpenParams open;
    TInvoicesExportsCreateParams create;
    TInvoicesExportsStatusParams status;
    TInvoicesQueryMetadataParams query;
    // The parameters are left at their defaults, so the missing authentication has to be noticed
    // before an empty reference or another unset value is.
    const std::function<void()> calls[] = {
        [&] { FClient.OpenOnlineSession(open); },      [&] { FClient.CloseSession(u"x"_s); },
        [&] { FClient.CreateInvoicesExport(create); }, [&] { FClient.PollInvoicesExport(status); },
        [&] { FClient.QueryInvoicesMetadata(query); }, [&] { FClient.RefreshAccessToken(); },
        [&] { FClient.RevokeCurrentSession(); },
    };
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "no failure";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), u"Not authenticated."_s);
        }
    }
    // The refused opening must not have left a session in the list.
    EXPECT_EQ(FClient.Sessions->Count(), 0);
}

} // namespace
