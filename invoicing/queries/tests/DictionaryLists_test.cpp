/*
 * Checks the queries that write out whole dictionaries: currencies with their exchange rates,
 * interest rates and countries. Values is one flat list, row after row, so the tests find a cell
 * at row x number of columns + column. The first test runs under a Polish locale, which belongs to
 * the whole process and is set back at its end.
 */
#include "Properties.h"
#include "QueryTestSupport.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>

using namespace Dbstorage;
using namespace Qt::StringLiterals;

TEST(DictionaryLists, CurrenciesWithTheirTablesOrRates)
{
    QueryStorage();
    LoadBuiltInDictionaries();
    // A comma locale must not change a cell.
    std::setlocale(LC_ALL, "pl_PL.UTF-8");
    // QLocale carries its own data, so Qt uses the decimal comma even where the system lacks pl_PL
    // and setlocale() changes nothing.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // The second currency gets a rate, a date and a table number; the first keeps its defaults, so
    // both kinds of cell can be compared.
    TBasicDataObject& second = *DBStorage()->FindContainer(31)->GetObject(1);
    second.FindProperty(330)->SetAsString(u"4.25"_s);
    second.FindProperty(331)->SetAsString(u"2025-12-17"_s);
    second.FindProperty(332)->SetAsString(u"244/A/NBP/2025"_s);

    const TQueryRequest list = RunQuery(21);
    EXPECT_EQ(list.Symbols, QByteArrayList({"321", "322", "325", "326", "328"}));
    EXPECT_EQ(list.Types, QByteArrayList({"3", "6", "6", "12", "12"}));
    EXPECT_EQ(list.Aliases[3], "Kod ISO");
    ASSERT_EQ(list.Values.size(), 5 * DBStorage()->FindContainer(31)->GetCount());
    EXPECT_EQ(list.Values.mid(0, 5), QByteArrayList({"1", "złoty", "złoty", "PLN", ""}));

    const TQueryRequest rates = RunQuery(22, {"ignored"});
    EXPECT_EQ(rates.Symbols, QByteArrayList({"321", "322", "325", "326", "330", "331", "332"}));
    EXPECT_EQ(rates.Types, QByteArrayList({"3", "6", "6", "12", "4", "8", "12"}));
    // With seven columns the rate cells of the first row start at 4 and those of the second at 7 +
    // 4 = 11. A currency without a table shows rate 1, day zero of TDateTime and an empty number.
    EXPECT_EQ(rates.Values.mid(4, 3), QByteArrayList({"1.000000", "1899-12-30", ""}));
    EXPECT_EQ(rates.Values.mid(11, 3),
              QByteArrayList({"4.250000", "2025-12-17", "244/A/NBP/2025"}));
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
}

TEST(DictionaryLists, InterestRatesAndCountries)
{
    QueryStorage();
    // Before the dictionaries are loaded the columns are announced all the same, with no cells.
    const TQueryRequest none = RunQuery(120);
    EXPECT_EQ(none.Symbols.size(), 6);
    EXPECT_TRUE(none.Values.isEmpty());

    LoadBuiltInDictionaries();
    const TQueryRequest rates = RunQuery(95);
    EXPECT_EQ(rates.Symbols, QByteArrayList({"2051"}));
    ASSERT_EQ(rates.Values.size(), 53);
    EXPECT_EQ(rates.Values.front(), "1");

    const int countries = DBStorage()->FindContainer(115)->GetCount();
    const TQueryRequest all = RunQuery(120);
    EXPECT_EQ(all.Symbols, QByteArrayList({"2581", "2582", "2583", "2584", "2585", "2586"}));
    ASSERT_EQ(all.Values.size(), 6 * countries);
    const qsizetype poland = all.Values.indexOf("PL");
    // indexOf() gives -1 when nothing is found, and the positions worked out below would then be
    // meaningless.
    ASSERT_GT(poland, 0);
    EXPECT_EQ(all.Values.mid(poland, 5),
              QByteArrayList({"PL", "Polska", "Poland", "Polen", "Polen"}));
    struct Case
    {
        std::uint32_t QueryId;
        QByteArray Column;
        QByteArray Poland;
    };
    const Case cases[] = {{119, "2582", "PL"},
                          {125, "2583", "Polska"},
                          {126, "2584", "Poland"},
                          {127, "2585", "Polen"},
                          {128, "2586", "Polen"}};
    for (const Case& c : cases) {
        const TQueryRequest one = RunQuery(c.QueryId);
        EXPECT_EQ(one.Symbols, QByteArrayList({"2581", c.Column})) << c.QueryId;
        ASSERT_EQ(one.Values.size(), 2 * countries) << c.QueryId;
        // The code is the second of six columns, so its index is 6 x row + 1 and dividing by 6
        // gives the row. For row 3 that is 19 / 6 = 3, and the name in a list of two columns is
        // cell 2 x 3 + 1 = 7. This holds as long as the lists keep the same order of countries.
        EXPECT_EQ(one.Values[2 * (poland / 6) + 1], c.Poland) << c.QueryId;
    }
    EXPECT_EQ(RunQuery(125).Aliases[1], "Nazwa polska");
}
