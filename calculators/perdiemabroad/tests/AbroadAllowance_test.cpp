/*
 * Checks the foreign per-diem calculation from its input table to its printed statement. Country()
 * looks a destination up in the shared country table, and the calculation cases put that row into
 * a CAbroadAllowance, run CalculateAbroadAllowance and compare the amount and the duration text.
 * The table tests pin the shipped rows and the way short lines are handled. The last test builds a
 * statement from a computed allowance and compares it with a golden file, the XML checker and the
 * text of the rendered PDF. The calculation has to run before the script is made, because the
 * statement prints its result.
 */
#include "AbroadAllowance.h"

#include "AbroadAllowanceScript.h"
#include "AppCommonsBase.h"
#include "CalcTesting.h"
#include "ForeignTripCountries.h"
#include "Golden.h"
#include "StringList.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Vartaxcalc;

LG_PROGRAM_VERSION_RESOURCE(u"3.0.0.26012", u"Kalkulator diet zagranicznych", u"3.0",
                            u"Copyright \u00A9 2026 Varsona")

namespace {

// Finds a row by its exact Polish name with a linear search and returns a pointer into the shared
// table, not a copy. An unknown name gives null, so callers assert on the pointer before using it.
const CForeignTripCountry* Country(const QString& name)
{
    const CForeignTripCountriesArray& table = ForeignTripCountries();
    for (int i = 0; i < table.Count(); ++i)
        if (table.Item(i)->Name == name)
            return table.Item(i);
    return nullptr;
}

TEST(ForeignTripCountriesTest, TheTableTheProgramCarries)
{
    const CForeignTripCountriesArray& table = ForeignTripCountries();
    ASSERT_EQ(table.Count(), 197);
    QSet<QString> names;
    // Counts the rows that carry the combination EUR, 41, 140, so that a slip in one of these many
    // alike rows shows up although the row is not listed by name below.
    int eur41 = 0;
    for (int i = 0; i < table.Count(); ++i) {
        const CForeignTripCountry* c = table.Item(i);
        names.insert(c->Name);
        if (c->Currency == u"EUR"_s && c->Allowance == 41 && c->AccommodationLimit == 140)
            ++eur41;
    }
    // A set drops duplicates, so a size equal to the row count proves that the names are unique.
    // Country() relies on this, as it stops at the first match.
    EXPECT_EQ(names.size(), 197);
    EXPECT_EQ(eur41, 81);
    struct Row
    {
        const char16_t* Name;
        const char16_t* Currency;
        double Allowance;
        double Limit;
    };
    // The samples include names with letters outside ASCII, which come out right only if the UTF-8
    // bytes are decoded, and Polska, whose row has no currency and zero amounts.
    const Row rows[] = {{u"Niemcy", u"EUR", 49, 170},
                        {u"Japonia", u"JPY", 7532, 22000},
                        {u"Dania", u"DKK", 446, 1430},
                        {u"Łotwa", u"EUR", 57, 132},
                        {u"Wyspy Świętego Tomasza i Książęca", u"EUR", 41, 140},
                        {u"Polska", u"", 0, 0},
                        {u"Stany Zjednoczone", u"USD", 59, 200},
                        {u"Demokratyczna Republika Konga", u"USD", 66, 220}};
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.Name).toStdString());
        const CForeignTripCountry* c = Country(QString::fromUtf16(row.Name));
        // ASSERT rather than EXPECT: the lines below dereference the pointer, so a missing row has
        // to end the test here.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Currency, QString::fromUtf16(row.Currency));
        EXPECT_DOUBLE_EQ(c->Allowance, row.Allowance);
        EXPECT_DOUBLE_EQ(c->AccommodationLimit, row.Limit);
    }
}

TEST(ForeignTripCountriesTest, ShortLinesAreSkipped)
{
    CForeignTripCountriesArray table;
    // LoadFromStrings expects UTF-8 held one byte per character. Encoding to UTF-8 and reading the
    // bytes back as Latin-1 gives that form, in which "ł" takes two characters.
    const QString niemcy = QString::fromLatin1(u"Białoruś"_s.toUtf8());
    TStringList lines(QStringList{niemcy + u",Belarus,EUR,42,130,"_s, u""_s, u"Kraj,Land,EUR,"_s,
                                  u"Polska,Poland,,,,"_s});
    // The return value counts the lines given, the table only the rows kept. Of the four lines,
    // the empty one and the three-field one are dropped, which leaves Białoruś and Polska.
    EXPECT_EQ(table.LoadFromStrings(lines), 4);
    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Item(0)->Name, u"Białoruś"_s);
    EXPECT_DOUBLE_EQ(table.Item(0)->Allowance, 42);
    EXPECT_DOUBLE_EQ(table.Item(1)->Allowance, 0);
}

// One row of the parameterized test: the trip as plain numbers, then the expected amount and
// duration text.
struct AllowanceCase
{
    const char* Name;
    const char16_t* Country;
    // 0 is up to 8 hours, 1 over 8 to 12, 2 over 12 to 24, and 3 a trip counted in whole days.
    int Kind;
    int Days;
    // The incomplete day after the whole ones: 0 none, 1 up to 8 hours, 2 over 8 to 12, 3 over 12.
    // Days and LastDay have an effect with kind 3 only.
    int LastDay;
    std::int64_t OwnRate; // in hundredths; != 0: own rate chosen
    bool Breakfast, Dinner, Supper;
    std::int64_t Expected; // in hundredths
    const char16_t* Duration;
};

class AbroadAllowanceTest : public testing::TestWithParam<AllowanceCase>
{
};

