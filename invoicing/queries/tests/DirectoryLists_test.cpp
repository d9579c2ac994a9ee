/*
 * Checks the lists of customers, products, invoice cycles and stock events. The fixture builds
 * objects in memory, stores them with Insert() and passes the returned ids on to the objects that
 * refer to them. Customers and products are also entered in a directory through AddEntry(), and
 * the customer lists go by those entries, not by what is stored. The tests then run queries by
 * number and compare whole rows, or one column gathered by Column().
 */
#include "Customer.h"
#include "DBStorage.h"
#include "FinanceFixture.h"
#include "InvoiceCycles.h"
#include "ObjectFactory.h"
#include "Parties.h"
#include "Product.h"
#include "Quantities.h"
#include "QueryFrame.h"
#include "QueryTestSupport.h"
#include "Receipts.h"
#include "SalesFixture.h"
#include "StockItems.h"

#include <gtest/gtest.h>

using namespace Dbstorage;
using namespace Qt::StringLiterals;

namespace {

// Creates an object by its type number and hands ownership to the caller under its own class. The
// number and T must agree, because the cast gives null for an object of another class.
template <class T> std::unique_ptr<T> Make(int type)
{
    std::unique_ptr<TBasicDataObject> object = CreateDataObject(type, false);
    return std::unique_ptr<T>(dynamic_cast<T*>(object.release()));
}

// Stores the object with everything inside it, so nested parts must be filled in first. The object
// stays with the caller, who may drop it afterwards; the id is read after storing and is what the
// fixture goes on with.
std::uint32_t Insert(TBasicDataObject& object)
{
    DBStorage()->InsertObjectTree(object);
    return object.Id();
}

// Gives all parties the same address and leaves the tax number empty unless one is passed.
void FillParty(TCustomer& party, const QString& name, const QString& nip = {})
{
    Set(party, 422, name);
    Set(party, 423, u"ul. Boczna 3"_s);
    Set(party, 424, nip);
}

// The directories of a small company, its invoice cycles and the events of one stock item.
class DirectoryLists : public testing::Test
{
protected:
    // The order matters: countries and currencies must be loaded before they are looked up by
    // code, the products must have ids before the stock item refers to one, and the stock item
    // must have its id before its events are stored.
    void SetUp() override
    {
        QueryStorage();
        LoadBuiltInDictionaries();
        FPoland = CountryId("PL");
        FFirst = StoreCustomer(true);
        FSecond = StoreCustomer(false);
        // A customer kept inside a document only, and an entry whose customer is gone.
        auto copy = Make<TCustomer>(16);
        FillParty(*copy, u"Kopia"_s);
        Insert(*copy);
        // Neither may appear in a customer list: the copy has no directory entry, and this entry
        // leads to no customer.
        AddEntry(18, 52, 777);
        FScrew = StoreProduct(u"Śruba"_s, u"SRUBA"_s, 12.5, 2, true);
        FService = StoreProduct(u"Usługa"_s, {}, 100, 0, false);
        auto stock = Make<TStockItem>(74);
        // The stock item's product stands for the stored one.
        stock->Product()->SetId(FScrew);
        stock->Quantity()->Value().SetValue(7);
        FStock = Insert(*stock);
        // TDateTime counts days, so 23:59 is 1439 / 1440 of a day. The three events lie around the
        // edges of May: one in its last minute, one at the midnight that ends it and one in the
        // minute before it begins. They are stored out of time order, which shows that the list
        // keeps the order of storing.
        StoreEvent(Day(2024, 5, 31) + (23 * 60 + 59) / 1440.0, 5, 12);
        StoreEvent(Day(2024, 6, 1), -5, 7);
        StoreEvent(Day(2024, 4, 30) + (23 * 60 + 59) / 1440.0, 0, 7);
        auto cycle = Make<TInvoiceCycle>(69);
        Set(*cycle, 1422, u"Abonament"_s);
        cycle->DocumentType().SetValue(7);
        // EUR is set in the receipt template alone, so it reaches the list only if the template is
        // chosen by the document type, 7.
        cycle->ReceiptTemplate()->Header()->BaseCurrency().SetValue(CurrencyIdOf("EUR"));
        for (int i = 0; i < 2; ++i)
            cycle->Assignments()->CreateItem()->SetInserted(true);
        FCycle = Insert(*cycle);
        auto plain = Make<TInvoiceCycle>(69);
        Set(*plain, 1422, u"Bez szablonu"_s);
        plain->DocumentType().SetValue(0);
        Insert(*plain);
    }

