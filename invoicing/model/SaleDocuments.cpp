/*
 * Works out payment dates, names payment modes, reports which required data a sale document lacks
 * and prepares a correcting document from the one being corrected. The payment terms hang below
 * the sale data, and either may be absent, so the code reading them answers with null or 0 instead
 * of failing. Parties are read through the "as issued" getters for both the completeness check and
 * the corrections, which keeps the two in agreement. Corrections receive copies of the data, and
 * the corrected document itself is not changed.
 */
#include "SaleDocuments.h"

#include "CorrectingInvoice.h"
#include "CorrectionLineLists.h"
#include "Customer.h"
#include "DocumentTables.h"
#include "DocumentTypes.h"
#include "GuiLingo.h"
#include "InvoiceLineLists.h"
#include "Parties.h"
#include "Payments.h"

#include <QDate>

const FvClassDecl& TPaymentTerms::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

// A result of 0 means there is no due date. Count is the number of days, weeks or months,
// depending on the rule, and a fixed date ignores both it and the issue date. Dates count in days,
// so two weeks add 14.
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
        // Goes through the calendar since months differ in length: 31 January 2023 plus one month
        // is 28 February 2023. Only year, month and day are carried over, so a time of day in the
        // issue date is dropped. A date that cannot be formed gives 0.
        const DateParts d = DecodeDate(issueDate);
        // The day of month kept, clamped to the end of a shorter month.
        const QDate due = QDate(d.Year, d.Month, d.Day).addMonths(n);
        return due.isValid() ? EncodeDate(due.year(), due.month(), due.day()) : 0.0;
    }
    default:
        return 0;
    }
}

// Only modes 0 and 1, which PaymentModeText names "Cash" and "Transfer", have a maturity date. For
// other modes, or without terms, the result is 0.
TDateTime GetMaturityDate(const TPaymentTerms* terms, TDateTime issueDate)
{
    if (!terms || terms->PaymentMode().GetValue() > 1)
        return 0;
    return terms->GetDueDate(issueDate);
}

// The mode is the index into the table, so the order of the keys is fixed and new ones belong at
// the end. A mode past the end gives an empty text. A negative shell uses the plain text lookup;
// otherwise the number selects the shell to look in.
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
    // PaymentTerms() fetches its object by position in this table, so an entry placed before this
    // one would shift the index it uses.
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

// For this document the party as issued is simply the current issuer. Code that also handles
// corrections asks here, not GetIssuer(), when it needs the issuer of the issued document.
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

// Collects bits: 1 for a blank number, then one each for an incomplete issuer and recipient.
// Without a header the result is 0, and a party that is null sets no bit.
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
        // For type 3 the issuer's PESEL may stand in for the tax id; other types require the tax
        // id itself.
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
        // The order of the cases matters. A simplified document needs only the recipient's tax id,
        // whatever its type, so one with a tax id but no name or address passes. A recipient
        // marked as undefined lifts the requirement, except in the type 3 case, which does not
        // look at that mark.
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

// Records in the correction what the corrected document said, on top of what FillCorrectionData
// writes. In the pairs the sale data's id comes first and the correction's second; a target the
// correction does not have is skipped.
void TSaleDocument::FillCorrectionReference(TCrtDocument& correction, bool fromRecipient) const
{
    FillCorrectionData(correction, fromRecipient);
    TCrtDocumentData* crt = correction.CorrectionData();
    if (crt && SaleData()) {
        const std::pair<unsigned, unsigned> copies[] = {
            {1922, 644}, {1927, 650}, {1923, 645}, {1926, 649}};
        for (const auto& [from, to] : copies)
            if (TObjectProperty* target = crt->FindProperty(to))
                target->Assign(*SaleData()->FindProperty(from));
    }
    if (correction.GetIssuerAsIssued() && GetIssuerAsIssued())
        correction.GetIssuerAsIssued()->CopyFrom(*GetIssuerAsIssued());
    if (correction.GetRecipientAsIssued() && GetRecipientAsIssued())
        correction.GetRecipientAsIssued()->CopyFrom(*GetRecipientAsIssued());
}

