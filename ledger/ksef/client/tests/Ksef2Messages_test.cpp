// The bodies the client writes and the readers of the service's replies, without a network.
#include "DateTime.h"
#include "Ksef2Client.h"
#include "Ksef2Messages.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Ksef2client;

namespace {

// The returned handle owns the parsed tree. Pointers obtained from it, such as those from
// json_object_get, are borrowed and die with it, so each test keeps the handle in a named local
// while it reads.
JsonHandle Json(const char* text)
{
    return ParseJsonReply(QByteArray(text));
}

// Pins the exact bytes of the writer. The depth of open objects sets the number of tabs, so "type"
// inside "contextIdentifier" gets two. A comma ends a member only when another follows it on the
// same level, an array stays on one line, and an empty object still takes two lines.
TEST(JsonBody, WritesOneMemberALineIndentedByTabsWithCrLf)
{
    JsonBody body;
    body.String("challenge", u"20250514-CR-226FB7B000-3ACF9BE4C0-10"_s)
        .Object("contextIdentifier")
        .String("type", u"Nip"_s)
        .String("value", u"5265877635"_s)
        .End()
        .Boolean("offlineMode", false)
        .Number("invoiceSize", 100)
        .StringArray("invoiceTypes", {u"Vat"_s, u"KorRoz"_s})
        .Object("empty")
        .End();
    // The outermost object is never closed with End(); Text() supplies its brace and the final
    // CrLf.
    EXPECT_EQ(body.Text().toStdString(),
              "{\r\n"
              "\t\"challenge\": \"20250514-CR-226FB7B000-3ACF9BE4C0-10\",\r\n"
              "\t\"contextIdentifier\": {\r\n"
              "\t\t\"type\": \"Nip\",\r\n"
              "\t\t\"value\": \"5265877635\"\r\n"
              "\t},\r\n"
              "\t\"offlineMode\": false,\r\n"
              "\t\"invoiceSize\": 100,\r\n"
              "\t\"invoiceTypes\": [\"Vat\",\"KorRoz\"],\r\n"
              "\t\"empty\": {\r\n"
              "\t}\r\n"
              "}\r\n");
}

// Checks each value twice: as the exact quoted bytes, then by building a body and parsing it
// again. The second check proves that the value comes back unchanged and that its neighbour "type"
// is still the one the code wrote.
TEST(JsonBody, ValuesAreEscapedSoTheyCannotAddMembers)
{
    struct Case
    {
        QString Value;
        const char* Written;
    };
    const Case cases[] = {
        {u"5265877635"_s, "\"5265877635\""},
        {u"a\", \"type\": \"InternalId"_s, "\"a\\\", \\\"type\\\": \\\"InternalId\""},
        {u"back\\slash"_s, "\"back\\\\slash\""},
        {u"line\r\nbreak\ttab\x01"_s, "\"line\\r\\nbreak\\ttab\\u0001\""},
        {u"Zażółć"_s, "\"Za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Written);
        EXPECT_EQ(JsonQuoted(c.Value).toStdString(), c.Written);
        JsonBody body;
        body.Object("contextIdentifier").String("value", c.Value).String("type", u"Nip"_s).End();
        const JsonHandle parsed = ParseJsonReply(body.Text());
        const json_t* context = json_object_get(parsed.get(), "contextIdentifier");
        EXPECT_EQ(JsonGetString(context, "value"), c.Value);
        EXPECT_EQ(JsonGetString(context, "type"), u"Nip"_s);
    }
}

// The number passed second selects the element that wraps the identifier: 1 gives NipVatUe and 2
// gives InternalId. Unlike a JSON body, this document ends without a CrLf.
TEST(AuthTokenRequest, LayoutAndEscapedValues)
{
    EXPECT_EQ(BuildAuthTokenRequest(u"20250514-CR-226FB7B000-3ACF9BE4C0-10"_s, 1,
                                    u"5265877635-DE123456789"_s)
                  .toStdString(),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
              "<AuthTokenRequest xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
              "xmlns=\"http://ksef.mf.gov.pl/auth/token/2.0\">\r\n"
              "<Challenge>20250514-CR-226FB7B000-3ACF9BE4C0-10</Challenge>\r\n"
              "<ContextIdentifier>\r\n"
              "<NipVatUe>5265877635-DE123456789</NipVatUe>\r\n"
              "</ContextIdentifier>\r\n"
              "<SubjectIdentifierType>certificateSubject</SubjectIdentifierType>\r\n"
              "</AuthTokenRequest>");
    // The value tries to close its own element and open a Nip. Its angle brackets become entities,
    // so it remains the text of a single InternalId.
    const QByteArray quoted = BuildAuthTokenRequest(u"c"_s, 2, u"1</InternalId><Nip>1"_s);
    EXPECT_TRUE(quoted.contains("<InternalId>1&lt;/InternalId&gt;&lt;Nip&gt;1</InternalId>"));
    // A number with no matching element does not throw; the value is just left out of the
    // document.
    EXPECT_FALSE(BuildAuthTokenRequest(u"c"_s, 7, u"VALUE42"_s).contains("VALUE42"));
}

// Each bit of the mask stands for one kind: bit 0 is Vat, bit 5 KorZal and bit 6 KorRoz. Names
// come out from the lowest bit up, and a zero mask adds nothing.
TEST(Ksef2Names, InvoiceKindsInBitOrderQuotedOnRequest)
{
    TKsef2Client client;
    QStringList names;
    client.InvoiceTypesToNames(0, names, true);
    EXPECT_TRUE(names.isEmpty());
    client.InvoiceTypesToNames(0b1000001, names, false);
    EXPECT_EQ(names, (QStringList{u"Vat"_s, u"KorRoz"_s}));
    names = {u"a\"b"_s};
    // Names are appended to what the list already holds, and quoting covers those earlier entries
    // too: a"b becomes "a""b", with the inner quote doubled. Bit 7 (0x80) has no name here and is
    // skipped.
    client.InvoiceTypesToNames(0b100001 | 0x80, names, true);
    EXPECT_EQ(names, (QStringList{u"\"a\"\"b\""_s, u"\"Vat\""_s, u"\"KorZal\""_s}));
}

// The moment is taken as being in UTC already, so writing it shifts nothing. Reading applies the
// offset of the text: 15:45:07.089+02:00 less two hours is 13:45:07.089, the same moment.
TEST(Ksef2Dates, SentInUtcWithMillisecondsAndReadBackToUtc)
{
    const TDateTime moment = EncodeDate(2026, 1, 5) + EncodeTime(13, 45, 7, 89);
    EXPECT_EQ(IsoUtcText(moment), u"2026-01-05T13:45:07.089Z"_s);
    const JsonHandle reply =
        Json(R"({"a": "2026-01-05T15:45:07.089+02:00", "b": "no date", "c": 5, "d": "----"})");
    // A TDateTime counts days in floating point, so the comparison allows a tolerance. 1e-9 of a
    // day is about 0.09 ms, tight enough to catch an error of one millisecond.
    EXPECT_NEAR(JsonGetDateTime(reply.get(), "a"), moment, 1e-9);
    // Text that is no date, a number, bare dashes and an absent member all read as 0 without an
    // exception, so callers must treat 0 as "no date".
    for (const char* name : {"b", "c", "d", "missing"})
        EXPECT_EQ(JsonGetDateTime(reply.get(), name), 0) << name;
}

TEST(Ksef2Replies, MisformattedJsonNamesLineAndColumn)
{
    try {
        ParseJsonReply("<html>\n</html>");
        // Without this the test would pass when nothing is thrown, because the checks sit in the
        // handler.
        FAIL();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(u"Misformatted JSON: "_s)) << e.what();
        EXPECT_TRUE(e.Message().contains(u"line 1"_s, Qt::CaseInsensitive)) << e.what();
        EXPECT_TRUE(e.Message().contains(u"column"_s)) << e.what();
    }
    // Whitespace and control characters around the parser's text are dropped. If nothing remains,
    // the message ends in a full stop instead of a colon and an empty reason.
    EXPECT_EQ(MisformattedJsonText(u" \t\r\n"_s), u"Misformatted JSON."_s);
    EXPECT_EQ(MisformattedJsonText(u"\x01 x \n"_s), u"Misformatted JSON: x"_s);
    EXPECT_THROW(ParseJsonReply({}), Exception); // an empty reply is an empty text
}

// The text is the description, the code in brackets and then any details. An empty details array
// gives the same text as no array at all, and a reply without a status object reads as code 0 with
// an empty description instead of throwing.
TEST(Ksef2Replies, StatusTextsWithAndWithoutDetails)
{
    struct Case
    {
        const char* Reply;
        const char16_t* Text;
    };
    const Case cases[] = {
        {R"({"status": {"code": 450, "description": "Błąd weryfikacji"}})",
         u"Błąd weryfikacji (450)."},
        {R"({"status": {"code": 450, "description": "Błąd", "details": ["Jeden", "Dwa"]}})",
         u"Błąd (450). Jeden. Dwa.."},
        {R"({"status": {"code": 400, "description": "Błąd", "details": []}})", u"Błąd (400)."},
        {R"({"other": 1})", u" (0)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reply);
        const JsonHandle reply = Json(c.Reply);
        EXPECT_EQ(StatusFailureText(ReadStatus(reply.get())), QString::fromUtf16(c.Text));
    }
}

// Both token objects are required, and the reader checks this before it stores anything: after the
// throw the access token is still empty, so a caller is not left with half a pair.
TEST(Ksef2Replies, TokensNeedBothObjects)
{
    TAuthTokenRedeemParams params;
    const JsonHandle missing = Json(R"({"accessToken": {"token": "a", "validUntil": "x"}})");
    EXPECT_THROW(ReadTokens(missing.get(), params), Exception);
    EXPECT_TRUE(params.AccessToken.isEmpty());
    const JsonHandle both = Json(R"({"accessToken": {"token": "a", "validUntil": "bad"},
                                     "refreshToken": {"token": "r", "validUntil": "2026-01-05T00:00:00Z"}})");
    // An unreadable expiry does not reject the tokens. "bad" leaves the access token's expiry at
    // 0, while the refresh token's date is read as usual.
    ReadTokens(both.get(), params);
    EXPECT_EQ(params.AccessToken, u"a"_s);
    EXPECT_EQ(params.AccessTokenValidUntil, 0);
    EXPECT_EQ(params.RefreshTokenValidUntil, EncodeDate(2026, 1, 5));
}

// One params object is read into repeatedly to show what survives. Details from an earlier call
// stay when the new reply has none, so a caller that reuses the object must clear them if old ones
// would mislead.
TEST(Ksef2Replies, InvoiceStatusDetailsOnlyWhenGiven)
{
    TSessionsInvoiceStatusParams params;
    params.StatusDetails = u"kept"_s;
    const JsonHandle without =
        Json(R"({"ksefNumber": "K", "status": {"code": 200, "description": "OK"}})");
    ReadInvoiceStatus(without.get(), params);
    EXPECT_EQ(params.StatusDetails, u"kept"_s);
    EXPECT_EQ(params.KsefNumber, u"K"_s);
    const JsonHandle with =
        Json(R"({"status": {"code": 450, "description": "Zła", "details": ["a", "b"]}})");
    ReadInvoiceStatus(with.get(), params);
    // New details replace the old "kept" text instead of following it, and each one ends with
    // CrLf, the last included.
    EXPECT_EQ(params.StatusDetails, u"a\r\nb\r\n"_s);
    EXPECT_EQ(params.StatusCode, 450);
    const JsonHandle noStatus = Json(R"({"ksefNumber": "K"})");
    // Here a missing status object throws, whereas ReadStatus on its own reports code 0.
    EXPECT_THROW(ReadInvoiceStatus(noStatus.get(), params), Exception);
}

// Starts with one blank part and a count of 77 as markers, to tell which fields a reply touches.
// The function returns the status code, and a reply without a package leaves the package as it
// was.
TEST(Ksef2Replies, ExportPackagePartsAreAppendedInOrder)
{
    TInvoicesExportsStatusParams params;
    params.Package.Parts.push_back({});
    params.Package.InvoiceCount = 77;
    AuthStatus status;
    const JsonHandle noPackage = Json(R"({"status": {"code": 200}})");
    EXPECT_EQ(ReadExportStatus(noPackage.get(), params, status), 200);
    EXPECT_EQ(params.Package.InvoiceCount, 77);
    const JsonHandle package =
        Json(R"({"status": {"code": 200}, "completedDate": "2026-01-05T00:00:00Z",
        "package": {"invoiceCount": 3, "size": 10, "isTruncated": true, "parts": [
            {"ordinalNumber": 1, "partName": "a", "method": "GET", "url": "https://x/a", "partSize": 5,
             "partHash": "h", "encryptedPartSize": 16, "encryptedPartHash": "e"},
            {"ordinalNumber": 2}]}})");
    EXPECT_EQ(ReadExportStatus(package.get(), params, status), 200);
    // Two parts are read and added behind the blank one, which makes three, with the new ones
    // starting at index 1. The assertion stops the test here if the count is wrong, before the
    // indexing below could run past the end.
    ASSERT_EQ(params.Package.Parts.size(), 3u);
    EXPECT_EQ(params.Package.Parts[1].Url, u"https://x/a"_s);
    EXPECT_EQ(params.Package.Parts[1].EncryptedPartSize, 16);
    EXPECT_EQ(params.Package.Parts[2].OrdinalNumber, 2);
    // The second part gives only its ordinal number; absent members are accepted and read as
    // empty.
    EXPECT_TRUE(params.Package.Parts[2].PartName.isEmpty());
    EXPECT_TRUE(params.Package.IsTruncated);
    EXPECT_EQ(params.CompletedDate, EncodeDate(2026, 1, 5));
}

