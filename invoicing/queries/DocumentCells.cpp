/*
 * Turns a loaded document, and optionally one of its lines, into the text cells of a query row.
 * AddDocumentColumns and AddDocumentCells filter a column table by a DocColumnChoice; given the
 * same two, headings and cells line up. AddDocumentCells gathers the document's parts once in
 * RowParts, then CellText answers the common cells and passes the rest through OtherDocumentCell
 * to NonSalesCell or LineCell. Texts that depend on a code alone are shared within the query
 * through the frame. The functions at the end load documents from storage, or read a stored header
 * without loading its document.
 */
#include "DocumentCells.h"

#include "AccountingNotes.h"
#include "CorrectionLines.h"
#include "Corrections.h"
#include "Currencies.h"
#include "Customer.h"
#include "DailyReport.h"
#include "DocumentTypes.h"
#include "GuiLingo.h"
#include "InterestNotes.h"
#include "Invoice.h"
#include "InvoiceLineLists.h"
#include "InvoiceLines.h"
#include "MarginInvoice.h"
#include "ObjectFactory.h"
#include "PaymentDocuments.h"
#include "Payments.h"
#include "Product.h"
#include "Quantities.h"
#include "RRInvoice.h"
#include "Receipts.h"
#include "Reminders.h"
#include "SaleDocuments.h"
#include "StoredValues.h"
#include "WarehouseDocuments.h"

#include <QStringList>

#include <cstddef>
#include <typeinfo>

namespace Dbstorage::FvQueries {

namespace {

// The one class that the fiscal receipt look-ups accept, in both directions: from invoice to
// receipt and from receipt to invoice.
constexpr std::uint16_t kRegularInvoiceType = 28;
constexpr std::uint16_t kFiscalReceiptData = 85;
// A fund of this value is given no name in the FundName cell.
constexpr std::uint32_t kFullFund = 100;
// The one document type whose RequestedPaymentDate cell holds a computed date.
constexpr std::uint32_t kDemand = 15;

// The document as a T, or none. Every row asks the same few casts of documents of one or two
// classes, and a cast that fails searches the whole hierarchy by name: what the cast gave is kept
// for the class last asked, since a T lies at the same place in every object of one class.
template <class T> const T* DocumentAs(const TBasicDocument& document)
{
    // There is one such pair for each T and each thread, so no lock is needed. Only the last class
    // is remembered: in a list that alternates between two classes, the cast is made again at each
    // change.
    thread_local const std::type_info* known = nullptr;
    thread_local std::ptrdiff_t offset = -1; // -1: not a T
    const auto* base = reinterpret_cast<const char*>(&document);
    // typeid of a reference gives the object's actual class, and that class alone decides where
    // the T lies in it.
    if (known == nullptr || typeid(document) != *known) {
        const T* cast = dynamic_cast<const T*>(&document);
        known = &typeid(document);
        // A failed cast is remembered too, as -1, so repeated questions about a class that is not
        // a T are just as cheap.
        offset = cast ? reinterpret_cast<const char*>(cast) - base : -1;
    }
    // The document's address plus the remembered distance stands in for the cast.
    return offset < 0 ? nullptr : reinterpret_cast<const T*>(base + offset);
}

// Gives 0 for a null object, a missing property and a property of another kind, so a stored 0
// can't be told from an absent value.
std::uint32_t UIntOf(const TBasicDataObject* object, unsigned id)
{
    const auto* property =
        object ? PropertyAs<TUnsignedIntegerProperty>(object->FindProperty(id)) : nullptr;
    return property ? property->GetValue() : 0;
}

// False for a null object or a missing property; the flag cells and the payment checks below count
// on that.
bool BoolOf(const TBasicDataObject* object, unsigned id)
{
    const auto* property =
        object ? PropertyAs<TBooleanProperty>(object->FindProperty(id)) : nullptr;
    return property && property->GetValue();
}

// Empty for a null object or a missing property, so a cell can pass in a part the document lacks
// without a check of its own.
QByteArray Utf8Of(const TBasicDataObject* object, unsigned id)
{
    const TObjectProperty* property = object ? object->FindProperty(id) : nullptr;
    return property ? property->GetAsUTF8() : QByteArray();
}

// "PL 12-34" gives "PL1234" with letters and "1234" without. Bytes outside ASCII, such as those of
// an accented letter in UTF-8, match no range and are dropped.
QByteArray KeepOnly(const QByteArray& text, bool letters)
{
    QByteArray out;
    for (const char c : text)
        if ((c >= '0' && c <= '9') ||
            (letters && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))))
            out.append(c);
    return out;
}

// Document types whose tax-reporting cells the register fills: territoriality and VAT date
// (margin invoices and daily reports as local sales), procedures and product groups (also fiscal
// receipts).
bool HasTerritoriality(std::uint32_t type)
{
    return type == 1 || type == 2 || type == 5 || type == 6 || type == 8;
}

// Types 9 and 10 have a VAT date but take no territoriality from their data; TerritorialityOfType
// writes kind 0 for them.
bool HasVatDate(std::uint32_t type)
{
    return HasTerritoriality(type) || type == 9 || type == 10;
}

// The three predicates nest, so a type with territoriality also passes the other two. A type added
// to the first one gains all the cells.
bool HasJpkMarkers(std::uint32_t type)
{
    return HasVatDate(type) || type == 23;
}

QByteArray Amount(Currency value)
{
    return AmountText(value);
}

QByteArray Date(TDateTime value)
{
    return DateToDBText(value);
}

