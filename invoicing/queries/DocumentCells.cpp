#include "DocumentCells.h"

#include "CorrectionLines.h"
#include "Corrections.h"
#include "Currencies.h"
#include "Customer.h"
#include "DailyReport.h"
#include "DocumentTypes.h"
#include "GuiLingo.h"
#include "Invoice.h"
#include "InvoiceLineLists.h"
#include "InvoiceLines.h"
#include "MarginInvoice.h"
#include "ObjectFactory.h"
#include "Payments.h"
#include "Product.h"
#include "Quantities.h"
#include "RRInvoice.h"
#include "Receipts.h"
#include "SaleDocuments.h"
#include "StoredValues.h"

#include <QStringList>

namespace Dbstorage::FvQueries {

namespace {

constexpr std::uint16_t kRegularInvoiceType = 28;
constexpr std::uint16_t kFiscalReceiptData = 85;
constexpr std::uint32_t kFullFund = 100;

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

bool HasVatDate(std::uint32_t type)
{
    return HasTerritoriality(type) || type == 9 || type == 10;
}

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

const TInvoicePaymentsList* StoredPayments(const TBasicInvoice& document)
{
    return StoresPayments(document) ? document.GetInvoicePayments() : nullptr;
}

struct Totals
{
    Currency Net;
    Currency Tax;
    Currency Gross;
};

// The totals of the document's item lines (a receipt's lines have a gross total only).
Totals LineTotalsOf(const TBasicInvoice& document)
{
    if (const auto* lines =
            dynamic_cast<const TRegularInvoiceRecordsListBase*>(document.GetLines()))
        return {lines->GetNetValue(), lines->GetTaxAmount(), lines->GetGrossValue()};
    if (const auto* lines = dynamic_cast<const TReceiptRecordsList*>(document.GetLines()))
        return {{}, {}, lines->GetGrossValue()};
    return {};
}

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
        const TProduct* after = line.After() ? line.After()->Product() : nullptr;
        return after ? after->Unit().GetAsUTF8() : QByteArray();
    }
    case DocCell::CrtLineQuantityChange: {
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

QByteArray LineCell(DocCell cell, const TBasicInvoice& document,
                    const TStockManagingRecordBase* line)
{
    if (const auto* correction = dynamic_cast<const TCrtRecordBase*>(line))
        return CorrectionLineCell(cell, *correction);
    const TProduct* product = line ? line->Product() : nullptr;
    if (!product)
        return {};
    const auto* invoiceLine = dynamic_cast<const TRegInvoiceRecordBase*>(line);
    const auto* receiptLine = dynamic_cast<const TReceiptRecord*>(line);
    const auto* marginLine = dynamic_cast<const TMarginInvoiceRecord*>(line);
    const TUnsignedIntegerProperty* modeProperty = document.GetCalculationModeProperty();
    const std::uint32_t mode = modeProperty ? modeProperty->GetValue() : 0;
    switch (cell) {
    case DocCell::LineProduct:
        return product->Name().GetAsUTF8();
    case DocCell::LineQuantity:
        return FloatToDBText(line->Quantity() ? line->Quantity()->Value().GetValue() : 0.0, -1);
    case DocCell::LineUnit:
        return product->Unit().GetAsUTF8();
    case DocCell::LineSymbol:
        return product->Symbol().GetAsUTF8();
    case DocCell::LineDiscount:
        return FloatToDBText(invoiceLine   ? invoiceLine->GetDiscount()
                             : receiptLine ? receiptLine->GetDiscount()
                             : marginLine  ? marginLine->GetDiscount()
                                           : 0.0,
                             -1);
    case DocCell::LineNetPrice:
        return Price(*product,
                     mode == 2 ? Currency() : Currency::FromRaw(product->NetPrice().GetValue()));
    case DocCell::LineGrossPrice:
        return Price(*product,
                     mode == 1 ? Currency() : Currency::FromRaw(product->GrossPrice().GetValue()));
    case DocCell::LineTaxRate:
        return TaxRateToDBText(product->VatRate().GetValue());
    case DocCell::LineNet:
        return Amount(invoiceLine ? invoiceLine->GetNetValue() : Currency());
    case DocCell::LineTax:
        return Amount(invoiceLine ? invoiceLine->GetTaxAmount() : Currency());
    case DocCell::LineGross:
        return Amount(invoiceLine ? invoiceLine->GetGrossValue() : Currency());
    case DocCell::ReceiptLinePrice:
        return Price(*product, Currency::FromRaw(product->GrossPrice().GetValue()));
    case DocCell::ReceiptLineAmount:
        return Amount(receiptLine ? receiptLine->GetGrossValue() : Currency());
    case DocCell::MarginLinePrice:
        return Price(*product, marginLine ? marginLine->GetGrossPrice() : Currency());
    case DocCell::MarginLineAmount:
        return Amount(marginLine ? marginLine->GetValue() : Currency());
    default:
        return {};
    }
}

QByteArray CellText(DocCell cell, const TDBStorage& storage, const TBasicInvoice& document,
                    const TStockManagingRecordBase* line)
{
    const TBasicDocumentData* header = document.Header();
    const TBasicInvoiceData* data = document.InvoiceData();
    const auto* sale = dynamic_cast<const TSaleDocument*>(&document);
    const TPaymentTerms* terms = sale ? sale->GetPaymentTerms() : nullptr;
    const TDateTime issued = header ? header->IssueDate().GetValue() : 0.0;
    const std::uint32_t type = UIntOf(header, 1792);
    const TCustomer* issuer = document.GetIssuer();
    const TCustomer* recipient = document.GetRecipient();
    const auto* rr = dynamic_cast<const TRRInvoice*>(&document);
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
        return BoolOf(header, 1799) ? Utf8Of(header, 1800) : Date(0.0);
    case DocCell::Agreement:
        return Utf8Of(header, 1797);
    case DocCell::Remarks:
        return Utf8Of(header, 1801);
    case DocCell::ExchangeRate:
        return Utf8Of(header, 1805);
    case DocCell::Currency:
        return CurrencyIso(storage, UIntOf(header, 1802));
    case DocCell::DateOfSale:
        return Utf8Of(sale ? sale->SaleData() : nullptr, 1922);
    case DocCell::VatDate:
        return Utf8Of(data, 1858);
    case DocCell::ReverseCharge:
        return Utf8Of(data, 1864);
    case DocCell::Simplified:
        return Utf8Of(data, 1865);
    case DocCell::Scope:
        return storage.GetInvoiceScopeAlias(std::int32_t(UIntOf(data, 1868))).toUtf8();
    case DocCell::Territoriality:
        return storage.GetTransactionKindAlias(std::int32_t(UIntOf(data, 1855))).toUtf8();
    case DocCell::Procedures:
        return document.GetMarkersText().toUtf8();
    case DocCell::ProductGroups:
        return GtuCodesText(UIntOf(data, 1879)).toUtf8();
    case DocCell::TerritorialityLocal:
        return storage.GetTransactionKindAlias(0).toUtf8();
    case DocCell::ReportDate: {
        const auto* report = dynamic_cast<const TDailyReport*>(&document);
        return Utf8Of(report ? report->ReportData() : nullptr, 622);
    }
    case DocCell::CorrectedNumber:
    case DocCell::CorrectedDateOfSale: {
        const auto* correction = dynamic_cast<const TCrtDocument*>(&document);
        return Utf8Of(correction ? correction->CorrectionData() : nullptr,
                      cell == DocCell::CorrectedNumber ? 642 : 644);
    }
    case DocCell::IncorrectText:
    case DocCell::CorrectedText: {
        const auto* note = dynamic_cast<const TCrtNote*>(&document);
        const TTextProperty* text = !note                            ? nullptr
                                    : cell == DocCell::IncorrectText ? note->IncorrectContent()
                                                                     : note->CorrectedContent();
        return text ? text->GetAsUTF8() : QByteArray();
    }
    case DocCell::MarginTotal: {
        const auto* lines = dynamic_cast<const TMarginInvoiceRecordsList*>(document.GetLines());
        return Amount(lines ? lines->GetValue() : Currency());
    }
    case DocCell::TerritorialityOfType:
        if (!HasVatDate(type))
            return {};
        return storage
            .GetTransactionKindAlias(HasTerritoriality(type) ? std::int32_t(UIntOf(data, 1855)) : 0)
            .toUtf8();
    case DocCell::VatDateOfType:
        return HasVatDate(type) ? Utf8Of(data, 1858) : QByteArray();
    case DocCell::ProceduresOfType:
        return HasJpkMarkers(type) ? document.GetMarkersText().toUtf8() : QByteArray();
    case DocCell::ProductGroupsOfType:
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
        if (!sale)
            return GTL_LngStrW("PAYMENTS", "NotApplicable").toUtf8();
        return terms ? PaymentModeText(terms->PaymentMode().GetValue(), -1).toUtf8() : QByteArray();
    case DocCell::TermsDueOrNone:
        return Date(sale ? GetMaturityDate(terms, issued) : 0.0);
    case DocCell::TermsDue:
        return Date(terms ? terms->GetDueDate(issued) : 0.0);
    case DocCell::DocumentNet:
        return Amount(document.GetNetValue());
    case DocCell::DocumentTax:
        return Amount(document.GetTaxAmount());
    case DocCell::DocumentGross:
        return Amount(document.GetGrossValue());
    case DocCell::LinesNet:
        return Amount(LineTotalsOf(document).Net);
    case DocCell::LinesTax:
        return Amount(LineTotalsOf(document).Tax);
    case DocCell::LinesGross:
        return Amount(LineTotalsOf(document).Gross);
    case DocCell::Balance:
        return Amount(document.GetBalanceBase());
    case DocCell::FundName: {
        const TUnsignedIntegerProperty* fund = rr ? rr->Fund() : nullptr;
        const TBooleanProperty* compensate = rr ? rr->CompensateFund() : nullptr;
        if (!fund || !compensate || fund->GetValue() == kFullFund || !compensate->GetValue())
            return {};
        return GTL_GetListItemW2("DBALIASES", "RRINVOICE_FUNDS", fund->GetValue()).toUtf8();
    }
    case DocCell::FundAmount:
        return Amount(rr ? rr->GetFundAmount() : Currency());
    case DocCell::PayableAmount:
        return Amount(rr ? rr->GetPayableAmount() : Currency());
    case DocCell::LastPaymentDate: {
        const TInvoicePaymentsList* payments = StoredPayments(document);
        TDateTime last = 0;
        if (payments && payments->GetCount() > 0)
            if (const auto* date = dynamic_cast<const TDateProperty*>(
                    payments->GetItem(payments->GetCount() - 1)->FindProperty(1194)))
                last = date->GetValue();
        return Date(last);
    }
    case DocCell::PaidAmount: {
        const TInvoicePaymentsList* payments = StoredPayments(document);
        return Amount(payments ? payments->GetPaidAmount() : Currency());
    }
    case DocCell::RemainingAmount: {
        const TInvoicePaymentsList* payments = StoredPayments(document);
        return Amount(payments ? payments->GetRemainingAmount() : Currency());
    }
    case DocCell::StoresPayments:
        return StoresPayments(document) ? "1" : "0";
    case DocCell::Products: {
        QStringList names;
        document.GetNames(names, false);
        QString text;
        for (const QString& name : names)
            text += name + QStringLiteral("\r\n");
        return text.toUtf8();
    }
    case DocCell::FiscalReceipt:
        return HasFiscalReceipt(storage, document) ? "1" : "0";
    case DocCell::KsefStatus:
        return storage.GetKsefStatusAlias(UIntOf(data, 1893)).toUtf8();
    default:
        return LineCell(cell, document, line);
    }
}

} // namespace

