#include "SaleDocuments.h"

#include "Customer.h"
#include "DocumentTables.h"
#include "GuiLingo.h"

#include <QDate>

const FvClassDecl& TPaymentTerms::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

TDateTime TPaymentTerms::GetDueDate(TDateTime issueDate) const
{
    const int n = Count().GetValue();
    switch (Rule().GetValue()) {
    case kFixedDate:
        return FixedDate().GetValue();
    case kDays:
        return issueDate + n;
    case kWeeks:
        return issueDate + 7.0 * n;
    case kMonths: {
        const DateParts d = DecodeDate(issueDate);
        // The day of month kept, clamped to the end of a shorter month.
        const QDate due = QDate(d.Year, d.Month, d.Day).addMonths(n);
        return due.isValid() ? EncodeDate(due.year(), due.month(), due.day()) : 0.0;
    }
    default:
        return 0;
    }
}

TDateTime GetMaturityDate(const TPaymentTerms* terms, TDateTime issueDate)
{
    if (!terms || terms->PaymentMode().GetValue() > 1)
        return 0;
    return terms->GetDueDate(issueDate);
}

QString PaymentModeText(std::uint32_t mode, int shell)
{
    static const char* const kKeys[] = {
        "Cash",           "Transfer",     "PaidInCash", "PaidByTransfer", "CreditCard",
        "CashOnDelivery", "Compensation", "Skip",       "Voucher",        "Cheque",
        "Credit",         "Online",       "Mobile"};
    if (mode >= std::size(kKeys))
        return {};
    return shell < 0 ? GTL_LngStrW("PAYMENTS", kKeys[mode])
                     : GTL_LngStrW_2(std::uint32_t(shell), "PAYMENTS", kKeys[mode]);
}

const FvClassDecl& TSaleDocumentData::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TPaymentTerms>(TPaymentTerms::kClassId, 1924)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TPaymentTerms* TSaleDocumentData::PaymentTerms() const
{
    return Owned<TPaymentTerms>(0);
}

TSaleDocumentData* TSaleDocument::SaleData() const
{
    return Owned<TSaleDocumentData>(2);
}

TCustomer* TSaleDocument::GetIssuerAsIssued() const
{
    return GetIssuer();
}

TCustomer* TSaleDocument::GetRecipientAsIssued() const
{
    return GetRecipient();
}

TCustomer* TSaleDocument::GetInvoiceIssuer() const
{
    return GetIssuerAsIssued();
}

TCustomer* TSaleDocument::GetInvoiceRecipient() const
{
    return GetRecipientAsIssued();
}

TPaymentTerms* TSaleDocument::GetPaymentTerms() const
{
    return SaleData() ? SaleData()->PaymentTerms() : nullptr;
}

TDateTime TSaleDocument::GetPaymentDate() const
{
    return Header() ? GetMaturityDate(GetPaymentTerms(), Header()->IssueDate().GetValue()) : 0.0;
}

std::uint32_t TSaleDocument::GetMissingDataFlags() const
{
    const TBasicDocumentData* header = Header();
    if (!header)
        return 0;
    constexpr std::uint32_t kFlatRate = 3;
    constexpr std::uint32_t kType4 = 4;
    std::uint32_t flags = header->Number().IsBlank() ? 1 : 0;
    const std::uint32_t type = header->DocumentType().GetValue();
    if (const TCustomer* issuer = GetIssuerAsIssued()) {
        const bool missing = type == kFlatRate
                                 ? issuer->Name().IsBlank() || issuer->Address().IsBlank() ||
                                       (issuer->TaxId().IsBlank() && issuer->Pesel().IsBlank())
                                 : issuer->Name().IsBlank() || issuer->Address().IsBlank() ||
                                       issuer->TaxId().IsBlank();
        if (missing)
            flags |= kIssuerMissing;
    }
    if (const TCustomer* recipient = GetRecipientAsIssued()) {
        const bool defined = !header->UndefinedRecipient().GetValue();
        const bool simplified = InvoiceData() && InvoiceData()->Simplified().GetValue();
        bool missing = false;
        if (simplified)
            missing = defined && recipient->TaxId().IsBlank();
        else if (type == kFlatRate)
            missing = recipient->Name().IsBlank() || recipient->Address().IsBlank() ||
                      recipient->TaxId().IsBlank();
        else if (type == kType4)
            missing = defined && (recipient->Name().IsBlank() || recipient->Address().IsBlank());
        else
            missing = defined && (recipient->Name().IsBlank() || recipient->Address().IsBlank() ||
                                  recipient->Country() == 0);
        if (missing)
            flags |= kRecipientMissing;
    }
    return flags;
}