// Invoices, interest notes and accounting notes keep their payments when their data says so.
bool KeepsPayments(const TBasicDocument& document)
{
    // The first class that fits settles the answer: an invoice whose flag is off returns false
    // without the note classes being tried.
    if (const auto* invoice = DocumentAs<TBasicInvoice>(document))
        return StoresPayments(*invoice);
    // The flag lies on the object that owns the payments list, so the list must be there before
    // the flag can be read.
    if (const auto* note = DocumentAs<TInterestNote>(document))
        return note->GetPayments() && BoolOf(note->GetPayments()->Owner(), 1343);
    if (const auto* note = DocumentAs<TAccountingNote>(document))
        return BoolOf(note->NoteData(), 1453);
    return false;
}

const TPaymentsListBase* StoredPayments(const TBasicDocument& document)
{
    // Asked first, so payments that a document carries without keeping them stay hidden from the
    // paid, remaining and last-date cells.
    if (!KeepsPayments(document))
        return nullptr;
    if (const auto* invoice = DocumentAs<TBasicInvoice>(document))
        return invoice->GetInvoicePayments();
    if (const auto* note = DocumentAs<TInterestNote>(document))
        return note->GetPayments();
    if (const auto* note = DocumentAs<TAccountingNote>(document))
        return note->GetPayments();
    return nullptr;
}

// The payment terms of a sales document, an interest note or an accounting note; whether the
// document has terms at all.
const TPaymentTerms* TermsOf(const TBasicDocument& document, bool& hasTerms)
{
    // Set before the class checks so that a null result can be read two ways: with true, a
    // document of a class that can have terms carries none; with false, its class has none to
    // give. TermsCell writes the two differently.
    hasTerms = true;
    if (const auto* sale = DocumentAs<TSaleDocument>(document))
        return sale->GetPaymentTerms();
    if (const auto* note = DocumentAs<TInterestNote>(document))
        return note->GetPaymentTerms();
    if (const auto* note = DocumentAs<TAccountingNote>(document))
        return note->GetPaymentTerms();
    hasTerms = false;
    return nullptr;
}

// The text of a code, looked up once a query for each cell kind and code.
template <class Find>
const QByteArray& CodeText(TQueryFrame& frame, DocCell cell, std::int64_t code, Find find)
{
    // The cell kind goes above bit 40 and the code below it, so code 1 of two different cells
    // makes two keys and their texts don't mix.
    return frame.SharedText((std::uint64_t(cell) << 40) ^ std::uint64_t(code), find);
}

// The key uses the Territoriality cell whichever cell is being written, so the three
// territoriality cells share one text for a kind.
const QByteArray& TransactionKindText(TQueryFrame& frame, std::int32_t kind)
{
    return CodeText(frame, DocCell::Territoriality, kind,
                    [&] { return frame.Storage().GetTransactionKindAlias(kind).toUtf8(); });
}

// The payment mode's text ("not applicable" for a document without terms), the due date of
// terms to be paid in cash or by transfer, or the due date whatever the mode.
QByteArray TermsCell(TQueryFrame& frame, DocCell cell, const TBasicDocument& document,
                     TDateTime issued)
{
    bool hasTerms = false;
    const TPaymentTerms* terms = TermsOf(document, hasTerms);
    if (cell == DocCell::TermsMode) {
        // Terms that could be there but are not give an empty text; only a class without terms
        // goes on to the "not applicable" text.
        if (hasTerms && !terms)
            return {};
        // -1 stands for a document without terms.
        const std::int64_t mode = hasTerms ? std::int64_t(terms->PaymentMode().GetValue()) : -1;
        return CodeText(frame, cell, mode, [&] {
            return (mode < 0 ? GTL_LngStrW("PAYMENTS", "NotApplicable")
                             : PaymentModeText(std::uint32_t(mode), -1))
                .toUtf8();
        });
    }
    // This cell goes through GetMaturityDate, which takes the payment mode into account, while the
    // last one asks the terms for their due date directly. Where there are no terms to ask, the
    // date is 0.0.
    if (cell == DocCell::TermsDueOrNone)
        return DateToDBText(hasTerms ? GetMaturityDate(terms, issued) : 0.0);
    return DateToDBText(terms ? terms->GetDueDate(issued) : 0.0);
}

// Each text followed by CR LF.
QByteArray LinesText(const QByteArrayList& texts)
{
    // Adds up the final size first, counting two bytes for each CR LF, so that the text is
    // allocated once: "ab" and "c" need 4 + 3 = 7 bytes. An empty list gives an empty text.
    qsizetype size = 0;
    for (const QByteArray& text : texts)
        size += text.size() + 2;
    QByteArray lines;
    lines.reserve(size);
    for (const QByteArray& text : texts)
        lines.append(text).append("\r\n");
    return lines;
}

// Converts to UTF-8 first, because the size has to be counted in bytes and not in characters.
QByteArray LinesText(const QStringList& texts)
{
    QByteArrayList utf8;
    utf8.reserve(texts.size());
    for (const QString& text : texts)
        utf8.append(text.toUtf8());
    return LinesText(utf8);
}

struct Totals
{
    Currency Net;
    Currency Tax;
    Currency Gross;
};

// The totals of the document's item lines (a receipt's lines have a gross total only).
Totals LineTotalsOf(const TBasicDocument& document)
{
    const auto* stock = DocumentAs<TStockManagingDocument>(document);
    const TStockManagingRecordsListBase* all = stock ? stock->GetLines() : nullptr;
    // These casts turn null into null, so a document that manages no stock, or has no lines, falls
    // through to the default totals at the end.
    if (const auto* lines = dynamic_cast<const TRegularInvoiceRecordsListBase*>(all))
        return {lines->GetNetValue(), lines->GetTaxAmount(), lines->GetGrossValue()};
    if (const auto* lines = dynamic_cast<const TReceiptRecordsList*>(all))
        return {{}, {}, lines->GetGrossValue()};
    return {};
}