// Certificate A spells its usage with a small s, so it matches no flag and its Usage is 0. B
// carries both usages and C only one of them. Both searches return B, since the list is searched
// in reply order.
TEST(Ksef2Certificates, UsageFlagsAreExactAndTheFirstMatchWins)
{
    TPublicKeyCertificatesList list;
    const JsonHandle reply = Json(R"([
        {"certificate": "A", "publicKeyId": "1", "usage": ["symmetricKeyEncryption"], "validTo": "2000-01-01T00:00:00Z"},
        {"certificate": "B", "publicKeyId": "2", "usage": ["KsefTokenEncryption", "SymmetricKeyEncryption"]},
        {"certificate": "C", "publicKeyId": "3", "usage": ["SymmetricKeyEncryption"]}])");
    list.LoadFromJson(reply.get());
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Get(0)->Usage, 0);
    EXPECT_EQ(list.FindForKsefTokenEncryption()->PublicKeyId, u"2"_s);
    EXPECT_EQ(list.FindForSymmetricKeyEncryption()->PublicKeyId, u"2"_s);
    const JsonHandle notArray = Json(R"({"certificate": "A"})");
    // Loading replaces the whole list. JSON that is not an array leaves it empty instead of
    // keeping the earlier three, and a search then returns null, which callers must check for.
    list.LoadFromJson(notArray.get());
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.FindForSymmetricKeyEncryption(), nullptr);
}

