#pragma once

#include "Book.h"
#include "DatabaseClient.h"
#include "LedgerTestSupport.h"
#include "LgDBServer.h"
#include "LgDBStorage.h"
#include "LocalDatabaseClient.h"

#include <QByteArrayList>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <utility>

// A fresh ledger store with its handler and local client, installed as the process's data path
// with the ledger's edit sessions, as the program installs them, for the life of one test.
class LedgerDatabase
{
public:
    LedgerDatabase();
    ~LedgerDatabase();
    Dbstorage::TLgDBStorage Store;
    TLgDBServer Server{Store};
    TLocalDatabaseClient Client{Server};
    // The outermost commits of edit sessions on the store: what became durable, one at a time.
    int Commits = 0;

    // Action 51 with the sub-action and values; the reply text (a FAIL reply throws).
    QByteArray Ask(int exaction,
                   std::initializer_list<std::pair<const char*, QString>> values = {});
    // A query through the handler; each row's values joined by "|".
    QStringList Rows(std::uint32_t queryId, const QStringList& params = {});
    TQueryRequest Query(std::uint32_t queryId, const QStringList& params = {});
};

// One entry of a test book: month, column, amount in grosze; with net > 0 also a VAT record
// dated on the entry's day with one item per rate.
struct TestEntry
{
    TestEntry(int month, int column, std::int64_t amount, int day = 15,
              std::uint32_t qualification = 1, int vatItems = 0, QString customer = {})
        : Month(month), Column(column), Amount(amount), Day(day), Qualification(qualification),
          VatItems(vatItems), Customer(std::move(customer))
    {}
    int Month = 1;
    int Column = 1;
    std::int64_t Amount = 0;
    int Day = 15;
    std::uint32_t Qualification = 1;
    int VatItems = 0;
    QString Customer;
};

// Stores a book of the year with the entries (and the company name) and returns its id.
std::uint32_t StoreBook(Dbstorage::TLgDBStorage& store, int year,
                        std::initializer_list<TestEntry> entries, bool vatTaxable = true,
                        const QString& company = QStringLiteral("Firma"));

// Every book as read back: the ids of its months, each month's entries and each entry's VAT
// lines, in the order the store hands them out.
QStringList ChildOrder(Dbstorage::TLgDBStorage& store);
// The same of a fresh store that loaded everything the store would save.
QStringList ReloadedOrder(Dbstorage::TLgDBStorage& store);

// A journal of the current form as it was before a start marked it folded into the data file
// that took in its records: the one change a start makes to a journal it keeps. Others as they
// are.
QByteArray WithoutFoldedMark(const QByteArray& journal);

// A data file's content as a later version of the program would write it (a plain archive under
// a later release's sign): refused, never loaded or put aside.
QByteArray OfALaterVersion(const QByteArray& dataFile);