// Unit prices are written at the product's own price resolution, unlike the totals, which go
// through AmountText.
QByteArray Price(const TProduct& product, Currency value)
{
    return CurrencyToDBText(value, product.PriceResolution().GetValue());
}

QByteArray CorrectionLineCell(DocCell cell, const TCrtRecordBase& line)
{
    switch (cell) {
    case DocCell::CrtLineName:
        return line.NameProperty().GetAsUTF8();
    case DocCell::CrtLineTitle:
        return line.TitleProperty().GetAsUTF8();
    case DocCell::CrtLineUnit: {
        // The unit is that of the line's state after the correction; without that state or its
        // product the cell is empty.
        const TProduct* after = line.After() ? line.After()->Product() : nullptr;
        return after ? after->Unit().GetAsUTF8() : QByteArray();
    }
    case DocCell::CrtLineQuantityChange: {
        // A line without a quantity difference is written as 0, not as an empty cell.
        const TProductQuantity* change = line.GetQuantityDifference();
        return FloatToDBText(change ? change->Value().GetValue() : 0.0, -1);
    }
    case DocCell::CrtLineNetChange:
        return Amount(line.GetNetDifference());
    case DocCell::CrtLineTaxChange:
        return Amount(line.GetTaxDifference());
    case DocCell::CrtLineGrossChange:
        return Amount(line.GetGrossDifference());
    default:
        return {};
    }
}

// The record of a reminder, an interest note or an accounting note.
QByteArray RecordCell(const DocColumn& column, const TBasicDataObject& record)
{
    // Reminder and interest records work out their delay and interest through methods, so those
    // cells need the actual class. The text, amount and rate cells go by property id and serve any
    // record that has the property.
    const auto* reminder = dynamic_cast<const TReminderRecord*>(&record);
    const auto* interest = dynamic_cast<const TInterestNoteRecord*>(&record);
    switch (column.Cell) {
    case DocCell::RecordText:
        return Utf8Of(&record, column.Id);
    case DocCell::RecordAmount: {
        // A missing property gives an empty cell, while a stored zero is written as an amount.
        const auto* amount = PropertyAs<TCurrencyProperty>(record.FindProperty(column.Id));
        return amount ? Amount(amount->GetValue()) : QByteArray();
    }
    case DocCell::RecordRate: {
        const auto* rate = PropertyAs<TDoubleProperty>(record.FindProperty(column.Id));
        if (!rate)
            return {};
        // Stored as a fraction of a year, shown as a percent; through a currency value, so to
        // 4 decimals; a rate beyond its range as it is.
        const double percent = rate->GetValue() * 100.0;
        // A stored 0.125 becomes 12.5 percent. The currency value only rounds here; the text is
        // made from a floating number again, without an amount's formatting.
        Currency rounded;
        if (!TryFloatToCurr(percent, rounded))
            return FloatToDBText(percent, -1);
        return FloatToDBText(rounded.ForDisplay(), -1);
    }
    case DocCell::RecordPending:
        return reminder ? Amount(reminder->GetPendingAmount()) : QByteArray();
    case DocCell::RecordDelay:
        return reminder   ? QByteArray::number(reminder->GetDelay())
               : interest ? QByteArray::number(interest->GetDelay())
                          : QByteArray();
    case DocCell::RecordInterest:
        return reminder   ? Amount(reminder->GetInterestAmount())
               : interest ? Amount(interest->GetInterestAmount())
                          : QByteArray();
    default:
        return {};
    }
}

QByteArray LineCell(const DocColumn& column, const TBasicDocument& document,
                    const TBasicDataObject* record)
{
    const DocCell cell = column.Cell;
    // Correction lines are tried first, as they have a set of cells of their own. For any other
    // cell asked of such a line the result is empty.
    if (const auto* correction = dynamic_cast<const TCrtRecordBase*>(record))
        return CorrectionLineCell(cell, *correction);
    const auto* line = dynamic_cast<const TStockManagingRecordBase*>(record);
    // A record that is no stock line goes to RecordCell. A null record passes this test and ends
    // at the product check below with an empty cell.
    if (record && !line)
        return RecordCell(column, *record);
    const TProduct* product = line ? line->Product() : nullptr;
    // The cases below read the product without checking it, so a line without one must leave here.
    if (!product)
        return {};
    const auto* invoiceLine = dynamic_cast<const TRegInvoiceRecordBase*>(line);
    const auto* receiptLine = dynamic_cast<const TReceiptRecord*>(line);
    const auto* marginLine = dynamic_cast<const TMarginInvoiceRecord*>(line);
    const auto* stock = DocumentAs<TStockManagingDocument>(document);
    // Without this property the mode counts as 0, and both prices are then written as the product
    // has them.
    const TUnsignedIntegerProperty* modeProperty =
        stock ? stock->GetCalculationModeProperty() : nullptr;
    const std::uint32_t mode = modeProperty ? modeProperty->GetValue() : 0;
    switch (cell) {
    case DocCell::LineProduct:
        return product->Name().GetAsUTF8();
    case DocCell::LineFiscalName:
        return product->FiscalName().GetAsUTF8();
    case DocCell::LineQuantity:
        return FloatToDBText(line->Quantity() ? line->Quantity()->Value().GetValue() : 0.0, -1);
    case DocCell::LineUnit:
        return product->Unit().GetAsUTF8();
    case DocCell::LineSymbol:
        return product->Symbol().GetAsUTF8();
    case DocCell::LineDiscount:
        // The three line classes are asked in turn; a line of none of them is written with a
        // discount of 0.
        return FloatToDBText(invoiceLine   ? invoiceLine->GetDiscount()
                             : receiptLine ? receiptLine->GetDiscount()
                             : marginLine  ? marginLine->GetDiscount()
                                           : 0.0,
                             -1);
    case DocCell::LineNetPrice:
        // Mode 2 writes the net price as zero and, two cases below, mode 1 does the same to the
        // gross price. Any other mode writes both as they stand.
        return Price(*product, mode == 2 ? Currency() : product->NetPrice().GetValue());
    case DocCell::LineGrossPrice:
        return Price(*product, mode == 1 ? Currency() : product->GrossPrice().GetValue());
    case DocCell::LineTaxRate:
        return TaxRateToDBText(product->VatRate().GetValue());
    // Net, tax and gross are filled for TRegInvoiceRecordBase lines only. Receipt and margin lines
    // show zero here and have amount cells of their own.
    case DocCell::LineNet:
        return Amount(invoiceLine ? invoiceLine->GetNetValue() : Currency());
    case DocCell::LineTax:
        return Amount(invoiceLine ? invoiceLine->GetTaxAmount() : Currency());
    case DocCell::LineGross:
        return Amount(invoiceLine ? invoiceLine->GetGrossValue() : Currency());
    case DocCell::ReceiptLinePrice:
        return Price(*product, product->GrossPrice().GetValue());
    case DocCell::ReceiptLineAmount:
        return Amount(receiptLine ? receiptLine->GetGrossValue() : Currency());
    // The margin price is asked of the line, while the receipt price above is the product's gross
    // price whatever the mode.
    case DocCell::MarginLinePrice:
        return Price(*product, marginLine ? marginLine->GetGrossPrice() : Currency());
    case DocCell::MarginLineAmount:
        return Amount(marginLine ? marginLine->GetValue() : Currency());
    default:
        return {};
    }
}