bool DocColumnChoice::Has(const DocColumn& column) const
{
    if (column.Queries != 0 && !(column.Queries & (1u << QueryIndex)))
        return false;
    switch (column.When) {
    case DocColumnWhen::Payments:
        return Payments;
    case DocColumnWhen::TaxReporting:
        return TaxReporting;
    default:
        return true;
    }
}

void AddDocumentColumns(TQueryFrame& frame, std::span<const DocColumn> columns,
                        const DocColumnChoice& choice)
{
    for (const DocColumn& column : columns)
        if (choice.Has(column))
            frame.AddColumn(column.Id, column.Type, {column.Alias});
}

void AddDocumentCells(TQueryFrame& frame, std::span<const DocColumn> columns,
                      const DocColumnChoice& choice, const TBasicInvoice& document,
                      const TStockManagingRecordBase* line)
{
    for (const DocColumn& column : columns)
        if (choice.Has(column))
            frame.AddCell(CellText(column.Cell, frame.Storage(), document, line));
}

bool HasFiscalReceipt(const TDBStorage& storage, const TBasicInvoice& document)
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

QByteArray CurrencyIso(const TDBStorage& storage, std::uint32_t currencyId)
{
    const TGlobalContainer* currencies = storage.FindContainer(31);
    return Utf8Of(currencies ? currencies->FindObject(currencyId) : nullptr, 326);
}

