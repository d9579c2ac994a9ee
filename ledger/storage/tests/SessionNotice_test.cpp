/*
 * Checks what subscribers are told when an edit session commits. The fixture stores three entries
 * before a NoticeLog exists, so the log sees just the edits of the test itself. Each test changes
 * the store inside a session, lets the session commit or end without a commit, and compares the
 * recorded lines and object copies with the store. Sessions may nest, and then the outermost one
 * decides whether anything is told.
 */
#include "StorageTestSupport.h"

#include "BookItem.h"
#include "ChangeNotices.h"
#include "EditSession.h"
#include "EditSessions.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace Dbstorage;
using namespace Lgdataspace;

namespace {

constexpr int kEntryClass = kBookItemClass;

QString KindName(TChangeKind kind)
{
    switch (kind) {
    case TChangeKind::Changed:
        return u"changed"_s;
    case TChangeKind::Inserted:
        return u"inserted"_s;
    case TChangeKind::Deleted:
        return u"deleted"_s;
    }
    // Reached only by a value outside the enumerators. Leaving out a default label lets the
    // compiler warn when a kind is added.
    return {};
}

// Every notice told while it lives, each as "kind class id" lines.
struct NoticeLog
{
    std::vector<QString> Notices;
    std::vector<TChangeNotice> Kept;
    // Declared last because the callback writes to both vectors: members are destroyed in reverse
    // order, so the subscription goes first. The callback holds this, so a log must not be copied
    // or moved.
    TChangeSubscription Subscription{[this](const TChangeNotice& notice) {
        QStringList lines;
        // Keeps the notice's own order, which makes that order part of what the tests compare.
        for (const TChangedObject& o : notice.Objects)
            lines.append(u"%1 %2 %3"_s.arg(KindName(o.Kind)).arg(o.ClassId).arg(o.Id));
        Notices.push_back(lines.join(u", "_s));
        Kept.push_back(notice);
    }};
};

class SessionNoticeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Two entries in month 1 and one in month 2, given as month, column and raw amount.
        StoreBook(Db.Store, 2025, {{1, 1, 100}, {1, 2, 200}, {2, 1, 300}});
        const TGlobalContainer& entries = *Db.Store.FindContainer(kEntryClass);
        for (int i = 0; i < entries.GetCount(); ++i) {
            const auto& entry = static_cast<const TBookItem&>(*entries.GetObject(i));
            Entries.push_back(entry.Id());
            Months.push_back(entry.BookMonth.GetValue());
        }
    }

    // An entry's amount changed in place, as a window's save stores it.
    void ChangeAmount(std::uint32_t id, std::int64_t amount)
    {
        // Works on a separate object filled from the store by id, so the stored one changes only
        // through UpdateObject.
        TBookItem entry;
        entry.SetId(id);
        Db.Store.RetrieveObject(entry);
        entry.Amount.SetValue(Currency::FromRaw(amount));
        TSmartColsRange all;
        all.Include(0);
        entry.SetUpdateColumns(all);
        Db.Store.UpdateObject(entry);
    }

    // Looks the object up anew on each call. Use the pointer at once and do not keep it across an
    // edit or a roll-back, which may replace the object.
    const TBasicDataObject* Stored(std::uint32_t entry) const
    {
        return Db.Store.FindContainer(kEntryClass)->FindObject(entry);
    }
    // Reads through the property number, so it serves stored objects and a notice's copies alike
    // without a cast.
    static QString AmountOf(const TBasicDataObject& entry)
    {
        return entry.FindProperty(237)->GetAsString();
    }

    // Must give the same format as the lines NoticeLog builds, or no comparison can match.
    QString Line(const char* kind, int classId, std::uint32_t id) const
    {
        return u"%1 %2 %3"_s.arg(QString::fromLatin1(kind)).arg(classId).arg(id);
    }

    LedgerDatabase Db;
    // Ids only: a roll-back puts back copies of the stored objects.
    std::vector<std::uint32_t> Entries;
    // Runs parallel to Entries: Months[i] is the id of the month that holds Entries[i].
    std::vector<std::uint32_t> Months;
};

} // namespace

