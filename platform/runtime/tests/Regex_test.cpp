/*
 * Checks the regular expression wrapper: offsets, options, whole matches, repeated matches and the
 * error for a bad pattern.
 */
#include "Exception.h"
#include "Regex.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Regex, GroupsAndOffsetsCountUtf16Units)
{
    // "𝄞" is a surrogate pair: the number after it starts at unit 3, not 2.
    const Regex re(u"(\\d+)-(\\d+)?x"_s);
    const auto m = re.FindFirst(u"\U0001D11Ea12-x"_s);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Captured(), u"12-x"_s);
    EXPECT_EQ(m->Offset(), 3);
    EXPECT_EQ(m->Captured(1), u"12"_s);
    // The optional second group took no part in the match, which is told by offset -1 and an empty
    // text.
    EXPECT_EQ(m->Offset(2), -1);
    EXPECT_EQ(m->Captured(2), QString());
}

TEST(Regex, Options)
{
    struct Case
    {
        QString Pattern;
        Regex::Options Options;
        QString Subject;
        bool Matches;
    } cases[] = {
        {u"ŁÓDŹ"_s, Regex::Option::None, u"łódź"_s, false},
        {u"ŁÓDŹ"_s, Regex::Option::Caseless, u"łódź"_s, true},
        {u"a.b"_s, Regex::Option::None, u"a\nb"_s, false},
        {u"a.b"_s, Regex::Option::DotAll, u"a\nb"_s, true},
        {u"^b$"_s, Regex::Option::None, u"a\nb"_s, false},
        {u"^b$"_s, Regex::Option::Multiline, u"a\nb"_s, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Pattern.toStdString());
        EXPECT_EQ(Regex(c.Pattern, c.Options).IsMatch(c.Subject), c.Matches);
    }
}

TEST(Regex, WholeMatchAndAllMatches)
{
    const Regex ksef(u"\\d{10}-\\d{8}-[0-9A-F]{6}-[0-9A-F]{6}-[0-9A-F]{2}"_s);
    // The first number lacks the hyphen between its two groups of six. The third holds a good
    // number after an "x", which a search would find but a whole match must refuse.
    EXPECT_FALSE(ksef.MatchesWhole(u"5265877635-20250826-0100001AF629-AF"_s));
    EXPECT_TRUE(ksef.MatchesWhole(u"5265877635-20250826-0100AF-F629AF-3A"_s));
    EXPECT_FALSE(ksef.MatchesWhole(u"x5265877635-20250826-0100AF-F629AF-3A"_s));

    // The matches in "baab" start at units 0, 1, 3 and 4, the last one at the very end of the
    // text.
    const auto all = Regex(u"a*"_s).FindAll(u"baab"_s);
    ASSERT_EQ(all.size(), 4); // "", "aa", "", "" - empty matches still advance
    EXPECT_EQ(all[1].Captured(), u"aa"_s);
}

TEST(Regex, BadPatternRaisesWithOffset)
{
    try {
        Regex(u"(ab"_s);
        FAIL();
    } catch (const ERegularExpressionError& e) {
        // Offset 3 is the end of "(ab", where the closing bracket is found to be missing.
        EXPECT_TRUE(e.Message().contains(u"offset 3"_s)) << e.what();
    }
}
