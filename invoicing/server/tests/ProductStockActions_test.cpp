/*
 * Checks the look-ups by product name, fiscal name and tax id, the trimming of stock history, and
 * the hooks that complete imported products. The first three tests go through the handler with
 * SendSub on rows stored after FreshServer, where products, amounts and stock items are linked by
 * id. The import test calls the hooks directly on products that are not stored.
 */
#include "DBServer.h"
#include "DataObject.h"
#include "ObjectFactory.h"
#include "Product.h"
#include "Properties.h"
#include "ServerTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Dbstorage::DBStorage;

namespace {

// Builds the productnames parameter: names separated by CRLF, as UTF-8, in base64. An empty name
// keeps its place in the list.
QString Names(const QStringList& names)
{
    return QString::fromLatin1(names.join(u"\r\n"_s).toUtf8().toBase64());
}

// A product of the products directory.
std::uint32_t Product(const QString& name, bool fiscal = false, const QString& fiscalName = {},
                      const QString& rate = u"23"_s)
{
    const TBasicDataObject& product = Stored(17, {{462, name},
                                                  {464, u"szt."_s},
                                                  {468, rate},
                                                  {471, fiscal ? u"1"_s : u"0"_s},
                                                  {472, fiscalName}});
    // The class 19 row refers to the product by id, so the product is stored first.
    Stored(19, {{2272, QString::number(product.Id())}});
    return product.Id();
}

// The quantity sits in a class 30 row of its own, and the item holds the ids of both the product
// and that row.
std::uint32_t StockItem(std::uint32_t product, const QString& quantity)
{
    const TBasicDataObject& amount = Stored(30, {{233, quantity}});
    return Stored(74, {{1512, QString::number(product)}, {1513, QString::number(amount.Id())}})
        .Id();
}

} // namespace

TEST(ProductStockActions, StockAvailabilityAndFiscalDataByName)
{
    // Each line ends with a line break, so the reply's last line is empty.
    FreshServer();
    const std::uint32_t chair = Product(u"  Krzes\u0142o "_s, true, u"KRZESLO"_s, u"8"_s);
    Product(u"krzes\u0142o"_s); // a later entry of the same name loses
    const std::uint32_t table = Product(u"St\u00f3\u0142"_s);
    const std::uint32_t item = StockItem(chair, u"12.5"_s);
    // The names differ from the stored ones in case and outer spaces, Polish letters included, and
    // must still match. The blank and the unknown name must each get a line, so that answers stay
    // in step with the questions.
    const QString names = Names({u"KRZES\u0141O"_s, u""_s, u" st\u00f3\u0142"_s, u"brak"_s});

    const QByteArray id = QByteArray::number(item);
    // The line is item id, quantity and unit. The table exists but has no stock item, so it reads
    // the same as an unknown name.
    EXPECT_EQ(SendSub(22, {{"productnames", names}}).Lines,
              QByteArrayList({id + ";12.5;szt.", "0;0;", "0;0;", "0;0;", ""}));
    // Without availability the quantity is given as 0, while the id and the unit stay.
    EXPECT_EQ(SendSub(22, {{"productnames", names}, {"stocksincludeavailability", u"0"_s}}).Lines,
              QByteArrayList({id + ";0;szt.", "0;0;", "0;0;", "0;0;", ""}));
    // The line is product id, fiscal flag, rate and fiscal name. The table is found here, since no
    // stock item is needed.
    EXPECT_EQ(SendSub(30, {{"productnames", names}}).Lines,
              QByteArrayList({QByteArray::number(chair) + ";1;8;KRZESLO", "0;0;0;",
                              QByteArray::number(table) + ";0;23;", "0;0;0;", ""}));
    EXPECT_EQ(SendSub(22).Error, 7);
    EXPECT_EQ(SendSub(30).Error, 7);
}