    // Searches the country dictionary by code and returns 0 when the code is not there. The
    // dictionaries must be loaded before the call.
    static std::uint32_t CountryId(const char* code)
    {
        const TGlobalContainer& countries = *DBStorage()->FindContainer(115);
        for (int i = 0; i < countries.GetCount(); ++i)
            if (countries.GetObject(i)->FindProperty(2582)->GetAsUTF8() == code)
                return countries.GetObject(i)->Id();
        return 0;
    }

    // Stores a directory entry, whose link property holds the id of the customer or product as
    // text.
    static void AddEntry(int directory, unsigned link, std::uint32_t id)
    {
        auto entry = CreateDataObject(directory, false);
        Set(*entry, link, QString::number(id));
        Insert(*entry);
    }

    // The first with a receiver, PESEL and third parties; the second with a foreign tax number.
    std::uint32_t StoreCustomer(bool first)
    {
        auto customer = Make<TCustomer>(16);
        if (first) {
            FillParty(*customer, u"Kowalski Sp. z o.o."_s, u"PL 725-000-11-22"_s);
            Set(*customer, 432, u"850101-12345"_s);
            Set(*customer, 446, QString::number(FPoland));
            Set(*customer, 437, u"0.025"_s);
            Set(*customer, 427, u"biuro@kowalski.pl"_s);
            TActualRecipient& receiver = *customer->ActualRecipients()->CreateItem();
            receiver.SetInserted(true);
            receiver.Kind().SetValue(TActualRecipient::kReceiver);
            Set(receiver, 2085, u"1"_s);
            FillParty(*receiver.Customer(), u"Magazyn Kowalski"_s, u"111-11-11-111"_s);
            // The first party has the receiver's role but is not in use, so its name must not show
            // up. The other two supply the receiver and payer names of the pick list.
            const std::tuple<std::uint32_t, bool, QString> parties[] = {
                {TThirdParty::kReceiver, false, u"Nieużywany"_s},
                {TThirdParty::kLocalGovernmentReceiver, true, u"Gmina Łódź"_s},
                {TThirdParty::kPayer, true, u"Płatnik SA"_s}};
            for (const auto& [role, inUse, name] : parties) {
                TThirdParty& party = *customer->ThirdParties()->CreateItem();
                party.SetInserted(true);
                party.Role().SetValue(role);
                party.InUse().SetValue(inUse);
                FillParty(*party.Customer(), name);
            }
        } else {
            FillParty(*customer, u"Müller GmbH"_s, u"DE 123456789"_s);
            Set(*customer, 446, u"9999"_s);
        }
        // The receiver and the third parties are part of the customer, so they are complete before
        // the tree is stored.
        const std::uint32_t id = Insert(*customer);
        AddEntry(18, 52, id);
        return id;
    }

    // Stores a product priced by its net amount and enters it in the product directory. The VAT
    // rate, the number of decimals and the price basis must be set before RecalculatePrice(),
    // which works out the gross price from them: 12.50 x 1.23 = 15.375, kept as 15.38.
    static std::uint32_t StoreProduct(const QString& name, const QString& fiscalName, double net,
                                      int decimals, bool fiscal)
    {
        auto product = Make<TProduct>(17);
        product->Name().SetAsString(name);
        product->Unit().SetAsString(u"szt."_s);
        product->Symbol().SetAsString(name.left(2).toUpper());
        product->FiscalName().SetAsString(fiscalName);
        product->VatRate().SetValue(23);
        product->PriceResolution().SetValue(std::uint8_t(decimals));
        product->PriceBasis().SetValue(TProduct::kNetGiven);
        product->NetPrice().SetValue(FloatToCurr(net));
        product->RecalculatePrice();
        Set(*product, 471, fiscal ? u"1"_s : u"0"_s);
        const std::uint32_t id = Insert(*product);
        AddEntry(19, 2272, id);
        return id;
    }

