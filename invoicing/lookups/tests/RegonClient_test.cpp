/*
 * Checks the client of a company register at three levels. The first tests call the free functions
 * directly: cleaning identifiers, composing addresses, building the search envelope and reading
 * its reply. The fixture then runs TRegonClient against a fake TLS peer, whose answers vary with
 * the user login, and reads the peer's log to see what was really sent. A search there shows as
 * action 4 (open), a POST to the register, then action 5 (close). Network and lookup settings are
 * shared by the whole process, so the fixture sets them before each test and resets them
 * afterwards.
 */
#include "RegonClient.h"

#include "HttpsTransport.h"
#include "LookupSettings.h"
#include "PeerLog.h"
#include "StoredValues.h"
#include "TlsPeer.h"

#include <gtest/gtest.h>

#include <QJsonObject>

using namespace Regonclient;
using namespace Qt::StringLiterals;

// The three identifiers are cleaned differently: the NIP loses spaces and hyphens but keeps its PL
// prefix, the REGON loses its spaces, and the KRS number loses the letters in front while its
// leading zeros stay.
TEST(RegonClientTest, IdentifiersKeepWhatTheRegisterReads)
{
    TCompanyInfo info;
    info.Nip = u" PL 123-456-78-90 "_s;
    info.Regon = u"123 456 785"_s;
    info.Krs = u"KRS 0000012345"_s;
    NormalizeCompanyIds(info);
    EXPECT_EQ(info.Nip, u"PL1234567890"_s);
    EXPECT_EQ(info.Regon, u"123456785"_s);
    EXPECT_EQ(info.Krs, u"0000012345"_s);
}

// The rows pin down the gaps. Without a street the locality takes its place before the building
// number. A locality that differs from the post locality follows the street after a comma. A flat
// without a building is dropped, as in "Polna", "", "9". The first line stays, empty, when there
// is just a postal line, but with no postal line there is no trailing line break.
TEST(RegonClientTest, AddressesComposeFromTheRegistersFields)
{
    // street, building, flat, locality, post locality, postal code -> address
    const char16_t* cases[][7] = {
        {u"Długa", u"5", u"2", u"Kraków", u"Kraków", u"31-000", u"Długa 5/2\r\n31-000 Kraków"},
        {u"", u"12", u"", u"Zielonka", u"Kraków", u"32-000", u"Zielonka 12\r\n32-000 Kraków"},
        {u"Polna", u"3", u"", u"Wola", u"Kraków", u"", u"Polna 3, Wola\r\nKraków"},
        {u"Polna", u"", u"", u"Warszawa", u"Warszawa", u"00-950", u"Polna\r\n00-950 Warszawa"},
        {u"", u"", u"", u"", u"Warszawa", u"00-001", u"\r\n00-001 Warszawa"},
        {u"", u"7", u"1", u"Wola", u"Wola", u"", u"Wola 7/1\r\nWola"},
        {u"Polna", u"", u"9", u"", u"", u"", u"Polna"},
        {u"", u"", u"", u"", u"", u"", u""},
    };
    for (const auto& c : cases) {
        // The expected address labels the row in a failure message.
        SCOPED_TRACE(QString::fromUtf16(c[6]).toStdString());
        TCompanyFields fields;
        // The order of these pointers has to match the first six columns of the table, since the
        // loop below pairs them by index.
        QString* parts[] = {&fields.Street,   &fields.Building,     &fields.Flat,
                            &fields.Locality, &fields.PostLocality, &fields.PostalCode};
        for (int i = 0; i < 6; ++i)
            *parts[i] = QString::fromUtf16(c[i]);
        EXPECT_EQ(CompanyAddress(fields), QString::fromUtf16(c[6]));
    }
}

