// billvault.so as a host uses it: loaded by path from the host's folder, every entry point bound
// by name, each buffer given back.
#include "BillvaultExports.h"
#include "DBStorage.h"
#include "DatabaseClient.h"
#include "FinanceFixture.h"
#include "FvDataObjectFactory.h"
#include "FvDataVersions.h"
#include "LibraryBinding.h"
#include "ModuleExports.h"
#include "ObjectFactory.h"
#include "SalesFixture.h"
#include "SelectQuery.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

#define BV(name) reinterpret_cast<decltype(&::name)>(Library().Entry(std::string_view(#name)))

LibraryBinding& Library()
{
    static LibraryBinding binding;
    if (!binding.IsBound())
        binding.Bind(QStringLiteral(LG_BINARY_DIR "/billvault.so"), kBillvaultEntryNames,
                     {u"Cannot initialize billvault.so"_s, u"Cannot initialize billvault.so."_s});
    return binding;
}

// One text handed out by the library, given back when it goes.
struct Buffer
{
    char* Text = nullptr;
    std::uint32_t Size = 0;
    ~Buffer() { BV(FvStorage_FreeMem)(Text); }
    QByteArray Bytes() const { return Text ? QByteArray(Text, qsizetype(Size) - 1) : QByteArray(); }
};

// The host's own invoicing database, written once through the host's copy of the model and
// store: the file the library reads.
const QString& FixtureFile()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        RegisterDataObjectFactory(FvDataObjectFactory());
        Dbstorage::ResetDBStorage();
        Dbstorage::TDBStorage& store = *Dbstorage::DBStorage();
        store.SetDataVersionSign(CurrentFvDataVersion());
        store.SetArchiveVersionSign(CurrentFvArchiveVersion());
        StoreInvoice(Spec(1, u"FV/0007/2024"_s, Day(2024, 1, 10), {{u"Towar A"_s, 100}}));
        StoreInvoice(Spec(1, u"FV/0012/2024"_s, Day(2024, 1, 20), {{u"Towar \u017b"_s, 50, 8, 2}}));
        StoreInvoice(Spec(6, u"PRO/1/2024"_s, Day(2024, 2, 3), {{u"Us\u0142uga"_s, 200}}));
        StoreDailyReport(u"DZS/1/2024"_s, Day(2024, 1, 31));
        const QString file = folder.filePath(u"bw.dat"_s);
        store.SaveToFile(file, true);
        // From here on the host's store is empty: what the library answers is its own.
        Dbstorage::ResetDBStorage();
        return file;
    }();
    return path;
}

// Every kind of document the lists show, each with a payment mode that has a text: the file
// the lists of payment modes and statuses are read from.
const QString& DocumentKindsFile()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        RegisterDataObjectFactory(FvDataObjectFactory());
        Dbstorage::ResetDBStorage();
        Dbstorage::TDBStorage& store = *Dbstorage::DBStorage();
        store.SetDataVersionSign(CurrentFvDataVersion());
        store.SetArchiveVersionSign(CurrentFvArchiveVersion());
        Dbstorage::LoadBuiltInDictionaries();
        const TDateTime day = Day(2024, 3, 4);
        // VAT, VAT MP, pro forma and internal invoices, paid in several ways.
        for (const auto& [type, mode] : {std::pair{1, 1}, {2, 0}, {6, 4}, {8, 11}}) {
            InvoiceSpec spec = Spec(type, u"D/%1/2024"_s.arg(type), day, {{u"Towar"_s, 100}});
            spec.Due = Day(2024, 3, 18);
            spec.StorePayments = true;
            spec.Payments = {{Day(2024, 3, 10), 20}};
            spec.PaymentMode = mode;
            StoreInvoice(spec);
        }
        StoreRRInvoice(u"RR/1/2024"_s, day, {{u"Zboże"_s, 100, 7}});
        StoreReceipt(u"R/1/2024"_s, day, {{u"Usługa"_s, 100, 23}});
        StoreMarginInvoice(u"FM/1/2024"_s, day);
        StoreDailyReport(u"DZS/1/2024"_s, day);
        StoreCorrectingNote(u"NK/1/2024"_s, day);
        StoreCorrectingInvoice(u"FK/1/2024"_s, day, 2, 1);
        StoreReminder(14, u"UP/1/2024"_s, day,
                      {{u"D/1/2024"_s, Day(2024, 1, 1), 1000, Day(2024, 1, 10), 200, 0.1}});
        StoreReminder(15, u"WZP/1/2024"_s, day,
                      {{u"D/2/2024"_s, Day(2024, 1, 15), 1000, Day(2024, 1, 31), 0, 0.1}});
        StoreInterestNote(
            u"NO/1/2024"_s, day,
            {{u"D/6/2024"_s, Day(2024, 1, 2), 2000, Day(2024, 1, 16), Day(2024, 2, 15), 0.1}},
            {0, Day(2024, 3, 18), true, {{Day(2024, 3, 20), 10}}});
        StoreAccountingNote(u"NKS/1/2024"_s, day, {{u"Kara umowna"_s, 500, 0}},
                            {3, Day(2024, 3, 18), true, {{Day(2024, 3, 10), 100}}});
        FiscalSpec receipt;
        receipt.Issued = day;
        receipt.Time = u"10:15:00"_s;
        receipt.Ordinal = 1;
        receipt.PaymentMode = 2;
        receipt.Lines = {{u"TOWAR"_s, 12.3}};
        StoreFiscalReceipt(receipt);
        const QString file = folder.filePath(u"bw.dat"_s);
        store.SaveToFile(file, true);
        Dbstorage::ResetDBStorage();
        return file;
    }();
    return path;
}

