/*
 * Checks that account numbers are reduced to plain letters and digits, and that Polish ones are
 * grouped for display.
 */
#include "Nrb.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Nrb, NormaliseAndFormat)
{
    EXPECT_EQ(FormatNrb(u"pl 61 1090-1014-0000-0712-1981-2874"),
              u"61 1090 1014 0000 0712 1981 2874"_s);
    EXPECT_EQ(FormatNrb(u"61109010140000071219812874"), u"61 1090 1014 0000 0712 1981 2874"_s);
    // A number of another country is returned without grouping.
    EXPECT_EQ(FormatNrb(u"DE89370400440532013000"), u"DE89370400440532013000"_s);
    EXPECT_EQ(FormatNrb(u""), QString());
    EXPECT_EQ(NormalizeNrb(u"pl 61 \u0105\U0001F600 1"), u"PL611"_s);
    EXPECT_EQ(KeepLettersAndDigits(u"a-\u0119 B_1\U0001F600"), u"aB1"_s);
}

} // namespace
