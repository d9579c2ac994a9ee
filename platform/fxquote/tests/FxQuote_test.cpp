/*
 * Tests the rate tables at two levels: ParseNbpTable directly on bytes built in memory, and the
 * built fxquote.so through its exported functions. The library tests start a local TLS server,
 * point SSL_CERT_FILE at its certificate authority and bind the library by entry name, so a
 * request takes the real download path. Two more tests check the exported names and the refusal of
 * a library that lacks one.
 */
#include "FxQuoteApi.h"

#include "HttpsTransport.h"
#include "LibraryBinding.h"
#include "ModuleExports.h"
#include "NbpTable.h"
#include "TempDir.h"
#include "TlsPeer.h"

#include <QDate>

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

// Wraps items in an otherwise valid table, so a test varies only the items or the date.
QByteArray Table(const QByteArray& items, const QByteArray& date = "2024-01-05")
{
    return R"(<?xml version="1.0" encoding="ISO-8859-2"?><tabela_kursow typ="A">)"
           "<numer_tabeli>004/A/NBP/2024</numer_tabeli><data_publikacji>" +
           date + "</data_publikacji>" + items + "</tabela_kursow>";
}

// Puts the denominator before the code and leaves the country out; the parser looks elements up by
// name and treats the country as optional.
QByteArray Item(const QByteArray& code, const QByteArray& multiplier, const QByteArray& rate)
{
    return "<pozycja><nazwa_waluty>x</nazwa_waluty><przelicznik>" + multiplier +
           "</przelicznik><kod_waluty>" + code + "</kod_waluty><kurs_sredni>" + rate +
           "</kurs_sredni></pozycja>";
}

TEST(NbpTableTest, ReadsThePublishedFormat)
{
    // The spaces around the second rate and the line break after the root stand for harmless
    // variations that must still parse.
    QByteArray bytes = Table(Item("USD", "1", "3,9563") + Item("JPY", "100", " 2,7512 "));
    bytes += "\r\n";
    const NbpTable table = ParseNbpTable(bytes);
    EXPECT_EQ(table.Number, u"004/A/NBP/2024"_s);
    EXPECT_EQ(table.Date, double(QDate(1899, 12, 30).daysTo(QDate(2024, 1, 5))));
    ASSERT_EQ(table.Rates.size(), 2u);
    EXPECT_EQ(table.Rates[1].Code, u"JPY"_s);
    EXPECT_EQ(table.Rates[1].Denominator, 100u);
    EXPECT_DOUBLE_EQ(table.Rates[1].Rate, 2.7512);

    // Names in the file's own encoding.
    const NbpTable named = ParseNbpTable(Table(
        "<pozycja><nazwa_kraju>W\xEAgry</nazwa_kraju><nazwa_waluty>forint</nazwa_waluty>"
        "<przelicznik>100</przelicznik><kod_waluty>HUF</kod_waluty><kurs_sredni>1,2</kurs_sredni>"
        "</pozycja>"));
    // Byte 0xEA is ę in ISO-8859-2, so this fails if the declared encoding is ignored in favour of
    // Latin-1.
    EXPECT_EQ(named.Rates[0].Country, u"Węgry"_s);
}

// Most cases change one detail of a valid table, so each aims at one check of the parser: a
// missing element, an impossible day, a zero denominator, a negative rate, trailing text, a bad
// code, a cut closing tag.
TEST(NbpTableTest, RefusesWhatIsNotATable)
{
    const QByteArray cases[] = {
        "",
        "<html>Przerwa techniczna</html>",
        Table(Item("USD", "1", "3,9563")).replace("data_publikacji", "data"),
        Table(Item("USD", "1", "3,9563"), "2024-02-30"),
        Table(Item("USD", "0", "3,9563")),
        Table(Item("USD", "1", "-3,9563")),
        Table(Item("USD", "1", "3,95x")),
        Table(Item("usd", "1", "3,9563")),
        Table(Item("USDX", "1", "3,9563")),
        Table(Item("USD", "1", "")),
        Table(Item("USD", "1", "3,9563")).chopped(5),
        "<!DOCTYPE x [<!ENTITY a 'b'>]><tabela_kursow/>",
    };
    for (const QByteArray& bytes : cases) {
        // Names the input in the failure message, since the cases share one assertion.
        SCOPED_TRACE(bytes.toStdString());
        EXPECT_THROW(ParseNbpTable(bytes), ENbpTableError);
    }
}

// The built library, as the currency calculator binds it, against the fake central bank.
class FxQuoteLibraryTest : public testing::Test
{
protected:
    // Members are built in the order of their declaration: the server first, because the
    // environment variable needs its certificate path, and the library last. They are destroyed in
    // reverse, so the server outlives the binding.
    FxQuoteLibraryTest()
        : FPeer(u"nbp_server.py"_s, {QString::number(QDate::currentDate().year())}),
          FCaBundle("SSL_CERT_FILE", QFile::encodeName(FPeer.CaPem()))
    {
        FLib.Bind(QStringLiteral(LG_BINARY_DIR "/fxquote.so"), kFxQuoteEntryNames,
                  {u"load"_s, u"entry"_s});
    }
    // F must be the alias from FxQuoteApi.h that belongs to name; the cast checks nothing, and a
    // wrong pair would call with the wrong signature.
    template <typename F> F Entry(const char* name)
    {
        return reinterpret_cast<F>(FLib.Entry(std::string_view(name)));
    }
    std::string Url(const char* file) const
    {
        return (FPeer.BaseUrl() + u"/dane/kursy/xml/"_s + QString::fromLatin1(file)).toStdString();
    }
    // The text comes back in Windows-1250, so tests should search it for ASCII parts only.
    std::string LastError()
    {
        char text[256] = {};
        Entry<TCER_GetLastError>("CER_GetLastError")(text, sizeof text);
        return text;
    }

