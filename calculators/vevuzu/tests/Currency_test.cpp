/*
 * Checks the currency table, the conversion arithmetic, the printed result and the fetching of
 * central bank rates. The table and conversion tests run in the process alone; the exchange-rate
 * tests talk over TLS to a fake bank that each fixture starts for itself. There a search reads the
 * yearly directories to pick a file name, and a refresh loads the chosen files into the quote
 * object that FxQuote returns. Network settings, the currency list and that quote object are
 * shared by the whole process, so the fixture sets host, certificate and wait limit anew before
 * each test. Messages go to a scripted UI, which must be given its answer before the call that
 * asks.
 */
#include "CurrExchangeScript.h"
#include "CurrExchngRates.h"
#include "CurrencyConversion.h"
#include "CurrencyData.h"

#include "CalcTesting.h"
#include "HttpsTransport.h"
#include "TempDir.h"
#include "TlsPeer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

// The process's currency factory, registered once as the program does at start.
struct CurrencyGround : CalcTestGround
{
    CurrencyGround()
    {
        // GoogleTest builds a new fixture for each test, so the registration hangs on a
        // function-local static, which is initialised the first time through and skipped
        // afterwards.
        static const bool registered = RegisterDataObjectFactory(&CurrCalcDataObjectFactory());
        (void)registered;
    }
};

class CurrencyTableTest : public CurrencyGround, public testing::Test
{
};

TEST_F(CurrencyTableTest, KnowsItsCurrencies)
{
    TCurrenciesList& list = Currencies();
    // A wrong count ends the test here, before rows are looked up by id and dereferenced.
    ASSERT_EQ(list.GetCount(), 156);
    const TCurrency* pln = list.FindById(1);
    EXPECT_EQ(pln->NameSingular.GetAsString(), u"złoty"_s);
    EXPECT_EQ(pln->Symbol.GetAsString(), u"zł"_s);
    EXPECT_TRUE(pln->TableLetter.IsBlank());
    EXPECT_EQ(CurrencyISOById(11), u"EUR"_s);
    EXPECT_EQ(list.FindById(11)->Symbol.GetAsString(), u"€"_s);
    EXPECT_EQ(CurrencyISOById(156), u"BYN"_s);
    // One past the last id: an unknown id gives an empty code.
    EXPECT_EQ(CurrencyISOById(157), QString());
    int inA = 0;
    int inB = 0;
    int symbols = 0;
    for (int i = 0; i < list.GetCount(); ++i) {
        const TCurrency& c = *list.GetItem(i);
        inA += c.TableLetter.GetAsString() == u"A"_s;
        inB += c.TableLetter.GetAsString() == u"B"_s;
        symbols += !c.Symbol.IsBlank();
        // Ids follow the row order from 1, so the row at index 0 has id 1 and the row at index 155
        // has id 156.
        EXPECT_EQ(c.Id(), std::uint32_t(i + 1));
    }
    // The process-wide table carries rates other windows fetched; the shipped one has none.
    QFile shipped(u":/rcdata/IDR_CURRENCIES"_s);
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    TCurrenciesList fresh;
    LoadCurrencies(fresh, shipped.readAll());
    ASSERT_EQ(fresh.GetCount(), list.GetCount());
    for (int i = 0; i < fresh.GetCount(); ++i)
        EXPECT_DOUBLE_EQ(fresh.GetItem(i)->Rate.GetValue(), 0);
    // 38 + 117 = 155 of the 156 rows; the one left over is the złoty, whose table letter is blank.
    EXPECT_EQ(inA, 38);
    EXPECT_EQ(inB, 117);
    EXPECT_EQ(symbols, 5);
    // How many units of the currency its rate is quoted for: a yen rate is for 100 yen, a dollar
    // rate for one dollar.
    const std::pair<const char16_t*, std::uint32_t> denominators[] = {
        {u"IDR", 10000}, {u"VND", 10000}, {u"JPY", 100}, {u"HUF", 100},
        {u"SSP", 100},   {u"USD", 1},     {u"AED", 1}};
    for (const auto& [code, denominator] : denominators) {
        for (int i = 0; i < list.GetCount(); ++i) {
            if (list.GetItem(i)->ISOCode.GetAsString() == QString::fromUtf16(code)) {
                EXPECT_EQ(list.GetItem(i)->Denominator.GetValue(), denominator)
                    << QString::fromUtf16(code).toStdString();
            }
        }
    }
}

