/*
 * Builds finance and warehouse documents for the query tests and puts them into the shared
 * storage. Each function that stores a document makes an empty tree by class number, fills header,
 * parties, terms and lines through shared helpers, and hands the finished tree to InsertObjectTree
 * as its last step. The local tree is freed on return, so callers get only the id and look the
 * stored object up by it. List items are marked with SetInserted before they are filled, while the
 * document itself and its fixed parts are not. Two small lookups turn a currency code or an
 * invoice id into the id a test needs.
 */
#include "FinanceFixture.h"

#include "AccountingNotes.h"
#include "Customer.h"
#include "DBStorage.h"
#include "InterestNotes.h"
#include "Invoice.h"
#include "InvoiceLineLists.h"
#include "ObjectFactory.h"
#include "PaymentDocuments.h"
#include "Payments.h"
#include "Product.h"
#include "Quantities.h"
#include "QueryFrame.h"
#include "Receipts.h"
#include "RegularInvoice.h"
#include "Reminders.h"
#include "SaleDocuments.h"
#include "SalesFixture.h"
#include "StoredValues.h"
#include "WarehouseDocuments.h"

#include <stdexcept>

using namespace Dbstorage;
using namespace Qt::StringLiterals;

namespace {

// Creates an object by class number and returns it as T. The check runs while the first pointer
// still owns the object, so the throw frees it; after release the static_cast can rely on the
// check. A null result fails the same check, as dynamic_cast gives null for null.
template <class T> std::unique_ptr<T> Make(int type)
{
    std::unique_ptr<TBasicDataObject> object = CreateDataObject(type, false);
    if (!dynamic_cast<T*>(object.get()))
        throw std::runtime_error("no such class");
    return std::unique_ptr<T>(static_cast<T*>(object.release()));
}

// Values go in exactly as written, with the dashes of a tax number and any line break in an
// address.
void FillParty(TCustomer& party, const QString& name, const QString& address, const QString& nip)
{
    Set(party, 422, name);
    Set(party, 423, address);
    Set(party, 424, nip);
}

// Gives every document the same issuer and recipient, so tests can expect fixed names. Property
// 1802 is the currency and starts as 1; FillPayment replaces it afterwards.
void FillHeader(TBasicDocumentData& header, int type, const QString& number, TDateTime issued)
{
    Set(header, 1792, QString::number(type));
    Set(header, 1793, number);
    header.IssueDate().SetValue(issued);
    Set(header, 1802, u"1"_s);
    FillParty(*header.Issuer(), u"Firma Testowa"_s, u"ul. Polna 1, Poznań"_s, u"779-000-00-01"_s);
    FillParty(*header.Recipient(), u"Kowalski Sp. z o.o."_s, u"ul. Długa 5, Łódź"_s,
              u"PL 725-000-11-22"_s);
}

// Only one price is given, net or gross, and PriceBasis must name the same one. For a price of 100
// with gross false, NetPrice gets 100 and the basis is kNetGiven.
void FillProduct(TProduct& product, const QString& name, double price, bool gross, double rate,
                 int decimals)
{
    product.Name().SetAsString(name);
    product.Unit().SetAsString(u"szt."_s);
    product.VatRate().SetValue(rate);
    product.PriceResolution().SetValue(std::uint8_t(decimals));
    product.PriceBasis().SetValue(gross ? TProduct::kGrossGiven : TProduct::kNetGiven);
    if (gross)
        product.GrossPrice().SetValue(FloatToCurr(price));
    else
        product.NetPrice().SetValue(FloatToCurr(price));
    // Comes last, so that rate, decimals, basis and the given price are all in place when it runs.
    product.RecalculatePrice();
}

// The list hands out its items under a base type; the cast to a reference throws std::bad_cast if
// a list makes items of another class, instead of going on with a null pointer.
void AddNoteLine(TStockManagingRecordsListBase& lines, const NoteLine& spec, bool gross)
{
    auto& line = dynamic_cast<TStockManagingRecordBase&>(*lines.CreateItem());
    line.SetInserted(true);
    FillProduct(*line.Product(), spec.Name, spec.Price, gross, spec.Rate, spec.PriceDecimals);
    line.Product()->Symbol().SetAsString(spec.Symbol);
    line.Quantity()->Value().SetValue(spec.Quantity);
}

void AddPayments(TPaymentsListBase& list, const std::vector<std::pair<TDateTime, double>>& specs)
{
    for (const auto& [date, amount] : specs) {
        TPayment& payment = *list.CreateItem();
        payment.SetInserted(true);
        dynamic_cast<TDateProperty&>(*payment.FindProperty(1194)).SetValue(date);
        // The amount travels as text with at most six significant digits, the default of
        // QString::number: 1234.56 passes whole.
        Set(payment, 1195, QString::number(amount));
    }
}

// The rule is set to a fixed date, so the due date is the one in the spec and needs no counting
// from the date of issue.
void FillTerms(TPaymentTerms& terms, const NoteTerms& spec)
{
    terms.Rule().SetValue(TPaymentTerms::kFixedDate);
    terms.FixedDate().SetValue(spec.Due);
    terms.PaymentMode().SetValue(std::uint32_t(spec.PaymentMode));
}

// Serves both the payments inside an invoice and those stored on their own. FillHeader must run
// first, because the currency set here replaces its default. The three flags 783, 785 and 787 move
// together with FromInvoice.
void FillPayment(TPaymentDocument& document, const PaymentSpec& spec)
{
    FillHeader(*document.Header(), spec.Type, spec.Number, spec.Issued);
    Set(*document.Header(), 1797, spec.Title);
    Set(*document.Header(), 1802, QString::number(spec.Currency));
    TPaymentDocumentData& data = *document.PaymentData();
    const QString from = spec.FromInvoice ? u"1"_s : u"0"_s;
    Set(data, 783, from);
    Set(data, 785, from);
    Set(data, 787, from);
    document.SetRemitter(spec.Remitter);
    document.SetPaymentRecipient(spec.Recipient);
    document.SetAmount(FloatToCurr(spec.Amount));
    // Only remittance forms have a transaction type and accounts. For another class the cast gives
    // null and those fields of the spec are ignored.
    if (auto* form = dynamic_cast<TRemittanceForm*>(&document)) {
        form->SetTransactionType(spec.Outgoing ? 1 : 0);
        form->SetRemittersAccount(spec.RemittersAccount);
        form->SetRecipientsAccount(spec.RecipientsAccount);
    }
}

} // namespace

