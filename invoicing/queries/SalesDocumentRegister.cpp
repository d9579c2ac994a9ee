/*
 * Builds the register of sales documents, one row per document, from optional parameter lines that
 * choose types, period, scope, payment state and extra columns. The options are read once; then
 * each class is walked in order, with tests on the stored header before a document is loaded and
 * tests on payments and scope after. The column table serves both captions and cells, with the
 * same choice each time. Links that no cell needs are handed to the reader so that it leaves them
 * unread.
 */
#include "DocumentCells.h"
#include "DocumentReader.h"
#include "FvQueries.h"

#include "Invoice.h"
#include "Payments.h"

#include <array>

namespace Dbstorage::FvQueries {

namespace {

// The classes of issued sales documents, in the order their rows come.
constexpr std::array<std::uint16_t, 7> kRegisterClasses = {28, 32, 35, 38, 44, 45, 58};
// Has to stay below 32, since document types are kept as bits of a 32-bit mask.
constexpr int kHighestDocumentType = 25;

using W = DocColumnWhen;

// The order here is the order of the columns and of the cells in a row. Entries marked with W
// depend on the choice read from the parameter lines. A new cell that reads a part listed in
// kUnreadLinks needs that link taken off the list.
constexpr DocColumn kColumns[] = {
    {12, 3, "", DocCell::ObjectType},
    {2701, 3, "", DocCell::ObjectId},
    {1792, 3, "", DocCell::DocumentType},
    {1793, 6, "BASICDOCUMENTDATA_SERIAL_NO", DocCell::SerialNo},
    {1799, 6, "BASICDOCUMENTDATA_DUPLICATE", DocCell::Duplicate},
    {1795, 8, "BASICDOCUMENTDATA_DATE_OF_ISSUE", DocCell::IssueDate},
    {422, 6, "BASICINVOICE_CUSTOMER", DocCell::RecipientName},
    {2550, 6, "CUSTOMER_VAT_NUMBER", DocCell::RecipientCompactNip},
    {1868, 12, "BASICINVOICEDATA_SCOPE", DocCell::Scope},
    {1855, 12, "BASICINVOICEDATA_TERRITORIALITY", DocCell::TerritorialityOfType, W::TaxReporting},
    {1858, 8, "BASICINVOICEDATA_VAT_DATE", DocCell::VatDateOfType, W::TaxReporting},
    {1881, 12, "BASICINVOICEDATA_PROCEDURES", DocCell::ProceduresOfType, W::TaxReporting},
    {1879, 12, "BASICINVOICEDATA_PRODUCT_GROUPS", DocCell::ProductGroupsOfType, W::TaxReporting},
    {2796, 12, "PAYMENTTERMS_STATUS", DocCell::TermsMode, W::Payments},
    {2794, 8, "PAYMENTTERMS_DATE", DocCell::TermsDueOrNone, W::Payments},
    {2703, 5, "BASICINVOICE_NET_VALUE", DocCell::DocumentNet},
    {2704, 5, "BASICINVOICE_TAX_AMOUNT", DocCell::DocumentTax},
    {2705, 5, "BASICINVOICE_GROSS_VALUE", DocCell::DocumentGross},
    {2714, 5, "BASICINVOICE_GROSS_BALANCE", DocCell::Balance},
    {1194, 8, "PAYMENT_DATE", DocCell::LastPaymentDate, W::Payments},
    {2709, 5, "BASICINVOICE_PAID_AMOUNT", DocCell::PaidAmount, W::Payments},
    {2710, 5, "BASICINVOICE_REMAINING_AMOUNT", DocCell::RemainingAmount, W::Payments},
    {1859, 1, "BASICINVOICEDATA_STORE_PAYMENT_INFORMATION", DocCell::StoresPayments, W::Payments},
    {326, 12, "BASICINVOICE_CURRENCY", DocCell::Currency},
    {2707, 10, "BASICINVOICE_PRODUCTS", DocCell::Products},
    {2711, 1, "BASICINVOICE_FISCAL_RECEIPT", DocCell::FiscalReceipt},
    {1893, 12, "BASICINVOICEDATA_KSEF_STATUS", DocCell::KsefStatus},
};

// What no cell of the register reads: the issuer; the other parties, contacts, fields and bank
// accounts of the header and the recipient; the invoice's KSeF terms, payment documents, order,
// chain and descriptions; the lines' item options; the products' suppliers, translations and
// means of transport.
constexpr std::uint16_t kUnreadLinks[] = {1810, 2062, 2607, 2624, 2082, 2505, 2820, 1917, 842,
                                          823,  2462, 2484, 2647, 215,  2283, 2528, 2732};

// The defaults are what a query without parameter lines gets, except for Types, which ReadOptions
// fills with every type.
struct RegisterOptions
{
    std::uint32_t Types = 0; // bit n: document type n
    TDateTime From = 0;
    TDateTime To = 0;
    bool Overdue = false;  // O
    bool PaidLate = false; // L
    std::int32_t Scope = 0;
    DocColumnChoice Columns; // P and J
};

RegisterOptions ReadOptions(const TQueryFrame& frame)
{
    const qsizetype lines = frame.Query().Params.size();
    RegisterOptions o;
    for (int type = 1; type <= kHighestDocumentType; ++type)
        o.Types |= 1u << type;
    // A missing or blank line keeps all types. "1;5;99" keeps types 1 and 5, as 99 is out of
    // range; a line with no usable number, such as ";", keeps none and so gives no rows.
    if (lines >= 1 && !frame.Text(0).trimmed().isEmpty()) {
        o.Types = 0;
        for (const QString& piece : frame.Text(0).split(u';')) {
            const std::int32_t type = DBTextToInt(piece);
            // The range is tested before the shift, which is undefined for negative counts and for
            // 32 or more.
            if (type >= 1 && type <= kHighestDocumentType)
                o.Types |= 1u << type;
        }
    }
    // The period needs both of its lines; with only one of them From and To stay 0.
    if (lines >= 3) {
        o.From = frame.Date(1);
        o.To = frame.Date(2);
    }
    o.Columns.Payments = lines >= 4 && frame.Flag(3);
    o.Overdue = lines >= 5 && frame.Flag(4);
    o.PaidLate = lines >= 6 && frame.Flag(5);
    // A scope of 0 means no filter.
    o.Scope = lines >= 8 ? frame.Number(7) : 0;
    o.Columns.TaxReporting = lines >= 9 && frame.Flag(8);
    return o;
}

bool IsListed(const RegisterOptions& o, std::uint32_t type)
{
    // The type comes from stored data, so it is checked against the range before it is used as a
    // shift count.
    return type >= 1 && type <= kHighestDocumentType && (o.Types & (1u << type));
}

// A document without invoice data counts as scope 0 and so never matches a scope filter.
std::int32_t ScopeOf(const TBasicInvoice& document)
{
    const TBasicInvoiceData* data = document.InvoiceData();
    return data ? std::int32_t(data->Scope().GetValue()) : 0;
}

// Payment information kept, something still to pay, and a due date before today.
bool IsOverdue(const TBasicInvoice& document, TDateTime today)
{
    const TInvoicePaymentsList* payments = document.GetInvoicePayments();
    const TDateTime due = document.GetPaymentDate();
    // The list is tested for null before its amount is asked for. A document due today is not
    // overdue yet, whatever time its due date carries; one due yesterday is, even with the
    // smallest amount left.
    return StoresPayments(document) && payments && payments->GetRemainingAmount().Raw() > 0 &&
           due != 0.0 && DateOf(due) < today;
}

// Payment information kept, due by today, and a payment of some amount made after the due day.
bool IsPaidLate(const TBasicInvoice& document, TDateTime today)
{
    const TInvoicePaymentsList* payments = document.GetInvoicePayments();
    const TDateTime due = document.GetPaymentDate();
    // A due date of 0 means none is set, and then no payment can be late.
    if (!StoresPayments(document) || due == 0.0 || DateOf(due) > today || !payments)
        return false;
    for (int i = 0; i < payments->GetActiveCount(); ++i) {
        const TBasicDataObject* payment = payments->GetActiveItem(i);
        const auto* amount = PropertyAs<TCurrencyProperty>(payment->FindProperty(1195));
        const auto* date = PropertyAs<TDateProperty>(payment->FindProperty(1194));
        // Whole days are compared: with a due day of 10 March, a payment late in the evening of
        // the 10th is in time and one on the 11th is late. Amounts of zero or less do not count.
        if (amount && date && amount->GetValue() > Currency() &&
            DateOf(date->GetValue()) > DateOf(due))
            return true;
    }
    return false;
}

} // namespace

void SalesDocumentRegister(TQueryFrame& frame)
{
    SalesDocumentRegister(frame, kUnreadLinks);
}

void SalesDocumentRegister(TQueryFrame& frame, std::span<const std::uint16_t> unreadLinks)
{
    const RegisterOptions o = ReadOptions(frame);
    AddDocumentColumns(frame, kColumns, o.Columns);
    TDBStorage& storage = frame.Storage();
    // Taken once, so that all rows are measured against the same day even when the query runs past
    // midnight.
    const TDateTime today = QueryToday();
    TDocumentReader reader(storage, unreadLinks);
    for (const std::uint16_t objectType : kRegisterClasses) {
        const TGlobalContainer* documents = storage.FindContainer(objectType);
        if (!documents)
            continue;
        for (int i = 0; i < documents->GetCount(); ++i) {
            const TBasicDataObject& stored = *documents->GetObject(i);
            const TBasicDataObject* header = StoredHeaderOf(storage, stored);
            // These tests need only stored data and spare the loading of documents that would be
            // dropped anyway.
            if (!header || HasBlankNumber(*header) || !IsListed(o, StoredDocumentType(*header)) ||
                !storage.IsDocumentIssuedInPeriod(stored, o.From, o.To))
                continue;
            const TBasicInvoice* document = reader.ReadNumbered(stored);
            if (!document)
                continue;
            // The remaining filters need the loaded document. They add up: with both payment flags
            // on, a document must still have something to pay and also have had a late payment.
            if (o.Scope != 0 && ScopeOf(*document) != o.Scope)
                continue;
            if (o.Overdue && !IsOverdue(*document, today))
                continue;
            if (o.PaidLate && !IsPaidLate(*document, today))
                continue;
            // The null stands for the item line, as a row here covers the whole document.
            AddDocumentCells(frame, kColumns, o.Columns, *document, nullptr);
        }
    }
}

} // namespace Dbstorage::FvQueries