namespace {

// Builds the expected envelope byte for byte, tabs and CRLFs included, so a change of layout in
// the client shows up as a failure. The address goes in as given, so the caller passes it already
// escaped.
QByteArray Envelope(const QByteArray& to, const QByteArray& parameter)
{
    QByteArray text = "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"\r\n"
                      "xmlns:ns=\"http://CIS/BIR/PUBL/2014/07\"\r\n"
                      "xmlns:dat=\"http://CIS/BIR/PUBL/2014/07/DataContract\">\r\n"
                      "\t<soap:Header xmlns:wsa=\"http://www.w3.org/2005/08/addressing\">\r\n"
                      "\t\t<wsa:To>" +
                      to +
                      "</wsa:To>\r\n"
                      "\t\t<wsa:Action>http://CIS/BIR/PUBL/2014/07/IUslugaBIRzewnPubl/"
                      "DaneSzukajPodmioty</wsa:Action>\r\n"
                      "\t</soap:Header>\r\n"
                      "\t<soap:Body>\r\n"
                      "\t\t<ns:DaneSzukajPodmioty>\r\n"
                      "\t\t\t<ns:pParametryWyszukiwania>\r\n";
    // An empty parameter drops its whole line, not just the text, which is what a search of an
    // unlisted kind such as 4 produces.
    if (!parameter.isEmpty())
        text += "\t\t\t\t" + parameter + "\r\n";
    return text + "\t\t\t</ns:pParametryWyszukiwania>\r\n"
                  "\t\t</ns:DaneSzukajPodmioty>\r\n"
                  "\t</soap:Body>\r\n"
                  "</soap:Envelope>\r\n";
}

// Each line gets a CRLF, the last one too, to match the ending that Envelope gives its text.
QByteArray Joined(const QByteArrayList& lines)
{
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + "\r\n";
    return text;
}

// Wraps an inner document as escaped text inside a SOAP result, so the reader has to decode twice:
// "&amp;" in the inner XML travels as "&amp;amp;" and ends up as "&".
QByteArray Result(const QByteArray& inner)
{
    QByteArray escaped = inner;
    // The ampersand has to go first; replaced last, it would turn the "&lt;" just made into
    // "&amp;lt;".
    escaped.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;");
    return "<s:Envelope><s:Body><DaneSzukajPodmiotyResponse><DaneSzukajPodmiotyResult>" + escaped +
           "</DaneSzukajPodmiotyResult></DaneSzukajPodmiotyResponse></s:Body></s:Envelope>";
}

} // namespace

TEST(RegonClientTest, EnvelopeNamesTheKindsIdentifier)
{
    // All three identifiers are filled, so an envelope that picked the wrong one for its kind
    // would not match.
    TCompanyInfo info{u"PL1234567890"_s, u"123456785"_s, u"0000012345"_s, {}, {}};
    const QString server = u"https://reg.test/svc?a=1&b=<2>"_s;
    const QByteArray to = "https://reg.test/svc?a=1&amp;b=&lt;2&gt;";
    EXPECT_EQ(Joined(CompanySearchEnvelope(cskNip, info, server)),
              Envelope(to, "<dat:Nip>PL1234567890</dat:Nip>"));
    EXPECT_EQ(Joined(CompanySearchEnvelope(cskRegon, info, server)),
              Envelope(to, "<dat:Regon>123456785</dat:Regon>"));
    EXPECT_EQ(Joined(CompanySearchEnvelope(cskKrs, info, server)),
              Envelope(to, "<dat:Krs>0000012345</dat:Krs>"));
    // Kind 4 matches none of the three identifiers: the envelope is still built, with an empty
    // parameter block.
    EXPECT_EQ(Joined(CompanySearchEnvelope(4, info, server)), Envelope(to, {}));
}

