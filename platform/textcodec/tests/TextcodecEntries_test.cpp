// The entry points compiled into the test, so that the text a failure leaves on this thread can be
// read here (in textcodec.so it is the module's own).
#include "EntryGuard.h"
#include "Textcodec.h"

#include <gtest/gtest.h>

#include <string>

extern "C" int Textcodec_AsciiToUnicode(const char* text, char16_t** out, int outSize,
                                        unsigned char charset) noexcept;

TEST(TextcodecEntries, AFailureLeavesItsTextAndASuccessAnswersAsBefore)
{
    char16_t* out = nullptr;
    EXPECT_EQ(Textcodec_AsciiToUnicode("abc", &out, 0, 200), -1);
    EXPECT_EQ(out, nullptr);
    EXPECT_STREQ(LastEntryError(), "Unknown charset code 200.");

    EXPECT_EQ(Textcodec_AsciiToUnicode("a\xB9", &out, 0, 0), 2); // windows-1250
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(std::u16string(out), u"a\u0105");
    EXPECT_STREQ(LastEntryError(), "Unknown charset code 200.");
}
