// Amount and number texts under a "," and a "." language, currency look-ups, and texts in the
// active document language; over the real lingo.so with languages served by the test.
#include "Currencies.h"
#include "GuiLingo.h"
#include "Languages.h"
#include "LibraryUnits.h"
#include "LingoExports.h"
#include "LingoatedValues.h"
#include "ModelTestSupport.h"
#include "Product.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPolish = 0;
constexpr int kEnglish = 1;
// This language has a [HEAD] section only, so tests that activate it show the separators and
// positions used when a language sets none.
constexpr int kBare = 2;

// Keyed by the numbers that SetUp pairs with the document language indexes, so index 0 is served
// by entry 1. Each entry leaves out different keys on purpose: English has no CurrencyISOCodePos,
// and its TimeFormat has no separator character.
const std::map<int, QByteArray> kLanguages = {
    {1, "[HEAD]\nSymbol=PL\nName=Polski\n[NUMBERS]\nDecimalSeparator=,\nThousandSeparator=\n"
        "DateFormat=dd.mm.yyyy\nTimeFormat=hh:nn:ss\nCurrencySignPos=after\n"
        "CurrencyISOCodePos=Before\n"},
    {2, "[HEAD]\nSymbol=EN\nName=English\n[NUMBERS]\nDecimalSeparator=.\nThousandSeparator=,\n"
        "DateFormat=yyyy-mm-dd\nTimeFormat=hhnn\nCurrencySignPos=BEFORE\n"},
    {3, "[HEAD]\nSymbol=DE\nName=Leer\n"},
};

// Each test gets a new fixture, so the currencies start afresh, while the languages are loaded
// outside the object and have to be unloaded in TearDown. No document language is activated here;
// a test must do so before it asks for a language-dependent text.
class AmountTexts : public testing::Test
{
protected:
    void SetUp() override
    {
        UseInvoicingFactory();
        LoadTestDocLanguages(kLanguages, {{kPolish, 1}, {kEnglish, 2}, {kBare, 3}});
        AddCurrency(1, u"PLN"_s, u"zł"_s);
        AddCurrency(2, u"EUR"_s, u"€"_s);
        AddCurrency(3, u"USD"_s, u""_s);
        AddCurrency(4, u"ZZZ"_s, u"z "_s);
    }
    void TearDown() override { UnloadTestLanguages(); }

    // CreateItem also puts the new currency into FCurrencies, which is how the look-ups by id or
    // code find it later.
    void AddCurrency(std::uint32_t id, const QString& iso, const QString& sign)
    {
        TCurrency* c = FCurrencies.CreateItem();
        c->SetId(id);
        c->IsoCode().SetAsString(iso);
        c->CurrencySign().SetAsString(sign);
    }

    CurrenciesList FCurrencies;
};

} // namespace

TEST_F(AmountTexts, NumberFormatOfTheLanguage)
{
    struct Case
    {
        int Language;
        QChar Decimal, Thousand, DateSep, TimeSep;
    };
    const Case cases[] = {
        {kPolish, u',', u' ', u'.', u':'},
        {kEnglish, u'.', u',', u'-', QChar()},
        {kBare, u',', u' ', QChar(), QChar()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Language);
        ActivateDocLang(c.Language);
        // Declared inside the loop so that no separator filled in for one language can pass for
        // the next one's.
        NumberFormatSettings s;
        FillNumberFormatSettings(s);
        EXPECT_EQ(s.DecimalSeparator, c.Decimal);
        EXPECT_EQ(s.ThousandSeparator, c.Thousand);
        EXPECT_EQ(s.Dates.DateSeparator, c.DateSep);
        EXPECT_EQ(s.Dates.TimeSeparator, c.TimeSep);
    }
}

TEST_F(AmountTexts, AmountsWithTheirCurrency)
{
    // The third decimal is a 5, so two decimals must round a half: 567.125 becomes 567.13, where
    // rounding halves to even would give 567.12.
    const Currency amount = Currency::FromRaw(12345671250); // 1 234 567.125
    struct Case
    {
        int Language;
        std::uint32_t Currency;
        bool UseSign;
        int Decimals;
        const char16_t* Text;
    };
    // Signs and ISO codes are placed by separate settings: Polish writes "zł" after the amount but
    // "PLN" before it, and a code goes last where the language names no position for it. Ids 0 and
    // 9 match no currency and leave the bare amount. The sign ending in a space is kept under
    // Polish, which puts signs last, while English, which puts them first, falls back to the code
    // ZZZ.
    const Case cases[] = {
        {kPolish, 1, true, 2, u"1 234 567,13 zł"},  {kPolish, 1, false, 2, u"PLN 1 234 567,13"},
        {kPolish, 3, true, 2, u"USD 1 234 567,13"}, {kPolish, 4, true, 0, u"1 234 567 z "},
        {kPolish, 0, true, 2, u"1 234 567,13"},     {kPolish, 9, true, 2, u"1 234 567,13"},
        {kEnglish, 2, true, 3, u"€ 1,234,567.125"}, {kEnglish, 3, true, 2, u"1,234,567.13 USD"},
        {kEnglish, 4, true, 1, u"1,234,567.1 ZZZ"}, {kBare, 2, false, 4, u"1 234 567,1250 EUR"},
    };
    for (const Case& c : cases) {
        // The formatter takes no language argument and follows the active one, so this has to come
        // first.
        ActivateDocLang(c.Language);
        EXPECT_EQ(FormatCurrencyAmount(FCurrencies, amount, c.Currency, c.UseSign, c.Decimals),
                  QString::fromUtf16(c.Text))
            << c.Language << " " << c.Currency;
    }
    ActivateDocLang(kPolish);
    // Raw -50 is -0.005, a half that rounds away from zero and keeps its minus.
    EXPECT_EQ(FormatCurrencyAmount(FCurrencies, Currency::FromRaw(-50), 0, false, 2), u"-0,01"_s);
}