    TlsPeer FPeer;
    ScopedEnv FCaBundle;
    LibraryBinding FLib;
};

TEST_F(FxQuoteLibraryTest, FillsTablesFromTheirAddresses)
{
    // The tables live in the library, not in the fixture, so anything left in the process would
    // shift the indices expected below.
    Entry<TCER_DeleteAllTables>("CER_DeleteAllTables")();
    auto create = Entry<TCER_CreateTable>("CER_CreateTable");
    EXPECT_EQ(create(), 0u);
    EXPECT_EQ(create(), 1u);
    EXPECT_EQ(Entry<TCER_GetTableCount>("CER_GetTableCount")(), 2u);
    auto update = Entry<TCER_UpdateTableFromURL>("CER_UpdateTableFromURL");
    ASSERT_TRUE(update(0, Url("a002z030103.xml").c_str())) << LastError();
    ASSERT_TRUE(update(1, Url("b001z030108.xml").c_str())) << LastError();

    auto find = Entry<TCER_FindCurrencyByCode>("CER_FindCurrencyByCode");
    auto rate = Entry<TCER_GetCurrencyRate>("CER_GetCurrencyRate");
    auto denominator = Entry<TCER_GetCurrencyDenominator>("CER_GetCurrencyDenominator");
    const std::int32_t eur = find(0, "EUR");
    ASSERT_GE(eur, 0);
    EXPECT_DOUBLE_EQ(rate(0, std::uint32_t(eur)), 4.2345);
    // Lower case on purpose: the search ignores case.
    EXPECT_EQ(denominator(0, std::uint32_t(find(0, "jpy"))), 100u);
    // Each table is searched alone; this code exists only in table 1.
    EXPECT_LT(find(0, "AED"), 0);
    EXPECT_DOUBLE_EQ(rate(1, std::uint32_t(find(1, "AED"))), 1.0411);
    EXPECT_EQ(Entry<TCER_GetCurrencyCount>("CER_GetCurrencyCount")(1), 3u);
    EXPECT_EQ(Entry<TCER_FindCurrencyByCountry>("CER_FindCurrencyByCountry")(1, "Angola"), 2);
    EXPECT_EQ(Entry<TCER_FindCurrencyByName>("CER_FindCurrencyByName")(0, "euro"), eur);
    // Eight bytes leave room for seven characters and the zero.
    char number[8] = {};
    Entry<TCER_GetTableNo>("CER_GetTableNo")(0, number, sizeof number);
    EXPECT_STREQ(number, "002/A/N"); // cut to the buffer
    EXPECT_EQ(Entry<TCER_GetTableDate>("CER_GetTableDate")(1),
              double(QDate(1899, 12, 30).daysTo(QDate(2003, 1, 8))));
    // Unknown indices give 0 rather than an error, for the table here and for the currency below.
    EXPECT_EQ(rate(5, 0), 0);
    EXPECT_EQ(denominator(0, 99), 0u);

    // A failed update says why and leaves the table as it was.
    EXPECT_FALSE(update(0, Url("a404z030103.xml").c_str()));
    EXPECT_NE(LastError().find("HTTP 404"), std::string::npos) << LastError();
    EXPECT_FALSE(update(0, Url("dir2003.txt").c_str()));
    // The search text stops before the first Polish letter of the message, whose byte depends on
    // the encoding.
    EXPECT_NE(LastError().find("Nieprawid"), std::string::npos) << LastError();
    // Nothing is expected to listen on this port, so the update fails before there is any reply.
    EXPECT_FALSE(update(0, "http://127.0.0.1:1/x.xml"));
    // There is no table 7, so this is refused before a download.
    EXPECT_FALSE(update(7, Url("a002z030103.xml").c_str()));
    // After four failed updates the first rate is still there.
    EXPECT_DOUBLE_EQ(rate(0, std::uint32_t(eur)), 4.2345);

    // Clearing keeps the slot, so index 0 can still be deleted. That moves table 1 down to 0,
    // which is why deleting 1 then fails and one table remains.
    Entry<TCER_ClearTable>("CER_ClearTable")(0);
    EXPECT_EQ(Entry<TCER_GetCurrencyCount>("CER_GetCurrencyCount")(0), 0u);
    EXPECT_TRUE(Entry<TCER_DeleteTable>("CER_DeleteTable")(0));
    EXPECT_FALSE(Entry<TCER_DeleteTable>("CER_DeleteTable")(1));
    EXPECT_EQ(Entry<TCER_GetTableCount>("CER_GetTableCount")(), 1u);
}

TEST(FxQuoteBindingTest, ExportsItsEntryPointsOnly)
{
    EXPECT_TRUE(ExportsExactly(QStringLiteral(LG_BINARY_DIR "/fxquote.so"), kFxQuoteEntryNames));
}

// The binding must be all or nothing: after the exception it may not count as bound.
TEST(FxQuoteBindingTest, ALibraryWithoutAnEntryPointIsRefused)
{
    LibraryBinding binding;
    EXPECT_THROW(binding.Bind(QStringLiteral(LG_BINARY_DIR "/fxquote_incomplete.so"),
                              kFxQuoteEntryNames, {u"load"_s, u"Cannot initialize fxquote.so"_s}),
                 Exception);
    EXPECT_FALSE(binding.IsBound());
}

} // namespace