// Query 35 for a period: the listed (class id, object id) pairs.
std::vector<std::pair<std::uint32_t, std::uint32_t>> ListedDocuments(const QByteArray& xml)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> listed;
    static const QRegularExpression record(u"<record>(.*?)</record>"_s,
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression field(u"<fld value=\"([^\"]*)\""_s);
    for (const auto& r : record.globalMatch(QString::fromUtf8(xml))) {
        QStringList values;
        for (const auto& f : field.globalMatch(r.captured(1)))
            values.append(f.captured(1));
        if (values.size() >= 2)
            listed.push_back({values[0].toUInt(), values[1].toUInt()});
    }
    return listed;
}

class BillvaultModule : public testing::Test
{
protected:
    void SetUp() override
    {
        BV(FvStorage_ResetStorage)();
        BV(FvStorage_SetStoragePath)(FixtureFile().toUtf8().constData());
    }
    void TearDown() override { BV(FvStorage_ResetStorage)(); }

    QByteArray Query(std::uint32_t id, std::initializer_list<const char*> lines)
    {
        std::vector<const char*> options(lines);
        const STORLIB_QUERYPARAMS params{options.data(), std::uint32_t(options.size())};
        Buffer xml;
        EXPECT_TRUE(BV(FvStorage_ExecuteQuery)(id, &params, &xml.Text, &xml.Size));
        return xml.Bytes();
    }
};

} // namespace

TEST(BillvaultExports, ExportsExactlyItsEntryPoints)
{
    EXPECT_TRUE(
        ExportsExactly(QStringLiteral(LG_BINARY_DIR "/billvault.so"), kBillvaultEntryNames));
}