TEST_F(AmountTexts, CurrencyLookUps)
{
    // Codes match in either case but only as a whole: "EURO" does not find EUR and yields 0, an id
    // no currency here has.
    EXPECT_EQ(GetCurrencyIdByISO(FCurrencies, "eur"), 2u);
    EXPECT_EQ(GetCurrencyIdByISO(FCurrencies, "EUR"), 2u);
    EXPECT_EQ(GetCurrencyIdByISO(FCurrencies, "EURO"), 0u);
    EXPECT_EQ(GetCurrencyISOById(FCurrencies, 3), "USD");
    EXPECT_EQ(GetCurrencyISOById(FCurrencies, 8), "");
    // Denominator and rate both start at 1, so a currency nobody has filled in converts one to
    // one.
    const TCurrency fresh;
    EXPECT_EQ(fresh.Denominator().GetValue(), 1u);
    EXPECT_EQ(fresh.ExchangeRate().GetValue(), 1.0);
    EXPECT_EQ(fresh.RateDate().GetValue(), 0.0);
}

TEST_F(AmountTexts, DocumentLanguageTexts)
{
    TProduct product;
    product.Name().SetAsString(u"Kawa"_s);
    product.Unit().SetAsString(u"kg"_s);
    // Creates the entries that FindValue returns below; its result is used without a null check,
    // so this must run first. 462 selects the name and 464 the unit.
    product.LingoatedValues()->AddMissingValues();
    product.LingoatedValues()->FindValue(462, kEnglish)->SetValue(u"Coffee"_s);
    product.LingoatedValues()->FindValue(464, kEnglish)->SetValue(u"kilo"_s);
    // Drops the entries left unfilled, the Polish name among them, so GetDocName falls back to the
    // product's own "Kawa" under Polish.
    product.LingoatedValues()->RemoveEmptyValues();
    ActivateDocLang(kEnglish);
    EXPECT_EQ(product.GetDocName(), u"Coffee"_s);
    EXPECT_EQ(product.GetDocUnit(), u"kilo"_s);
    EXPECT_EQ(product.GetDocSymbol(), u""_s);
    ActivateDocLang(kPolish);
    EXPECT_EQ(product.GetDocName(), u"Kawa"_s);
    // Brings back the removed Polish entry so it can be set; once filled, it wins over the
    // product's own name.
    product.LingoatedValues()->AddMissingValues();
    product.LingoatedValues()->FindValue(462, kPolish)->SetValue(u"Kawa ziarnista"_s);
    EXPECT_EQ(product.GetDocName(), u"Kawa ziarnista"_s);
}

// Needs no fixture: these texts use "." and no thousand separator, with no document language set
// up.
TEST(DBTexts, RatesAmountsAndSubtexts)
{
    struct RateCase
    {
        double Rate;
        const char* Text;
    };
    // Rates from zero up are percentages written as fractions, 5.5 giving 0.055. Negative ones are
    // not divided but cut to a whole number, so -2.7 gives -2.
    for (const RateCase& c : {RateCase{23, "0.23"}, RateCase{5.5, "0.055"}, RateCase{0, "0"},
                              RateCase{-1, "-1"}, RateCase{-2.7, "-2"}})
        EXPECT_EQ(TaxRateToDBText(c.Rate), c.Text) << c.Rate;
    struct AmountCase
    {
        std::int64_t Raw;
        int Decimals;
        const char* Text;
    };
    // Raw values count ten-thousandths: 12345650 is 1234.565 and rounds to 1234.57. Asking for 0
    // decimals still gives two, and -0.125 rounds away from zero to -0.13.
    for (const AmountCase& c :
         {AmountCase{12345650, 2, "1234.57"}, AmountCase{12345650, 0, "1234.57"},
          AmountCase{-1250, 2, "-0.13"}, AmountCase{12345678, 4, "1234.5678"},
          AmountCase{10000000000000, 2, "1000000000.00"}})
        EXPECT_EQ(CurrencyToDBText(Currency::FromRaw(c.Raw), c.Decimals), c.Text) << c.Raw;
    // Positions count from 1, and a start of 0 is taken as 1 without shortening the result. A
    // length beyond the end is cut, so 10 characters from position 5 give "ef".
    EXPECT_EQ(CopyAnsiSubtext("abcdef", 2, 3), "bcd");
    EXPECT_EQ(CopyAnsiSubtext("abcdef", 0, 2), "ab");
    EXPECT_EQ(CopyAnsiSubtext("abcdef", 5, 10), "ef");
    EXPECT_EQ(CopyAnsiSubtext("abcdef", 7, 1), "");
    EXPECT_EQ(CopyAnsiSubtext("abcdef", 3, 0), "");
}