// The cells of warehouse, payment, debt-collection, accounting-note and fiscal-receipt documents.
QByteArray NonSalesCell(const DocColumn& column, const TDBStorage& storage,
                        const TBasicDocument& document)
{
    // The casts are made up front for whichever cell is asked. Those that don't fit give null, and
    // the cases turn that into a blank of their own sort: an empty text, a zero amount, "0" or a
    // zero date.
    const TBasicDocumentData* header = document.Header();
    const auto* inventory = DocumentAs<TInventoryDocument>(document);
    const auto* payment = DocumentAs<TPaymentDocument>(document);
    const auto* form = DocumentAs<TRemittanceForm>(document);
    const auto* reminder = DocumentAs<TReminder>(document);
    const TReminderRecordsList* reminderRecords = reminder ? reminder->GetRecords() : nullptr;
    const auto* interestNote = DocumentAs<TInterestNote>(document);
    const auto* accountingNote = DocumentAs<TAccountingNote>(document);
    const TAccountingNoteRecordsList* noteLines =
        accountingNote ? accountingNote->GetRecords() : nullptr;
    const auto* fiscal = DocumentAs<TFiscalReceipt>(document);
    const TFiscalReceiptData* fiscalData = fiscal ? fiscal->ReceiptData() : nullptr;
    switch (column.Cell) {
    // Warehouse documents are asked first, then invoices. A document of neither class leaves the
    // list empty, and with it the cell.
    case DocCell::UniqueProducts: {
        QStringList names;
        if (inventory)
            inventory->GetProductNames(names, true);
        else if (const auto* invoice = DocumentAs<TBasicInvoice>(document))
            invoice->GetNames(names, true);
        return LinesText(names);
    }
    case DocCell::AcceptedSigned:
    case DocCell::Accepted: {
        // A document that is not a warehouse document counts as not accepted. The two cells differ
        // only in how they write that: "0" for Accepted and "-1" for AcceptedSigned.
        const bool accepted = BoolOf(inventory ? inventory->InventoryData() : nullptr, 1583);
        return accepted ? "1" : column.Cell == DocCell::Accepted ? "0" : "-1";
    }
    case DocCell::PayRecipient:
        return payment ? payment->GetPaymentRecipient().toUtf8() : QByteArray();
    case DocCell::PayRemitter:
        return payment ? payment->GetRemitter().toUtf8() : QByteArray();
    case DocCell::PaidInvoiceNumber: {
        // The number belongs to the paid invoice's header, so a payment without a parent invoice
        // or an invoice without a header leaves the cell empty.
        const TBasicInvoice* paid = payment ? payment->GetParentInvoice() : nullptr;
        return Utf8Of(paid ? paid->Header() : nullptr, 1793);
    }
    case DocCell::PaidInvoiceLink:
        // The two classes keep the link under different ids. The form is tested first, so a
        // document that is both a form and a payment is read by property 823.
        return form ? Utf8Of(form, 823) : payment ? Utf8Of(payment, 842) : QByteArray("0");
    case DocCell::PayAmount:
        return Amount(payment ? payment->GetAmount() : Currency());
    case DocCell::PaySignedAmount:
        return Amount(payment ? payment->GetSignedAmount() : Currency());
    case DocCell::PayCurrency:
        return payment ? CurrencyIso(storage, payment->GetCurrency()) : QByteArray();
    case DocCell::PayCounterparty:
        return payment ? payment->GetTitle().toUtf8() : QByteArray();
    case DocCell::RecipientsAccount:
        return form ? form->GetRecipientsAccount().toUtf8() : QByteArray();
    case DocCell::RemittersAccount:
        return form ? form->GetRemittersAccount().toUtf8() : QByteArray();
    case DocCell::Empty:
        return {};
    case DocCell::RequestedPaymentDate: {
        const TAppointedDate* appointed = reminder ? reminder->GetAppointedDate() : nullptr;
        // The date is computed from the issue date, so the header is needed for that as well as
        // for the type. Other types, and reminders without an appointed date, give 0.0.
        const bool demand = UIntOf(header, 1792) == kDemand;
        return Date(demand && appointed && header
                        ? appointed->ComputeDate(header->IssueDate().GetValue())
                        : 0.0);
    }
    case DocCell::PendingTotal:
        return Amount(reminderRecords ? reminderRecords->GetPendingAmount() : Currency());
    case DocCell::OverdueTotal:
        return Amount(reminderRecords ? reminderRecords->GetOverdueAmount() : Currency());
    case DocCell::InterestTotal:
        // Two classes share this cell. An interest note with records answers first; otherwise the
        // reminder's figure is taken, or zero without one.
        if (interestNote && interestNote->GetRecords())
            return Amount(interestNote->GetRecords()->GetInterestAmount());
        return Amount(reminderRecords ? reminderRecords->GetInterestAmount() : Currency());
    case DocCell::ReminderTotal:
        return Amount(reminderRecords ? reminderRecords->GetTotalAmount() : Currency());
    case DocCell::DebitTotal:
        return Amount(noteLines ? noteLines->GetDebitTotal() : Currency());
    case DocCell::CreditTotal:
        return Amount(noteLines ? noteLines->GetCreditTotal() : Currency());
    case DocCell::Titles: {
        QStringList titles;
        // Other classes have no note lines, so the list stays empty and the cell with it.
        if (noteLines)
            noteLines->GetTitles(titles, false);
        return LinesText(titles);
    }
    case DocCell::OrdinalNumber:
        return Utf8Of(fiscalData, 1757);
    case DocCell::ReceiptDateTime:
        return fiscal ? DateTimeToDBText(fiscal->GetReceiptDateTime()) : QByteArray();
    case DocCell::FiscalPaymentMode:
        return FiscalPaymentModeText(UIntOf(fiscalData, 1755), -1).toUtf8();
    case DocCell::Printed:
        // A document without receipt data reads as not printed.
        return BoolOf(fiscalData, 1752) ? "1" : "0";
    case DocCell::ReceiptInvoice: {
        // Only a regular invoice that is still stored.
        const std::uint32_t id = UIntOf(fiscalData, 1753);
        // Property 1753 holds an id and 1754 the class it belongs to. Both must fit, since an id
        // alone could match an object of another class. Only the stored header is then read, so
        // the invoice itself is never loaded for its number.
        const TGlobalContainer* invoices = storage.FindContainer(kRegularInvoiceType);
        const TBasicDataObject* stored =
            id != 0 && UIntOf(fiscalData, 1754) == kRegularInvoiceType && invoices
                ? invoices->FindObject(id)
                : nullptr;
        const TBasicDataObject* invoiceHeader = stored ? StoredHeaderOf(storage, *stored) : nullptr;
        return Utf8Of(invoiceHeader, 1793);
    }
    default:
        return {};
    }
}