TEST_F(BillvaultModule, ImportsAMonthEndToEnd)
{
    const auto contents = [] {
        QFile file(FixtureFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = contents();
    ASSERT_TRUE(BV(FvStorage_LoadDatabase)());
    const QByteArray xml = Query(35, {"", "2024-01-01", "2024-01-31"});
    ASSERT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<select>\r\n"));
    EXPECT_TRUE(xml.endsWith("</select>\r\n"));
    const auto listed = ListedDocuments(xml);
    ASSERT_EQ(listed.size(), 3u); // two invoices and the daily report of January
    for (const auto& [type, id] : listed) {
        Buffer object;
        ASSERT_TRUE(BV(FvStorage_RetrieveObject)(type, id, &object.Text, &object.Size, 0));
        ASSERT_GT(object.Size, 1u);
        EXPECT_EQ(object.Text[object.Size - 1], '\0');
        EXPECT_EQ(qsizetype(std::strlen(object.Text)), qsizetype(object.Size) - 1);
        const QByteArray text = object.Bytes();
        EXPECT_TRUE(text.startsWith(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<object type=\"" +
            QByteArray::number(type) + "\" id=\"" + QByteArray::number(id) + "\">\r\n"));
        EXPECT_TRUE(text.endsWith("</object>\r\n"));
        EXPECT_EQ(BV(FvStorage_GetLastError)(), 0u);
    }
    EXPECT_TRUE(Query(35, {"", "2024-01-01", "2024-01-31"}).contains("Towar \xc5\xbb"));

    // After a reset what was there is gone, with the store's code and text as the last error.
    const auto [type, id] = listed.front();
    BV(FvStorage_ResetStorage)();
    Buffer object;
    EXPECT_FALSE(BV(FvStorage_RetrieveObject)(type, id, &object.Text, &object.Size, 0));
    EXPECT_EQ(object.Text, nullptr);
    EXPECT_EQ(BV(FvStorage_GetLastError)(), 14u);
    Buffer message;
    ASSERT_TRUE(BV(FvStorage_GetLastErrorMsg)(&message.Text, &message.Size));
    EXPECT_FALSE(message.Bytes().isEmpty());
    ASSERT_TRUE(BV(FvStorage_LoadDatabase)());
    EXPECT_TRUE(BV(FvStorage_ObjectExists)(type, id));
    BV(FvStorage_ResetStorage)();
    // The library only reads its file.
    EXPECT_EQ(contents(), before);
}

TEST_F(BillvaultModule, FailuresKeepOrClearTheLastErrorAsDocumented)
{
    // A missing object records error 14; the calls below say what they do with it.
    char* text = nullptr;
    std::uint32_t size = 0;
    EXPECT_FALSE(BV(FvStorage_RetrieveObject)(28, 999, &text, &size, 0));
    ASSERT_EQ(BV(FvStorage_GetLastError)(), 14u);

    struct Case
    {
        const char* What;
        std::function<bool()> Call;
    };
    QTemporaryDir folder;
    const QString damaged = folder.filePath(u"damaged.dat"_s);
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("FV430VAR26_BCK and then nothing that reads");
    }
    const QByteArray damagedPath = damaged.toUtf8();
    // A file of another program: a ledger archive's sign.
    const QString foreign = folder.filePath(u"lg.dat"_s);
    {
        QFile file(foreign);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("LG1200VR26_BCK") + QByteArray(64, '\0'));
    }
    const QByteArray foreignPath = foreign.toUtf8();
    const Case unchanged[] = {
        {"empty path",
         [] {
             BV(FvStorage_SetStoragePath)("");
             return BV(FvStorage_LoadDatabase)();
         }},
        {"null path",
         [] {
             BV(FvStorage_SetStoragePath)(nullptr);
             return BV(FvStorage_LoadDatabase)();
         }},
        {"unknown type", [&] { return BV(FvStorage_RetrieveObject)(9999, 1, &text, &size, 0); }},
        {"unknown template", [&] { return BV(FvStorage_GetObjectTemplate)(9999, &text, &size); }},
        {"discard of unknown type", [] { return BV(FvStorage_DiscardObject)(9999, 1); }},
        {"document type 0",
         [&] { return BV(FvStorage_GetNextSeqNo)(0, 45000, "", "", 0, &text, &size); }},
        {"document type 26",
         [&] { return BV(FvStorage_GetNextSeqNo)(26, 45000, "", "", 0, &text, &size); }},
        {"insert", [] { return BV(FvStorage_InsertObject)("<object/>", nullptr, nullptr) != 0; }},
        {"update", [] { return BV(FvStorage_UpdateObject)("<object/>", true, nullptr); }},
        {"delete", [] { return BV(FvStorage_DeleteObject)(28, 1); }},
        {"store", [] { return BV(FvStorage_StoreDatabase)(); }},
    };
    for (const Case& c : unchanged) {
        EXPECT_FALSE(c.Call()) << c.What;
        EXPECT_EQ(text, nullptr) << c.What;
        EXPECT_EQ(BV(FvStorage_GetLastError)(), 14u) << c.What;
    }

    // A file that does not load says why, naming it: an empty one is no empty database, and one
    // of a later invoicing program is not taken for damage.
    const QByteArray emptyPath = folder.filePath(u"empty.dat"_s).toUtf8();
    QFile(QString::fromUtf8(emptyPath)).open(QIODevice::WriteOnly);
    const QByteArray newerPath = folder.filePath(u"newer.dat"_s).toUtf8();
    {
        QFile file(QString::fromUtf8(newerPath));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("FV500VAR28_BCK") + QByteArray(64, '\0'));
    }
    const struct
    {
        const char* What;
        QByteArray Path;
        std::uint32_t Code;
    } loads[] = {
        {"missing file", "/nonexistent/bw.dat", kLoadFailureUnreadable},
        {"empty file", emptyPath, kLoadFailureDamaged},
        {"damaged file", damagedPath, kLoadFailureDamaged},
        {"foreign file", foreignPath, kLoadFailureDamaged},
        {"newer file", newerPath, kLoadFailureNewer},
    };
    for (const auto& load : loads) {
        BV(FvStorage_SetStoragePath)(load.Path.constData());
        EXPECT_FALSE(BV(FvStorage_LoadDatabase)()) << load.What;
        EXPECT_EQ(BV(FvStorage_GetLastError)(), load.Code) << load.What;
        Buffer message;
        ASSERT_TRUE(BV(FvStorage_GetLastErrorMsg)(&message.Text, &message.Size)) << load.What;
        EXPECT_TRUE(message.Bytes().contains(load.Path)) << message.Bytes().toStdString();
    }

    // A successful guarded read clears it, and the message is then refused untouched.
    EXPECT_FALSE(BV(FvStorage_ObjectExists)(28, 999));
    EXPECT_EQ(BV(FvStorage_GetLastError)(), 0u);
    char sentinel = 'x';
    text = &sentinel;
    size = 77;
    EXPECT_FALSE(BV(FvStorage_GetLastErrorMsg)(&text, &size));
    EXPECT_EQ(text, &sentinel);
    EXPECT_EQ(size, 77u);
    BV(FvStorage_FreeMem)(nullptr);
}

