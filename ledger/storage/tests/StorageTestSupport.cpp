/*
 * Sets up ledger stores for the tests and turns their content into text that can be compared.
 * LedgerDatabase joins a store, its server and its client and puts them into process-wide slots;
 * Ask goes through the client, while Query and Rows call the server directly. StoreBook builds a
 * complete book in memory and stores it as one tree. ChildOrder and ReloadedOrder describe a store
 * before and after a save and load, and the last two functions rework the raw bytes of journals
 * and data files.
 */
#include "StorageTestSupport.h"

#include "BookItem.h"
#include "BookMonth.h"
#include "DatabaseClientConst.h"
#include "DateTime.h"
#include "EditSession.h"
#include "InProcessObjects.h"
#include "LedgerClassIds.h"
#include "Stream.h"
#include "VatItem.h"
#include "VatRecord.h"

#include <QtEndian>

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

// The slots belong to the process, so two of these objects must not be alive together: the end of
// one would clear what the other installed.
LedgerDatabase::LedgerDatabase()
{
    UseLedgerFactory();
    SetDatabaseClient(&Client);
    SetInProcessHandler(&Server);
    InstallEditSessions(&Dbstorage::LedgerEditSessions());
    // Holds this, so the object must stay where it was built. A test may put its own handler here,
    // and Commits then stops counting.
    Store.OnEditCommitted = [this] { ++Commits; };
}

// Runs before the members are destroyed, so the slots are emptied while the client and server they
// point to still exist.
LedgerDatabase::~LedgerDatabase()
{
    InstallEditSessions(nullptr);
    SetInProcessHandler(nullptr);
    SetDatabaseClient(nullptr);
}

QByteArray LedgerDatabase::Ask(int exaction,
                               std::initializer_list<std::pair<const char*, QString>> values)
{
    TRequest request;
    request.Add(Databaseclientconst::kAction,
                QString::number(Databaseclientconst::daExtendedAction));
    // A negative exaction sends the action without any sub-action.
    if (exaction >= 0)
        request.Add(Databaseclientconst::kExAction, QString::number(exaction));
    for (const auto& [name, value] : values)
        request.Add(name, value);
    return Client.ExecuteToString(&request);
}

TQueryRequest LedgerDatabase::Query(std::uint32_t queryId, const QStringList& params)
{
    TQueryRequest query;
    query.QueryId = queryId;
    for (const QString& p : params)
        query.Params.append(p.toUtf8());
    // Fills the same query object with its symbols and values, which is why it is returned
    // afterwards.
    Server.ExecuteQuery(query);
    return query;
}

QStringList LedgerDatabase::Rows(std::uint32_t queryId, const QStringList& params)
{
    const TQueryRequest query = Query(queryId, params);
    QStringList rows;
    const qsizetype columns = query.Symbols.size();
    // Values is one flat list, row after row: with 3 columns and 6 values the rows start at 0 and
    // 3. The check for columns is needed because a step of 0 would never end the loop.
    for (qsizetype i = 0; columns > 0 && i < query.Values.size(); i += columns) {
        QStringList row;
        for (qsizetype c = 0; c < columns; ++c)
            row.append(QString::fromUtf8(query.Values.at(i + c)));
        rows.append(row.join(u'|'));
    }
    return rows;
}

std::uint32_t StoreBook(Dbstorage::TLgDBStorage& store, int year,
                        std::initializer_list<TestEntry> entries, bool vatTaxable,
                        const QString& company)
{
    // Called here as well, so that a bare store without a LedgerDatabase can be filled.
    UseLedgerFactory();
    TBook book;
    book.Year.SetValue(year);
    book.VatTaxable.SetValue(vatTaxable);
    book.Company->FullName.SetAsString(company);
    for (const TestEntry& e : entries) {
        // Dereferenced unchecked, so an entry's month must be one that a new book already has.
        // Entries of the same month share it, and only months with entries are opened.
        TBookMonth& month = *book.Months->FindMonth(e.Month);
        month.Status.SetValue(TBookMonth::Open);
        TBookItem& item = *month.Items->CreateItem();
        item.Account.SetValue(std::uint32_t(e.Column));
        item.Amount.SetValue(Currency::FromRaw(e.Amount));
        item.EventDate.SetValue(EncodeDate(year, e.Month, e.Day));
        item.DocumentSeqNo.SetAsString(u"FV/%1/%2"_s.arg(e.Month).arg(e.Day));
        auto* customer =
            static_cast<TBasicDataObject*>(item.FindChildObject(kCustomerClass, 0, false));
        if (customer && !e.Customer.isEmpty())
            customer->FindProperty(202)->SetAsString(e.Customer);
        // Null when the entry has no such child. The entry then keeps its account, amount, date
        // and number, and the VAT details are skipped.
        auto* vat = dynamic_cast<TVatRecord*>(item.FindChildObject(kVatRecordClass, 0, false));
        if (!vat)
            continue;
        const double day = EncodeDate(year, e.Month, e.Day);
        vat->VatDate.SetValue(day);
        vat->InvoiceDate.SetValue(day);
        vat->DateOfSale.SetValue(day);
        vat->ReceptionDate.SetValue(day);
        vat->VatQualification.SetValue(e.Qualification);
        for (int n = 0; n < e.VatItems; ++n) {
            TVatItem& line = *vat->Items->CreateItem();
            // The first line gets 23, the second 8 and any further one 5.
            line.TaxRate.SetValue(n == 0 ? 23.0 : n == 1 ? 8.0 : 5.0);
            line.NetValue.SetValue(Currency::FromRaw(e.Amount));
            // The tax is a tenth of the amount whatever the rate, in whole raw units: 1000 gives
            // 100 and a gross of 1100, 105 gives 10 and 115. Each line carries the entry's full
            // amount, so the lines do not add up to it.
            line.TaxAmount.SetValue(Currency::FromRaw(e.Amount / 10));
            line.GrossValue.SetValue(Currency::FromRaw(e.Amount + e.Amount / 10));
        }
    }
    // Done once all entries are in place and before the tree is stored.
    book.Months->RenumberAll();
    store.InsertObjectTree(book);
    return book.Id();
}