// A name or a REGON in the first dane is enough for a hit, while a street alone is not, and an
// ErrorCode turns even a named entity into a miss. Tag names match whatever their case.
TEST(RegonClientTest, SearchResultsReadTheFirstDaneOnly)
{
    // The name literals are split after \xc5\x82 because a hex escape swallows every hex digit
    // that follows, and the "ad" of "Zakład" would be read as part of it.
    const struct
    {
        const char* name;
        QByteArray reply;
        bool found;
        const char16_t* companyName;
        const char16_t* nip;
        const char16_t* address;
    } cases[] = {
        {"entity",
         Result("<root><dane><Nazwa>Zak\xc5\x82"
                "ad &amp; Syn</Nazwa><Nip>5260250274</Nip>"
                "<Regon>000002217</Regon><Ulica>D\xc5\x82uga</Ulica><NrNieruchomosci>5"
                "</NrNieruchomosci><KodPocztowy>31-000</KodPocztowy></dane></root>"),
         true, u"Zakład & Syn", u"5260250274", u"Długa 5\r\n31-000"},
        {"second dane ignored",
         Result("<root><dane><Nazwa>Pierwszy</Nazwa></dane><dane><Nazwa>Drugi</Nazwa>"
                "<Nip>1</Nip></dane></root>"),
         true, u"Pierwszy", u"", u""},
        {"error code wins",
         Result("<root><dane><Nazwa>X</Nazwa><ErrorCode>4</ErrorCode></dane></root>"), false,
         nullptr, nullptr, nullptr},
        {"nothing named", Result("<root><dane><Ulica>Polna</Ulica></dane></root>"), false, nullptr,
         nullptr, nullptr},
        {"no dane", Result("<root><inne><Nazwa>X</Nazwa></inne></root>"), false, nullptr, nullptr,
         nullptr},
        {"not a document", Result("<root><dane>"), false, nullptr, nullptr, nullptr},
        {"no result", "<s:Envelope/>", false, nullptr, nullptr, nullptr},
        {"case of the tags",
         "<danESZUKAJpodmiotyresult>&lt;root&gt;&lt;dane&gt;&lt;Regon&gt;1"
         "&lt;/Regon&gt;&lt;/dane&gt;&lt;/root&gt;</daneszukajpodmiotyresult>",
         true, u"", u"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every field starts with a marker, which tells a field that was cleared from one that was
        // left alone: in the "second dane ignored" row the NIP must go from "n" to empty.
        TCompanyInfo info{u"n"_s, u"r"_s, u"k"_s, u"kept"_s, u"kept"_s};
        EXPECT_EQ(ReadCompanySearchReply(c.reply, info), c.found);
        if (c.found) {
            EXPECT_EQ(info.Name, QString::fromUtf16(c.companyName));
            EXPECT_EQ(info.Nip, QString::fromUtf16(c.nip));
            EXPECT_EQ(info.Address, QString::fromUtf16(c.address));
            // None of these replies carries a KRS number, and the caller's own must survive the
            // hit.
            EXPECT_EQ(info.Krs, u"k"_s);
        } else {
            // A miss must not touch what the user already has in the name and address.
            EXPECT_EQ(info.Name, u"kept"_s);
            EXPECT_EQ(info.Address, u"kept"_s);
        }
    }
}

// Each test gets its own fixture object and so its own peer, which starts with an empty log; the
// counts and positions in the log rely on that.
class RegonServiceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The peer's certificate is verified against its own CA, so the bundle must be in place
        // before the first request. The base URL must be set before a TRegonClient is built,
        // because the client takes its address at construction.
        GetNetSettings().CaBundle = FPeer.CaPem();
        GetLookupSettings().RegonServiceBaseUrl = FPeer.BaseUrl();
    }
    void TearDown() override
    {
        // Assigning fresh defaults through the returned references keeps the peer's address and CA
        // from leaking into later tests.
        GetNetSettings() = NetSettings();
        GetLookupSettings() = LookupSettings();
    }
    QString RegisterUrl() const { return FPeer.BaseUrl() + u"/wsBIR/UslugaBIRzewnPubl.svc"_s; }
    // The logged requests from position on.
    QJsonArray Log(qsizetype from = 0)
    {
        QJsonArray all = PeerLog(FPeer), rest;
        for (qsizetype i = from; i < all.size(); ++i)
            rest.append(all.at(i));
        return rest;
    }
    // Reduces a log to its sequence of steps. A request to the service's own path is named by the
    // value of its first form field, the action number; a request to another path counts as
    // "register". A normal search gives 4, register, 5.
    static QStringList Actions(const QJsonArray& log)
    {
        QStringList actions;
        for (const auto& entry : log) {
            const QJsonObject item = entry.toObject();
            if (item[u"path"_s].toString() != u"/programs/regon/server.php"_s)
                actions.append(u"register"_s);
            else
                actions.append(item[u"form"_s].toArray().at(0).toArray().at(1).toString());
        }
        return actions;
    }

    TlsPeer FPeer{
        u"regon_server.py"_s,
        {QStringLiteral(LG_SCHEMAS_DIR "/registries/gus-bir/UslugaBIRzewnPubl-ver11-test.wsdl")}};
};