TEST(Ksef2ClientState, ModeRulesBaseAddressesAndRecreation)
{
    TKsef2Client client;
    EXPECT_EQ(client.Mode, 1);
    client.Mode = 3;
    // Assigning the field directly skips the checks of SetMode. A mode without a base address
    // yields an empty one.
    EXPECT_TRUE(client.GetBaseUrl().isEmpty());
    client.SetMode(0);
    EXPECT_TRUE(client.GetBaseUrl().endsWith(u"/v2/"_s));
    client.AccessToken = u"a"_s;
    client.RefreshToken = u"r"_s;
    // With tokens held, setting the current mode again is accepted, but changing to another one
    // throws.
    client.SetMode(0);
    EXPECT_THROW(client.SetMode(2), Exception);
    TAuthDataParams stored;
    EXPECT_THROW(client.RestoreAuth(stored), Exception);
    // Neither refused call may alter the client: the token and the mode are as they were before
    // both.
    EXPECT_EQ(client.AccessToken, u"a"_s);
    EXPECT_EQ(client.Mode, 0);

    // The rest works on the shared client. Recreating it carries the four callbacks over but drops
    // the tokens and sets the mode back to 1.
    int fired = 0;
    GetKsef2Client().OnTokensRefreshed = [&fired](TKsef2Client&) { ++fired; };
    GetKsef2Client().OnAuthWaitExpired = [](TKsef2Client&, bool&) {};
    GetKsef2Client().OnPrivateKeyPassword = [](TKsef2Client&, QString&, bool&) {};
    GetKsef2Client().OnExportWaitExpired = [](TKsef2Client&, bool&) {};
    GetKsef2Client().AccessToken = u"a"_s;
    GetKsef2Client().Mode = 2;
    RecreateKsef2Client();
    TKsef2Client& fresh = GetKsef2Client();
    EXPECT_FALSE(fresh.IsAuthenticated());
    EXPECT_EQ(fresh.Mode, 1);
    EXPECT_TRUE(fresh.OnAuthWaitExpired && fresh.OnPrivateKeyPassword && fresh.OnExportWaitExpired);
    fresh.FireTokensRefreshed();
    EXPECT_EQ(fired, 1);
    // The callback above refers to the local counter, so it must be gone before the test returns.
    // Recreation keeps callbacks, hence they are cleared first, and the second recreation then
    // leaves a fresh client for later tests.
    fresh.OnTokensRefreshed = nullptr;
    fresh.OnAuthWaitExpired = nullptr;
    fresh.OnPrivateKeyPassword = nullptr;
    fresh.OnExportWaitExpired = nullptr;
    RecreateKsef2Client();
}

// Each session generates its own 32-byte key and 16-byte initialization vector, so what is
// encrypted for one cannot be read with the key of another.
TEST(Ksef2ClientState, SessionsAndExportsKeepTheirOwnKeys)
{
    TKsef2Client client;
    TInteractiveSession* first = client.Sessions->AddNew();
    TInteractiveSession* second = client.Sessions->AddNew();
    first->GenerateKey();
    second->GenerateKey();
    EXPECT_EQ(first->SymmetricKey.Size(), 32);
    EXPECT_EQ(first->InitializationVector.Size(), 16);
    EXPECT_NE(first->SymmetricKey.Bytes(), second->SymmetricKey.Bytes());
    first->ReferenceNumber = u"R1"_s;
    EXPECT_EQ(client.Sessions->FindByReference(u"R1"_s), first);
    // References are compared with regard to case, and an unknown one gives null.
    EXPECT_EQ(client.Sessions->FindByReference(u"r1"_s), nullptr);
    // The pointer to the first session must not be used after this. The second session moves down
    // to index 0, but its pointer stays the same.
    client.Sessions->Delete(first);
    EXPECT_EQ(client.Sessions->Count(), 1);
    EXPECT_EQ(client.Sessions->Get(0), second);
}

} // namespace
