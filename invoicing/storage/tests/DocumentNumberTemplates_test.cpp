/*
 * Checks how date tokens in number templates are expanded, and how a finished number is matched
 * against a prefix and suffix and its counter read. One default-built store serves all the tests;
 * they call only its const methods, so no test can disturb another and no tables need filling.
 */
#include "DBStorage.h"

#include <gtest/gtest.h>

using namespace Dbstorage;

namespace {

const TDBStorage& Storage()
{
    static const TDBStorage storage;
    return storage;
}

} // namespace

TEST(DocumentNumberTemplates, ExpandsEachDateTokenAtItsFirstOccurrence)
{
    struct Case
    {
        const char16_t* Template;
        TDateTime Date;
        const char16_t* Expanded;
    };
    const TDateTime march5 = EncodeDate(2026, 3, 5);
    // A token's length sets the padding, so March is 03 for #MM# but 3 for #M#. Tokens match in
    // either case, and only the first of two equal ones is replaced, which leaves the second in
    // the result. Tokens may touch: #RR##DD# gives 24 and 31, joined as 2431.
    const Case cases[] = {
        {u"FV/#MM#/#RRRR#/", march5, u"FV/03/2026/"},
        {u"#D#.#M#.#YY#", march5, u"5.3.26"},
        {u"#yyyy#-#mm#", march5, u"2026-03"},
        {u"#MM#/#MM#", march5, u"03/#MM#"},
        {u"FV/", march5, u"FV/"},
        {u"#RR##DD#", EncodeDate(2024, 12, 31), u"2431"},
        // The time of day plays no part.
        {u"#DD#.#MM#", EncodeDate(2024, 1, 9) + 0.99, u"09.01"},
        {u"", march5, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Storage().ExpandSeqNoTemplate(QString::fromUtf16(c.Template), c.Date),
                  QString::fromUtf16(c.Expanded))
            << QString::fromUtf16(c.Template).toStdString();
}

TEST(DocumentNumberTemplates, ReplacesOneTokenKeepingTheCaseOfTheRest)
{
    QString text = QStringLiteral("Ab#mm#Cd#MM#");
    Storage().ReplaceSeqNoToken(text, u"#MM#", QStringLiteral("07"));
    EXPECT_EQ(text, QStringLiteral("Ab07Cd#MM#"));
    Storage().ReplaceSeqNoToken(text, u"#D#", QStringLiteral("1"));
    EXPECT_EQ(text, QStringLiteral("Ab07Cd#MM#"));
}

TEST(DocumentNumberTemplates, MatchesNumbersAndReadsTheirCounters)
{
    struct Case
    {
        const char16_t* Number;
        const char16_t* Prefix;
        const char16_t* Suffix;
        bool Matches;
        std::optional<std::int64_t> Counter;
    };
    // Matching and reading the counter are separate: 1a is no match but still yields 1, and a
    // prefix in the wrong case or a suffix of another year does not hide the counter. Other
    // characters between digits are skipped, so 12-5 gives 125, while a leading minus counts. For
    // AB the prefix and suffix overlap and nothing is left, which reads as 0. Leading zeros do not
    // use up the 18 digits.
    const Case cases[] = {
        {u"FV/03/2026/17", u"FV/03/2026/", u"", true, 17},
        {u"FV/03/2026/1a", u"FV/03/2026/", u"", false, 1},
        {u"fv/03/2026/17", u"FV/03/2026/", u"", false, 17},
        {u"A1B", u"A", u"B", true, 1},
        {u"AB", u"AB", u"B", true, 0},
        {u"12-5", u"", u"", false, 125},
        {u"-5", u"", u"", false, -5},
        {u"INV/0007/2024", u"INV/", u"/2024", true, 7},
        {u"INV/0007/2023", u"INV/", u"/2024", false, 7},
        // Counters beyond 32 bits keep their value; past 18 digits they are not read at all.
        {u"N4294967297", u"N", u"", true, 4294967297},
        {u"N000999999999999999999", u"N", u"", true, 999999999999999999},
        {u"N1000000000000000000", u"N", u"", true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Number).toStdString());
        const QString number = QString::fromUtf16(c.Number);
        const QString prefix = QString::fromUtf16(c.Prefix);
        const QString suffix = QString::fromUtf16(c.Suffix);
        EXPECT_EQ(Storage().SeqNoMatchesTemplate(number, prefix, suffix), c.Matches);
        EXPECT_EQ(Storage().GetSeqNoCounter(number, prefix, suffix), c.Counter);
    }
}
