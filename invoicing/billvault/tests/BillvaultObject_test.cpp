// The API object's own rules, on an instance of the test's own (the module's instance is what
// BillvaultModule_test reaches).
#include "ActionReplies.h"
#include "Billvault.h"
#include "Captions.h"
#include "Currencies.h"
#include "DBServerCore.h"
#include "DBStorage.h"
#include "DatabaseClient.h"
#include "GlobalContainer.h"
#include "GuiLingo.h"
#include "HttpsTransport.h"
#include "LibraryUnits.h"
#include "LingoExports.h"
#include "LookupSettings.h"
#include "TlsPeer.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Dbstorage;
using namespace Qt::StringLiterals;

namespace {

// Windows of the given classes are open.
class WithWindows : public TBillvault
{
public:
    explicit WithWindows(std::set<QByteArray> classes) : FClasses(std::move(classes)) {}
    bool WindowClassExists(const QByteArray& name) const override
    {
        // The question is recorded before it is answered, so FAsked also shows the classes that
        // turned out not to exist.
        FAsked.push_back(name);
        return FClasses.count(name) > 0;
    }
    std::set<QByteArray> FClasses;
    // Mutable because the overridden query is const. The order of the entries is the order of
    // asking, which the test below relies on.
    mutable std::vector<QByteArray> FAsked;
};

} // namespace

TEST(BillvaultObject, RunningProgramByItsWindowClasses)
{
    const auto names = InvoicingProgramWindowClasses();
    // The count and both ends pin the list, so adding or removing a class means changing the
    // number here and in the FAsked check below.
    ASSERT_EQ(names.size(), 51u);
    EXPECT_STREQ(names.front(), "TFV100RKM05");
    EXPECT_STREQ(names.back(), "TFV390VAR23");
    for (const char* name : names)
        EXPECT_EQ(std::strlen(name), 11u) << name;

    // Only the last class of the list is open here, so the answer is right only if the search goes
    // all the way to the end.
    EXPECT_TRUE(WithWindows({"TFV390VAR23"}).IsApplicationRunning());
    // Near misses do not count: TFV391VAR23 differs from the listed TFV390VAR23 by one digit. A
    // negative answer has to cost all 51 questions.
    WithWindows later({"TFV400VAR24", "TFV391VAR23", "Notepad"});
    EXPECT_FALSE(later.IsApplicationRunning());
    EXPECT_EQ(later.FAsked.size(), 51u);
    // Asked in list order, up to the first that exists.
    WithWindows early({"TFV195VAR13", "TFV200VAR12"});
    EXPECT_TRUE(early.IsApplicationRunning());
    // The last recorded question is the one that was answered with yes, which shows that the
    // search stops at its first hit.
    EXPECT_EQ(early.FAsked.back(), QByteArray("TFV195VAR13"));
}

TEST(BillvaultObject, ObjectTypeOfAnXmlText)
{
    struct Case
    {
        const char* Xml;
        std::uint32_t Type;
    };
    // The digits of the attribute are gathered and other characters dropped, so "a1b2" gives 12,
    // while a leading minus counts and "-5" wraps to 4294967291. No digits, no type attribute,
    // another root element, an unclosed element and an empty text all give 0.
    const Case cases[] = {
        {"<?xml version=\"1.0\"?><object type=\"28\" id=\"1\"/>", 28},
        {"<object type=\"a1b2\"/>", 12},
        {"<object type=\"-5\"/>", std::uint32_t(-5)},
        {"<object type=\"x\"/>", 0},
        {"<object id=\"3\"/>", 0},
        {"<select type=\"28\"/>", 0},
        {"<object type=\"28\">", 0},
        {"", 0},
    };
    const TBillvault api;
    for (const Case& c : cases)
        EXPECT_EQ(api.GetObjectTypeFromXml(c.Xml), c.Type) << c.Xml;
}