// A price basis of 2 means that the line prices are gross; any other value has them taken as net.
// The same number is written to the note, so the note and its lines agree.
std::uint32_t StoreDispatchNote(int type, const QString& number, TDateTime issued,
                                const std::vector<NoteLine>& lines, bool accepted, int priceBasis)
{
    auto note = Make<TGoodsDispatchedNote>(81);
    FillHeader(*note->Header(), type, number, issued);
    note->InventoryData()->Accepted().SetValue(accepted);
    note->NoteData()->PriceBasis().SetValue(std::uint32_t(priceBasis));
    for (const NoteLine& line : lines)
        AddNoteLine(*note->GetLines(), line, priceBasis == 2);
    DBStorage()->InsertObjectTree(*note);
    return note->Id();
}

std::uint32_t StoreReceivedNote(int type, const QString& number, TDateTime issued,
                                const std::vector<NoteLine>& lines, bool accepted)
{
    auto note = Make<TGoodsReceivedNote>(84);
    FillHeader(*note->Header(), type, number, issued);
    // The supplier is a party of its own beside the header's issuer and recipient, and its address
    // holds a line break that a query has to deal with.
    FillParty(*note->GetSupplier(), u"Hurtownia Sp. z o.o."_s, u"ul. Składowa 2\r\nKraków"_s,
              u"PL 111-222-33-44"_s);
    note->InventoryData()->Accepted().SetValue(accepted);
    for (const NoteLine& line : lines)
        AddNoteLine(*note->GetLines(), line, false);
    DBStorage()->InsertObjectTree(*note);
    return note->Id();
}

