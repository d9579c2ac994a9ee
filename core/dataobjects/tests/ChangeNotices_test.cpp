/*
 * Checks how change notices are built, questioned and delivered to subscriptions. A helper makes
 * notices whose entries point at copies that the notice itself keeps alive. The delivery tests
 * publish such notices and compare what the callbacks recorded, including callbacks that end
 * subscriptions, make new ones or throw.
 */
#include "ChangeNotices.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A notice of one object of class 50 per given kind, each linked (507) to its owner and numbered
// (501) ten times the owner.
TChangeNotice NoticeOf(std::initializer_list<std::pair<TChangeKind, std::uint32_t>> objects)
{
    TChangeNotice notice;
    std::uint32_t id = 0;
    for (const auto& [kind, owner] : objects) {
        auto item = std::make_shared<TTestItem>();
        item->SetId(++id);
        item->OrderId.SetValue(owner);
        item->Number.SetValue(int(owner) * 10);
        // The entry keeps a plain pointer, so the shared pointer must go into Copies as well, and
        // only after get() has been called on it.
        notice.Objects.push_back({kind, kItemType, id, item.get()});
        notice.Copies.push_back(std::move(item));
    }
    return notice;
}

} // namespace

TEST(ChangeNotices, AViewTellsWhetherTheNoticeConcernsWhatItShows)
{
    const TChangeNotice notice = NoticeOf(
        {{TChangeKind::Changed, 7}, {TChangeKind::Deleted, 8}, {TChangeKind::Inserted, 9}});
    EXPECT_TRUE(notice.Concerns(kItemType));
    EXPECT_FALSE(notice.Concerns(kOrderType));
    // The owner a copy links to, by an unsigned property or one of another type; none without.
    struct Case
    {
        unsigned Property;
        std::uint32_t Linked;
    };
    // The first object was made with owner 7, so 507 gives 7 and the signed property 501 gives 7 *
    // 10 = 70. Property 999 does not exist on the copy and gives 0.
    const Case cases[] = {{507, 7}, {501, 70}, {999, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(notice.Objects[0].LinkedId(c.Property), c.Linked) << c.Property;
    EXPECT_EQ(notice.Objects[2].LinkedId(507), 9u);
    EXPECT_EQ(TChangedObject{}.LinkedId(507), 0u) << "no copy";

    TChangeNotice replaced;
    replaced.ReplacedClasses = {kOrderType};
    EXPECT_FALSE(replaced.IsEmpty());
    EXPECT_TRUE(replaced.Concerns(kOrderType));
    EXPECT_FALSE(replaced.Concerns(kItemType));
}

TEST(ChangeNotices, SubscriptionsHearEachNoticeOnceInOrderWhileTheyLive)
{
    QStringList heard;
    const TChangeNotice notice = NoticeOf({{TChangeKind::Inserted, 1}});
    {
        TChangeSubscription first(
            [&](const TChangeNotice& n) { heard.append(u"first %1"_s.arg(n.Objects.size())); });
        // The optional lets this subscription end before the block does; the first one ends with
        // the block, so the last publication is heard by neither.
        std::optional<TChangeSubscription> second;
        second.emplace([&](const TChangeNotice&) { heard.append(u"second"_s); });
        PublishChangeNotice(notice);
        PublishChangeNotice(TChangeNotice{}); // nothing changed: nobody is told
        second.reset();
        PublishChangeNotice(notice);
    }
    PublishChangeNotice(notice);
    EXPECT_EQ(heard, (QStringList{u"first 1"_s, u"second"_s, u"first 1"_s}));
}

TEST(ChangeNotices, SubscriptionsEndedOrMadeWhileANoticeIsToldAreSafe)
{
    const TChangeNotice notice = NoticeOf({{TChangeKind::Changed, 1}});
    QStringList heard;
    std::optional<TChangeSubscription> self, other, late;
    // The first ends itself and the one after it, and makes a new one.
    self.emplace([&](const TChangeNotice&) {
        heard.append(u"self"_s);
        // This destroys the subscription whose callback is running. The lambda goes on using its
        // captures afterwards, so the publisher has to keep the callback alive until it returns.
        self.reset();
        other.reset();
        if (!late)
            late.emplace([&](const TChangeNotice&) { heard.append(u"late"_s); });
    });
    other.emplace([&](const TChangeNotice&) { heard.append(u"other"_s); });
    PublishChangeNotice(notice);
    // The second subscription was ended before its turn, and the one made during the round has to
    // wait for the next notice.
    EXPECT_EQ(heard, QStringList{u"self"_s});
    PublishChangeNotice(notice);
    EXPECT_EQ(heard, (QStringList{u"self"_s, u"late"_s}));
}

TEST(ChangeNotices, AFailingViewDoesNotKeepTheNoticeFromTheOthers)
{
    int told = 0;
    TChangeSubscription failing([](const TChangeNotice&) { throw std::runtime_error("view"); });
    TChangeSubscription after([&](const TChangeNotice&) { ++told; });
    // The exception still reaches the publisher, but only after the remaining subscriptions have
    // been told.
    EXPECT_THROW(PublishChangeNotice(NoticeOf({{TChangeKind::Deleted, 1}})), std::runtime_error);
    EXPECT_EQ(told, 1);
}
