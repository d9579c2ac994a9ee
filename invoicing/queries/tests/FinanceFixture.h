#pragma once

#include "DateTime.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

// The company history of the sales fixture extended, through the invoicing model, with warehouse
// notes, payment documents, debt-collection letters, accounting notes and fiscal receipts. Every
// document is issued by "Firma Testowa" (NIP "779-000-00-01") to "Kowalski Sp. z o.o."
// (address "ul. Długa 5, Łódź", NIP "PL 725-000-11-22") in PLN unless it says otherwise.

struct NoteLine
{
    QString Name = {};
    double Price = {}; // net, or gross when the note is priced from gross
    double Quantity = 1;
    double Rate = 23;
    int PriceDecimals = 2;
    QString Symbol = {};
};

// A goods dispatched note (18) or its correction (19); priceBasis 1 net prices, 2 gross prices.
std::uint32_t StoreDispatchNote(int type, const QString& number, TDateTime issued,
                                const std::vector<NoteLine>& lines, bool accepted,
                                int priceBasis = 1);
// A goods received note (20) or its correction (21) from the supplier "Hurtownia Sp. z o.o."
// (NIP "PL 111-222-33-44").
std::uint32_t StoreReceivedNote(int type, const QString& number, TDateTime issued,
                                const std::vector<NoteLine>& lines, bool accepted);

struct PaymentSpec
{
    int Type = 11;
    QString Number = {};
    TDateTime Issued = 0;
    QString Title = {};
    double Amount = 0;
    QString Remitter = {};
    QString Recipient = {};
    std::uint32_t Currency = 1;
    // What the document takes from the invoice it pays.
    bool FromInvoice = false;
    // A remittance form: outgoing, and its accounts.
    bool Outgoing = false;
    QString RemittersAccount = {};
    QString RecipientsAccount = {};
};
// A regular invoice of one line of 100 net at 23% (gross 123) paid by the given documents,
// which take their parties and amount from it.
std::uint32_t StorePaidInvoice(const QString& number, TDateTime issued,
                               const std::vector<PaymentSpec>& payments);
// A payment document on its own, its invoice link holding link.
std::uint32_t StorePaymentDocument(const PaymentSpec& spec, std::uint32_t link = 0);
// The id of the stored currency of an ISO code; 0 for none.
std::uint32_t CurrencyIdOf(const char* iso);
// The invoice data id of a stored regular invoice.
std::uint32_t InvoiceDataId(std::uint32_t invoiceId);

struct ReminderLine
{
    QString Number = {};
    TDateTime Date = {};
    double Total = {};
    TDateTime Maturity = {};
    double Paid = {};
    double Rate = {}; // a fraction a year, as the model keeps it
};
// A payment reminder (14) or demand (15) charging each line at its own rate; the payment is
// requested days after the date of issue.
std::uint32_t StoreReminder(int type, const QString& number, TDateTime issued,
                            const std::vector<ReminderLine>& lines, int days = 14);

struct InterestLine
{
    QString Number = {};
    TDateTime Date = {};
    double Amount = {};
    TDateTime Maturity = {};
    TDateTime Paid = {};
    double Rate = {}; // a fraction a year, as the model keeps it
};
struct NoteTerms
{
    int PaymentMode = 1; // transfer
    TDateTime Due = 0;
    bool StorePayments = false;
    std::vector<std::pair<TDateTime, double>> Payments = {};
};
// An interest note (16) charging each line at its own rate.
std::uint32_t StoreInterestNote(const QString& number, TDateTime issued,
                                const std::vector<InterestLine>& lines, const NoteTerms& terms);

struct AccountingLine
{
    QString Title = {};
    double Debit = {};
    double Credit = {};
};
std::uint32_t StoreAccountingNote(const QString& number, TDateTime issued,
                                  const std::vector<AccountingLine>& lines, const NoteTerms& terms);

struct FiscalLine
{
    QString FiscalName = {};
    double GrossPrice = {};
    double Quantity = 1;
    double Rate = 23;
    int PriceDecimals = 2;
};
struct FiscalSpec
{
    TDateTime Issued = 0;
    QString Time = {}; // "hh:nn:ss"
    int Ordinal = 0;
    int PaymentMode = 1;
    bool Printed = true;
    std::uint32_t InvoiceId = 0;
    std::uint32_t InvoiceType = 0;
    std::vector<FiscalLine> Lines = {};
};
std::uint32_t StoreFiscalReceipt(const FiscalSpec& spec);

// Cells print as text in test failures.
inline void PrintTo(const QByteArray& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