    // Stores one event of the fixture's stock item, so FStock must be set already. The time is set
    // through the property's own class to pass a TDateTime instead of text; a cast to the wrong
    // class would throw.
    void StoreEvent(TDateTime time, double change, double updated)
    {
        auto event = Make<TStockItemEvent>(76);
        Set(*event, 1552, QString::number(FStock));
        dynamic_cast<TDateTimeProperty&>(*event->FindProperty(1553)).SetValue(time);
        event->Description().SetAsString(u"WZ/1/2024"_s);
        event->Change()->Value().SetValue(change);
        event->UpdatedQuantity()->Value().SetValue(updated);
        Insert(*event);
    }

    // Ids of the stored objects, set again for each test and used to build the expected cells.
    std::uint32_t FPoland = 0;
    std::uint32_t FFirst = 0;
    std::uint32_t FSecond = 0;
    std::uint32_t FScrew = 0;
    std::uint32_t FService = 0;
    std::uint32_t FStock = 0;
    std::uint32_t FCycle = 0;
};

// Gathers the cells of one column from top to bottom. at() throws when the column is absent, so a
// missing column is not mistaken for an empty cell.
QByteArrayList Column(const TQueryRequest& result, const QByteArray& id)
{
    QByteArrayList cells;
    for (const Row& row : Rows(result))
        cells.append(row.at(id));
    return cells;
}

} // namespace

TEST_F(DirectoryLists, CustomerPickList)
{
    struct Case
    {
        QByteArrayList Lines;
        QByteArrayList Columns;
        QByteArrayList Names;
    };
    const QByteArrayList basic = {"421", "422", "423", "446", "2550"};
    const QByteArrayList both = {"Kowalski Sp. z o.o.", "Müller GmbH"};
    // A first line of 1 adds the PESEL and the payer and receiver names, while a fourth line of 1
    // adds the PESEL alone. The third line is a tax number to search for; spaces and hyphens are
    // left out on both sides, so DE-123 456 789 finds DE 123456789. The last case matches no
    // customer and must give an empty list with its columns.
    const Case cases[] = {
        {{}, basic, both},
        {{"1"}, basic + QByteArrayList{"432", "2545", "2541"}, both},
        {{"0", "", "", "1"}, basic + QByteArrayList{"432"}, both},
        // Found by tax number whatever the separators.
        {{"0", "", " PL7250001122 "}, basic, {"Kowalski Sp. z o.o."}},
        {{"0", "", "DE-123 456 789"}, basic, {"Müller GmbH"}},
        {{"0", "", "7250001123"}, basic, {}},
    };
    for (const std::uint32_t id : {16u, 23u})
        for (const Case& c : cases) {
            // Both query numbers must give the same answer for the same lines.
            const TQueryRequest result = RunQuery(id, c.Lines);
            EXPECT_EQ(result.Symbols, c.Columns) << id << " " << c.Lines.join('|').constData();
            EXPECT_EQ(Column(result, "422"), c.Names) << id << " " << c.Lines.join('|').constData();
        }
    const std::vector<Row> rows = Rows(RunQuery(16, {"1"}));
    ASSERT_EQ(rows.size(), 2u);
    // The role-8 party stands in for a receiver whose role-2 party is not in use.
    const Row first = {{"421", QByteArray::number(FFirst)},
                       {"422", "Kowalski Sp. z o.o."},
                       {"423", "ul. Boczna 3"},
                       {"446", "PL"},
                       {"2550", "PL7250001122"},
                       {"432", "85010112345"},
                       {"2545", "Płatnik SA"},
                       {"2541", "Gmina Łódź"}};
    // The pick list writes the tax number and the PESEL without separators, and the country as its
    // code instead of the id the customer holds.
    EXPECT_EQ(rows[0], first);
    // A country that is not stored gives an empty cell; no third parties, no names.
    EXPECT_EQ(rows[1].at("446"), "");
    EXPECT_EQ(rows[1].at("2545"), "");
    EXPECT_EQ(rows[1].at("2541"), "");
}