// The line cells pass by the casts the other documents' cells need.
QByteArray OtherDocumentCell(const DocColumn& column, const TDBStorage& storage,
                             const TBasicDocument& document, const TBasicDataObject* line)
{
    // A cell answered by NonSalesCell must be listed here as well. One left out would go to
    // LineCell, which has no case for it and returns an empty text.
    switch (column.Cell) {
    case DocCell::UniqueProducts:
    case DocCell::AcceptedSigned:
    case DocCell::Accepted:
    case DocCell::PayRecipient:
    case DocCell::PayRemitter:
    case DocCell::PaidInvoiceNumber:
    case DocCell::PaidInvoiceLink:
    case DocCell::PayAmount:
    case DocCell::PaySignedAmount:
    case DocCell::PayCurrency:
    case DocCell::PayCounterparty:
    case DocCell::RecipientsAccount:
    case DocCell::RemittersAccount:
    case DocCell::Empty:
    case DocCell::RequestedPaymentDate:
    case DocCell::PendingTotal:
    case DocCell::OverdueTotal:
    case DocCell::InterestTotal:
    case DocCell::ReminderTotal:
    case DocCell::DebitTotal:
    case DocCell::CreditTotal:
    case DocCell::Titles:
    case DocCell::OrdinalNumber:
    case DocCell::ReceiptDateTime:
    case DocCell::FiscalPaymentMode:
    case DocCell::Printed:
    case DocCell::ReceiptInvoice:
        return NonSalesCell(column, storage, document);
    default:
        return LineCell(column, document, line);
    }
}

// What the cells of one row read of its document, found once for the row rather than once a
// cell: the casts and look-ups were most of a long list's time.
struct RowParts
{
    // Members are initialized in the order of their declaration, not of this list. Header must
    // therefore stay declared above Issued and Type, and Invoice above Data, as the later ones
    // read the earlier.
    explicit RowParts(const TBasicDocument& document)
        : Header(document.Header()), Invoice(DocumentAs<TBasicInvoice>(document)),
          Data(Invoice ? Invoice->InvoiceData() : nullptr),
          Sale(DocumentAs<TSaleDocument>(document)), Rr(DocumentAs<TRRInvoice>(document)),
          Issued(Header ? Header->IssueDate().GetValue() : 0.0), Type(UIntOf(Header, 1792)),
          Issuer(document.GetIssuer()), Recipient(document.GetRecipient()),
          PaymentsKept(KeepsPayments(document)), Payments(StoredPayments(document))
    {}