TEST(ProductStockActions, FiscalNamesAndTaxIds)
{
    FreshServer();
    const std::uint32_t chair = Product(u"Krzes\u0142o"_s, true, u"Krzeslo"_s);
    const std::uint32_t other = Product(u"Inny"_s, false, u"Lampa"_s);
    const auto used = [](std::uint32_t own, const QString& name) {
        return SendSub(29, {{"referentialproductid", QString::number(own)}, {"fiscalname", name}})
            .Lines;
    };
    // The chair is a fiscal product other than the one asking, and case is ignored.
    EXPECT_EQ(used(other, u"KRZESLO"_s), QByteArrayList({"YES"}));
    EXPECT_EQ(used(chair, u"krzeslo"_s), QByteArrayList({"NO"}));  // its own name
    EXPECT_EQ(used(chair, u"lampa"_s), QByteArrayList({"NO"}));    // not a fiscal product
    EXPECT_EQ(used(other, u" krzeslo"_s), QByteArrayList({"NO"})); // not trimmed

    const TBasicDataObject& customer =
        Stored(16, {{422, u"Kowalski"_s}, {424, u"725-000-11-22"_s}});
    Stored(18, {{52, QString::number(customer.Id())}});
    // Spaces around the number asked for and dashes in the stored one do not prevent the match.
    EXPECT_EQ(SendSub(39, {{"nip", u" 7250001122 "_s}}).Lines, QByteArrayList({"YES"}));
    EXPECT_EQ(SendSub(39, {{"nip", u"1234563218"_s}}).Lines, QByteArrayList({"NO"}));
    EXPECT_EQ(SendSub(39).Error, 7);
}

TEST(ProductStockActions, TrimStockHistoryKeepsTheNewestEvents)
{
    struct Case
    {
        QString Limit;
        int Kept;
    };
    // Ten events are stored for each limit. A limit above ten or a negative one keeps them all; 0
    // removes them all.
    const Case cases[] = {{u"3"_s, 3}, {u"10"_s, 10}, {u"12"_s, 10}, {u"-1"_s, 10}, {u"0"_s, 0}};
    for (const Case& c : cases) {
        // Each case needs all ten events again, so the storage is renewed inside the loop.
        FreshServer();
        const std::uint32_t item = StockItem(Product(u"A"_s), u"1"_s);
        std::vector<std::uint32_t> events;
        for (int i = 0; i < 10; ++i)
            events.push_back(Stored(76, {{1552, QString::number(item)}}).Id());
        EXPECT_EQ(SendSub(26, {{"inventoryhistoryitemlimit", c.Limit}}).Lines,
                  QByteArrayList({"OK"}));
        const auto* stored = DBStorage()->FindContainer(76);
        ASSERT_EQ(stored->GetCount(), c.Kept) << c.Limit.toStdString();
        // With nothing kept there is no first object to read, and index 10 would be past the end
        // of events. With 3 kept, the first one left must be events[7].
        if (c.Kept > 0) {
            EXPECT_EQ(stored->GetObject(0)->Id(), events[std::size_t(10 - c.Kept)]);
        }
    }
}

TEST(ProductStockActions, ImportedProductsGetTheirPriceBasis)
{
    FreshServer();
    struct Case
    {
        const char* What;
        // Ids of the columns the record is said to have: 466 is the net price, 467 the gross
        // price, 468 the rate. The hook is told this list because a price of 0 alone does not show
        // whether its column was there.
        std::vector<std::uint32_t> Columns;
        // Raw amounts count ten-thousandths, so 1000000 is 100.
        std::int64_t Net;
        std::int64_t Gross;
        // 1 makes the net price the basis, 2 the gross price. With all three columns net is chosen
        // only if it leads to the gross: 100 plus 23% is 123, which agrees, while 124 does not.
        std::uint32_t Basis;
    };
    // Net 100 at 23%: gross 123.
    const Case cases[] = {
        {"net and rate", {462, 466, 468}, 1000000, 0, 1},
        {"gross only", {462, 467}, 0, 1230000, 2},
        {"both prices, no rate", {466, 467}, 1000000, 1230000, 2},
        {"all three, agreeing", {466, 467, 468}, 1000000, 1230000, 1},
        {"all three, differing", {466, 467, 468}, 1000000, 1240000, 2},
    };
    // The using lines make the two hooks callable from the test and take over the base
    // constructors.
    struct Hooks : TDBServer
    {
        using TDBServer::AfterCsvRecord;
        using TDBServer::AfterCsvValue;
        using TDBServer::TDBServer;
    } hooks(*DBStorage());
    for (const Case& c : cases) {
        TProduct product;
        product.NetPrice().SetValue(Currency::FromRaw(c.Net));
        product.GrossPrice().SetValue(Currency::FromRaw(c.Gross));
        product.VatRate().SetValue(0.23);
        // The value hook turns the fraction 0.23 into 23 percent. It runs before the record hook,
        // which therefore sees the rate in percent.
        hooks.AfterCsvValue(product, 468);
        EXPECT_DOUBLE_EQ(product.VatRate().GetValue(), 23) << c.What;
        hooks.AfterCsvRecord(product, c.Columns);
        EXPECT_EQ(product.PriceBasis().GetValue(), c.Basis) << c.What;
    }
    TProduct zero;
    hooks.AfterCsvValue(zero, 468);
    EXPECT_EQ(zero.VatRate().GetValue(), 0);
}