TEST_F(BillvaultModule, QueriesTemplatesAndCurrencies)
{
    // The built-in currencies are there before any database is loaded.
    const std::uint32_t euro = BV(FvStorage_GetCurrencyId)("eur");
    EXPECT_NE(euro, 0u);
    EXPECT_EQ(BV(FvStorage_GetCurrencyId)("EUR"), euro);
    EXPECT_EQ(BV(FvStorage_GetCurrencyId)("XYZ"), 0u);
    // The successors of withdrawn codes follow the list the ids of the others have always had.
    EXPECT_EQ(BV(FvStorage_GetCurrencyId)("VES"), 157u);
    EXPECT_EQ(BV(FvStorage_GetCurrencyId)("STN"), 159u);
    EXPECT_EQ(BV(FvStorage_GetCurrencyId)("VEF"), 140u);
    {
        Buffer iso;
        ASSERT_TRUE(BV(FvStorage_GetCurrencyISO)(euro, &iso.Text, &iso.Size));
        EXPECT_EQ(iso.Bytes().toUpper(), "EUR");
        Buffer none;
        EXPECT_TRUE(BV(FvStorage_GetCurrencyISO)(999999, &none.Text, &none.Size));
        EXPECT_EQ(none.Text, nullptr);
        EXPECT_EQ(none.Size, 0u);
    }
    {
        Buffer xml;
        ASSERT_TRUE(BV(FvStorage_GetObjectTemplate)(28, &xml.Text, &xml.Size));
        EXPECT_TRUE(xml.Bytes().contains("<object type=\"28\" id=\"0\">"));
        EXPECT_TRUE(xml.Bytes().contains(" type=\"")); // the full form gives field types
    }
    ASSERT_TRUE(BV(FvStorage_LoadDatabase)());
    {
        // No parameters at all and a count of 0 both run the query with no lines.
        Buffer all;
        ASSERT_TRUE(BV(FvStorage_ExecuteQuery)(35, nullptr, &all.Text, &all.Size));
        EXPECT_EQ(ListedDocuments(all.Bytes()).size(), 4u);
        const STORLIB_QUERYPARAMS none{nullptr, 0};
        Buffer same;
        ASSERT_TRUE(BV(FvStorage_ExecuteQuery)(35, &none, &same.Text, &same.Size));
        EXPECT_EQ(same.Bytes(), all.Bytes());
        // A null line is an empty one.
        const char* lines[] = {"6", nullptr, nullptr};
        const STORLIB_QUERYPARAMS params{lines, 3};
        Buffer proforma;
        ASSERT_TRUE(BV(FvStorage_ExecuteQuery)(35, &params, &proforma.Text, &proforma.Size));
        EXPECT_EQ(ListedDocuments(proforma.Bytes()).size(), 1u);
        Buffer unknown;
        EXPECT_FALSE(BV(FvStorage_ExecuteQuery)(9999, nullptr, &unknown.Text, &unknown.Size));
        EXPECT_EQ(BV(FvStorage_GetLastError)(), 22u);
    }
}