    // The pointers own nothing. AddDocumentCells makes one such object for a single row, well
    // within the life of the document; it must not be kept for the next one.
    const TBasicDocumentData* Header;
    const TBasicInvoice* Invoice;
    const TBasicInvoiceData* Data;
    const TSaleDocument* Sale;
    const TRRInvoice* Rr;
    // Stays 0.0 without a header, and Type stays 0, which is in none of the tax-reporting type
    // lists.
    TDateTime Issued;
    std::uint32_t Type;
    const TCustomer* Issuer;
    const TCustomer* Recipient;
    // Held apart from Payments, because a document can keep payments and still have no list; the
    // StoresPayments cell then answers "1" while the amounts are zero.
    bool PaymentsKept;
    const TPaymentsListBase* Payments;
};

QByteArray CellText(const DocColumn& column, TQueryFrame& frame, const RowParts& row,
                    const TBasicDocument& document, const TBasicDataObject* line)
{
    // The parts are copied to locals for short cases. Many of them may be null, depending on the
    // document's class, and the helpers called below accept that.
    const TDBStorage& storage = frame.Storage();
    const DocCell cell = column.Cell;
    const TBasicDocumentData* header = row.Header;
    const TBasicInvoice* invoice = row.Invoice;
    const TBasicInvoiceData* data = row.Data;
    const TSaleDocument* sale = row.Sale;
    const TDateTime issued = row.Issued;
    const std::uint32_t type = row.Type;
    const TCustomer* issuer = row.Issuer;
    const TCustomer* recipient = row.Recipient;
    const TRRInvoice* rr = row.Rr;
    switch (cell) {
    case DocCell::ObjectType:
        return QByteArray::number(document.ObjectType());
    case DocCell::ObjectId:
        return QByteArray::number(document.Id());
    case DocCell::DocumentType:
        return Utf8Of(header, 1792);
    case DocCell::SerialNo:
        return Utf8Of(header, 1793);
    case DocCell::Duplicate:
        return Utf8Of(header, 1799);
    case DocCell::IssueDate:
        return Utf8Of(header, 1795);
    case DocCell::DuplicateDate:
        // The stored date counts only while the duplicate flag is on; otherwise the cell holds the
        // zero date, whatever property 1800 says.
        return BoolOf(header, 1799) ? Utf8Of(header, 1800) : Date(0.0);
    case DocCell::Agreement:
        return Utf8Of(header, 1797);
    case DocCell::Remarks:
        return Utf8Of(header, 1801);
    case DocCell::ExchangeRate:
        return Utf8Of(header, 1805);
    case DocCell::Currency: {
        const std::uint32_t currency = UIntOf(header, 1802);
        // The text depends on the currency id alone, so the look-up runs once for each currency in
        // the query and not once for each row.
        return CodeText(frame, cell, currency, [&] { return CurrencyIso(storage, currency); });
    }
    case DocCell::DateOfSale:
        return Utf8Of(sale ? sale->SaleData() : nullptr, 1922);
    case DocCell::VatDate:
        return Utf8Of(data, 1858);
    case DocCell::ReverseCharge:
        return Utf8Of(data, 1864);
    case DocCell::Simplified:
        return Utf8Of(data, 1865);
    case DocCell::Scope: {
        // Without invoice data the scope is 0, so such documents get the text of scope 0 and not
        // an empty cell.
        const auto scope = std::int32_t(UIntOf(data, 1868));
        return CodeText(frame, cell, scope,
                        [&] { return storage.GetInvoiceScopeAlias(scope).toUtf8(); });
    }
    case DocCell::Territoriality:
        return TransactionKindText(frame, std::int32_t(UIntOf(data, 1855)));
    case DocCell::Procedures:
        return invoice ? invoice->GetMarkersText().toUtf8() : QByteArray();
    case DocCell::ProductGroups:
        return GtuCodesText(UIntOf(data, 1879)).toUtf8();
    case DocCell::TerritorialityLocal:
        // Kind 0 is written whatever the document's data says.
        return TransactionKindText(frame, 0);
    case DocCell::ReportDate: {
        const auto* report = DocumentAs<TDailyReport>(document);
        return Utf8Of(report ? report->ReportData() : nullptr, 622);
    }
    case DocCell::CorrectedNumber:
    case DocCell::CorrectedDateOfSale: {
        // Both cells read the data of a correction; any other document leaves them empty.
        const auto* correction = DocumentAs<TCrtDocument>(document);
        return Utf8Of(correction ? correction->CorrectionData() : nullptr,
                      cell == DocCell::CorrectedNumber ? 642 : 644);
    }
    case DocCell::IncorrectText:
    case DocCell::CorrectedText: {
        const auto* note = DocumentAs<TCrtNote>(document);
        // Both the note and the chosen text may be missing, and either way the cell is empty.
        const TTextProperty* text = !note                            ? nullptr
                                    : cell == DocCell::IncorrectText ? note->IncorrectContent()
                                                                     : note->CorrectedContent();
        return text ? text->GetAsUTF8() : QByteArray();
    }
    case DocCell::MarginTotal: {
        // One check below covers both a document that is no invoice and an invoice with lines of
        // another class, since the cast gives null for either.
        const auto* lines =
            dynamic_cast<const TMarginInvoiceRecordsList*>(invoice ? invoice->GetLines() : nullptr);
        return Amount(lines ? lines->GetValue() : Currency());
    }
    case DocCell::TerritorialityOfType:
        // Type 1 shows the kind stored in property 1855, type 9 shows kind 0 and type 3 leaves the
        // cell empty.
        if (!HasVatDate(type))
            return {};
        return TransactionKindText(frame,
                                   HasTerritoriality(type) ? std::int32_t(UIntOf(data, 1855)) : 0);
    case DocCell::VatDateOfType:
        return HasVatDate(type) ? Utf8Of(data, 1858) : QByteArray();
    case DocCell::ProceduresOfType:
        return HasJpkMarkers(type) && invoice ? invoice->GetMarkersText().toUtf8() : QByteArray();
    case DocCell::ProductGroupsOfType:
        // Only the low 16 bits reach the text: 0x10003 is read as 0x0003. The plain ProductGroups
        // cell passes the whole value.
        return HasJpkMarkers(type) ? GtuCodesText(UIntOf(data, 1879) & 0xFFFFu).toUtf8()
                                   : QByteArray();
    case DocCell::IssuerName:
        return Utf8Of(issuer, 422);
    case DocCell::IssuerAddress:
        return Utf8Of(issuer, 423);
    case DocCell::IssuerNip:
        return Utf8Of(issuer, 424);
    case DocCell::RecipientName:
        return Utf8Of(recipient, 422);
    case DocCell::RecipientAddress:
        return Utf8Of(recipient, 423);
    case DocCell::RecipientNip:
        return Utf8Of(recipient, 424);
    case DocCell::RecipientCompactNip:
        // Letters are kept here so that a country prefix survives the removal of spaces and
        // dashes. The PESEL cell below keeps digits only.
        return KeepOnly(Utf8Of(recipient, 424), true);
    case DocCell::RecipientPesel:
        return Utf8Of(recipient, 432);
    case DocCell::RecipientPeselDigits:
        return KeepOnly(Utf8Of(recipient, 432), false);
    case DocCell::RecipientAccount:
        return Utf8Of(recipient, 429);
    case DocCell::RecipientIdNumber:
        return Utf8Of(recipient, 433);
    case DocCell::RecipientIdIssuer:
        return Utf8Of(recipient, 434);
    case DocCell::RecipientIdDate:
        return Utf8Of(recipient, 435);
    case DocCell::TermsMode:
    case DocCell::TermsDueOrNone:
    case DocCell::TermsDue:
        return TermsCell(frame, cell, document, issued);
    case DocCell::DocumentNet:
        // The document totals are asked of the invoice and are zero for other classes. The line
        // totals further down are asked of the lines, and so also give a receipt its gross total.
        return Amount(invoice ? invoice->GetNetValue() : Currency());
    case DocCell::DocumentTax:
        return Amount(invoice ? invoice->GetTaxAmount() : Currency());
    case DocCell::DocumentGross:
        return Amount(invoice ? invoice->GetGrossValue() : Currency());
    case DocCell::LinesNet:
        return Amount(LineTotalsOf(document).Net);
    case DocCell::LinesTax:
        return Amount(LineTotalsOf(document).Tax);
    case DocCell::LinesGross:
        return Amount(LineTotalsOf(document).Gross);
    case DocCell::Balance:
        return Amount(invoice ? invoice->GetBalanceBase() : Currency());
    case DocCell::FundName: {
        const TUnsignedIntegerProperty* fund = rr ? rr->Fund() : nullptr;
        const TBooleanProperty* compensate = rr ? rr->CompensateFund() : nullptr;
        // A name needs three things: both properties present, a fund other than 100 and the
        // compensation flag on. Otherwise the cell is empty, though the two amount cells below are
        // still written.
        if (!fund || !compensate || fund->GetValue() == kFullFund || !compensate->GetValue())
            return {};
        return GTL_GetListItemW2("DBALIASES", "RRINVOICE_FUNDS", fund->GetValue()).toUtf8();
    }
    case DocCell::FundAmount:
        return Amount(rr ? rr->GetFundAmount() : Currency());
    case DocCell::PayableAmount:
        return Amount(rr ? rr->GetPayableAmount() : Currency());
    case DocCell::LastPaymentDate: {
        const TPaymentsListBase* payments = row.Payments;
        TDateTime last = 0;
        // Takes the payment at the end of the list; the dates are not compared with each other.
        // The count is tested first, as an empty list would ask for item -1.
        if (payments && payments->GetCount() > 0)
            if (const auto* date = PropertyAs<TDateProperty>(
                    payments->GetItem(payments->GetCount() - 1)->FindProperty(1194)))
                last = date->GetValue();
        // Without payments, or without a date on the last one, this is the zero date.
        return Date(last);
    }
    case DocCell::PaidAmount: {
        const TPaymentsListBase* payments = row.Payments;
        return Amount(payments ? payments->GetPaidAmount() : Currency());
    }
    case DocCell::RemainingAmount: {
        const TPaymentsListBase* payments = row.Payments;
        return Amount(payments ? payments->GetRemainingAmount() : Currency());
    }
    case DocCell::StoresPayments:
        return row.PaymentsKept ? "1" : "0";
    case DocCell::Products:
        return invoice ? LinesText(invoice->GetNamesUtf8()) : QByteArray();
    case DocCell::FiscalReceipt:
        // Needs the storage, because the link is kept on the receipt and not on the invoice.
        return invoice && HasFiscalReceipt(storage, *invoice) ? "1" : "0";
    case DocCell::KsefStatus: {
        const std::uint32_t status = UIntOf(data, 1893);
        return CodeText(frame, cell, status,
                        [&] { return storage.GetKsefStatusAlias(status).toUtf8(); });
    }
    default:
        // Everything not answered above depends on the line or on a class outside the common ones,
        // so the extra casts are made only for those cells.
        return OtherDocumentCell(column, storage, document, line);
    }
}

} // namespace

