#include "FvQueries.h"

#include "Customer.h"
#include "DocumentTypes.h"
#include "GuiLingo.h"
#include "Invoice.h"
#include "ObjectFactory.h"
#include "Payments.h"
#include "SaleDocuments.h"
#include "StoredValues.h"

#include <QStringList>

#include <array>

namespace Dbstorage::FvQueries {

namespace {

// The classes of issued sales documents, in the order their rows come.
constexpr std::array<std::uint16_t, 7> kRegisterClasses = {28, 32, 35, 38, 44, 45, 58};
constexpr std::uint16_t kRegularInvoiceType = 28;
constexpr std::uint16_t kFiscalReceiptData = 85;
constexpr int kHighestDocumentType = 25;

// Document types whose tax-reporting cells are filled: the territoriality and VAT date
// (margin invoices and daily reports give the local kind whatever they store), the procedures and
// product groups (also fiscal receipts).
bool HasTerritoriality(std::uint32_t type)
{
    return type == 1 || type == 2 || type == 5 || type == 6 || type == 8;
}

bool HasVatDate(std::uint32_t type)
{
    return HasTerritoriality(type) || type == 9 || type == 10;
}

bool HasJpkMarkers(std::uint32_t type)
{
    return HasVatDate(type) || type == 23;
}

std::uint32_t UIntOf(const TBasicDataObject* object, unsigned id)
{
    const auto* property =
        object ? dynamic_cast<const TUnsignedIntegerProperty*>(object->FindProperty(id)) : nullptr;
    return property ? property->GetValue() : 0;
}

bool BoolOf(const TBasicDataObject* object, unsigned id)
{
    const auto* property =
        object ? dynamic_cast<const TBooleanProperty*>(object->FindProperty(id)) : nullptr;
    return property && property->GetValue();
}

QByteArray Utf8Of(const TBasicDataObject* object, unsigned id)
{
    const TObjectProperty* property = object ? object->FindProperty(id) : nullptr;
    return property ? property->GetAsUTF8() : QByteArray();
}

// The NIP with every character but an ASCII letter or digit removed.
QByteArray CompactNip(const TCustomer& customer)
{
    QByteArray out;
    for (const char c : Utf8Of(&customer, 424))
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            out.append(c);
    return out;
}

struct RegisterOptions
{
    std::uint32_t Types = 0; // bit n: document type n
    TDateTime From = 0;
    TDateTime To = 0;
    bool Payments = false;     // P
    bool Overdue = false;      // O
    bool PaidLate = false;     // L
    std::int32_t Scope = 0;    // S
    bool TaxReporting = false; // J
};

RegisterOptions ReadOptions(const TQueryFrame& frame)
{
    const qsizetype lines = frame.Query().Params.size();
    RegisterOptions o;
    for (int type = 1; type <= kHighestDocumentType; ++type)
        o.Types |= 1u << type;
    if (lines >= 1 && !frame.Text(0).trimmed().isEmpty()) {
        o.Types = 0;
        for (const QString& piece : frame.Text(0).split(u';')) {
            const std::int32_t type = DBTextToInt(piece);
            if (type >= 1 && type <= kHighestDocumentType)
                o.Types |= 1u << type;
        }
    }
    if (lines >= 3) {
        o.From = frame.Date(1);
        o.To = frame.Date(2);
    }
    o.Payments = lines >= 4 && frame.Flag(3);
    o.Overdue = lines >= 5 && frame.Flag(4);
    o.PaidLate = lines >= 6 && frame.Flag(5);
    o.Scope = lines >= 8 ? frame.Number(7) : 0;
    o.TaxReporting = lines >= 9 && frame.Flag(8);
    return o;
}

void AddColumns(TQueryFrame& frame, const RegisterOptions& o)
{
    frame.AddColumn(12, 3, {""});
    frame.AddColumn(2701, 3, {""});
    frame.AddColumn(1792, 3, {""});
    frame.AddColumn(1793, 6, {"BASICDOCUMENTDATA_SERIAL_NO"});
    frame.AddColumn(1799, 6, {"BASICDOCUMENTDATA_DUPLICATE"});
    frame.AddColumn(1795, 8, {"BASICDOCUMENTDATA_DATE_OF_ISSUE"});
    frame.AddColumn(422, 6, {"BASICINVOICE_CUSTOMER"});
    frame.AddColumn(2550, 6, {"CUSTOMER_VAT_NUMBER"});
    frame.AddColumn(1868, 12, {"BASICINVOICEDATA_SCOPE"});
    if (o.TaxReporting) {
        frame.AddColumn(1855, 12, {"BASICINVOICEDATA_TERRITORIALITY"});
        frame.AddColumn(1858, 8, {"BASICINVOICEDATA_VAT_DATE"});
        frame.AddColumn(1881, 12, {"BASICINVOICEDATA_PROCEDURES"});
        frame.AddColumn(1879, 12, {"BASICINVOICEDATA_PRODUCT_GROUPS"});
    }
    if (o.Payments) {
        frame.AddColumn(2796, 12, {"PAYMENTTERMS_STATUS"});
        frame.AddColumn(2794, 8, {"PAYMENTTERMS_DATE"});
    }
    frame.AddColumn(2703, 5, {"BASICINVOICE_NET_VALUE"});
    frame.AddColumn(2704, 5, {"BASICINVOICE_TAX_AMOUNT"});
    frame.AddColumn(2705, 5, {"BASICINVOICE_GROSS_VALUE"});
    frame.AddColumn(2714, 5, {"BASICINVOICE_GROSS_BALANCE"});
    if (o.Payments) {
        frame.AddColumn(1194, 8, {"PAYMENT_DATE"});
        frame.AddColumn(2709, 5, {"BASICINVOICE_PAID_AMOUNT"});
        frame.AddColumn(2710, 5, {"BASICINVOICE_REMAINING_AMOUNT"});
        frame.AddColumn(1859, 1, {"BASICINVOICEDATA_STORE_PAYMENT_INFORMATION"});
    }
    frame.AddColumn(326, 12, {"BASICINVOICE_CURRENCY"});
    frame.AddColumn(2707, 10, {"BASICINVOICE_PRODUCTS"});
    frame.AddColumn(2711, 1, {"BASICINVOICE_FISCAL_RECEIPT"});
    frame.AddColumn(1893, 12, {"BASICINVOICEDATA_KSEF_STATUS"});
}

// The payment-related state of a loaded document that the filters and cells read.
struct PaymentState
{
    bool Stored = false; // the document keeps payment information (1859)
    const TInvoicePaymentsList* Payments = nullptr;
    TDateTime Due = 0;
};

bool IsOverdue(const PaymentState& p, TDateTime today)
{
    return p.Stored && p.Payments && p.Payments->GetRemainingAmount().Raw() > 0 && p.Due != 0.0 &&
           DateOf(p.Due) < today;
}

bool IsPaidLate(const PaymentState& p, TDateTime today)
{
    if (!p.Stored || p.Due == 0.0 || DateOf(p.Due) > today || !p.Payments)
        return false;
    for (int i = 0; i < p.Payments->GetActiveCount(); ++i) {
        const TBasicDataObject* payment = p.Payments->GetActiveItem(i);
        const auto* amount = dynamic_cast<const TCurrencyProperty*>(payment->FindProperty(1195));
        const auto* date = dynamic_cast<const TDateProperty*>(payment->FindProperty(1194));
        if (amount && date && amount->GetValue() > 0 && DateOf(date->GetValue()) > DateOf(p.Due))
            return true;
    }
    return false;
}

QByteArray CurrencyIso(const TDBStorage& storage, std::uint32_t currencyId)
{
    const TGlobalContainer* currencies = storage.FindContainer(31);
    return Utf8Of(currencies ? currencies->FindObject(currencyId) : nullptr, 326);
}

bool HasFiscalReceipt(const TDBStorage& storage, const TBasicDataObject& document)
{
    if (document.ObjectType() != kRegularInvoiceType)
        return false;
    const TGlobalContainer* receipts = storage.FindContainer(kFiscalReceiptData);
    const TDataObjectsMultiIndex* byDocument = receipts ? receipts->FindMultiIndex(1753) : nullptr;
    if (!byDocument)
        return false;
    for (std::size_t n = 0; n < byDocument->Count(document.Id()); ++n) {
        const TBasicDataObject* data = byDocument->Get(document.Id(), n);
        if (data->ObjectType() == kFiscalReceiptData && UIntOf(data, 1754) == document.ObjectType())
            return true;
    }
    return false;
}

void AddRow(TQueryFrame& frame, const RegisterOptions& o, const TBasicInvoice& document,
            const PaymentState& payment)
{
    const TDBStorage& storage = frame.Storage();
    const TBasicDocumentData* header = document.Header();
    const TBasicInvoiceData* data = document.InvoiceData();
    const std::uint32_t type = UIntOf(header, 1792);
    const TCustomer* recipient = document.GetRecipient();

    frame.AddIdCell(document.ObjectType());
    frame.AddIdCell(document.Id());
    frame.AddCell(Utf8Of(header, 1792));
    frame.AddCell(Utf8Of(header, 1793));
    frame.AddCell(Utf8Of(header, 1799));
    frame.AddCell(Utf8Of(header, 1795));
    frame.AddCell(recipient ? Utf8Of(recipient, 422) : QByteArray());
    frame.AddCell(recipient ? CompactNip(*recipient) : QByteArray());
    frame.AddCell(storage.GetInvoiceScopeAlias(std::int32_t(UIntOf(data, 1868))).toUtf8());
    if (o.TaxReporting) {
        const std::int32_t kind = HasTerritoriality(type) ? std::int32_t(UIntOf(data, 1855)) : 0;
        frame.AddCell(HasVatDate(type) ? storage.GetTransactionKindAlias(kind).toUtf8()
                                       : QByteArray());
        frame.AddCell(HasVatDate(type) ? Utf8Of(data, 1858) : QByteArray());
        frame.AddCell(HasJpkMarkers(type) ? document.GetMarkersText().toUtf8() : QByteArray());
        frame.AddCell(HasJpkMarkers(type) ? GtuCodesText(UIntOf(data, 1879) & 0xFFFFu).toUtf8()
                                          : QByteArray());
    }
    if (o.Payments) {
        if (const auto* sale = dynamic_cast<const TSaleDocument*>(&document)) {
            const TPaymentTerms* terms = sale->GetPaymentTerms();
            frame.AddCell(terms ? PaymentModeText(terms->PaymentMode().GetValue(), -1).toUtf8()
                                : QByteArray());
            frame.AddCell(DateToDBText(
                GetMaturityDate(terms, header ? header->IssueDate().GetValue() : 0.0)));
        } else {
            frame.AddCell(GTL_LngStrW("PAYMENTS", "NotApplicable").toUtf8());
            frame.AddCell(DateToDBText(0.0));
        }
    }
    frame.AddCell(AmountText(document.GetNetValue()));
    frame.AddCell(AmountText(document.GetTaxAmount()));
    frame.AddCell(AmountText(document.GetGrossValue()));
    frame.AddCell(AmountText(document.GetBalanceBase()));
    if (o.Payments) {
        const TInvoicePaymentsList* payments = payment.Stored ? payment.Payments : nullptr;
        TDateTime last = 0;
        if (payments && payments->GetCount() > 0)
            if (const auto* date = dynamic_cast<const TDateProperty*>(
                    payments->GetItem(payments->GetCount() - 1)->FindProperty(1194)))
                last = date->GetValue();
        frame.AddCell(DateToDBText(last));
        frame.AddCell(AmountText(payments ? payments->GetPaidAmount() : Currency()));
        frame.AddCell(AmountText(payments ? payments->GetRemainingAmount() : Currency()));
        frame.AddCell(payment.Stored ? "1" : "0");
    }
    frame.AddCell(CurrencyIso(storage, UIntOf(header, 1802)));
    QStringList names;
    document.GetNames(names, false);
    QString products;
    for (const QString& name : names)
        products += name + QStringLiteral("\r\n");
    frame.AddCell(products.toUtf8());
    frame.AddCell(HasFiscalReceipt(storage, document) ? "1" : "0");
    frame.AddCell(storage.GetKsefStatusAlias(UIntOf(data, 1893)).toUtf8());
}

} // namespace

void SalesDocumentRegister(TQueryFrame& frame)
{
    const RegisterOptions o = ReadOptions(frame);
    AddColumns(frame, o);
    TDBStorage& storage = frame.Storage();
    const TDateTime today = QueryToday();
    for (const std::uint16_t objectType : kRegisterClasses) {
        const TGlobalContainer* documents = storage.FindContainer(objectType);
        if (!documents)
            continue;
        for (int i = 0; i < documents->GetCount(); ++i) {
            const TBasicDataObject& stored = *documents->GetObject(i);
            if (!storage.IsDocumentIssuedInPeriod(stored, o.From, o.To))
                continue;
            std::unique_ptr<TBasicDataObject> loaded = CreateDataObject(stored.ObjectType());
            const auto* document = dynamic_cast<const TBasicInvoice*>(loaded.get());
            if (!document)
                continue;
            loaded->SetId(stored.Id());
            storage.RetrieveObjectTree(*loaded);
            const TBasicDocumentData* header = document->Header();
            if (!header || header->Number().IsBlank())
                continue;
            const std::uint32_t type = UIntOf(header, 1792);
            if (type < 1 || type > kHighestDocumentType || !(o.Types & (1u << type)))
                continue;
            const TBasicInvoiceData* data = document->InvoiceData();
            if (o.Scope != 0 && std::int32_t(UIntOf(data, 1868)) != o.Scope)
                continue;
            PaymentState payment;
            payment.Stored = BoolOf(data, 1859);
            payment.Payments = document->GetInvoicePayments();
            payment.Due = document->GetPaymentDate();
            if (o.Overdue && !IsOverdue(payment, today))
                continue;
            if (o.PaidLate && !IsPaidLate(payment, today))
                continue;
            AddRow(frame, o, *document, payment);
        }
    }
}

} // namespace Dbstorage::FvQueries
