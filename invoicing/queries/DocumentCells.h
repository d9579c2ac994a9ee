#pragma once

#include "QueryFrame.h"

#include <cstdint>
#include <span>

class TBasicDocument;
class TBasicInvoice;

// The cells of the document queries, and their columns as data: each query is a table of
// columns, and one engine writes them for a loaded document (and, in a row per line, one of its
// lines or records).
namespace Dbstorage::FvQueries {

enum class DocCell : std::uint8_t
{
    ObjectType,
    ObjectId,
    DocumentType,
    SerialNo,
    Duplicate,
    IssueDate,
    // The duplicate date when the document is a duplicate, else the empty date.
    DuplicateDate,
    Agreement,
    Remarks,
    ExchangeRate,
    Currency,
    DateOfSale,
    VatDate,
    ReverseCharge,
    Simplified,
    Scope,
    Territoriality,
    Procedures,
    ProductGroups,
    // Margin invoices and daily reports are local sales whatever they store.
    TerritorialityLocal,
    // The same four for the register of every kind: filled by the document type's rules.
    TerritorialityOfType,
    VatDateOfType,
    ProceduresOfType,
    ProductGroupsOfType,
    IssuerName,
    IssuerAddress,
    IssuerNip,
    RecipientName,
    RecipientAddress,
    RecipientNip,
    RecipientCompactNip,
    RecipientPesel,
    RecipientPeselDigits,
    RecipientAccount,
    RecipientIdNumber,
    RecipientIdIssuer,
    RecipientIdDate,
    // The payment mode's text; "not applicable" for a document without payment terms.
    TermsMode,
    // The due date of terms to be paid in cash or by transfer, else the empty date.
    TermsDueOrNone,
    // The due date by the terms' rule whatever the payment mode.
    TermsDue,
    // A daily report's own date; corrections: the corrected invoice's number and date of sale,
    // a note's wrong and corrected texts.
    ReportDate,
    CorrectedNumber,
    CorrectedDateOfSale,
    IncorrectText,
    CorrectedText,
    DocumentNet,
    DocumentTax,
    DocumentGross,
    LinesNet,
    LinesTax,
    LinesGross,
    MarginTotal,
    Balance,
    FundName,
    FundAmount,
    PayableAmount,
    LastPaymentDate,
    PaidAmount,
    RemainingAmount,
    StoresPayments,
    Products,
    FiscalReceipt,
    KsefStatus,
    // Cells of one item line.
    LineProduct,
    LineQuantity,
    LineUnit,
    LineSymbol,
    LineDiscount,
    LineNetPrice,
    LineGrossPrice,
    LineTaxRate,
    LineNet,
    LineTax,
    LineGross,
    ReceiptLinePrice,
    ReceiptLineAmount,
    MarginLinePrice,
    MarginLineAmount,
    // A correcting invoice's line: its name and title, the unit after the correction and the
    // changes it makes (after less before).
    CrtLineName,
    CrtLineTitle,
    CrtLineUnit,
    CrtLineQuantityChange,
    CrtLineNetChange,
    CrtLineTaxChange,
    CrtLineGrossChange,
    // Warehouse documents: the product names each once; accepted as 1 or -1, or as 1 or 0.
    UniqueProducts,
    AcceptedSigned,
    Accepted,
    // Payment documents, with the invoice they pay joined: the parties' texts, the paid
    // invoice's number and its data id as the document stores it, the amount, its sign, its
    // currency and the counterparty; a remittance form's accounts; an always empty cell.
    PayRecipient,
    PayRemitter,
    PaidInvoiceNumber,
    PaidInvoiceLink,
    PayAmount,
    PaySignedAmount,
    PayCurrency,
    PayCounterparty,
    RecipientsAccount,
    RemittersAccount,
    Empty,
    // Debt collection: a demand's requested payment date (the empty date for a reminder), the
    // totals of the records.
    RequestedPaymentDate,
    PendingTotal,
    OverdueTotal,
    InterestTotal,
    ReminderTotal,
    // Accounting notes: the totals of the lines and their titles.
    DebitTotal,
    CreditTotal,
    Titles,
    // One record of a reminder, an interest note or an accounting note: the record's property
    // of the column's id as text or as an amount, and what the record computes.
    RecordText,
    RecordAmount,
    RecordPending,
    RecordDelay,
    // The rate to 4 decimals.
    RecordRate,
    RecordInterest,
    // Fiscal receipts: ordinal number, date and time, payment mode, printed flag, the number of
    // the stored regular invoice it was printed for; a line's fiscal name.
    OrdinalNumber,
    ReceiptDateTime,
    FiscalPaymentMode,
    Printed,
    ReceiptInvoice,
    LineFiscalName,
};

// When a column is there: always, or only with the payment (P) or tax-reporting (J) flag.
enum class DocColumnWhen : std::uint8_t
{
    Always,
    Payments,
    TaxReporting,
};

struct DocColumn
{
    std::uint16_t Id;
    std::uint8_t Type;
    const char* Alias;
    DocCell Cell;
    DocColumnWhen When = DocColumnWhen::Always;
    // Bit i: the column belongs to the i-th query of its family; 0 to every query.
    std::uint8_t Queries = 0;
};

struct DocColumnChoice
{
    int QueryIndex = 0;
    bool Payments = false;
    bool TaxReporting = false;
    bool Has(const DocColumn& column) const;
};

void AddDocumentColumns(TQueryFrame& frame, std::span<const DocColumn> columns,
                        const DocColumnChoice& choice);
// line: the item line or record of a row per line, null elsewhere (its cells then empty).
void AddDocumentCells(TQueryFrame& frame, std::span<const DocColumn> columns,
                      const DocColumnChoice& choice, const TBasicDocument& document,
                      const TBasicDataObject* line);

// The loaded document of a stored one, or null when the stored object is no invoice-like
// document or its number is blank.
std::unique_ptr<TBasicInvoice> LoadNumberedDocument(TDBStorage& storage,
                                                    const TBasicDataObject& stored);
// The loaded document of a stored one, whatever its number; null for an object of no document
// class.
std::unique_ptr<TBasicDocument> LoadDocument(TDBStorage& storage, const TBasicDataObject& stored);
std::uint32_t DocumentTypeOf(const TBasicInvoice& document);
// The stored header data of a stored document (through its link 2762), or null; with it the
// blank-number and type filters run before a document is loaded.
const TBasicDataObject* StoredHeaderOf(const TDBStorage& storage, const TBasicDataObject& stored);
bool HasBlankNumber(const TBasicDataObject& header);
std::uint32_t StoredDocumentType(const TBasicDataObject& header);
// The ISO code of a currency of the store's table; empty for an unknown id.
QByteArray CurrencyIso(const TDBStorage& storage, std::uint32_t currencyId);
// Whether a fiscal receipt was printed for the document (regular invoices only).
bool HasFiscalReceipt(const TDBStorage& storage, const TBasicInvoice& document);
// Whether the document keeps payment information, and what the filters of the register read.
bool StoresPayments(const TBasicInvoice& document);

} // namespace Dbstorage::FvQueries