// The mask is tested first, then the condition. For QueryIndex 1 the tested bit is 2, so a mask of
// 5 (1 + 4) leaves the column out, while a mask of 0 lets it through to the condition.
bool DocColumnChoice::Has(const DocColumn& column) const
{
    if (column.Queries != 0 && !(column.Queries & (1u << QueryIndex)))
        return false;
    switch (column.When) {
    case DocColumnWhen::Payments:
        return Payments;
    case DocColumnWhen::TaxReporting:
        return TaxReporting;
    // Entries with no special condition depend on the mask alone.
    default:
        return true;
    }
}

// Called once for a query, before its rows. The same columns and choice must then go to
// AddDocumentCells for each row, as nothing else ties a cell to its heading.
void AddDocumentColumns(TQueryFrame& frame, std::span<const DocColumn> columns,
                        const DocColumnChoice& choice)
{
    for (const DocColumn& column : columns)
        if (choice.Has(column))
            frame.AddColumn(column.Id, column.Type, {column.Alias});
}

void AddDocumentCells(TQueryFrame& frame, std::span<const DocColumn> columns,
                      const DocColumnChoice& choice, const TBasicDocument& document,
                      const TBasicDataObject* line)
{
    // Built once for each call, so a query that writes a row for each line gathers the same
    // document's parts again for each of them. With a null line the line cells come out empty.
    const RowParts row(document);
    for (const DocColumn& column : columns)
        if (choice.Has(column))
            frame.AddCell(CellText(column, frame, row, document, line));
}