TEST_F(DirectoryLists, CustomerExport)
{
    const TQueryRequest result = RunQuery(18);
    EXPECT_EQ(result.Symbols.size(), 23);
    const std::vector<Row> rows = Rows(result);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("421"), QByteArray::number(FFirst));
    // Unlike the pick list, the export writes the tax number and the PESEL as they were entered.
    EXPECT_EQ(rows[0].at("424"), "PL 725-000-11-22");
    EXPECT_EQ(rows[0].at("432"), "850101-12345");
    EXPECT_EQ(rows[0].at("437"), "0.025000");
    EXPECT_EQ(rows[0].at("427"), "biuro@kowalski.pl");
    // Column 2541 has another source here: the export takes the receiver from the actual
    // recipients, while the pick list shows Gmina Łódź from the third parties.
    EXPECT_EQ(rows[0].at("2541"), "Magazyn Kowalski");
    EXPECT_EQ(rows[0].at("2542"), "ul. Boczna 3");
    EXPECT_EQ(rows[0].at("2543"), "111-11-11-111");
    EXPECT_EQ(rows[0].at("2544"), "1");
    // No payer among the actual recipients; none at all for the second customer.
    for (const Row& row : rows) {
        EXPECT_EQ(row.at("2545"), "");
        EXPECT_EQ(row.at("2548"), "0");
    }
    EXPECT_EQ(rows[1].at("2541"), "");
    EXPECT_EQ(rows[1].at("2544"), "0");
}

TEST_F(DirectoryLists, ProductLists)
{
    struct Case
    {
        std::uint32_t QueryId;
        QByteArrayList Lines;
        QByteArrayList Names;
        QByteArrayList StockItems;
    };
    const QByteArray stock = QByteArray::number(FStock);
    // In query 17 the first line selects products: 0 keeps both, 2 leaves the screw and 3 the
    // service. Query 24 looks at its second line, and with 1 there column 462 holds the fiscal
    // name. A stock item cell of 0 means that none was found or, without lines, that none was
    // looked for.
    const Case cases[] = {
        // Without lines no stock item is looked for.
        {17, {}, {"Śruba", "Usługa"}, {"0", "0"}},
        {17, {"0"}, {"Śruba", "Usługa"}, {stock, "0"}},
        {17, {"2"}, {"Śruba"}, {stock}},
        {17, {"3"}, {"Usługa"}, {"0"}},
        {40, {"2"}, {"Śruba"}, {stock}},
        // Fiscal products only, by their fiscal names.
        {24, {"", "1"}, {"SRUBA"}, {stock}},
        {24, {"", "0"}, {"Śruba", "Usługa"}, {stock, "0"}},
    };
    for (const Case& c : cases) {
        const TQueryRequest result = RunQuery(c.QueryId, c.Lines);
        EXPECT_EQ(Column(result, "462"), c.Names) << c.QueryId << " " << c.Lines.join('|').data();
        EXPECT_EQ(Column(result, "489"), c.StockItems) << c.QueryId;
    }
    // The order of the columns is compared as well, since the cells of a row follow it and a moved
    // column would shift them.
    EXPECT_EQ(RunQuery(17).Symbols, QByteArrayList({"461", "462", "463", "479", "464", "465", "466",
                                                    "468", "467", "470", "489", "490", "471"}));
    EXPECT_EQ(RunQuery(19).Symbols, QByteArrayList({"461", "462", "472", "463", "464", "465", "466",
                                                    "468", "467", "471"}));
    EXPECT_EQ(RunQuery(40).Symbols,
              QByteArrayList({"461", "462", "464", "467", "470", "489", "490"}));
}

