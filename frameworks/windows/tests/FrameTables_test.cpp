/*
 * Checks the tables behind the date format and charset choices: which entries they hold, what they
 * show, and how a charset's code leads to its position.
 */
#include "Charsets.h"
#include "DateFormats.h"

#include <QString>

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(DateFormatChoices, ItemsShowThePatternWithThePolishYearLetter)
{
    std::set<std::string> patterns;
    for (const DateFormatChoice& choice : kDateFormatChoices) {
        const QString pattern = QString::fromLatin1(choice.Pattern);
        // For example, the pattern "DD-MM-YYYY" is shown as "DD-MM-RRRR".
        EXPECT_EQ(QString::fromUtf16(choice.Item), QString(pattern).replace(u'Y', u'R'));
        patterns.insert(choice.Pattern);
    }
    // A set drops duplicates, so equal sizes mean that no pattern occurs twice.
    EXPECT_EQ(patterns.size(), kDateFormatChoices.size());
    EXPECT_STREQ(kDateFormatChoices[0].Pattern, "DD-MM-YYYY");
    EXPECT_STREQ(kDateFormatChoices[22].Pattern, "YYYYMMDD");
}

TEST(CharsetChoices, EveryCodeOnceAndFoundBack)
{
    std::set<int> codes;
    for (const CharsetChoice& choice : kCharsetChoices)
        codes.insert(choice.Code);
    EXPECT_EQ(codes, (std::set<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                    15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}));
    // A code is not a position: code 11 stands at index 17. Codes just outside the range, 0 and
    // 28, give no index.
    EXPECT_EQ(CharsetIndexOf(11), 17);
    EXPECT_EQ(CharsetIndexOf(kUtf8CharsetCode), kUtf8CharsetIndex);
    EXPECT_EQ(CharsetIndexOf(0), std::nullopt);
    EXPECT_EQ(CharsetIndexOf(28), std::nullopt);
}

} // namespace
