// The ledger's contractor exchange: its configuration, and contractors taken out to a CSV file and
// back in through the in-process request handler in every import mode.
#include "LgDataExchange.h"

#include "LedgerTestSupport.h"

#include "CsvExchangeUtility.h"
#include "CsvFile.h"
#include "Customer.h"
#include "DBServerCore.h"
#include "DBStorageCore.h"
#include "InProcessObjects.h"
#include "LocalDatabaseClient.h"
#include "QueryRequest.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Lgdataspace::TCustomer;

namespace {

// A store with the contractors and their directory, answering the contractors' CSV list.
class ContractorStore : public Dbstorage::TDBStorageCore
{
public:
    ContractorStore()
    {
        UseLedgerFactory();
        SetDataVersionSign("LG1260VR26");
        SetArchiveVersionSign("LG1200VR26_BCK");
        RegisterClass(16, {}, u"Data\\customers.dat"_s, true, 17);
        RegisterClass(17, {}, u"Data\\customersdir.dat"_s, false, 0);
    }
    void BuildQueryResult(TQueryRequest& query) override
    {
        // Query 24 is the one the exchange item names in its capabilities; any other is refused,
        // so a wrong query id fails the test instead of giving an empty list.
        if (query.QueryId != 24)
            throw Dbstorage::EStorageError(5);
        // The values below form one flat list, row after row, so they must be appended in the
        // order of these columns: id, 202, 203, 204. Two contractors give eight values.
        AddResultColumn(query, 0, 3, u"Id"_s);
        AddResultColumn(query, 202, 6, u"Nazwa"_s);
        AddResultColumn(query, 203, 10, u"Adres"_s);
        AddResultColumn(query, 204, 6, u"NIP"_s);
        const auto* customers = FindContainer(16);
        for (int i = 0; i < customers->GetCount(); ++i) {
            const TBasicDataObject* customer = customers->GetObject(i);
            query.Values.append(QByteArray::number(customer->Id()));
            for (const unsigned id : {202u, 203u, 204u})
                query.Values.append(customer->FindProperty(id)->GetAsUTF8());
        }
    }
    bool IsKnownArchiveVersion(const QByteArray&) const override { return true; }
    bool IsContainerInArchive(const QByteArray&, const QByteArray&) const override { return true; }
};

// A whole database in process, reached through two process-wide pointers that the constructor sets
// and the destructor clears. Two of them must not overlap in time: the later one would take over
// the pointers, and the first to go would clear them for both.
class Database
{
public:
    Database()
    {
        SetDatabaseClient(&Client);
        SetInProcessHandler(&Server);
    }
    ~Database()
    {
        SetInProcessHandler(nullptr);
        SetDatabaseClient(nullptr);
    }
    void Add(const QString& name, const QString& address, const QString& vatId)
    {
        TCustomer customer;
        customer.Name.SetAsString(name);
        customer.Address.SetAsString(address);
        customer.VatId.SetAsString(vatId);
        // Saving with dictionary options enters the contractor in the directory along with the
        // object itself.
        const DictSaveOptions dictionary{0};
        Server.InsertObject(customer, nullptr, &dictionary);
    }
    // "name|address|vat id" of every stored contractor, sorted.
    QStringList Contractors() const
    {
        QStringList list;
        const auto* customers = Store.FindContainer(16);
        for (int i = 0; i < customers->GetCount(); ++i) {
            const TBasicDataObject* c = customers->GetObject(i);
            list.append(c->FindProperty(202)->GetAsString() + u'|' +
                        c->FindProperty(203)->GetAsString() + u'|' +
                        c->FindProperty(204)->GetAsString());
        }
        // Sorted so that the comparisons do not depend on the order in which an import stored the
        // rows. The sort goes by character code, which puts Żuraw after Inny.
        list.sort();
        return list;
    }
    // The order of the members matters: the server is built over the store and the client over the
    // server, and destruction runs the other way round.
    ContractorStore Store;
    TDBServerCore Server{Store};
    TLocalDatabaseClient Client{Server};
};

} // namespace

