/*
 * Fills a database store with made-up books, building each one whole in memory and inserting its
 * object tree before the next is begun, so only one is held at a time. Every value comes from
 * constants and the book's or entry's number, so repeated fills with the same counts give the same
 * data.
 */
#pragma once

// The large company of the benchmarks: 100,000 book entries with VAT records in 10 books of one
// year, each entry with a contractor and one VAT line.
#include "Book.h"
#include "DateTime.h"
#include "LgDBStorage.h"

namespace LargeCompany {

inline constexpr int kBooks = 10;
inline constexpr int kEntriesPerBook = 10000;

inline void Fill(Dbstorage::TLgDBStorage& store, int books = kBooks,
                 int entriesPerBook = kEntriesPerBook)
{
    using namespace Lgdataspace;
    const int accounts[] = {Sales, OtherRevenue, GoodsPurchase, SideCosts, Wages, OtherExpenses};
    for (int b = 0; b < books; ++b) {
        TBook book;
        book.Year.SetValue(2025);
        book.Company->FullName.SetAsString(QStringLiteral("Firma %1").arg(b));
        for (int i = 0; i < book.Months->GetCount(); ++i)
            book.Months->GetItem(i)->Status.SetValue(TBookMonth::Open);
        for (int n = 0; n < entriesPerBook; ++n) {
            // Spreads the entries evenly in month order: of 10,000, entries 0 to 833 go to month 0
            // and the last, 9999, to month 11.
            const int month = n * 12 / entriesPerBook;
            TBookItem* item = book.Months->GetItem(month)->Items->CreateItem();
            item->Account.SetValue(std::uint32_t(accounts[n % 6]));
            item->Amount.SetValue(Currency::FromRaw(std::int64_t(n % 9973) * 1234 + 5));
            item->EventDate.SetValue(EncodeDate(2025, month + 1, 1 + n % 28));
            item->EventDescription.SetAsString(QStringLiteral("Zakup towaru nr %1").arg(n));
            item->DocumentSeqNo.SetAsString(QStringLiteral("FV/%1/2025").arg(n));
            item->CustomerObject->Name.SetAsString(QStringLiteral("Kontrahent %1").arg(n % 500));
            // The cycles of 2, 3 and 6 line up, so an account always has the same qualification
            // and rate: Sales gets 1 and 8%, OtherRevenue 1024 and 23%.
            item->VatRecordObject->VatQualification.SetValue(n % 2 == 0 ? 1 : 1024);
            item->VatRecordObject->VatDate.SetValue(item->EventDate.GetValue());
            TVatItem* line = item->VatRecordObject->Items->CreateItem();
            line->NetValue.SetValue(item->Amount.GetValue());
            line->TaxRate.SetValue(n % 3 == 0 ? 8.0 : 23.0);
            line->Recalculate(TVatItem::FromNet);
        }
        book.Months->RenumberAll();
        store.InsertObjectTree(book);
    }
}

} // namespace LargeCompany