TEST_F(BillvaultModule, NextDocumentNumbers)
{
    ASSERT_TRUE(BV(FvStorage_LoadDatabase)());
    struct Case
    {
        std::uint32_t Type;
        double Date;
        const char* Prefix;
        const char* Suffix;
        std::uint32_t Padding;
        QByteArray Next;
    };
    const double march2024 = 45356; // 2024-03-05
    const Case cases[] = {
        {1, march2024, "FV/", "/#RRRR#", 4, "FV/0013/2024"},
        {2, march2024, "FV/", "/#RRRR#", 0, "FV/13/2024"},
        {1, march2024 + 0.75, "FV/#MM#/", "", 2, "FV/03/01"},
        {7, 45000.75, "R/", "/#DD#.#MM#.#RRRR#", 0, "R/1/15.03.2023"},
        {1, march2024, "\xc5\xbb/", "", 3, "\xc5\xbb/001"},
    };
    for (const Case& c : cases) {
        Buffer number;
        ASSERT_TRUE(BV(FvStorage_GetNextSeqNo)(c.Type, c.Date, c.Prefix, c.Suffix, c.Padding,
                                               &number.Text, &number.Size))
            << c.Next.constData();
        EXPECT_EQ(number.Bytes(), c.Next);
    }
    // A padding no template can use is refused by the handler, with its code.
    Buffer wide;
    EXPECT_FALSE(BV(FvStorage_GetNextSeqNo)(1, march2024, "", "", 1000, &wide.Text, &wide.Size));
    EXPECT_EQ(BV(FvStorage_GetLastError)(), 7u);
}

TEST_F(BillvaultModule, FactoryStoreAndDataPathStayItsOwn)
{
    ASSERT_TRUE(BV(FvStorage_LoadDatabase)());
    // The host's copy of the core knows no factory, store content or client of the library's.
    ResetDataObjectFactoriesForTest();
    EXPECT_EQ(CreateDataObject(28), nullptr);
    EXPECT_EQ(Dbstorage::DBStorage()->GetObjectCount(20), 0);
    EXPECT_THROW(GetDatabaseClient(), EConnectError);
    const auto listed = ListedDocuments(Query(35, {}));
    ASSERT_FALSE(listed.empty());
    Buffer object;
    EXPECT_TRUE(BV(FvStorage_RetrieveObject)(listed[0].first, listed[0].second, &object.Text,
                                             &object.Size, 0));
    RegisterDataObjectFactory(FvDataObjectFactory());
}

TEST_F(BillvaultModule, LanguagesWindowsAndThreads)
{
    BV(FvStorage_LoadLanguages)();
    BV(FvStorage_LoadLanguages)();
    EXPECT_FALSE(BV(FvStorage_IsApplicationRunning)());
    ASSERT_TRUE(BV(FvStorage_LoadDatabase)());
    // The Polish language is active: the result's captions are its texts.
    EXPECT_TRUE(Query(35, {}).contains("alias=\"Data wystawienia\""));
    // The library's lock keeps callers of several threads from corrupting its state.
    std::vector<std::thread> threads;
    std::atomic<int> wrong = 0;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&wrong] {
            for (int i = 0; i < 50; ++i) {
                char* text = nullptr;
                std::uint32_t size = 0;
                if (!BV(FvStorage_GetNextSeqNo)(1, 45356, "FV/", "/#RRRR#", 4, &text, &size) ||
                    QByteArray(text) != "FV/0013/2024")
                    ++wrong;
                BV(FvStorage_FreeMem)(text);
                if (!BV(FvStorage_ObjectExists)(20, 1))
                    ++wrong;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
}

TEST_F(BillvaultModule, RunningInvoicingProgramIsFoundByItsChannel)
{
    // The channels lie in the user's runtime folder; a folder of the test's own holds no stray
    // one.
    QTemporaryDir folder;
    struct RuntimeFolder
    {
        QByteArray Previous = qgetenv("XDG_RUNTIME_DIR");
        explicit RuntimeFolder(const QString& path)
        {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path));
        }
        ~RuntimeFolder()
        {
            if (Previous.isEmpty())
                qunsetenv("XDG_RUNTIME_DIR");
            else
                qputenv("XDG_RUNTIME_DIR", Previous);
        }
    } runtime(folder.path());
    EXPECT_FALSE(BV(FvStorage_IsApplicationRunning)());
    {
        // A version after the last one the library knows does not count.
        QLocalServer later;
        ASSERT_TRUE(later.listen(folder.filePath(u"TFV400VAR24"_s)));
        EXPECT_FALSE(BV(FvStorage_IsApplicationRunning)());
    }
    for (const QString& windowClass : {u"TFV390VAR23"_s, u"TFV100RKM05"_s, u"TFV1201RK06"_s}) {
        QLocalServer program;
        ASSERT_TRUE(program.listen(folder.filePath(windowClass)));
        EXPECT_TRUE(BV(FvStorage_IsApplicationRunning)()) << windowClass.toStdString();
        program.close();
        EXPECT_FALSE(BV(FvStorage_IsApplicationRunning)()) << windowClass.toStdString();
    }
}