TEST(LgDataExchange, OneContractorItemForTheRun)
{
    Dataexchange::TCsvExchangeUtility& utility = Lgdataexchange::LgCsvExchangeUtility();
    // Both calls must give the same object, so a setting changed through one reference is seen by
    // every later user in the process.
    EXPECT_EQ(&utility, &Lgdataexchange::LgCsvExchangeUtility());
    ASSERT_EQ(utility.GetItemCount(), 1);
    QByteArrayList lines;
    utility.WriteCapabilities(lines);
    EXPECT_EQ(lines.mid(2, 7),
              (QByteArrayList{"\t<object>", "\t\t<type>16</type>", "\t\t<import>1</import>",
                              "\t\t<export>1</export>", "\t\t<query>24</query>",
                              "\t\t<possiblecolumns>202;203;204</possiblecolumns>",
                              "\t\t<selectedcolumns>202;203;204</selectedcolumns>"}));
    EXPECT_EQ(utility.FieldSeparator, ',');
    EXPECT_EQ(utility.DateFormat, u"YYYYMMDD"_s);
}

TEST(LgDataExchange, ContractorsRoundTripThroughAFileInEveryMode)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"kontrahenci.csv"_s);
    Dataexchange::TCsvExchangeUtility& utility = Lgdataexchange::LgCsvExchangeUtility();
    Dataexchange::TCsvExchangeItem& item = *utility.GetItem(0);
    // These settings belong to the shared utility and outlive the test, which is why its last
    // lines put the defaults back.
    utility.FieldSeparator = ';';
    utility.Charset = 11;
    {
        // The block ends the source database before the first target is created, because both use
        // the same process-wide pointers.
        Database source;
        // The sample data hold what a CSV file can break on: the separator within an address,
        // quotation marks within a name, a comma and Polish letters.
        source.Add(u"Alfa sp. z o.o."_s, u"ul. Długa 1; Łódź"_s, u"1111111111"_s);
        source.Add(u"Beta \"Nowa\""_s, u"Kraków"_s, u"2222222222"_s);
        source.Add(u"Żuraw"_s, u"Gdańsk, Portowa 3"_s, u"3333333333"_s);
        QByteArrayList lines;
        item.Export(lines);
        // One header line and three contractors.
        ASSERT_EQ(lines.size(), 4);
        EXPECT_EQ(lines[0], "Nazwa;Adres;NIP");
        SaveCsvLines(path, lines);
    }
    const QByteArrayList file = LoadCsvLines(path);
    ASSERT_EQ(file.size(), 5); // the final CR LF leaves an empty last line

    const QString alfa = u"Alfa sp. z o.o.|ul. Długa 1; Łódź|1111111111"_s;
    const QString beta = u"Beta \"Nowa\"|Kraków|2222222222"_s;
    const QString zuraw = u"Żuraw|Gdańsk, Portowa 3|3333333333"_s;
    // Shares nothing but the tax id 2222222222 with Beta in the file, so a match between the two
    // must come from the tax id.
    const QString old = u"Beta stara|Kielce|2222222222"_s;
    const QString other = u"Inny|Radom|9999999999"_s;
    struct Case
    {
        std::uint32_t mode;
        int count;
        QStringList after;
    };
    // Mode 1 replaces the whole list, so Inny disappears. Mode 2 adds the two unknown contractors
    // and leaves Beta stara as it is. Mode 3 updates the one known contractor and adds none. Mode
    // 4 does both, which makes three, and keeps Inny.
    const Case cases[] = {
        {1, 3, {alfa, beta, zuraw}},
        {2, 2, {alfa, old, other, zuraw}},
        {3, 1, {beta, other}},
        {4, 3, {alfa, beta, other, zuraw}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // A new database for each mode, so one import's result does not become the next one's
        // starting point.
        Database target;
        target.Add(u"Beta stara"_s, u"Kielce"_s, u"2222222222"_s);
        target.Add(u"Inny"_s, u"Radom"_s, u"9999999999"_s);
        utility.ImportMode = c.mode;
        EXPECT_EQ(item.Import(file), c.count);
        EXPECT_EQ(target.Contractors(), c.after);
    }
    // The next test imports lines with commas in the replacing mode and depends on these values.
    utility.FieldSeparator = ',';
    utility.Charset = 12;
    utility.ImportMode = 1;
}

TEST(LgDataExchange, ReplaceWithABadRecordKeepsTheStoredContractors)
{
    Database target;
    target.Add(u"Stary"_s, u"Kielce"_s, u"1"_s);
    Dataexchange::TCsvExchangeItem& item = *Lgdataexchange::LgCsvExchangeUtility().GetItem(0);
    // The last record has two fields under a header of three. The import must fail as a whole: the
    // valid Nowy is not stored, and Stary, which mode 1 would have removed, stays.
    EXPECT_THROW(item.Import({"Nazwa,Adres,NIP", "Nowy,Radom,2", "Zepsuty,Radom"}), EDatabaseError);
    EXPECT_EQ(target.Contractors(), QStringList{u"Stary|Kielce|1"_s});
}
