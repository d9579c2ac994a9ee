#pragma once

#include "BookItem.h"
#include "Company.h"
#include "Customer.h"
#include "EwBook.h"
#include "EwBookItem.h"
#include "JpkV7Ledger.h"
#include "UiServices.h"

#include <QString>

#include <deque>

// A small company's book for the JPK_V7 creation tests: in each month of the first quarter a
// sale, in February an acquisition, in March a purchase and a sale at two rates, and one entry
// in April that no first-quarter file takes.
inline void FillJpkV7Book(Lgdataspace::TBook& book, int year)
{
    book.Year.SetValue(year);
    Lgdataspace::TCompany& company = *book.Company;
    company.Vatid.SetAsString(QStringLiteral("1111111111"));
    company.FirstName.SetAsString(QStringLiteral("Jan"));
    company.LastName.SetAsString(QStringLiteral("Kowalski"));
    AddJpkV7Entry(book, {.Lines = {{1000, 230, 23}}, .Month = 1, .DocumentNo = "FV/1"});
    AddJpkV7Entry(book, {.Qualification = 16,
                         .Lines = {{500, 115, 23}},
                         .Month = 2,
                         .VatId = "DE123456789",
                         .DocumentNo = "WNT/2"});
    AddJpkV7Entry(book, {.Lines = {{200, 16, 8}, {100, 23, 23}}, .DocumentNo = "FV/3"});
    AddJpkV7Entry(book, {.Qualification = 1024,
                         .Lines = {{400, 92, 23}},
                         .Day = 19,
                         .Name = "Dostawca \"Łąka\" & syn",
                         .DocumentNo = "ZAK/7"});
    AddJpkV7Entry(book, {.Lines = {{999, 229.77, 23}}, .Month = 4, .DocumentNo = "FV/4"});
}

// A lump-sum record of the year with one sale of 1000 + 230 on 10 March.
inline void FillJpkV7EwBook(Lgdataspace::TEwBook& record, int year)
{
    record.Year.SetValue(year);
    Lgdataspace::TEwBookItem& entry = *record.Months->FindMonth(3)->Items->CreateItem();
    entry.DocumentSeqNo.SetAsString(QStringLiteral("R/1"));
    entry.CustomerObject->Name.SetAsString(QStringLiteral("Kowalska Zofia"));
    entry.CustomerObject->VatId.SetAsString(QStringLiteral("5261040828"));
    Lgdataspace::TVatRecord& v = *entry.VatRecordObject;
    const TDateTime date = EncodeDate(year, 3, 10);
    for (TDateProperty* d : {&v.VatDate, &v.InvoiceDate, &v.DateOfSale, &v.ReceptionDate})
        d->SetValue(date);
    Lgdataspace::TVatItem& line = *v.Items->CreateItem();
    line.NetValue.SetValue(FloatToCurr(1000));
    line.TaxAmount.SetValue(FloatToCurr(230));
    line.GrossValue.SetValue(FloatToCurr(1230));
    line.TaxRate.SetValue(23.0);
}

// The book columns of the entries FillJpkV7Book made, for their JPK_PKPIR rows: numbered in the
// order of the year, each a sale of goods with its contractor's address on two lines.
inline void FillJpkPkpirColumns(Lgdataspace::TBook& book)
{
    int position = 0;
    for (int month = 1; month <= 12; ++month) {
        auto& items = *book.Months->FindMonth(month)->Items;
        for (int i = 0; i < items.GetCount(); ++i) {
            Lgdataspace::TBookItem& entry = *items.GetItem(i);
            ++position;
            entry.ItemPos.SetValue(position);
            entry.Account.SetValue(1);
            entry.Amount.SetValue(FloatToCurr(100.0 * position));
            entry.EventDescription.SetAsString(QStringLiteral("Sprzedaż towarów"));
            entry.CustomerObject->Address.SetAsString(
                QStringLiteral("ul. Długa 1\r\n00-001 Warszawa"));
        }
    }
}

// A scripted window's answers, one per showing; Cancel when none is left.
struct Answers
{
    std::deque<int> Results;
    int Shown = 0;
    int Next()
    {
        ++Shown;
        if (Results.empty())
            return kIdCancel;
        const int result = Results.front();
        Results.pop_front();
        return result;
    }
};
