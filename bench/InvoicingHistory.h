/*
 * Builds invoices one at a time from their index and inserts each finished tree into the
 * process-wide store. Names, dates and prices derive from the index alone, so two runs with the
 * same count create the same data. The caller must first have registered a factory that can create
 * object type 28 and set up the store that is to receive the invoices.
 */
#pragma once

// A large sales history for the invoicing benchmarks: regular invoices of one year made through
// the data model (three lines each, a payment for every third), stored in the process-wide
// invoicing store as the store keeps them.
#include "Customer.h"
#include "DBStorage.h"
#include "InvoiceLineLists.h"
#include "ObjectFactory.h"
#include "Payments.h"
#include "Product.h"
#include "Properties.h"
#include "Quantities.h"
#include "RegularInvoice.h"
#include "SaleDocuments.h"

inline constexpr int kLinesPerInvoice = 3;
inline constexpr int kPaymentEvery = 3;

inline void FillInvoicingHistory(int invoices)
{
    for (int i = 0; i < invoices; ++i) {
        const std::unique_ptr<TBasicDataObject> object = CreateDataObject(28, false);
        // The cast is unchecked and relies on type 28 being created as a TRegularInvoice.
        auto& invoice = static_cast<TRegularInvoice&>(*object);
        TBasicDocumentData& header = *invoice.Header();
        header.DocumentType().SetValue(1);
        header.Number().SetAsString(QStringLiteral("FV/%1/2025").arg(i + 1));
        // Spread over the year's days.
        header.IssueDate().SetValue(EncodeDate(2025, 1, 1) + double(i % 365));
        header.BaseCurrency().SetValue(1);
        // 5,000 recipient names in rotation: invoices 0 and 5000 share one.
        header.Recipient()->Name().SetAsString(QStringLiteral("Odbiorca %1").arg(i % 5000));
        TBasicInvoiceData& data = *invoice.InvoiceData();
        data.CalculationMode().SetValue(1);
        data.StorePaymentInformation().SetValue(true);
        // Equal to the issue date, so index 364 has 31 December in both and index 365 starts again
        // at 1 January.
        data.VatDate().SetValue(header.IssueDate().GetValue());
        for (int line = 0; line < kLinesPerInvoice; ++line) {
            auto& record =
                static_cast<TStockManagingRecordBase&>(*invoice.GetRecords()->CreateItem());
            // Neighbouring invoices overlap in products: index 799 takes numbers 799, 0 and 1.
            record.Product()->Name().SetAsString(QStringLiteral("Towar %1").arg((i + line) % 800));
            record.Product()->VatRate().SetValue(line == 2 ? 8 : 23);
            record.Product()->NetPrice().SetValue(
                Currency::FromRaw(std::int64_t(125000 + 100 * line)));
            record.Quantity()->Value().SetValue(1 + line);
        }
        TPaymentTerms& terms = *invoice.GetPaymentTerms();
        terms.Rule().SetValue(TPaymentTerms::kDays);
        terms.Count().SetValue(14);
        terms.PaymentMode().SetValue(1);
        // Indexes 0, 3, 6 and so on; 100,000 invoices get 33,334 payments.
        if (i % kPaymentEvery == 0) {
            TBasicDataObject& payment = *invoice.GetInvoicePayments()->CreateItem();
            payment.FindProperty(1195)->SetAsString(QStringLiteral("100"));
        }
        // Inserted only once the tree is complete. The local object still owns the invoice and
        // frees it at the end of the turn.
        Dbstorage::DBStorage()->InsertObjectTree(invoice);
    }
}