TEST_F(SessionNoticeTest, ACommitTellsWhatChangedCameAndWentWithTheirOwners)
{
    ASSERT_EQ(Entries.size(), 3u);
    const std::uint32_t first = Entries[0], second = Entries[1], january = Months[0];
    // Taken as text before the session, since the entry is deleted in it.
    const QString secondAmount = AmountOf(*Stored(second));
    NoticeLog log;
    {
        auto session = BeginEditSession();
        ChangeAmount(first, 777);
        Db.Store.DeleteObject(kEntryClass, second);
        TBookItem added;
        // The new entry is tied to its month by id alone, which the check of link 232 below relies
        // on.
        added.BookMonth.SetValue(january);
        added.Amount.SetValue(Currency::FromRaw(5));
        Db.Store.InsertObject(added);
        // Came and went within the session: nothing to tell.
        TBookItem passing;
        Db.Store.InsertObject(passing);
        Db.Store.DeleteObject(kEntryClass, passing.Id());
        EXPECT_TRUE(log.Notices.empty()) << "nothing is told before the commit";
        session->Commit();
        // The whole session gives one notice, in a fixed order: the change, the deletions with the
        // dependents ahead of their entry, then the insertion. The customer and VAT record are
        // listed under the entry's own id.
        ASSERT_EQ(log.Notices.size(), 1u);
        // The deleted entry's customer and VAT record go with it.
        EXPECT_EQ(log.Notices[0].toStdString(),
                  QStringList({Line("changed", kEntryClass, first),
                               Line("deleted", kCustomerClass, second),
                               Line("deleted", kVatRecordClass, second),
                               Line("deleted", kEntryClass, second),
                               Line("inserted", kEntryClass, added.Id())})
                      .join(u", "_s)
                      .toStdString());
    }
    const TChangeNotice& notice = log.Kept[0];
    // The copies: as committed, and the deleted one as it was, each naming its month.
    EXPECT_EQ(AmountOf(*notice.Objects[0].Object).toStdString(),
              AmountOf(*Stored(first)).toStdString());
    // Index 3 is the deleted entry, after the changed one at 0 and its customer and VAT record at
    // 1 and 2.
    EXPECT_EQ(AmountOf(*notice.Objects[3].Object).toStdString(), secondAmount.toStdString());
    for (const TChangedObject& o : notice.Objects)
        EXPECT_EQ(o.Object->Id(), o.Id);
    for (const TChangedObject& o : notice.Objects) {
        if (o.ClassId == kEntryClass) {
            EXPECT_EQ(o.LinkedId(232), january) << o.Id;
        }
    }
    // A change to entries does not count as a change to the book above them.
    EXPECT_FALSE(notice.Concerns(kBookClass));
    EXPECT_EQ(Db.Commits, 1);
}

TEST_F(SessionNoticeTest, NestedSessionsTellOnceAtTheOuterCommitAndRollBacksTellNothing)
{
    const std::uint32_t first = Entries[0], last = Entries[2];
    struct Case
    {
        const char* Name;
        bool InnerCommits;
        bool OuterCommits;
        // Empty when no notice at all may arrive.
        QString Told;
    };
    // The case that keeps the delete comes last.
    const Case cases[] = {
        {"the inner rolls back", false, true, Line("changed", kEntryClass, first)},
        {"the outer rolls back", true, false, {}},
        {"both commit", true, true,
         QStringList{Line("changed", kEntryClass, first), Line("deleted", kCustomerClass, last),
                     Line("deleted", kVatRecordClass, last), Line("deleted", kEntryClass, last)}
             .join(u", "_s)},
    };
    // Raised before each use, giving 1001, 1002 and 1003, so every case stores an amount the entry
    // has not had.
    std::int64_t amount = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NoticeLog log;
        {
            // A session that reaches the end of its scope without Commit rolls back. The braces
            // therefore matter: the inner one must end before the outer commits.
            TEditSession outer(Db.Store);
            ChangeAmount(first, ++amount);
            {
                TEditSession inner(Db.Store);
                Db.Store.DeleteObject(kEntryClass, last);
                if (c.InnerCommits)
                    inner.Commit();
            }
            // Even a committed inner session tells nothing yet, because the outer one can still
            // undo it.
            EXPECT_TRUE(log.Notices.empty());
            if (c.OuterCommits)
                outer.Commit();
        }
        if (c.Told.isEmpty()) {
            EXPECT_TRUE(log.Notices.empty());
        } else {
            ASSERT_EQ(log.Notices.size(), 1u);
            EXPECT_EQ(log.Notices[0].toStdString(), c.Told.toStdString());
        }
    }
}

TEST_F(SessionNoticeTest, AClassReplacedWholeIsToldAndAFailedDurableStepStillTells)
{
    NoticeLog log;
    // Takes the place of the counter that LedgerDatabase installed, and stands for a durable step
    // that fails.
    Db.Store.OnEditCommitted = [] { throw std::runtime_error("disk full"); };
    {
        TEditSession session(Db.Store);
        Db.Store.DeleteAllObjects(kEntryClass);
        // The error reaches the caller, but the session's end does not then undo the deletion, as
        // the empty container below shows.
        EXPECT_THROW(session.Commit(), std::runtime_error);
    }
    ASSERT_EQ(log.Kept.size(), 1u);
    const TChangeNotice& notice = log.Kept[0];
    // Deleting a whole class names it as replaced and still lists its three objects one by one.
    EXPECT_EQ(notice.ReplacedClasses, std::vector<int>{kEntryClass});
    EXPECT_EQ(notice.Objects.size(), 3u);
    EXPECT_TRUE(notice.Concerns(kEntryClass));
    EXPECT_FALSE(notice.Concerns(kBookMonthClass));
    EXPECT_EQ(Db.Store.FindContainer(kEntryClass)->GetCount(), 0) << "the change is kept";
}