bool HasFiscalReceipt(const TDBStorage& storage, const TBasicInvoice& document)
{
    // Documents of other classes are answered without touching the storage.
    if (document.ObjectType() != kRegularInvoiceType)
        return false;
    const TGlobalContainer* receipts = storage.FindContainer(kFiscalReceiptData);
    const TDataObjectsMultiIndex* byDocument = receipts ? receipts->FindMultiIndex(1753) : nullptr;
    if (!byDocument)
        return false;
    // The index goes by document id alone, and documents of two classes can have the same id, so
    // the class in property 1754 is compared on each receipt found. The first match is enough.
    for (std::size_t n = 0; n < byDocument->Count(document.Id()); ++n) {
        const TBasicDataObject* data = byDocument->Get(document.Id(), n);
        if (data->ObjectType() == kFiscalReceiptData && UIntOf(data, 1754) == document.ObjectType())
            return true;
    }
    return false;
}

// An unknown currency, or a storage without the currencies container, gives an empty text.
QByteArray CurrencyIso(const TDBStorage& storage, std::uint32_t currencyId)
{
    const TGlobalContainer* currencies = storage.FindContainer(31);
    return Utf8Of(currencies ? currencies->FindObject(currencyId) : nullptr, 326);
}

std::unique_ptr<TBasicDocument> LoadDocument(TDBStorage& storage, const TBasicDataObject& stored)
{
    std::unique_ptr<TBasicDataObject> loaded = CreateDataObject(stored.ObjectType());
    // Checked while the first pointer still owns the object, so one that is no document, or none
    // at all, is freed on return and nothing leaks.
    if (!dynamic_cast<TBasicDocument*>(loaded.get()))
        return nullptr;
    std::unique_ptr<TBasicDocument> document(static_cast<TBasicDocument*>(loaded.release()));
    // The id must be set before the retrieval, which uses it to find the stored data.
    document->SetId(stored.Id());
    storage.RetrieveObjectTree(*document);
    return document;
}

std::unique_ptr<TBasicInvoice> LoadNumberedDocument(TDBStorage& storage,
                                                    const TBasicDataObject& stored)
{
    std::unique_ptr<TBasicDataObject> loaded = CreateDataObject(stored.ObjectType());
    // Narrower than the check in LoadDocument: a document that is no invoice also gives null.
    if (!dynamic_cast<TBasicInvoice*>(loaded.get()))
        return nullptr;
    std::unique_ptr<TBasicInvoice> document(static_cast<TBasicInvoice*>(loaded.release()));
    document->SetId(stored.Id());
    storage.RetrieveObjectTree(*document);
    const TBasicDocumentData* header = document->Header();
    // Can be tested only now, since the header is filled by the retrieval. A document with a blank
    // number is dropped as if it were not stored, so callers must expect null.
    if (!header || header->Number().IsBlank())
        return nullptr;
    return document;
}

// Lets callers look at a document's number or type cheaply, before deciding whether to load it.
// The result still belongs to the storage.
const TBasicDataObject* StoredHeaderOf(const TDBStorage& storage, const TBasicDataObject& stored)
{
    const TObjectProperty* link = stored.FindProperty(2762);
    const TGlobalContainer* headers = storage.FindContainer(20);
    if (!link || !headers)
        return nullptr;
    // Links are unsigned integers: read as the number, not written as text and parsed back.
    const auto* id = PropertyAs<TUnsignedIntegerProperty>(link);
    // A link of another property kind is still accepted, through its text.
    const TBasicDataObject* header =
        headers->FindObject(id ? id->GetValue() : std::uint32_t(DBTextToInt(link->GetAsString())));
    // An object of another class found under that id does not count as the header.
    return header && header->ObjectType() == 20 ? header : nullptr;
}

bool HasBlankNumber(const TBasicDataObject& header)
{
    // A header without the number property, or with one that is no string, counts as blank too.
    const auto* number = dynamic_cast<const TStringProperty*>(header.FindProperty(1793));
    return !number || number->IsBlank();
}

// Works on a header from StoredHeaderOf, where DocumentTypeOf needs a loaded document. Both read
// property 1792 and give 0 when it is missing.
std::uint32_t StoredDocumentType(const TBasicDataObject& header)
{
    return UIntOf(&header, 1792);
}

std::uint32_t DocumentTypeOf(const TBasicInvoice& document)
{
    return UIntOf(document.Header(), 1792);
}

// False when the invoice has no data. KeepsPayments takes this as its answer for invoices, so it
// decides whether their payment cells are filled.
bool StoresPayments(const TBasicInvoice& document)
{
    return BoolOf(document.InvoiceData(), 1859);
}

} // namespace Dbstorage::FvQueries
