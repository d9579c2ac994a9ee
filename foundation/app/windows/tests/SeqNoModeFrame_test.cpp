#include "SeqNoModeFrame.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

TEST(TSeqNoModeFrame, ModeFollowsTheSelectedItem)
{
    TSeqNoModeFrame frame;
    ASSERT_EQ(frame.CBSeqNoMode->count(), 3);
    struct Case
    {
        std::uint32_t Set;
        std::uint32_t Read;
    };
    // An unknown mode keeps the item selected before.
    for (const Case c : {Case{2, 2}, Case{1, 1}, Case{0, 0}, Case{2, 2}, Case{3, 2}, Case{99, 2}}) {
        frame.SetMode(c.Set);
        EXPECT_EQ(frame.GetMode(), c.Read) << c.Set;
    }
    frame.CBSeqNoMode->setCurrentIndex(-1);
    EXPECT_EQ(frame.GetMode(), 0u);
}

// Only the user's pick notifies; setting the mode does not.
TEST(TSeqNoModeFrame, UsersPickNotifies)
{
    TSeqNoModeFrame frame;
    frame.CBSeqNoModeSelect(); // no notification set: nothing happens
    int calls = 0;
    frame.OnModeChanged = [&](TSeqNoModeFrame& sender) {
        EXPECT_EQ(&sender, &frame);
        ++calls;
    };
    frame.SetMode(2);
    EXPECT_EQ(calls, 0);
    emit frame.CBSeqNoMode->activated(1);
    EXPECT_EQ(calls, 1);
}

} // namespace