std::uint32_t StorePaidInvoice(const QString& number, TDateTime issued,
                               const std::vector<PaymentSpec>& payments)
{
    auto invoice = Make<TRegularInvoice>(28);
    FillHeader(*invoice->Header(), 1, number, issued);
    Set(*invoice->InvoiceData(), 1860, u"1"_s);
    auto& line = *invoice->GetRecords()->CreateItem();
    line.SetInserted(true);
    // One line of 100 net at 23%, so the invoice comes to 123 gross, the figure to set payment
    // amounts against.
    FillProduct(*line.Product(), u"Usługa"_s, 100, false, 23, 2);
    line.Quantity()->Value().SetValue(1);
    for (const PaymentSpec& spec : payments) {
        // Type 13 goes to the remittance forms and any other type to the payment receipts. The
        // cast gives both branches one pointer type, which the conditional needs.
        TPaymentDocument* document =
            spec.Type == 13
                ? static_cast<TPaymentDocument*>(invoice->GetRemittanceForms()->CreateItem())
                : invoice->GetPaymentReceipts()->CreateItem();
        document->SetInserted(true);
        FillPayment(*document, spec);
    }
    DBStorage()->InsertObjectTree(*invoice);
    return invoice->Id();
}

// Stores a payment outside any invoice's tree and writes the link id as given. Type 13 decides
// twice, for class 51 and for property 823, and the two choices must stay in step: any other type
// takes class 52 and property 842.
std::uint32_t StorePaymentDocument(const PaymentSpec& spec, std::uint32_t link)
{
    auto document = Make<TPaymentDocument>(spec.Type == 13 ? 51 : 52);
    FillPayment(*document, spec);
    Set(*document, spec.Type == 13 ? 823 : 842, QString::number(link));
    DBStorage()->InsertObjectTree(*document);
    return document->Id();
}

// Walks the currencies in storage order and returns the first whose code matches exactly, case
// included, or 0 if none does. The currencies must be in storage before the call.
std::uint32_t CurrencyIdOf(const char* iso)
{
    const TGlobalContainer& currencies = *DBStorage()->FindContainer(31);
    for (int i = 0; i < currencies.GetCount(); ++i)
        if (currencies.GetObject(i)->FindProperty(326)->GetAsUTF8() == iso)
            return currencies.GetObject(i)->Id();
    return 0;
}

// Follows property 2702 of a stored invoice to the id of its data object. The id must belong to an
// invoice of class 28, such as StorePaidInvoice returns.
std::uint32_t InvoiceDataId(std::uint32_t invoiceId)
{
    return std::uint32_t(DBTextToInt(
        DBStorage()->FindContainer(28)->FindObject(invoiceId)->FindProperty(2702)->GetAsString()));
}

// The lines hold the invoice's number, dates and sums as plain values and no id, so the invoices
// they name need not be stored. The time to pay is a count of days, where the notes below use a
// fixed date.
std::uint32_t StoreReminder(int type, const QString& number, TDateTime issued,
                            const std::vector<ReminderLine>& lines, int days)
{
    auto reminder = Make<TReminder>(61);
    FillHeader(*reminder->Header(), type, number, issued);
    reminder->VindicationData()->InterestMode().SetValue(2);
    reminder->GetAppointedDate()->Unit().SetValue(TAppointedDate::kDays);
    reminder->GetAppointedDate()->Count().SetValue(days);
    for (const ReminderLine& spec : lines) {
        TReminderRecord& record = *reminder->GetRecords()->CreateItem();
        record.SetInserted(true);
        record.InvoiceNumber().SetAsString(spec.Number);
        record.InvoiceDate().SetValue(spec.Date);
        record.Amount().SetValue(FloatToCurr(spec.Total));
        record.Maturity().SetValue(spec.Maturity);
        record.Paid().SetValue(FloatToCurr(spec.Paid));
        record.Rate().SetValue(spec.Rate);
    }
    DBStorage()->InsertObjectTree(*reminder);
    return reminder->Id();
}