// The login selects how the peer answers, and each row gives the exception type, error code and
// start of the message that should result. The same answer can end differently by call:
// "fail-fourth" is invalid for OpenSession, which expects XML, yet acceptable to AcceptAgreement.
TEST_F(RegonServiceTest, ServiceAnswersBecomeFieldsOrFailures)
{
    enum class Outcome
    {
        Ok,
        Connect,
        Invalid,
        Protocol
    };
    enum class Call
    {
        Open,
        Accept,
        Status,
        Agreement
    };
    const struct
    {
        const char16_t* login;
        Call call;
        Outcome outcome;
        // A value of -1 means the call left the code alone, since each client is seeded with -1
        // before the call. That holds for successes and also for some invalid answers.
        int code;
        const char16_t* message; // null: not checked
    } cases[] = {
        {u"", Call::Open, Outcome::Ok, -1, nullptr},
        {u"zip", Call::Open, Outcome::Ok, -1, nullptr},
        {u"nodecl", Call::Open, Outcome::Ok, -1, nullptr},
        {u"fail", Call::Open, Outcome::Protocol, 17, u"Konto zablokowane – spróbuj później"},
        {u"fail-letter", Call::Accept, Outcome::Protocol, 17, u"Kod po literze"},
        {u"fail-nodigit", Call::Accept, Outcome::Protocol, 0, u"Bez kodu"},
        // Not the failure form: an answer, which for an XML action does not parse.
        {u"fail-fourth", Call::Open, Outcome::Invalid, -1, nullptr},
        {u"fail-fourth", Call::Accept, Outcome::Ok, -1, nullptr},
        {u"fail-lower", Call::Accept, Outcome::Ok, -1, nullptr},
        {u"blank", Call::Accept, Outcome::Invalid, 13, u"Invalid response."},
        {u"damaged-zip", Call::Accept, Outcome::Invalid, 13, u"Invalid response."},
        {u"nonative", Call::Open, Outcome::Invalid, -1, nullptr},
        {u"error-500", Call::Open, Outcome::Connect, 12, u"HTTP/1.1 500"},
        {u"status-root", Call::Status, Outcome::Invalid, -1, nullptr},
        {u"", Call::Status, Outcome::Ok, -1, nullptr},
        {u"", Call::Agreement, Outcome::Ok, -1, nullptr},
    };
    for (const auto& c : cases) {
        // Logins repeat between rows, so the label adds the number of the call.
        SCOPED_TRACE(QString::fromUtf16(c.login).toStdString() + ' ' + std::to_string(int(c.call)));
        TRegonClient client;
        client.SetLastErrorCode(-1);
        client.UserLogin = QString::fromUtf16(c.login);
        client.SessionId = u"before"_s;
        client.NativeServer = u"before"_s;
        Outcome outcome = Outcome::Ok;
        QString message;
        try {
            switch (c.call) {
            case Call::Open:
                client.OpenSession();
                break;
            case Call::Accept:
                client.AcceptAgreement();
                break;
            case Call::Status: {
                TRegonServiceStatus status;
                client.GetServiceStatus(status);
                EXPECT_EQ(status.Status, 1);
                EXPECT_TRUE(status.AgreementAccepted);
                // EXPECT_DOUBLE_EQ allows a few units in the last place, as the sum of a date and
                // a time of day need not be exact in binary.
                EXPECT_DOUBLE_EQ(status.AgreementTime,
                                 EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 0, 0));
                break;
            }
            case Call::Agreement: {
                QString title, notice, acceptance;
                // The list starts with two old lines, and a single entry must remain: the content
                // is replaced, not appended to, and the whole text sits in one entry with its line
                // breaks inside.
                QStringList content{u"old"_s, u"lines"_s};
                client.GetAgreement(title, notice, acceptance, content);
                EXPECT_EQ(title, u"Regulamin usługi"_s);
                EXPECT_EQ(notice, u"Przeczytaj & zaakceptuj"_s);
                EXPECT_EQ(acceptance, u"Akceptuję"_s);
                ASSERT_EQ(content.size(), 1);
                EXPECT_TRUE(content.at(0).startsWith(u"§ 1. Usługa <REGON>"_s));
                EXPECT_TRUE(content.at(0).endsWith(u"\n§ 2. Dane są publiczne."_s));
                break;
            }
            }
        } catch (const EConnectError& e) {
            // An exception other than these three leaves the block and fails the test.
            outcome = Outcome::Connect;
            message = e.Message();
        } catch (const EInvalidResponse& e) {
            outcome = Outcome::Invalid;
            message = e.Message();
        } catch (const EProtocolError& e) {
            outcome = Outcome::Protocol;
            message = e.Message();
        }
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(client.LastErrorCode(), c.code);
        if (c.message) {
            // Comparing the start alone lets the error-500 row check the status code without
            // depending on the text after it.
            EXPECT_TRUE(message.startsWith(QString::fromUtf16(c.message))) << message.toStdString();
        }
        // The id ends in a bare "&x", so one whose entity was left undecoded, ending in "&amp;x",
        // would fail here.
        if (c.call == Call::Open && c.outcome == Outcome::Ok) {
            EXPECT_TRUE(client.SessionId.startsWith(u"sid-"_s));
            EXPECT_TRUE(client.SessionId.endsWith(u"&x"_s));
            EXPECT_EQ(client.NativeServer, RegisterUrl());
        } else if (c.call == Call::Open) {
            // A failed open must leave both fields as they were, so neither may be assigned before
            // the whole answer has proved usable.
            EXPECT_EQ(client.SessionId, u"before"_s);
            EXPECT_EQ(client.NativeServer, u"before"_s);
        }
    }
}