TEST_F(CurrencyTableTest, AShortLineIsSkippedButCounted)
{
    TCurrenciesList list;
    // The literal is broken after the byte-order mark because a hex escape takes every hex digit
    // that follows: joined up, the "e" of "euro" would become part of \xBF. Full lines have ten
    // fields. The XXX line has nine and is dropped, and the last one has ten with its denominator
    // left empty and no line end.
    LoadCurrencies(list, "\xEF\xBB\xBF"
                         "euro,euro,euro,euro,EUR,\xE2\x82\xAC,A,1,1,0\r\n"
                         "a,b,c,d,XXX,,B,1,1\r\n"
                         "jen,jeny,jen\xC3\xB3w,yen,JPY,,A,100,1,0\r\n"
                         "x,x,x,x,QQQ,,B,,1,0");
    ASSERT_EQ(list.GetCount(), 3);
    // The yen is the second row kept but the third line read, so its id is 3; the dropped line
    // uses up id 2.
    EXPECT_EQ(list.GetItem(1)->Id(), 3u);
    EXPECT_EQ(list.GetItem(1)->NameGenitivePlural.GetAsString(), u"jenów"_s);
    // An empty denominator reads as 0, a value for which a conversion returns the amount
    // unchanged.
    EXPECT_EQ(list.GetItem(2)->Denominator.GetValue(), 0u);
    EXPECT_EQ(list.FindById(2), nullptr);
}

// Conversions at a rate for a number of units; the result edit shows 2 or 4 decimals.
struct ConversionCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* Name;
    double Amount;
    // Złoty for Denominator units of the foreign currency, not for a single unit.
    double Rate;
    int Denominator;
    bool FromPLN;
    double Result;
    // 2 when the result is exact to a hundredth, otherwise 4: 4.3 gives 2 and 27.512 gives 4.
    int Decimals;
};

class ConversionTest : public testing::TestWithParam<ConversionCase>
{
};

TEST_P(ConversionTest, Converts)
{
    const ConversionCase& c = GetParam();
    TCurrencyConversion conversion{FloatToCurr(c.Amount), 4, c.Rate, c.Denominator};
    const Currency result = c.FromPLN ? conversion.FromPLN() : conversion.ToPLN();
    // The comparison is exact, as the result is already rounded to four decimals: 100 / 4.2345 =
    // 23.61554... must come out as 23.6155.
    EXPECT_EQ(result, FloatToCurr(c.Result));
    EXPECT_EQ(ResultDecimals(result), c.Decimals);
}

// Towards złoty the amount is multiplied by the rate and divided by the denominator: 1000 yen at
// 2.7512 per 100 give 1000 * 2.7512 / 100 = 27.512. A negative rate or a zero denominator hands
// the amount back as it came.
INSTANTIATE_TEST_SUITE_P(
    Conversions, ConversionTest,
    testing::Values(ConversionCase{"PlnToEur", 100, 4.2345, 1, true, 23.6155, 4},
                    ConversionCase{"PlnToEurWhole", 423.45, 4.2345, 1, true, 100, 2},
                    ConversionCase{"JpyToPlnPerHundred", 1000, 2.7512, 100, false, 27.512, 4},
                    ConversionCase{"EurToPln", 1, 4.3, 1, false, 4.3, 2},
                    ConversionCase{"NoRateLeavesTheAmount", 12.5, -4.2, 1, false, 12.5, 2},
                    ConversionCase{"NoDenominatorLeavesTheAmount", 12.5, 4.2, 0, true, 12.5, 2}),
    [](const auto& c) { return std::string(c.param.Name); });

TEST(CurrExchangeScriptTest, PrintsTheConversion)
{
    // Called directly because a plain TEST has no fixture to do the set-up.
    SetUpCalcTests();
    for (bool nbp : {true, false}) {
        SCOPED_TRACE(nbp);
        TCurrExchangeScript script;
        script.SetTitle(u"Wymiana walut"_s);
        script.FSourceCurrency = u"PLN"_s;
        script.FTargetCurrency = u"EUR"_s;
        script.FRate = 4.2345;
        script.FAmount = FloatToCurr(1234.5);
        script.FResult = FloatToCurr(291.5338);
        script.FNBPRate = nbp;
        script.FRateDate = EncodeDate(2026, 1, 5);
        TScriptLines markup;
        script.Make(markup);
        EXPECT_EQ(XmllintErrors(markup), QString());
        QString text = RenderToPdfText(markup, u"currency.pdf"_s);
        // Digit groups may be set apart by a no-break or a narrow no-break space; both become
        // plain spaces so that "1 234,50" can match.
        text.replace(QChar(0xA0), u' ').replace(QChar(0x202F), u' ');
        for (const QString& expected :
             {u"Wymiana walut"_s, u"Kwota i waluta źródłowa: 1 234,50 PLN"_s,
              u"Waluta docelowa: EUR"_s, u"Kurs: 4,2345"_s,
              nbp ? u"Rodzaj kursu: NBP z 05.01.2026"_s : u"Rodzaj kursu: dowolny / własny"_s,
              u"Kwota przeliczona: 291,53"_s})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                                 << text.toStdString();
    }
}

