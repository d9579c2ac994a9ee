// One stored change: an entry added to a book and made durable, in the 100,000-entry company (a
// 10,000-entry book) and in a 1,000-entry company. "Today" is the way before edit sessions: the
// whole book updated and the whole data file written; "Session" stores what the edit changed and
// appends it to the journal beside the data file. Compaction of the large company (the data file
// rewritten with the journal folded in) stands beside a plain whole save.
#include "DateTime.h"
#include "EditSession.h"
#include "LargeCompany.h"
#include "LgDBServer.h"
#include "LgDBStorage.h"
#include "LgDataObjectFactory.h"
#include "LocalDatabaseClient.h"

#include "BookItem.h"
#include "BookMonth.h"
#include "DatabaseClient.h"
#include "InProcessObjects.h"
#include "ObjectFactory.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <limits>
#include <map>
#include <memory>

using namespace Lgdataspace;
using namespace Dbstorage;

namespace {

// A company filled, saved, loaded as the start-up loads it and attached to its journal, with
// the in-process data path installed as in the program.
struct Company
{
    Company(int books, int entriesPerBook)
    {
        RegisterDataObjectFactory(LgDataObjectFactory());
        SetDefaultDataObjectFactory(LgDataObjectFactory());
        LargeCompany::Fill(Store, books, entriesPerBook);
        Path = Dir.filePath(QStringLiteral("lg.dat"));
        Store.SaveToFile(Path, false);
        Store.LoadDataFile(Path);
        Store.AttachJournal(Path);
        Book.SetId(Store.FindContainer(21)->GetObject(0)->Id());
        Store.RetrieveObjectTree(Book);
        Book.ClearFlags(8);
    }
    void Install()
    {
        SetDatabaseClient(&Client);
        SetInProcessHandler(&Server);
    }
    TBookItem& AddEntry()
    {
        TBookMonth& month = *Book.Months->FindMonth(12);
        TBookItem& entry = *month.Items->CreateItem();
        entry.SetInserted(true);
        entry.Account.SetValue(std::uint32_t(GoodsPurchase));
        entry.Amount.SetValue(Currency::FromRaw(std::int64_t(12345) * 100));
        entry.EventDate.SetValue(EncodeDate(2025, 12, 30));
        entry.EventDescription.SetAsString(QStringLiteral("Zakup towarów handlowych"));
        entry.DocumentSeqNo.SetAsString(QStringLiteral("FV/123/12/2025"));
        entry.CustomerObject->Name.SetAsString(QStringLiteral("Kontrahent 7"));
        Book.Months->RenumberAll();
        return entry;
    }
    // The added entry taken out again, stored and durable, so that every iteration adds to a
    // company of the size its name says.
    void RemoveEntry(TBookItem& entry)
    {
        TBookItemsList& items = *Book.Months->FindMonth(12)->Items;
        TEditSession session(Store);
        items.MarkDeleted(&entry);
        Book.Months->RenumberAll();
        StoreChangedObjects();
        session.Commit();
        // Gone from the store: the list lets go of it too, as a book read anew would not have it.
        items.DeleteItem(&entry);
    }
    // Every object of the book through the store, as before edit sessions.
    void StoreWholeBook()
    {
        Book.MarkChanged(true);
        StoreChangedObjects();
    }
    // The book and its months, and of the entries those marked inserted or changed.
    void StoreChangedObjects()
    {
        for (int i = 0; i < Book.Months->GetCount(); ++i)
            Book.Months->GetItem(i)->MarkChanged();
        StoreMarkedObjects(Book);
        Book.ClearFlags(8);
    }

    TLgDBStorage Store;
    TLgDBServer Server{Store};
    TLocalDatabaseClient Client{Server};
    QTemporaryDir Dir;
    QString Path;
    TBook Book;
};

Company& Shared(int entries)
{
    static std::map<int, std::unique_ptr<Company>> companies;
    std::unique_ptr<Company>& company = companies[entries];
    if (!company)
        company = entries >= 100000 ? std::make_unique<Company>(10, 10000)
                                    : std::make_unique<Company>(1, entries);
    company->Install();
    return *company;
}

// The way before: the whole book through the store, then the whole data file.
void AddEntryToday(benchmark::State& state)
{
    Company& company = Shared(int(state.range(0)));
    company.Store.DetachJournal();
    const QString path = company.Dir.filePath(QStringLiteral("today.dat"));
    for (auto _ : state) {
        TBookItem& entry = company.AddEntry();
        company.StoreWholeBook();
        company.Store.SaveToFile(path, false);
        state.PauseTiming();
        company.RemoveEntry(entry);
        state.ResumeTiming();
    }
    company.Store.AttachJournal(company.Path);
    state.counters["entries"] = double(company.Store.FindContainer(18)->GetCount());
}

// An edit session around the same change: the store takes what the edit marked, the commit
// appends what changed to the journal and flushes it.
void AddEntrySession(benchmark::State& state)
{
    Company& company = Shared(int(state.range(0)));
    company.Store.CompactionFloor = std::numeric_limits<qint64>::max();
    for (auto _ : state) {
        TEditSession session(company.Store);
        TBookItem& entry = company.AddEntry();
        company.StoreChangedObjects();
        session.Commit();
        state.PauseTiming();
        company.RemoveEntry(entry);
        state.ResumeTiming();
    }
    state.counters["journal"] = double(QFileInfo(TDataJournal::PathFor(company.Path)).size());
    company.Store.Compact();
}

void SaveLargeCompany(benchmark::State& state)
{
    Company& company = Shared(100000);
    const QString path = company.Dir.filePath(QStringLiteral("whole.dat"));
    for (auto _ : state)
        company.Store.SaveToFile(path, false);
}

void CompactLargeCompany(benchmark::State& state)
{
    Company& company = Shared(100000);
    for (auto _ : state)
        company.Store.Compact();
}

} // namespace

BENCHMARK(AddEntryToday)->Arg(100000)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(AddEntrySession)->Arg(100000)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveLargeCompany)->Unit(benchmark::kMillisecond);
BENCHMARK(CompactLargeCompany)->Unit(benchmark::kMillisecond);