TEST_P(AbroadAllowanceTest, Computes)
{
    const AllowanceCase& c = GetParam();
    CAbroadAllowance a;
    a.Country = Country(QString::fromUtf16(c.Country));
    ASSERT_NE(a.Country, nullptr);
    a.DurationKind = std::uint8_t(c.Kind);
    a.WholeDays = c.Days;
    a.LastDayKind = std::uint8_t(c.LastDay);
    a.OwnRate = c.OwnRate != 0;
    // A raw Currency counts ten-thousandths, so hundredths are multiplied by 100: 3333 becomes
    // 333300, which is 33.33.
    a.OwnDailyRate = Currency::FromRaw(c.OwnRate * 100);
    a.Breakfast = c.Breakfast;
    a.Dinner = c.Dinner;
    a.Supper = c.Supper;
    CalculateAbroadAllowance(a);
    EXPECT_EQ(a.Result, Currency::FromRaw(c.Expected * 100));
    EXPECT_EQ(AbroadDurationText(a), QString::fromUtf16(c.Duration));
}

INSTANTIATE_TEST_SUITE_P(
    Trips, AbroadAllowanceTest,
    testing::Values(
        // 98.00 + 24.50 = 122.50, less r(0.15 × 122.50) = 18.38
        AllowanceCase{"Example", u"Niemcy", 3, 2, 2, 0, true, false, false, 10412,
                      u"2 pełne doby + 1 niepełna doba ponad 8 do 12 godz."},
        AllowanceCase{"UpTo8Hours", u"Niemcy", 0, 5, 3, 0, false, false, false, 1633,
                      u"do 8 godzin"},
        AllowanceCase{"UpTo12Hours", u"Niemcy", 1, 5, 3, 0, false, false, false, 2450,
                      u"ponad 8 do 12 godzin"},
        AllowanceCase{"UpTo24Hours", u"Niemcy", 2, 5, 3, 0, false, false, false, 4900,
                      u"powyżej 12 do 24 godzin"},
        AllowanceCase{"OneDay", u"Japonia", 3, 1, 0, 0, false, false, false, 753200,
                      u"1 pełna doba"},
        AllowanceCase{"ShortLastDay", u"Francja", 3, 3, 1, 0, false, false, false, 18333,
                      u"3 pełne doby + 1 niepełna doba do 8 godz."},
        AllowanceCase{"LongLastDay", u"Francja", 3, 21, 3, 0, false, false, false, 121000,
                      u"21 pełnych dób + 1 niepełna doba ponad 12 godz."},
        // all meals: 75 % of 55.00 is 41.25
        AllowanceCase{"AllMeals", u"Francja", 2, 1, 0, 0, true, true, true, 1375,
                      u"powyżej 12 do 24 godzin"},
        AllowanceCase{"OwnRate", u"Niemcy", 1, 1, 0, 3333, false, true, false, 1167,
                      u"ponad 8 do 12 godzin"},
        AllowanceCase{"NegativeOwnRate", u"Niemcy", 2, 1, 0, -6000, false, false, false, 6000,
                      u"powyżej 12 do 24 godzin"},
        AllowanceCase{"Polska", u"Polska", 3, 4, 2, 0, true, false, false, 0,
                      u"4 pełne doby + 1 niepełna doba ponad 8 do 12 godz."},
        // 20.06 less r(0.75 × 20.06) = r(15.045)
        AllowanceCase{"DeductionHalfUp", u"Niemcy", 2, 1, 0, 2006, true, true, true, 501,
                      u"powyżej 12 do 24 godzin"}),
    [](const auto& trip) { return std::string(trip.param.Name); });

TEST(AbroadAllowanceScriptTest, PrintsTheStatement)
{
    SetUpCalcTests();
    CAbroadAllowance a;
    a.Country = Country(u"Japonia"_s);
    // DurationKind is left at its default, and the expected text with two whole days holds only
    // while that default is the kind counted in whole days.
    a.WholeDays = 2;
    a.LastDayKind = 2;
    a.Breakfast = true;
    a.Supper = true;
    CalculateAbroadAllowance(a);
    EXPECT_EQ(a.Result, Currency::FromRaw(103565000)); // 15 064 + 3 766 = 18 830, less 45 %
    TAbroadAllowanceScript script(a);
    script.SetTitle(u"Dieta w zagranicznej podróży służbowej"_s);
    // A fixed time instead of the clock, as the statement prints it and the golden file must match
    // on every run.
    script.SetGeneratedAt(ComposeDateTime(EncodeDate(2026, 3, 3), EncodeTime(14, 5, 9, 0)));
    TScriptLines lines;
    script.Make(lines);
    EXPECT_TRUE(MatchesGolden(QStringLiteral(LG_TEST_DATA "/AbroadAllowance.golden"),
                              lines.join('\n') + '\n'));
    EXPECT_EQ(XmllintErrors(lines), QString());
    QString text = RenderToPdfText(lines, u"abroad.pdf"_s);
    // Amounts and text may hold no-break spaces (U+00A0, U+202F). Turning them into plain spaces
    // lets the expected strings below be written with ordinary ones.
    text.replace(QChar(0xA0), u' ').replace(QChar(0x202F), u' ');
    for (const QString& expected :
         {u"Dieta w zagranicznej podróży służbowej"_s,
          u"Czas trwania podróży: 2 pełne doby + 1 niepełna doba ponad 8 do 12 godz."_s,
          u"Kraj docelowy: Japonia"_s, u"Rodzaj diety: urzędowa"_s,
          u"Stawka dzienna: 7 532,00 JPY"_s,
          u"Otrzymane bezpłatne wyżywienie: śniadanie (15%)+kolacja (30%)"_s,
          u"Należna dieta: 10 356,50 JPY"_s,
          u"Data i czas wygenerowania dokumentu: 03.03.2026 14:05:09"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                             << text.toStdString();
}

} // namespace