namespace {

// Whether the file's document of this type has a code whose text the column shows: the payment
// mode of the documents without terms of their own is "skip", which has no text, and scopes and
// transaction kinds belong to invoices.
bool HasCodedValue(std::uint32_t column, std::uint32_t documentType)
{
    const auto oneOf = [documentType](std::initializer_list<std::uint32_t> types) {
        return std::find(types.begin(), types.end(), documentType) != types.end();
    };
    switch (column) {
    case 2795: // payment mode
    case 2796: // payment status
        return !oneOf({3, 7, 9});
    case 1855: // transaction kind
        return oneOf({1, 2, 5, 6, 8, 9, 10});
    case 1868: // scope
        return oneOf({1, 2, 6, 8});
    default:
        return true;
    }
}

} // namespace

TEST_F(BillvaultModule, ListsGiveTheTextsOfTheirCodes)
{
    BV(FvStorage_LoadLanguages)();
    BV(FvStorage_SetStoragePath)(DocumentKindsFile().toUtf8().constData());
    ASSERT_TRUE(BV(FvStorage_LoadDatabase)());
    // With their payment and tax-reporting columns, over every date.
    const std::vector<const char*> sales = {"", "2099-12-31", "1", "1"};
    const std::vector<const char*> lines = {"", "2099-12-31", "1"};
    struct Case
    {
        std::uint32_t Query;
        std::vector<const char*> Lines;
        std::uint32_t DocumentType; // of every row; 0: column 1792 gives it, or no matter
        std::set<std::uint32_t> Uncoded = {};
    };
    // Codes no document of the file has: procedures, product groups, KSeF statuses, the
    // receipt's invoice, the farm fund of an invoice that does not pay it.
    const std::set<std::uint32_t> uncoded = {1879, 1881, 1893};
    const Case cases[] = {
        {25, sales, 1, uncoded},
        {26, sales, 2, uncoded},
        {27, sales, 6, uncoded},
        {28, sales, 8, uncoded},
        {29, sales, 3, uncoded},
        {30, sales, 9, uncoded},
        {31, sales, 7, uncoded},
        {35, {"", "", "2099-12-31", "1", "0", "0", "", "0", "1"}, 0, uncoded},
        {46, lines, 1},
        {47, lines, 2},
        {48, lines, 6},
        {49, lines, 8},
        {50, lines, 3, {713}},
        {51, lines, 9},
        {52, lines, 7},
        {67, {"0"}, 0},
        {69, lines, 0},
        {70, lines, 0},
        {71, lines, 0},
        {72, lines, 0},
        {93, sales, 0, {1767}},
        {94, sales, 0, {1767}},
    };
    // Columns of ids, which have no caption.
    const std::set<std::uint32_t> ids = {12, 13, 1271, 1361, 1761, 1792, 2701};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Query);
        const STORLIB_QUERYPARAMS params{c.Lines.data(), std::uint32_t(c.Lines.size())};
        Buffer text;
        ASSERT_TRUE(BV(FvStorage_ExecuteQuery)(c.Query, &params, &text.Text, &text.Size));
        TSelectResult result;
        ASSERT_TRUE(result.LoadFromText(text.Bytes()));
        ASSERT_GT(result.GetRecordCount(), 0);
        const int typeColumn = result.FindColumn(1792);
        for (int column = 0; column < result.GetColumnCount(); ++column) {
            const std::uint32_t id = result.GetColumnId(column);
            if (!ids.count(id)) {
                EXPECT_FALSE(result.GetColumnAlias(column).isEmpty()) << "column " << id;
            }
            if (result.GetColumnType(column) != 12 || c.Uncoded.count(id))
                continue;
            for (int row = 0; row < result.GetRecordCount(); ++row) {
                const TSelectRecord& record = *result.GetRecord(row);
                const std::uint32_t type =
                    typeColumn >= 0 ? record.Value(typeColumn).toUInt() : c.DocumentType;
                if (HasCodedValue(id, type)) {
                    EXPECT_FALSE(record.Value(column).isEmpty())
                        << "column " << id << " type " << type;
                }
            }
        }
    }
}