// Every book as read back: the ids of its months, each month's entries and each entry's VAT
// lines, in the order the store hands them out.
QStringList ChildOrder(Dbstorage::TLgDBStorage& store)
{
    QStringList order;
    const Dbstorage::TGlobalContainer& books = *store.FindContainer(kBookClass);
    for (int b = 0; b < books.GetCount(); ++b) {
        // Reads the tree into a new object by id, so the order shown is the store's and not that
        // of an object a test still holds.
        TBook book;
        book.SetId(books.GetObject(b)->Id());
        store.RetrieveObjectTree(book);
        QString line = u"book %1:"_s.arg(book.Id());
        for (int m = 0; m < book.Months->GetCount(); ++m) {
            const TBookMonth& month = *book.Months->GetItem(m);
            line += u" [%1 %2:"_s.arg(month.Month.GetValue()).arg(month.Id());
            for (int e = 0; e < month.Items->GetCount(); ++e) {
                const TBookItem& entry = *month.Items->GetItem(e);
                line += u" %1"_s.arg(entry.Id());
                const TVatItemsList* lines =
                    entry.VatRecordObject ? entry.VatRecordObject->Items : nullptr;
                for (int v = 0; lines && v < lines->GetCount(); ++v)
                    line += u"/%1"_s.arg(lines->GetItem(v)->Id());
            }
            line += u']';
        }
        order << line;
    }
    return order;
}

// The order a fresh store gives after loading everything the store would save.
QStringList ReloadedOrder(Dbstorage::TLgDBStorage& store)
{
    TMemoryStream stream;
    store.SaveToStream(stream, false);
    Dbstorage::TLgDBStorage loaded;
    // Saving leaves the position at the end, so loading has to start from the beginning again.
    stream.SetPosition(0);
    loaded.LoadFromStream(stream);
    return ChildOrder(loaded);
}

QByteArray WithoutFoldedMark(const QByteArray& journal)
{
    using Dbstorage::TDataJournal;
    constexpr int kBaseAt = 20; // magic and data sign
    // Another sign or a journal shorter than its header comes back unchanged.
    if (!journal.startsWith("LGJOURNAL4") || journal.size() < TDataJournal::HeaderSize())
        return journal;
    // The identity takes 12 bytes, 8 from offset 20 and 4 from offset 28, both little-endian
    // whatever the machine.
    const Dbstorage::TDataFileIdentity base{
        qint64(qFromLittleEndian<std::uint64_t>(journal.constData() + kBaseAt)),
        qFromLittleEndian<std::uint32_t>(journal.constData() + kBaseAt + 8)};
    // Builds a new header from the old identity, the 10 bytes after the sign and the old journal
    // id, with the mark left empty. The records behind the header are carried over byte for byte.
    return TDataJournal::Header(base, journal.mid(10, 10), {}, TDataJournal::JournalIdOf(journal)) +
           journal.mid(TDataJournal::HeaderSize());
}

QByteArray OfALaterVersion(const QByteArray& dataFile)
{
    TMemoryStream stream;
    stream.WriteBuffer(dataFile.constData(), dataFile.size());
    stream.SetPosition(0);
    Dbstorage::TLgDBStorage store;
    // Loading and saving again gives an archive in plain form, whose leading sign can then be
    // exchanged while the content stays readable.
    store.LoadArchiveStream(stream);
    TMemoryStream plain;
    store.SaveToStream(plain, false);
    QByteArray bytes = plain.Bytes();
    return bytes.replace(0, Dbstorage::kArchiveSignSize, "LG1300VR27_BCK");
}
