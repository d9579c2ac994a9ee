// The order in which an owner's children come out of the store: what the program reads while it
// runs must be what a whole reload of the files gives, through every kind of edit the store
// takes (inserts, updates, value swaps, moves to another owner, deletes, roll-backs, commits and
// the journal's replay).
#include "StorageTestSupport.h"

#include "EditSession.h"
#include "Stream.h"
#include "TempDir.h"

#include "BookItem.h"
#include "BookMonth.h"
#include "VatItem.h"
#include "VatRecord.h"

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;
using namespace Dbstorage;
using namespace Lgdataspace;

namespace {

constexpr int kBooks = 21;
constexpr int kEntries = 18;

std::uint32_t Pick(std::mt19937& random, std::uint32_t count)
{
    return std::uniform_int_distribution<std::uint32_t>(0, count - 1)(random);
}

// A stored object of the class, chosen at random; 0 when there is none.
std::uint32_t AnyStored(TLgDBStorage& store, int classId, std::mt19937& random)
{
    const TGlobalContainer& container = *store.FindContainer(classId);
    return container.GetCount() == 0
               ? 0
               : container.GetObject(int(Pick(random, std::uint32_t(container.GetCount()))))->Id();
}

void UpdateWhole(TLgDBStorage& store, TBasicDataObject& object)
{
    TSmartColsRange all;
    all.Include(0);
    object.SetUpdateColumns(all);
    store.UpdateObjectTree(object);
}

// One edit of the kinds the windows make, on a book, a month or an entry chosen at random.
void RandomEdit(TLgDBStorage& store, std::mt19937& random, int step)
{
    TBook book;
    book.SetId(AnyStored(store, kBooks, random));
    store.RetrieveObjectTree(book);
    TBookMonth& month = *book.Months->GetItem(int(Pick(random, 12)));
    TBookItemsList& entries = *month.Items;
    switch (Pick(random, 7)) {
    case 0: { // a new entry with two VAT lines
        TBookItem& entry = *entries.CreateItem();
        entry.SetInserted(true);
        entry.Amount.SetValue(Currency::FromRaw(std::int64_t(step) * 100));
        for (int n = 0; n < 2; ++n)
            entry.VatRecordObject->Items->CreateItem()->TaxRate.SetValue(n ? 8.0 : 23.0);
        entries.Renumber();
        UpdateWhole(store, book);
        break;
    }
    case 1: // the book stored whole: every object updated in place
        month.Status.SetValue(TBookMonth::Open);
        UpdateWhole(store, book);
        break;
    case 2: { // one month alone, as a store of one marked month does it
        month.Status.SetValue(1 + Pick(random, 4));
        TBookMonth alone;
        alone.SetId(month.Id());
        store.RetrieveObject(alone);
        alone.Status.SetValue(month.Status.GetValue());
        store.UpdateObject(alone);
        break;
    }
    case 3: // two entries' values swapped and their lines replaced, as sorting by date does
        if (entries.GetCount() >= 2) {
            const int a = int(Pick(random, std::uint32_t(entries.GetCount())));
            const int b = int(Pick(random, std::uint32_t(entries.GetCount())));
            entries.SwapItemValues(entries.GetItem(a), entries.GetItem(b));
            entries.Renumber();
            UpdateWhole(store, book);
        }
        break;
    case 4: // an entry updated alone
        if (const std::uint32_t id = AnyStored(store, kEntries, random)) {
            TBookItem entry;
            entry.SetId(id);
            store.RetrieveObjectTree(entry);
            entry.Remarks.SetAsString(u"krok %1"_s.arg(step));
            UpdateWhole(store, entry);
        }
        break;
    case 5: // an entry moved to the month chosen
        if (const std::uint32_t id = AnyStored(store, kEntries, random)) {
            TBookItem entry;
            entry.SetId(id);
            store.RetrieveObject(entry);
            entry.BookMonth.SetValue(month.Id());
            store.UpdateObject(entry);
        }
        break;
    case 6:
        if (const std::uint32_t id = AnyStored(store, kEntries, random))
            store.DeleteObject(kEntries, id);
        break;
    }
}

class ChildOrderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        UseLedgerFactory();
        Path = Dir.File(u"lg.dat"_s);
        for (const int year : {2025, 2026})
            StoreBook(Store, year,
                      {{1, 1, 100, 3, 1, 2},
                       {2, 1, 200, 5, 1, 1},
                       {2, 6, 300, 9, 1, 3},
                       {2, 1, 400, 12, 1, 2},
                       {3, 6, 500, 1, 1, 1}});
        Store.SaveToFile(Path, false);
        Store.AttachJournal(Path);
    }

    // The order a fresh store gives after loading the data file and replaying its journal.
    QStringList ReplayedOrder()
    {
        TLgDBStorage loaded;
        loaded.LoadDataFile(Path);
        loaded.ReplayJournal(Path, true);
        return ChildOrder(loaded);
    }

    TempDir Dir;
    QString Path;
    TLgDBStorage Store;
};

} // namespace

