// The FA(3) simple types against the official schema's types: the same texts accepted and
// refused, but for the departures the binding makes on purpose, named below.
#include "EdOracle.h"
#include "KsefFaTypes.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace KsefFa_v3_0;

namespace {

const OfficialSchema kFa3{"http://crd.gov.pl/wzor/2025/06/25/13775/", "schemat.xsd"};

struct TypeCase
{
    int Id;
    const char* Official; // the schema's type
    QStringList Texts;
};

QString Repeat(char c, int n)
{
    return QString(n, QLatin1Char(c));
}

std::vector<TypeCase> Cases()
{
    return {
        {301, "TZnakowy512", {QString(), QStringLiteral("a"), Repeat('a', 512), Repeat('a', 513)}},
        {302, "TZnakowy50", {QString(), QStringLiteral("a"), Repeat('a', 50), Repeat('a', 51)}},
        {303, "TZnakowy20", {QStringLiteral("a"), Repeat('a', 20), Repeat('a', 21)}},
        {304, "TGLN", {QStringLiteral("1"), Repeat('1', 13), Repeat('1', 14)}},
        {305,
         "TKwotowy",
         {QStringLiteral("0"), QStringLiteral("1234.5"), QStringLiteral("-0.01"),
          QStringLiteral("1.123"), QStringLiteral("1234567890123456.12"),
          QStringLiteral("12345678901234567.12"), QStringLiteral("abc"), QStringLiteral("+1")}},
        {306,
         "TKwotowy2",
         {QStringLiteral("0.12345678"), QStringLiteral("1.123456789"), QStringLiteral("-5")}},
        {307,
         "TNaturalny",
         {QStringLiteral("0"), QStringLiteral("1"), Repeat('9', 14), Repeat('9', 15),
          QStringLiteral("-1")}},
        {308, "TZnakowy", {QString(), QStringLiteral("a"), Repeat('a', 256), Repeat('a', 257)}},
        {309, "TZnakowy2", {QString(), Repeat('a', 256), Repeat('a', 257)}},
        {310,
         "TNumerKSeF",
         {QStringLiteral("5265877635-20250826-0100001AF629-AF"), QStringLiteral("abc")}},
        {311,
         "TIlosci",
         {QStringLiteral("2"), QStringLiteral("0.123456"), QStringLiteral("0.1234567"),
          QStringLiteral("-1.5")}},
        {312,
         "TData",
         {QStringLiteral("2016-06-30"), QStringLiteral("2016-07-01"), QStringLiteral("2050-01-01"),
          QStringLiteral("2050-01-02")}},
        {313, "TDataT", {QStringLiteral("2005-12-31"), QStringLiteral("2006-01-01")}},
        {314, "TDataU", {QStringLiteral("1989-12-31"), QStringLiteral("1990-01-01")}},
        {316,
         "TNrVatUE",
         {QStringLiteral("ab12"), QStringLiteral("12*+"), Repeat('A', 12), Repeat('A', 13),
          QStringLiteral("12-34")}},
        {317,
         "TNIPIdWew",
         {QStringLiteral("1234567890-12345"), QStringLiteral("0234567890-12345"),
          QStringLiteral("1004567890-12345")}},
        {318, "TNrRB", {Repeat('1', 9), Repeat('1', 10), Repeat('1', 34), Repeat('1', 35)}},
        {322,
         "TProcentowy",
         {QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("23.5"),
          QStringLiteral("100.000001"), QStringLiteral("-1")}},
        {328, "TNumerTelefonu", {QStringLiteral("1"), Repeat('5', 16), Repeat('5', 17)}},
        {343,
         "TDataCzas",
         {QStringLiteral("2021-10-01T00:00:00"), QStringLiteral("2021-09-30T23:59:59")}},
    };
}

// Where our types knowingly differ: reading an invoice is lenient where writing stays valid.
const QStringList kDepartures{
    // A decimal's sign is read although the schema's pattern leaves it out; it is written without.
    QStringLiteral("TKwotowy '+1': ours accepts"),
    // A KSeF number has no pattern here: an invoice is never refused for its reference's form.
    QStringLiteral("TNumerKSeF 'abc': ours accepts"),
    // Patterns are matched without regard to case.
    QStringLiteral("TNrVatUE 'ab12': ours accepts"),
    // The schema's bound carries a zone and a time without one is indeterminate next to it; the
    // model keeps times without zones, and its bound includes the instant.
    QStringLiteral("TDataCzas '2021-10-01T00:00:00': ours accepts"),
};

} // namespace

TEST(KsefFaOracleTest, TypesAcceptWhatTheOfficialTypesAccept)
{
    EdBinding binding(std::make_unique<TKsefFaValueFactory>());
    QStringList differences;
    for (const TypeCase& c : Cases())
        for (const QString& text : c.Texts) {
            const bool ours = OurTypeAccepts(binding, c.Id, text);
            const bool theirs = OfficialAccepts(kFa3, QString::fromLatin1(c.Official), text);
            if (ours != theirs)
                differences.append(
                    QStringLiteral("%1 '%2': ours %3")
                        .arg(QString::fromLatin1(c.Official), text.left(20),
                             ours ? QStringLiteral("accepts") : QStringLiteral("refuses")));
        }
    EXPECT_EQ(differences, kDepartures) << differences.join(u'\n').toStdString();
}
