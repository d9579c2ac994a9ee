#include "CommonHelpers.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CommonHelpers, FormatsNumbersWithPointWhateverTheLocale)
{
    for (const auto& locale : {QLocale::C, QLocale::Polish}) {
        QLocale::setDefault(QLocale(locale));
        EXPECT_EQ(FormatNumberInvariant(1234.5), u"1234.5"_s);
        EXPECT_EQ(FormatNumberInvariant(0.000001), u"1e-6"_s);
        EXPECT_EQ(FormatNumberInvariant(-3), u"-3"_s);
        EXPECT_EQ(FormatNumberInvariant(0.1 + 0.2), u"0.3"_s);
        EXPECT_EQ(FormatNumberInvariant(1e20), u"1e20"_s);
    }
    QLocale::setDefault(QLocale::c());
}

TEST(CommonHelpers, ParsesNumbersLeniently)
{
    struct Case
    {
        QString Text;
        long double Value;
    };
    const Case cases[] = {
        {u"1 234,5"_s, 12345}, {u"2E3"_s, 2000},  {u"--5"_s, 0}, {u"1.5e2"_s, 150},
        {u"-3.25"_s, -3.25L},  {u"1.2.3"_s, 0},   {u""_s, 0},    {u"abc"_s, 0},
        {u"5e-1"_s, 0.5L},     {u"1e99999"_s, 0}, {u"4-"_s, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        EXPECT_DOUBLE_EQ(double(ParseNumberInvariant(c.Text)), double(c.Value));
    }
}

TEST(CommonHelpers, ParsesIntegers)
{
    EXPECT_EQ(ParseInteger(u"a-12b"_s), -12);
    EXPECT_EQ(ParseInteger(u"12-3"_s), 123);
    EXPECT_EQ(ParseInteger(u""_s), 0);
    EXPECT_EQ(ParseInteger(u"4294967297"_s), 1); // low 32 bits
    EXPECT_EQ(ParseInteger(u"99999999999999999999999"_s), 0);
}

TEST(CommonHelpers, ReadsHexPairsInLowerCaseOnly)
{
    EXPECT_EQ(HexPairValue(u"ff"_s), 255);
    EXPECT_EQ(HexPairValue(u"FF"_s), 0);
    EXPECT_EQ(HexPairValue(u"0a"_s), 10);
    EXPECT_EQ(HexPairValue(u"g1"_s), 1);
}

TEST(CommonHelpers, MapsElementNamesBothWays)
{
    for (std::uint32_t code = 0; code < 30; ++code) {
        SCOPED_TRACE(code);
        const QString block = BlockElementName(code);
        const QString content = ContentElementName(code);
        EXPECT_TRUE(block.isEmpty() || content.isEmpty());
        if (!block.isEmpty()) {
            EXPECT_EQ(BlockTypeOf(block), code);
        }
        if (!content.isEmpty()) {
            EXPECT_EQ(ContentTypeOf(content), code);
        }
    }
    EXPECT_EQ(BlockTypeOf(u"text"_s), 0u);
    EXPECT_EQ(ContentTypeOf(u"Text"_s), 0u);
    EXPECT_EQ(SubText(u"abcdef"_s, 2, 3), u"bcd"_s);
    EXPECT_EQ(SubText(u"abc"_s, 4, 1), QString());
}
