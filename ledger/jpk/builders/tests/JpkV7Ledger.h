/*
 * Turns a plain description of a ledger entry into a real book entry with a filled VAT record, so
 * that a test names only the fields it cares about. AddJpkV7Entry copies a JpkV7Entry and its
 * lines into the caller's book and returns the record, which the caller can still alter before
 * registering it.
 */
#pragma once

#include "BookBuilder.h"
#include "BookItem.h"
#include "Customer.h"
#include "LedgerTestSupport.h"
#include "VatRecord.h"

#include <initializer_list>

// VAT records made in a book for the JPK_V7 builder tests.
struct JpkV7Line
{
    double Net;
    double Tax;
    double Rate;
    bool Deleted = false;
};

// Tests fill this with designated initializers, which C++ accepts only in declaration order, so
// moving a member breaks the tables that name it.
struct JpkV7Entry
{
    std::uint32_t Qualification = 1;
    std::uint32_t Special = 0;
    std::uint32_t SaleMarkers = 0;
    std::uint32_t PurchaseMarkers = 0;
    std::uint32_t SalesType = 1;
    std::vector<JpkV7Line> Lines;
    int Month = 3;
    int Day = 15;
    const char* VatId = "PL 123-456-78-90";
    const char* Name = "Hurtownia Zbyt Sp. z o.o.";
    const char* DocumentNo = "FV/1/2026";
    bool UndefinedCustomer = false;
    std::uint32_t DocumentKind = 3;
    const char* KsefNo = "";
};

// Adds the entry to the book's month with its VAT record dated on the day (issue, sale and
// receipt the same day unless changed).
inline Lgdataspace::TVatRecord& AddJpkV7Entry(Lgdataspace::TBook& book, const JpkV7Entry& e)
{
    using namespace Lgdataspace;
    // The book must have this month, as the result is used directly.
    TBookItem& entry = *book.Months->FindMonth(e.Month)->Items->CreateItem();
    const TDateTime date = EncodeDate(book.Year.GetValue(), e.Month, e.Day);
    entry.EventDate.SetValue(date);
    entry.DocumentSeqNo.SetAsString(QString::fromUtf8(e.DocumentNo));
    entry.UndefinedCustomer.SetValue(e.UndefinedCustomer);
    entry.KsefNo.SetAsString(QString::fromUtf8(e.KsefNo));
    entry.CustomerObject->VatId.SetAsString(QString::fromUtf8(e.VatId));
    entry.CustomerObject->Name.SetAsString(QString::fromUtf8(e.Name));
    TVatRecord& v = *entry.VatRecordObject;
    v.VatDate.SetValue(date);
    v.InvoiceDate.SetValue(date);
    v.DateOfSale.SetValue(date);
    v.ReceptionDate.SetValue(date);
    v.VatQualification.SetValue(e.Qualification);
    v.SpecialVatQualifications.SetValue(e.Special);
    v.SalesDocumentOptions.SetValue(e.SaleMarkers);
    v.PurchaseDocumentOptions.SetValue(e.PurchaseMarkers);
    v.VatSalesType.SetValue(e.SalesType);
    v.VatDocumentType.SetValue(e.DocumentKind);
    for (const JpkV7Line& line : e.Lines) {
        TVatItem& item = *v.Items->CreateItem();
        item.NetValue.SetValue(FloatToCurr(line.Net));
        item.TaxAmount.SetValue(FloatToCurr(line.Tax));
        // Derived, not given: net 100 and tax 23 make 123, the figure the margin cases expect.
        item.GrossValue.SetValue(FloatToCurr(line.Net + line.Tax));
        item.TaxRate.SetValue(line.Rate);
        // A deleted line is still created with its amounts, so skipping it is left to the code
        // under test.
        item.SetDeleted(line.Deleted);
    }
    return v;
}