// The user agent and language change between the two calls, so the second request shows that they
// are read at the time of each call. Opening sends action, login, version and language; closing
// inserts the session id after the action.
TEST_F(RegonServiceTest, FormCarriesTheCallersIdentityInOrder)
{
    TRegonClient client;
    client.UserLogin = u"jan kowalski"_s;
    client.ClientVersion = u"FV431VAR26"_s;
    client.OpenSession();
    client.UserAgent = u"Fakturowanie/4.31/FV431VAR26"_s;
    client.ClientLanguage = 1;
    // Copied now because CloseSession empties the field.
    const QString session = client.SessionId;
    client.CloseSession();
    EXPECT_TRUE(client.SessionId.isEmpty());
    EXPECT_TRUE(client.NativeServer.isEmpty());

    const QJsonArray log = Log();
    ASSERT_EQ(log.size(), 2);
    const QJsonObject open = log.at(0).toObject(), close = log.at(1).toObject();
    EXPECT_EQ(open[u"contentType"_s].toString(), u"application/x-www-form-urlencoded"_s);
    // Comparing the raw body checks field order and encoding together: the space in the login
    // becomes "+", and a language that was not set goes out as -1.
    EXPECT_EQ(open[u"body"_s].toString(),
              u"regonfld_action=4&regonfld_userlogin=jan+kowalski&regonfld_clientver=FV431VAR26"
              "&regonfld_clientlang=-1"_s);
    // isNull holds for a JSON null but not for an absent key, so the peer has to log the missing
    // header explicitly.
    EXPECT_TRUE(open[u"userAgent"_s].isNull());
    const QJsonArray form = close[u"form"_s].toArray();
    ASSERT_EQ(form.size(), 5);
    EXPECT_EQ(form.at(0).toArray().at(1).toString(), u"5"_s);
    EXPECT_EQ(form.at(1).toArray().at(0).toString(), u"regonfld_sessionid"_s);
    EXPECT_EQ(form.at(1).toArray().at(1).toString(), session);
    EXPECT_EQ(form.at(4).toArray().at(1).toString(), u"1"_s);
    EXPECT_EQ(close[u"userAgent"_s].toString(), u"Fakturowanie%2F4.31%2FFV431VAR26"_s);
}