std::uint32_t StoreInterestNote(const QString& number, TDateTime issued,
                                const std::vector<InterestLine>& lines, const NoteTerms& terms)
{
    auto note = Make<TInterestNote>(66);
    FillHeader(*note->Header(), 16, number, issued);
    note->VindicationData()->InterestMode().SetValue(2);
    FillTerms(*note->GetPaymentTerms(), terms);
    // The flag sits on the object that owns the payments list, so it is reached through the list
    // and set by property number.
    Set(*note->GetPayments()->Owner(), 1343, terms.StorePayments ? u"1"_s : u"0"_s);
    AddPayments(*note->GetPayments(), terms.Payments);
    for (const InterestLine& spec : lines) {
        TInterestNoteRecord& record = *note->GetRecords()->CreateItem();
        record.SetInserted(true);
        record.InvoiceNumber().SetAsString(spec.Number);
        Set(record, 1315, QString::fromLatin1(DateToDBText(spec.Date)));
        record.Amount().SetValue(FloatToCurr(spec.Amount));
        record.Maturity().SetValue(spec.Maturity);
        record.PaymentDate().SetValue(spec.Paid);
        record.Rate().SetValue(spec.Rate);
    }
    DBStorage()->InsertObjectTree(*note);
    return note->Id();
}

std::uint32_t StoreAccountingNote(const QString& number, TDateTime issued,
                                  const std::vector<AccountingLine>& lines, const NoteTerms& terms)
{
    auto note = Make<TAccountingNote>(72);
    FillHeader(*note->Header(), 17, number, issued);
    // A title with a line break inside, for queries that have to carry or replace it.
    Set(*note->Header(), 1801, u"Nota za\r\nkary"_s);
    FillTerms(*note->GetPaymentTerms(), terms);
    // The flag and the payments are set separately: payments are added even when the flag is off.
    note->NoteData()->StorePaymentInformation().SetValue(terms.StorePayments);
    AddPayments(*note->GetPayments(), terms.Payments);
    for (const AccountingLine& spec : lines) {
        TAccountingNoteRecord& record = *note->GetRecords()->CreateItem();
        record.SetInserted(true);
        record.Title().SetAsString(spec.Title);
        record.Debit().SetValue(FloatToCurr(spec.Debit));
        record.Credit().SetValue(FloatToCurr(spec.Credit));
    }
    DBStorage()->InsertObjectTree(*note);
    return note->Id();
}

// The header gets an empty number, so a receipt is found by its id or by its source. SourceId and
// SourceClassId together name the invoice it was printed for.
std::uint32_t StoreFiscalReceipt(const FiscalSpec& spec)
{
    auto receipt = Make<TFiscalReceipt>(86);
    FillHeader(*receipt->Header(), 22, QString(), spec.Issued);
    TFiscalReceiptData& data = *receipt->ReceiptData();
    Set(data, 1752, spec.Printed ? u"1"_s : u"0"_s);
    data.SourceId().SetValue(spec.InvoiceId);
    data.SourceClassId().SetValue(spec.InvoiceType);
    Set(data, 1755, QString::number(spec.PaymentMode));
    data.FindProperty(1756)->SetAsString(spec.Time);
    Set(data, 1757, QString::number(spec.Ordinal));
    for (const FiscalLine& item : spec.Lines) {
        auto& line = *receipt->GetRecords()->CreateItem();
        line.SetInserted(true);
        // Fiscal prices are gross. The product's name is the fiscal name in lower case, so a test
        // can tell which of the two a column shows: CHLEB gives the name chleb and, below, the
        // symbol S-CHL.
        FillProduct(*line.Product(), item.FiscalName.toLower(), item.GrossPrice, true, item.Rate,
                    item.PriceDecimals);
        line.Product()->FiscalName().SetAsString(item.FiscalName);
        line.Product()->Symbol().SetAsString(u"S-"_s + item.FiscalName.left(3));
        line.Quantity()->Value().SetValue(item.Quantity);
    }
    DBStorage()->InsertObjectTree(*receipt);
    return receipt->Id();
}