TEST(BillvaultObject, ResultBuffers)
{
    const TBillvault api;
    // Both outputs start with values that are neither null nor zero, so the checks after the first
    // call prove that an empty result really writes them.
    char sentinel = 0;
    char* text = &sentinel;
    std::uint32_t size = 9;
    api.ReturnText({}, &text, &size);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(size, 0u);
    api.ReturnText(QByteArray("abc\0d", 5), &text, &size);
    ASSERT_NE(text, nullptr);
    // Five bytes of content plus a terminating zero make 6. The zero inside the content is kept,
    // so the length has to come from the byte array and not from a search for the first zero.
    EXPECT_EQ(size, 6u);
    EXPECT_EQ(QByteArray(text, 6), QByteArray("abc\0d\0", 6));
    // The buffer belongs to the caller and goes back through FreeMem, which also has to accept
    // null.
    api.FreeMem(text);
    api.FreeMem(nullptr);
}

namespace {

// Section and key to text, of one embedded language file.
std::map<std::pair<QByteArray, QByteArray>, QString> LanguageFile(int id)
{
    QFile file(QStringLiteral(LG_BILLVAULT_LANGUAGES "/%1.lng").arg(id));
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. After a failed open the map is empty.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << id;
    std::map<std::pair<QByteArray, QByteArray>, QString> texts;
    QByteArray section;
    for (QByteArray line : file.readAll().split('\n')) {
        line = line.trimmed();
        // A byte order mark is not white space, so trimming leaves it in place. Without this step
        // a section header on the first line would not start with '[' and its keys would land in
        // the empty section.
        if (line.startsWith("\xef\xbb\xbf"))
            line = line.mid(3);
        // Other lines count only if they have an equals sign after at least one character. The
        // text starts after the first one, so "Key=a=b" stores "a=b". A key repeated within a
        // section keeps its last text.
        if (line.startsWith('[') && line.endsWith(']'))
            section = line.mid(1, line.size() - 2);
        else if (const qsizetype eq = line.indexOf('='); eq > 0)
            texts[{section, line.left(eq).trimmed()}] = QString::fromUtf8(line.mid(eq + 1));
    }
    return texts;
}

} // namespace