// Does nothing unless both documents have their header and invoice data and the correction its own
// data.
void TSaleDocument::InitCorrection(TCrtDocument& correction, bool) const
{
    TCrtDocumentData* crt = correction.CorrectionData();
    TBasicDocumentData* header = correction.Header();
    TBasicInvoiceData* data = correction.InvoiceData();
    if (!crt || !header || !data || !Header() || !InvoiceData())
        return;
    crt->CorrectedNumber().SetAsString(Header()->Number().GetAsString());
    crt->CorrectedKsefNumber().SetAsString(InvoiceData()->KsefNumber().GetAsString());
    crt->CorrectedIssueDate().SetValue(Header()->IssueDate().GetValue());
    crt->CorrectedSaleDate().SetValue(0);
    crt->CorrectedSecondSaleDate().SetValue(0);
    crt->ContinuousSale().SetValue(false);
    crt->CorrectedSalePeriod().SetValue(false);

    const auto copyParty = [](TCustomer* target, const TCustomer* source) {
        if (target && source && target != source)
            target->CopyFrom(*source);
    };
    // The current parties and those as issued both start from the same data, so a new correction
    // shows no change of party until someone edits it.
    copyParty(correction.GetIssuer(), GetIssuerAsIssued());
    copyParty(correction.GetIssuerAsIssued(), GetIssuerAsIssued());
    copyParty(correction.GetRecipient(), GetRecipientAsIssued());
    copyParty(correction.GetRecipientAsIssued(), GetRecipientAsIssued());
    // The parties' lists become new copies: the originals' object ids would make storing the
    // correction overwrite the corrected invoice's own entries.
    if (correction.GetThirdParties() && GetThirdParties())
        correction.GetThirdParties()->AssignValues(*GetThirdParties());
    if (correction.GetAuthorizedParties() && GetAuthorizedParties())
        correction.GetAuthorizedParties()->AssignValues(*GetAuthorizedParties());
    // The recipient carries a list of third parties of its own, which is assigned by value like
    // the two lists above.
    const TCustomer* recipient = GetRecipient();
    TCustomer* theirs = correction.GetRecipient();
    if (recipient && theirs && recipient->ThirdParties() && theirs->ThirdParties())
        theirs->ThirdParties()->AssignValues(*recipient->ThirdParties());

    crt->CorrectedType().SetValue(Header()->DocumentType().GetValue());
    for (const unsigned id : {1809u, 1816u, 1817u, 1802u, 1803u, 1804u, 1805u, 1806u, 1818u, 1819u})
        CopyPropertyValue(*header, *Header(), id);
    for (const unsigned id :
         {1855u, 1857u, 1856u, 1860u, 1859u, 1864u, 1874u, 1865u, 1866u, 1914u, 1869u,
          1870u, 1871u, 1883u, 1916u, 1884u, 1885u, 1882u, 1880u, 1867u, 1868u})
        CopyPropertyValue(*data, *InvoiceData(), id);
    // Procedures and product groups start empty, along with their by-hand marks, and are not taken
    // over from the corrected invoice.
    data->Procedures().SetValue(0);
    data->ProceduresByHand().SetValue(false);
    data->ProductGroups().SetValue(0);
    data->ProductGroupsByHand().SetValue(false);
    // Payments are marked as deleted, not taken out of the list, so the entries are still there to
    // be handled later.
    if (TInvoicePaymentsList* payments = correction.GetInvoicePayments())
        payments->MarkAllDeleted();
    if (InvoiceData()->CalculationMode() != 3)
        CopyPropertyValue(*header, *Header(), 1808);

    // Only a TCrtInvoice has a place for corrected specification items; for other corrections the
    // cast gives null and the step is skipped. Property 1875 is copied only together with the
    // items.
    auto* crtInvoice = dynamic_cast<TCrtInvoice*>(&correction);
    if (crtInvoice && IsInvoiceLikeOrMarginDocumentType(DocumentType()) &&
        GetOrderSpecification() && crtInvoice->GetOrderSpecificationItems()) {
        GetOrderSpecification()->CopyToCorrection(*crtInvoice->GetOrderSpecificationItems());
        CopyPropertyValue(*data, *InvoiceData(), 1875);
    }
}
