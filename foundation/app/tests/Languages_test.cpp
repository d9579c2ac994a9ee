/*
 * Checks the two-way mapping between the language codes 0 to 8 and their symbols, and the answers
 * for unknown codes and texts.
 */
#include "Languages.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Languages, CodesAndSymbols)
{
    EXPECT_EQ(StringToLanguageCode(" en\t\r\n"), 1);
    EXPECT_EQ(StringToLanguageCode("fr"), 8);
    EXPECT_EQ(StringToLanguageCode("XX"), 255);
    EXPECT_EQ(StringToLanguageCode(""), 255);
    // Blanks are dropped around a symbol, not inside it.
    EXPECT_EQ(StringToLanguageCode("E N"), 255);
    for (int code = 0; code <= 8; ++code)
        EXPECT_EQ(StringToLanguageCode(LanguageCodeToString(code).toLatin1()), code);
    EXPECT_EQ(LanguageCodeToString(9), QString());
    EXPECT_EQ(LanguageCodeToString(-1), QString());
}

} // namespace