// The table search and the refresh against the fake central bank, whose current year is 2026
// as the scripted clock's.
class ExchangeRateTablesTest : public CurrencyGround, public testing::Test
{
protected:
    // FCaBundle is built from FPeer's certificate, so FPeer has to stay declared before it:
    // members are initialised in the order of declaration, not of this list.
    ExchangeRateTablesTest()
        : FPeer(u"nbp_server.py"_s, {u"2026"_s}),
          FCaBundle("SSL_CERT_FILE", QFile::encodeName(FPeer.CaPem()))
    {
        GetNetSettings().CaBundle = FPeer.CaPem();
        GetNbpSettings().Host = FPeer.BaseUrl();
        // Set for each test because the stalled-server test lowers the same process-wide limit.
        GetNbpSettings().WaitLimitMs = 30000;
        static const bool bound = [] {
            InitCurrExchngRates(QStringLiteral(LG_BINARY_DIR "/fxquote.so"));
            return true;
        }();
        (void)bound;
    }
    // The certificate path belongs to this fixture's peer, so it is not left behind in the shared
    // settings.
    ~ExchangeRateTablesTest() override { GetNetSettings().CaBundle.clear(); }

    QString Find(char letter, const QDate& date)
    {
        return FindTableURL(letter, EncodeDate(date.year(), date.month(), date.day()), FNow);
    }
    QString File(const QString& url) { return url.mid(url.lastIndexOf(u'/') + 1); }
    // Paths the fake bank has served since the fixture started, oldest first, cut down to what
    // follows the rates directory. Reading the log leaves no entry in it, so tests can call this
    // repeatedly and still count requests.
    QStringList Requested()
    {
        QByteArray body;
        HttpRequest request;
        request.Url = FPeer.BaseUrl() + u"/_test/log"_s;
        PerformHttps(request, body);
        QStringList paths;
        for (const QJsonValue& v : QJsonDocument::fromJson(body).array())
            paths << v.toString().mid(QStringLiteral("/dane/kursy/xml/").size());
        return paths;
    }

    TlsPeer FPeer;
    ScopedEnv FCaBundle;
    // Noon on 15 January 2026: the whole part counts days, the fraction is the time of day.
    TDateTime FNow = EncodeDate(2026, 1, 15) + 0.5;
    ScriptedUi FUi;
};

TEST_F(ExchangeRateTablesTest, FindsTheNewestTablePublishedByTheDay)
{
    // The first day of tables: only the 2002 directory, whose first line has a byte-order mark.
    EXPECT_EQ(File(Find('a', {2002, 1, 2})), u"a001z020102.xml"_s);
    EXPECT_EQ(Requested(), QStringList{u"dir2002.txt"_s});
    EXPECT_EQ(Find('a', {2002, 1, 1}), QString());
    EXPECT_EQ(Requested().size(), 1); // nothing fetched before 2 January 2002
    EXPECT_EQ(File(Find('b', {2002, 6, 30})), u"b001z020102.xml"_s);
    EXPECT_EQ(Find('a', {2002, 1, 1}), QString());

    // Early January finds December's last table; the earlier year's directories by name.
    EXPECT_EQ(File(Find('a', {2003, 1, 1})), u"a250z021231.xml"_s);
    EXPECT_EQ(File(Find('b', {2003, 1, 7})), u"b052z021231.xml"_s);
    // Skips the two reads of dir2002.txt made above. Each search in 2003 then reads the year
    // before and its own year, and the second search fetches both again, so directories are not
    // kept between searches.
    EXPECT_EQ(Requested().mid(2), (QStringList{u"dir2002.txt"_s, u"dir2003.txt"_s, u"dir2002.txt"_s,
                                               u"dir2003.txt"_s}));
    // A Sunday takes Friday's table.
    EXPECT_EQ(File(Find('a', {2003, 1, 5})), u"a002z030103.xml"_s);

    // The current year's directory is "dir.txt"; a line whose date is not a date counts as
    // published now, so only a day from now on takes it.
    EXPECT_EQ(File(Find('a', {2026, 1, 10})), u"a002z260105.xml"_s);
    EXPECT_EQ(Requested().back(), u"dir.txt"_s);
    EXPECT_EQ(File(FindTableURL('a', FNow, FNow)), u"a099zxx0101.xml"_s);
    EXPECT_EQ(Requested().back(), u"dir.txt"_s);
    EXPECT_EQ(Requested()[Requested().size() - 2], u"dir2025.txt"_s);
    EXPECT_EQ(File(Find('b', {2026, 1, 6})), u"b009z260102.xml"_s);
    EXPECT_EQ(Find('b', {2026, 1, 1}), QString()); // 2025 lists no table B
}