namespace {

// One caption of the embedded languages as the golden table gives it.
struct GoldenCaption
{
    QByteArray Kind;
    std::uint32_t Code = 0;
    // An empty cell here or in English means that this language is expected to have no text for
    // the caption.
    QString Polish;
    QString English;
};

std::vector<GoldenCaption> GoldenCaptions()
{
    QFile file(QStringLiteral(LG_TEST_DATA "/captions.tsv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<GoldenCaption> rows;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // The line is split untrimmed, so blanks at the ends of a caption take part in the
        // comparison.
        const QByteArrayList cells = line.split('\t');
        EXPECT_EQ(cells.size(), 4) << line.constData();
        if (cells.size() == 4)
            rows.push_back({cells[0], cells[1].toUInt(), QString::fromUtf8(cells[2]),
                            QString::fromUtf8(cells[3])});
    }
    return rows;
}

QString CaptionOf(const TDBStorage& storage, const GoldenCaption& row)
{
    if (row.Kind == "query")
        return storage.GetQueryAlias(row.Code);
    if (row.Kind == "table")
        return storage.GetObjectTypeAlias(int(row.Code));
    if (row.Kind == "property")
        return storage.GetColumnAlias(row.Code);
    if (row.Kind == "document")
        return storage.GetDocumentTypeAlias(row.Code);
    if (row.Kind == "jpk")
        return storage.GetJpkInvoiceTypeAlias(row.Code);
    if (row.Kind == "scope")
        return storage.GetInvoiceScopeAlias(std::int32_t(row.Code));
    if (row.Kind == "transaction")
        return storage.GetTransactionKindAlias(std::int32_t(row.Code));
    // An unknown kind has to fail by itself, since the empty text returned below would match a row
    // whose golden cell is empty.
    ADD_FAILURE() << row.Kind.constData();
    return {};
}

void UseEmbeddedLanguage(int id)
{
    // A named local keeps the path's bytes alive while the library reads them through the raw
    // pointer.
    const QByteArray path =
        QByteArrayLiteral(LG_BILLVAULT_LANGUAGES "/") + QByteArray::number(id) + ".lng";
    ASSERT_TRUE(Guilingo().Entry<decltype(GTL_LoadShell)>("GTL_LoadShell")(path.constData()));
}

} // namespace

TEST(BillvaultObject, CaptionsAreTheLanguagesOwnTexts)
{
    // The language library has to be loaded first, because UseEmbeddedLanguage looks up its entry
    // point there.
    InitGUILingo(QStringLiteral(LG_BINARY_DIR "/lingo.so"));
    const std::vector<GoldenCaption> golden = GoldenCaptions();
    ASSERT_EQ(golden.size(), 68u);
    const TDBStorage& storage = *DBStorage();
    UseEmbeddedLanguage(20102);
    for (const GoldenCaption& row : golden)
        EXPECT_EQ(CaptionOf(storage, row), row.Polish) << row.Kind.constData() << " " << row.Code;
    // The storage object was fetched once, before either language was loaded, so its captions have
    // to follow the language loaded last.
    UseEmbeddedLanguage(20103);
    for (const GoldenCaption& row : golden)
        EXPECT_EQ(CaptionOf(storage, row), row.English) << row.Kind.constData() << " " << row.Code;
}

TEST(BillvaultObject, EmbeddedLanguagesCarryEveryOtherCaptionKey)
{
    // Keys the golden table leaves without a text are meant to be missing.
    std::set<std::pair<QByteArray, QByteArray>> missing[2];
    for (const GoldenCaption& row : GoldenCaptions()) {
        // Rows of the other kinds get a null key and are skipped, so an empty cell there does not
        // excuse a missing key.
        const char* key = row.Kind == "property"   ? FvCaptionKeys::Property(row.Code)
                          : row.Kind == "table"    ? FvCaptionKeys::Table(int(row.Code))
                          : row.Kind == "document" ? FvCaptionKeys::DocumentType(row.Code)
                                                   : nullptr;
        // A key with a trailing blank finds no stored key, whatever the files carry.
        if (!key || QByteArray(key).endsWith(' '))
            continue;
        if (row.Polish.isEmpty())
            missing[0].insert({"DBALIASES", key});
        if (row.English.isEmpty())
            missing[1].insert({"DBALIASES", key});
    }
    std::vector<std::pair<QByteArray, QByteArray>> keys;
    const auto add = [&keys](const char* section, const char* key) {
        // The language library trims keys as it reads them (one stored key has a trailing blank).
        if (key)
            keys.push_back({section, QByteArray(key).trimmed()});
    };
    // The ranges are swept without regard to gaps: a number without a caption yields a null key,
    // which add ignores.
    for (std::uint32_t id = 0; id < 4000; ++id) {
        add("DBALIASES", FvCaptionKeys::Property(id));
        add("QUERYALIASES", FvCaptionKeys::QueryCsvList(id));
    }
    // The sweep starts below zero to take in negative codes. For the unsigned look-ups -2 becomes
    // 4294967294.
    for (int code = -2; code < 300; ++code) {
        add("DBALIASES", FvCaptionKeys::Table(code));
        add("DBALIASES", FvCaptionKeys::DocumentType(std::uint32_t(code)));
        add("DBALIASES", FvCaptionKeys::JpkInvoiceType(std::uint32_t(code)));
        add("DBALIASES", FvCaptionKeys::InvoiceScope(code));
        add("DBALIASES", FvCaptionKeys::TransactionKind(code));
        add("KSEF2DBALIASES", FvCaptionKeys::KsefStatus(std::uint32_t(code)));
    }
    // Keeps the test from passing on an almost empty list if the key functions stopped returning
    // keys.
    ASSERT_GT(keys.size(), 300u);
    // The request protocol's error texts.
    for (const DBErrorEntry& error : DBErrorTable())
        keys.push_back({"DBSERVER", error.Key});
    // The white-list look-up's failure messages.
    for (const char* key :
         {"VATREGERROR_SERVICE_FAULT", "VATREGERROR_PARSE_FAULT", "VATREGERROR_NOT_FOUND"})
        keys.push_back({"VATREGISTERCLIENT", key});
    int language = 0;
    for (const auto& [gui, shared] : {std::pair{20102, 10002}, std::pair{20103, 10003}}) {
        auto texts = LanguageFile(gui);
        // merge does not replace entries that exist already, so where both files have a key the
        // text of the first one stands.
        texts.merge(LanguageFile(shared));
        for (const auto& key : keys) {
            const auto found = texts.find(key);
            // A key listed as missing must be absent from both files; a text added for it fails
            // here until the golden table is updated.
            if (missing[language].count(key)) {
                EXPECT_EQ(found, texts.end()) << gui << " " << key.second.constData();
                continue;
            }
            // Fatal, because the next check dereferences the iterator.
            ASSERT_NE(found, texts.end())
                << gui << " " << key.first.constData() << " " << key.second.constData();
            EXPECT_FALSE(found->second.isEmpty()) << key.second.constData();
        }
        ++language;
    }
}

TEST(BillvaultObject, LookupsAnswerThroughTheLibrarysDataPath)
{
    TlsPeer peer{u"nbp_api_server.py"_s};
    // These settings are shared by the whole process. They have to point at the test's peer before
    // the first look-up and are put back to defaults at the end.
    GetNetSettings().CaBundle = peer.CaPem();
    GetLookupSettings().NbpBaseUrl = peer.BaseUrl();
    TBillvault api;
    api.Initialize();
    // The built-in currencies take the day's rates of tables A and B.
    TDatabaseClient& client = GetDatabaseClient();
    TRequest& request = client.Request();
    request.Clear();
    request.Add("action", u"51"_s);
    request.Add("exaction", u"4"_s);
    // No "columns" field is sent, so DoUpdateCurrencyRates sets the letter, date, rate and number
    // alike.
    request.Add("nbpfld_exchangeratedate", u"2024-01-05"_s);
    EXPECT_EQ(client.ExecuteText(), "OK");
    const TGlobalContainer* currencies = DBStorage()->FindContainer(TCurrency::kClassId);
    ASSERT_NE(currencies, nullptr);
    const TCurrency* dollar = nullptr;
    for (int i = 0; i < currencies->GetCount(); ++i)
        if (auto* currency = dynamic_cast<const TCurrency*>(currencies->GetObject(i));
            currency && currency->IsoCode().GetValue() == u"USD"_s)
            dollar = currency;
    ASSERT_NE(dollar, nullptr);
    // Compared with a tolerance because the stored rate is a floating-point product of the table's
    // mid rate and the currency's denominator.
    EXPECT_NEAR(dollar->ExchangeRate().GetValue(), 3.992, 1e-9);
    EXPECT_EQ(dollar->TableNumber().GetValue(), u"004/A/NBP/2024"_s);

    // The client hands out one request object, so the fields of the previous action have to be
    // cleared first.
    request.Clear();
    request.Add("action", u"51"_s);
    request.Add("exaction", u"41"_s);
    request.Add("nbpfld_exchangeratedate", u"2024-01-05"_s);
    request.Add("nbpfld_currencyiso", u"EUR"_s);
    request.Add("nbpfld_tabletype", u"A"_s);
    // Starts at -1 so that the 0 checked below can only come from the parsed reply.
    std::int32_t code = -1;
    QString message;
    QByteArray content;
    EXPECT_TRUE(ParseActionReply(client.ExecuteText(), "nbpactionreply", code, message, content));
    EXPECT_EQ(code, 0);
    // Each value ends with a line break and the rate has eight decimals. Only the beginning is
    // compared, so lines may follow.
    EXPECT_TRUE(content.startsWith("EUR\r\nA\r\n2024-01-05\r\n4.36230000\r\n")) << content.data();
    GetNetSettings() = NetSettings();
    GetLookupSettings() = LookupSettings();
}
