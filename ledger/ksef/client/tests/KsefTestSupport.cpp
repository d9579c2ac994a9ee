/*
 * Gives the client's tests a local service, sample invoices, schema validation and Polish texts.
 * The fake service works by changing process-wide settings, the trusted CA and the client's base
 * addresses, and puts them back when it is destroyed, so it must exist before a client makes its
 * calls. Scripts and logs travel over the same HTTPS transport as the client's own requests, and
 * the list of problems is drawn from the log.
 */
#include "KsefTestSupport.h"

#include "GuiLingo.h"
#include "HttpsTransport.h"
#include "Ksef2Client.h"
#include "Languages.h"
#include "TempDir.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Any status other than 200 becomes an exception, so a script that was not installed stops the
// test at once. The transport must already trust the peer's CA, which the constructor sees to.
QByteArray Control(const QString& baseUrl, const QByteArray& method, const QString& path,
                   const QByteArray& body = {})
{
    HttpRequest request;
    request.Method = method;
    request.Url = baseUrl + path;
    request.Body = body;
    request.Headers = {{"Content-Type", "application/json"}};
    QByteArray reply;
    const HttpReplyHead head = PerformHttps(request, reply);
    if (head.StatusCode != 200)
        throw std::runtime_error("the fake service refused " + path.toStdString());
    return reply;
}

} // namespace

// The peer starts in the initializer list because its CA and address are needed below. The old
// settings are saved before they are overwritten.
FakeKsef::FakeKsef() : FPeer(u"ksef_server.py"_s, {SchemasDir()})
{
    FSavedCaBundle = GetNetSettings().CaBundle;
    FSavedBaseUrls = Ksef2client::TKsef2Client::BaseUrls();
    GetNetSettings().CaBundle = FPeer.CaPem();
    for (QString& url : Ksef2client::TKsef2Client::BaseUrls())
        url = FPeer.BaseUrl() + u"/v2/"_s;
}

// This body runs before the peer member is destroyed, so the settings no longer point at it when
// it goes.
FakeKsef::~FakeKsef()
{
    GetNetSettings().CaBundle = FSavedCaBundle;
    Ksef2client::TKsef2Client::BaseUrls() = FSavedBaseUrls;
}

void FakeKsef::Script(const QByteArray& json)
{
    Control(FPeer.BaseUrl(), "POST", u"/_test/script"_s, json);
}

QJsonArray FakeKsef::Log()
{
    return QJsonDocument::fromJson(Control(FPeer.BaseUrl(), "GET", u"/_test/log"_s)).array();
}

QStringList FakeKsef::Problems()
{
    QStringList problems;
    for (const QJsonValue& entry : Log())
        for (const QJsonValue& p : entry.toObject()[u"problems"_s].toArray())
            problems.append(entry.toObject()[u"method"_s].toString() + u' ' +
                            entry.toObject()[u"path"_s].toString() + u": "_s + p.toString());
    return problems;
}

QString SchemasDir()
{
    return QStringLiteral(LG_SCHEMAS_DIR);
}

// The number is put into the XML as it is, without escaping, so it must contain no markup.
QByteArray SampleInvoice(const QString& number)
{
    QFile file(
        SchemasDir() +
        u"/fa3/samples/ksef-client-csharp/KSeF.Client.Tests.Core/invoice-template-fa-3.xml"_s);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the FA(3) invoice template is missing");
    return file.readAll()
        .replace("#nip#", "5265877635")
        .replace("#invoice_number#", number.toUtf8());
}

QString XmllintErrors(const QByteArray& xml, const QString& xsd)
{
    TempDir dir;
    const QString path = dir.Write(u"doc.xml"_s, xml);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XML_CATALOG_FILES"_s, SchemasDir() + u"/catalog.xml"_s);
    p.setProcessEnvironment(env);
    // xmllint reports on standard error; merging the channels lets readAll below return those
    // messages.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(u"xmllint"_s,
            {u"--nonet"_s, u"--noout"_s, u"--schema"_s, SchemasDir() + u'/' + xsd, path});
    if (!p.waitForStarted())
        return u"xmllint cannot be started"_s;
    p.waitForFinished(60000);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
               ? QString()
               : QString::fromUtf8(p.readAll());
}

void UseKsefTestLanguage()
{
    // The static initializer runs once per process, however many suites call this. The language
    // record is looked up only after the embedded texts are loaded.
    static const bool loaded = [] {
        InitGUILingo(QStringLiteral(LG_BINARY_DIR "/lingo.so"));
        InstallProgramLanguageResources();
        InstallLingoLanguageTexts();
        LoadEmbeddedGUILang(kMainProgramLanguageCode, kMainProgramLanguageParts);
        TLanguageRecord* polish = GUILanguages().FindByCode(kMainProgramLanguageCode);
        polish->Activate();
        polish->Load();
        return true;
    }();
    (void)loaded;
}