// Runs FindCompany end to end. In each row the session must be opened first and closed last,
// whether the search hits, misses or throws, and a failing close must not spoil a hit.
TEST_F(RegonServiceTest, SearchesEndWithTheSessionClosed)
{
    enum class Outcome
    {
        Found,
        NotFound,
        Connect
    };
    const struct
    {
        const char16_t* login;
        std::int32_t kind;
        const char16_t* value;
        Outcome outcome;
        const char16_t* name;
        const char16_t* nip;
        const char16_t* regon;
        const char16_t* address;
        // An empty string differs from null: the POST is made, but its envelope has no parameter
        // line.
        const char* parameter; // the envelope's parameter line; null: no register POST
    } cases[] = {
        {u"", cskNip, u"526-025-02-74", Outcome::Found, u"Zakład \"Łąka\" & Syn", u"5260250274",
         u"000002217", u"ul. Długa 5/2\r\n31-000 Kraków", "<dat:Nip>5260250274</dat:Nip>"},
        {u"", cskNip, u"PL 123-456-78-90", Outcome::Found, u"Firma PL", u"1234567890", u"123456785",
         u"Zielonka 12\r\n32-000 Kraków", "<dat:Nip>PL1234567890</dat:Nip>"},
        {u"", cskRegon, u" 123 456 785 ", Outcome::Found, u"Pierwszy", u"1111111111", u"123456785",
         u"Polna\r\n00-950 Warszawa", "<dat:Regon>123456785</dat:Regon>"},
        {u"", cskRegon, u"000002217", Outcome::Found, u"Bez NIP-u", u"", u"000002217",
         u"\r\n00-001 Warszawa", "<dat:Regon>000002217</dat:Regon>"},
        {u"", cskKrs, u"0000012345", Outcome::Found, u"Spółka z KRS", u"9999999999", u"012345678",
         u"Polna 3, Wola\r\nKraków", "<dat:Krs>0000012345</dat:Krs>"},
        {u"", cskNip, u"0000000000", Outcome::NotFound, nullptr, nullptr, nullptr, nullptr,
         "<dat:Nip>0000000000</dat:Nip>"},
        {u"", cskNip, u"6000000000", Outcome::NotFound, nullptr, nullptr, nullptr, nullptr,
         "<dat:Nip>6000000000</dat:Nip>"},
        {u"", 4, u"1", Outcome::NotFound, nullptr, nullptr, nullptr, nullptr, ""},
        {u"", cskNip, u"5000000000", Outcome::Connect, nullptr, nullptr, nullptr, nullptr,
         "<dat:Nip>5000000000</dat:Nip>"},
        // The session id never goes to an address that is not https.
        {u"http-native", cskNip, u"5260250274", Outcome::Connect, nullptr, nullptr, nullptr,
         nullptr, nullptr},
        {u"close-fails", cskNip, u"5260250274", Outcome::Found, u"Zakład \"Łąka\" & Syn",
         u"5260250274", u"000002217", u"ul. Długa 5/2\r\n31-000 Kraków",
         "<dat:Nip>5260250274</dat:Nip>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.login).toStdString() + ' ' +
                     QString::fromUtf16(c.value).toStdString());
        // The peer lives through all rows and its log keeps growing, so each row remembers where
        // its own requests begin. Reading the log adds no entry to it.
        const qsizetype before = Log().size();
        TRegonClient client;
        client.UserLogin = QString::fromUtf16(c.login);
        TCompanyInfo info;
        // The name is a marker for the misses. The conditional below yields the member itself, so
        // the assignment fills just the identifier being searched for; kind 4 lands in the KRS
        // field and is never sent.
        info.Name = u"kept"_s;
        (c.kind == cskNip     ? info.Nip
         : c.kind == cskRegon ? info.Regon
                              : info.Krs) = QString::fromUtf16(c.value);
        Outcome outcome = Outcome::NotFound;
        try {
            outcome = client.FindCompany(c.kind, info) ? Outcome::Found : Outcome::NotFound;
        } catch (const EConnectError&) {
            outcome = Outcome::Connect;
        }
        EXPECT_EQ(outcome, c.outcome);
        // A miss is not an error: the code is 0 for it as for a hit, and 12 when the connection
        // failed.
        EXPECT_EQ(client.LastErrorCode(), c.outcome == Outcome::Connect ? 12 : 0);
        if (c.outcome == Outcome::Found) {
            EXPECT_EQ(info.Name, QString::fromUtf16(c.name));
            EXPECT_EQ(info.Nip, QString::fromUtf16(c.nip));
            EXPECT_EQ(info.Regon, QString::fromUtf16(c.regon));
            EXPECT_EQ(info.Address, QString::fromUtf16(c.address));
        } else {
            EXPECT_EQ(info.Name, u"kept"_s);
        }
        const QJsonArray log = Log(before);
        const QStringList actions = Actions(log);
        EXPECT_EQ(actions.first(), u"4"_s);
        EXPECT_EQ(actions.last(), u"5"_s); // closed on every path
        if (!c.parameter) {
            // The session was opened and closed, with no request to the register between.
            EXPECT_EQ(actions, (QStringList{u"4"_s, u"5"_s}));
            continue;
        }
        // Stops the test on a mismatch, because the entries at 1 and 2 are read below.
        ASSERT_EQ(actions, (QStringList{u"4"_s, u"register"_s, u"5"_s}));
        const QJsonObject post = log.at(1).toObject();
        const QString sid = post[u"sid"_s].toString();
        EXPECT_TRUE(sid.startsWith(u"sid-"_s));
        EXPECT_EQ(post[u"contentType"_s].toString(), u"application/soap+xml"_s);
        EXPECT_TRUE(post[u"valid"_s].toBool()) << post[u"errors"_s].toString().toStdString();
        EXPECT_EQ(post[u"body"_s].toString().toLatin1(),
                  Envelope(RegisterUrl().toLatin1(), c.parameter));
        // The session closed is the one the search used.
        EXPECT_EQ(log.at(2).toObject()[u"form"_s].toArray().at(1).toArray().at(1).toString(), sid);
    }
}