std::unique_ptr<TBasicInvoice> LoadNumberedDocument(TDBStorage& storage,
                                                    const TBasicDataObject& stored)
{
    std::unique_ptr<TBasicDataObject> loaded = CreateDataObject(stored.ObjectType());
    if (!dynamic_cast<TBasicInvoice*>(loaded.get()))
        return nullptr;
    std::unique_ptr<TBasicInvoice> document(static_cast<TBasicInvoice*>(loaded.release()));
    document->SetId(stored.Id());
    storage.RetrieveObjectTree(*document);
    const TBasicDocumentData* header = document->Header();
    if (!header || header->Number().IsBlank())
        return nullptr;
    return document;
}

const TBasicDataObject* StoredHeaderOf(const TDBStorage& storage, const TBasicDataObject& stored)
{
    const TObjectProperty* link = stored.FindProperty(2762);
    const TGlobalContainer* headers = storage.FindContainer(20);
    if (!link || !headers)
        return nullptr;
    const TBasicDataObject* header =
        headers->FindObject(std::uint32_t(DBTextToInt(link->GetAsString())));
    return header && header->ObjectType() == 20 ? header : nullptr;
}

bool HasBlankNumber(const TBasicDataObject& header)
{
    const auto* number = dynamic_cast<const TStringProperty*>(header.FindProperty(1793));
    return !number || number->IsBlank();
}

std::uint32_t StoredDocumentType(const TBasicDataObject& header)
{
    return UIntOf(&header, 1792);
}

std::uint32_t DocumentTypeOf(const TBasicInvoice& document)
{
    return UIntOf(document.Header(), 1792);
}

bool StoresPayments(const TBasicInvoice& document)
{
    return BoolOf(document.InvoiceData(), 1859);
}

} // namespace Dbstorage::FvQueries
