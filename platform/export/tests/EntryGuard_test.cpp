/*
 * Checks both forms of GuardedEntry: work that throws yields the failure value and leaves its text
 * in LastEntryError(), while work that succeeds leaves the text alone. The text is kept per thread
 * and outlives a test, so each test first causes the failure whose text it then expects, or starts
 * a new thread.
 */
#include "EntryGuard.h"

#include "Exception.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// What each kind of failure leaves as the last error text.
TEST(EntryGuard, FailureAnswersItsValueAndKeepsTheText)
{
    const struct
    {
        const char* Name;
        void (*Throw)();
        std::string Text;
    } cases[] = {
        {"our exception", [] { throw ERangeError(u"Zakres \u017c\u00f3\u0142wia przekroczony"_s); },
         "Zakres \u017c\u00f3\u0142wia przekroczony"},
        {"standard exception", [] { throw std::runtime_error("disk full"); }, "disk full"},
        {"no exception class", [] { throw 42; }, "unknown exception"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Name);
        // The work would answer 7 if Throw returned, so -1 can only be the guard's failure value.
        EXPECT_EQ(GuardedEntry(-1,
                               [&] {
                                   k.Throw();
                                   return 7;
                               }),
                  -1);
        EXPECT_EQ(std::string(LastEntryError()), k.Text);
        GuardedEntry([&] { k.Throw(); });
        EXPECT_EQ(std::string(LastEntryError()), k.Text);
    }
}

TEST(EntryGuard, SuccessAnswersAsBeforeAndLeavesTheLastText)
{
    GuardedEntry(0, []() -> int { throw std::runtime_error("earlier"); });
    EXPECT_EQ(GuardedEntry(-1, [] { return 7; }), 7);
    bool ran = false;
    GuardedEntry([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_STREQ(LastEntryError(), "earlier");
}

// A long text is cut to the buffer, never inside a character.
TEST(EntryGuard, LongTextIsCutBeforeASplitCharacter)
{
    // The text has 513 bytes; 511 are kept, as the buffer's last byte is the terminator.
    const std::string text = "x" + std::string(kLastEntryErrorSize, 'a');
    GuardedEntry(0, [&]() -> int { throw std::runtime_error(text); });
    EXPECT_EQ(std::string(LastEntryError()), text.substr(0, kLastEntryErrorSize - 1));

    // Two leading bytes put every two-byte character at an even offset. The limit of 511 bytes
    // falls between the halves of the one at 510 and 511, so the cut moves back to 510, which is
    // the buffer size less 2.
    std::string polish = "xx";
    while (polish.size() < kLastEntryErrorSize + 4)
        polish += "\u017c"; // two bytes each: the cut falls inside one
    GuardedEntry(0, [&]() -> int { throw std::runtime_error(polish); });
    EXPECT_EQ(std::string(LastEntryError()), polish.substr(0, kLastEntryErrorSize - 2));
}

TEST(EntryGuard, EachThreadKeepsItsOwnText)
{
    GuardedEntry(0, []() -> int { throw std::runtime_error("main thread"); });
    std::string seen = "unset";
    // The new thread starts with an empty text although the main thread has failed already, and
    // its own failure must not replace the main thread's text.
    std::thread other([&] {
        seen = LastEntryError();
        GuardedEntry(0, []() -> int { throw std::runtime_error("other thread"); });
    });
    other.join();
    EXPECT_EQ(seen, "");
    EXPECT_STREQ(LastEntryError(), "main thread");
}

} // namespace