// The address the service hands out has a query with "&", which must be escaped again when it is
// written into the envelope's XML.
TEST_F(RegonServiceTest, RegisterAddressIsEscapedInTheEnvelope)
{
    TRegonClient client;
    client.UserLogin = u"escaped-native"_s;
    TCompanyInfo info;
    info.Nip = u"5260250274"_s;
    EXPECT_TRUE(client.FindCompany(cskNip, info));
    // Entry 0 is the opening of the session, so entry 1 is the search itself.
    const QJsonObject post = Log().at(1).toObject();
    EXPECT_TRUE(post[u"body"_s].toString().contains(u"<wsa:To>"_s + RegisterUrl() +
                                                    u"?a=1&amp;b=2</wsa:To>"_s));
}

TEST_F(RegonServiceTest, FailuresToConnectKeepTheSession)
{
    // Despite its name this client has an address: it is built before the settings are reset and
    // keeps what it read then. The client built after the reset has none.
    TRegonClient unset;
    GetLookupSettings() = LookupSettings();
    TRegonClient client;
    EXPECT_TRUE(client.ServiceUrl.isEmpty());
    client.SessionId = u"s"_s;
    client.NativeServer = u"n"_s;
    // Without an address nothing is tried: the message says what is missing.
    try {
        client.CloseSession();
        FAIL() << "closed without an address";
    } catch (const EConnectError&) {
        FAIL() << "reported as a failure to connect";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(u"Nie ustawiono adresu usługi"_s));
    }
    EXPECT_EQ(client.LastErrorCode(), kServiceUnsetCode);
    // A close that could not even be tried keeps the session, so it can be repeated once an
    // address is set.
    EXPECT_EQ(client.SessionId, u"s"_s);
    EXPECT_EQ(client.NativeServer, u"n"_s);

    // This second peer is needed just for its CA. With that bundle FPeer's certificate no longer
    // verifies, so the connection fails before a request is sent.
    TlsPeer other{u"tls_echo.py"_s};
    GetNetSettings().CaBundle = other.CaPem();
    // Cleared so that the 12 below is known to come from this call.
    unset.SetLastErrorCode(0);
    EXPECT_THROW(unset.OpenSession(), EConnectError);
    EXPECT_EQ(unset.LastErrorCode(), 12);
    // FPeer's own CA has to be back before Log(), which reaches the peer over HTTPS as well.
    GetNetSettings().CaBundle = FPeer.CaPem();
    EXPECT_TRUE(Log().isEmpty());
}