TEST_F(ExchangeRateTablesTest, RefreshesBothTables)
{
    // Letter 0 asks for both tables: A lands at index 0 and B at index 1.
    ASSERT_TRUE(CER_Update(FUi, nullptr, 0, EncodeDate(2003, 1, 10)));
    const CurrExchngRates& fx = FxQuote();
    ASSERT_EQ(fx.CER_GetTableCount(), 2u);
    EXPECT_DOUBLE_EQ(fx.CER_GetCurrencyRate(0, std::uint32_t(fx.CER_FindCurrencyByCode(0, "EUR"))),
                     4.2345);
    EXPECT_DOUBLE_EQ(fx.CER_GetCurrencyRate(1, std::uint32_t(fx.CER_FindCurrencyByCode(1, "AED"))),
                     1.0411);
    EXPECT_TRUE(CER_Update(FUi, nullptr, 'b', EncodeDate(2003, 1, 10)));
    // A refresh replaces what was loaded before: asking for B alone leaves one table, not three.
    EXPECT_EQ(fx.CER_GetTableCount(), 1u);
    // An unknown letter fails without a message, which the empty question list below confirms.
    EXPECT_FALSE(CER_Update(FUi, nullptr, 'x', EncodeDate(2003, 1, 10)));
    EXPECT_TRUE(FUi.Questions().empty());
}

TEST_F(ExchangeRateTablesTest, TellsWhyARefreshFailed)
{
    // One failing refresh: its date, whether a parent window is passed, which changes the wording,
    // and the start of the expected message.
    struct Failure
    {
        TDateTime Date;
        bool Window;
        QString Text;
    };
    QWidget window;
    const QString critical = u"Wystąpił krytyczny błąd. Operacja została przerwana. Komunikat "
                             u"błędu: "_s;
    const Failure failures[] = {
        {EncodeDate(2001, 12, 31), true, u"Nie można odnaleźć tabeli kursów wymiany."_s},
        {EncodeDate(2001, 12, 31), false, u"Nie można odnaleźć tabeli kursów wymiany walut NBP."_s},
        // No directory for 2004.
        {EncodeDate(2004, 3, 1), true, critical},
        {EncodeDate(2004, 3, 1), false,
         u"Wystąpił krytyczny błąd podczas komunikacji z serwerem NBP."_s},
        // The directory names a table B whose file is missing.
        {EncodeDate(2026, 1, 3), true, critical},
    };
    for (const Failure& f : failures) {
        // The answer is queued first, since the message is shown inside CER_Update.
        FUi.AnswerMessage(kIdOk);
        EXPECT_FALSE(CER_Update(FUi, f.Window ? &window : nullptr, 0, f.Date));
        ASSERT_FALSE(FUi.Questions().empty());
        EXPECT_TRUE(FUi.Questions().back().Text.startsWith(f.Text))
            << FUi.Questions().back().Text.toStdString();
    }
    // Questions pile up over the loop, one per case, so index 2 is the 2004 case with a window.
    // Reordering the cases above means changing this index.
    EXPECT_TRUE(FUi.Questions()[2].Text.contains(u"HTTP 404"_s))
        << FUi.Questions()[2].Text.toStdString();
}

TEST_F(ExchangeRateTablesTest, StopsWaitingForAStalledServer)
{
    // One second keeps the test short; the expected message names 30 seconds all the same.
    GetNbpSettings().WaitLimitMs = 1000;
    FUi.AnswerMessage(kIdOk);
    QWidget window;
    EXPECT_FALSE(CER_Update(FUi, &window, 0, EncodeDate(2010, 6, 1)));
    ASSERT_EQ(FUi.Questions().size(), 1u);
    EXPECT_TRUE(FUi.Questions()[0].Text.endsWith(
        u"Connection timeout. Remote host did not respond for more than 30 seconds."_s))
        << FUi.Questions()[0].Text.toStdString();
    // The abandoned download owns what it uses; a new search goes on meanwhile.
    GetNbpSettings().WaitLimitMs = 30000;
    // Needs the longer limit restored just above, as the search reads the same shared settings.
    EXPECT_EQ(File(Find('a', {2002, 1, 3})), u"a002z020103.xml"_s);
}

} // namespace