TEST_F(ChildOrderTest, TheOrderReadWhileRunningIsTheOrderOfAWholeReload)
{
    for (const unsigned seed : {1u, 7u, 42u}) {
        std::mt19937 random(seed);
        for (int step = 0; step < 120; ++step) {
            SCOPED_TRACE(u"seed %1 step %2"_s.arg(seed).arg(step).toStdString());
            // Sessions of one to three edits: most committed, some rolled back.
            const bool keep = Pick(random, 4) != 0;
            const QStringList before = ChildOrder(Store);
            {
                TEditSession session(Store);
                for (std::uint32_t n = 1 + Pick(random, 3); n > 0; --n)
                    RandomEdit(Store, random, step);
                if (keep)
                    session.Commit();
            }
            const QStringList running = ChildOrder(Store);
            if (!keep) {
                ASSERT_EQ(running, before) << "a roll-back puts everything back in its place";
            }
            ASSERT_EQ(running, ReloadedOrder(Store));
            if (step % 10 == 9) {
                ASSERT_EQ(running, ReplayedOrder()) << "the journal replays to the same order";
            }
        }
    }
}

// Months are the book's by their own number and come back 1 to 12 after every store of one
// month alone; entries come back in the order they were stored, which their Lp follows.
TEST_F(ChildOrderTest, AStoreOfOneMonthOrEntryLeavesItInItsPlace)
{
    const std::uint32_t bookId = Store.FindContainer(kBooks)->GetObject(0)->Id();
    const auto read = [&] {
        auto book = std::make_unique<TBook>();
        book->SetId(bookId);
        Store.RetrieveObjectTree(*book);
        return book;
    };
    {
        const auto book = read();
        TBookMonth february;
        february.SetId(book->Months->FindMonth(2)->Id());
        Store.RetrieveObject(february);
        february.Status.SetValue(TBookMonth::Closed);
        Store.UpdateObject(february);
        TBookItem first;
        first.SetId(book->Months->FindMonth(2)->Items->GetItem(0)->Id());
        Store.RetrieveObjectTree(first);
        first.Remarks.SetAsString(u"poprawka"_s);
        UpdateWhole(Store, first);
    }
    const auto book = read();
    for (int m = 0; m < 12; ++m)
        EXPECT_EQ(book->Months->GetItem(m)->Month.GetValue(), m + 1);
    const TBookItemsList& february = *book->Months->GetItem(1)->Items;
    ASSERT_EQ(february.GetCount(), 3);
    for (int e = 0; e < 3; ++e)
        EXPECT_EQ(february.GetItem(e)->ItemPos.GetValue(), e + 2);
    EXPECT_EQ(february.GetItem(0)->Remarks.GetAsString(), u"poprawka"_s);
}