TEST_F(DirectoryLists, ProductCells)
{
    // 12.50 net at 23%: 15.38 gross.
    const std::vector<Row> list = Rows(RunQuery(17, {"0"}));
    ASSERT_EQ(list.size(), 2u);
    const Row screw = {{"461", QByteArray::number(FScrew)},
                       {"462", "Śruba"},
                       {"463", "ŚR"},
                       {"479", ""},
                       {"464", "szt."},
                       {"465", "0.000000"},
                       {"466", "12.500000"},
                       {"468", "23.000000"},
                       {"467", "15.380000"},
                       {"470", "2"},
                       {"489", QByteArray::number(FStock)},
                       {"490", "7"},
                       {"471", "1"}};
    // The list writes prices with six decimals whatever the product's precision, and the VAT rate
    // as a percent.
    EXPECT_EQ(list[0], screw);
    // A product without a stock item has an empty quantity, which differs from a quantity of 0.
    EXPECT_EQ(list[1].at("490"), "");
    const std::vector<Row> exported = Rows(RunQuery(19));
    ASSERT_EQ(exported.size(), 2u);
    const Row screwExport = {{"461", QByteArray::number(FScrew)},
                             {"462", "Śruba"},
                             {"472", "SRUBA"},
                             {"463", "ŚR"},
                             {"464", "szt."},
                             {"465", "0.000000"},
                             {"466", "12.50"},
                             {"468", "0.23"},
                             {"467", "15.38"},
                             {"471", "1"}};
    // The export writes the net and gross prices with the product's own decimals and the VAT rate
    // as a fraction, 0.23 for 23 percent. Column 465 keeps six decimals in both queries.
    EXPECT_EQ(exported[0], screwExport);
    // A precision of 0 writes two decimals.
    EXPECT_EQ(exported[1].at("466"), "100.00");
    EXPECT_EQ(exported[1].at("467"), "123.00");
}

TEST_F(DirectoryLists, InvoiceCycles)
{
    const std::vector<Row> rows = Rows(RunQuery(74));
    ASSERT_EQ(rows.size(), 2u);
    const Row cycle = {{"1421", QByteArray::number(FCycle)},
                       {"1422", "Abonament"},
                       {"1426", "Paragon"},
                       {"1427", "EUR"},
                       {"1428", "2"}};
    // The caption comes from document type 7, the currency from that type's template, and the last
    // cell counts the two assignments.
    EXPECT_EQ(rows[0], cycle);
    // No template for type 0: the home currency; a type without a caption.
    EXPECT_EQ(rows[1].at("1426"), "");
    EXPECT_EQ(rows[1].at("1427"), "PLN");
    EXPECT_EQ(rows[1].at("1428"), "0");
}

TEST_F(DirectoryLists, StockEvents)
{
    const QByteArray item = QByteArray::number(FStock);
    struct Case
    {
        QByteArrayList Lines;
        QByteArrayList Times;
    };
    // An end date by itself means midnight at its start, so the query has to reach to the end of
    // that day: 31 May 23:59 is kept and 1 June 00:00 is not.
    const Case cases[] = {
        {{item}, {"2024-05-31 23:59:00", "2024-06-01 00:00:00", "2024-04-30 23:59:00"}},
        // The whole last day, nothing after it.
        {{item, "2024-05-01", "2024-05-31"}, {"2024-05-31 23:59:00"}},
        // Dates are read from three lines on; an empty bound keeps every event.
        {{item, "2024-05-01"},
         {"2024-05-31 23:59:00", "2024-06-01 00:00:00", "2024-04-30 23:59:00"}},
        {{item, "2024-05-01", ""},
         {"2024-05-31 23:59:00", "2024-06-01 00:00:00", "2024-04-30 23:59:00"}},
        {{"0"}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Column(RunQuery(80, c.Lines), "1553"), c.Times) << c.Lines.join('|').data();
    // An increase carries a plus sign, a decrease a minus, and no change is a bare 0.
    EXPECT_EQ(Column(RunQuery(80, {item}), "1557"), QByteArrayList({"+5", "-5", "0"}));
    EXPECT_EQ(Column(RunQuery(80, {item}), "1558"), QByteArrayList({"12", "7", "7"}));
    EXPECT_EQ(Column(RunQuery(80, {item}), "1554").front(), "WZ/1/2024");
    TQueryRequest record;
    // With no line at all the query does not know which stock item is meant and fails, while the
    // id 0 above is a valid request that finds nothing.
    EXPECT_EQ(QueryError(80, {}, &record), qecInvalidQueryParams);
    EXPECT_TRUE(record.Symbols.isEmpty());
}
