/*
 * Supplies the payer, payee, amount, currency and accounts of remittance forms and cash receipts,
 * either from the document's own stored data or from the invoice above it. Three switches in the
 * payment data decide this separately for payer, payee and amount, and they count only while a
 * parent invoice exists. Setters write to the stored data alone, so a value read back can differ
 * from the one set while its switch is on. StoreParentValues() copies the values currently in
 * effect into the document's own fields. The missing-data flags are built up from the base
 * document to the concrete form, which can also take bits away.
 */
#include "PaymentDocuments.h"

#include "DocumentTables.h"
#include "InvoicingHelpers.h"

#include <cstdlib>

namespace {

// A missing customer becomes an empty text, which the missing-data checks then treat as an absent
// party.
QString NameAndAddress(const TCustomer* customer)
{
    return customer ? customer->GetNameAndAddress() : QString();
}

} // namespace

const FvClassDecl& TPaymentDocumentData::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

const FvClassDecl& TRemittanceFormData::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

TPaymentDocumentData* TPaymentDocument::PaymentData() const
{
    return Owned<TPaymentDocumentData>(1);
}

const FvClassDecl& TRemittanceForm::Decl()
{
    // The shared payment document entries come first and the form data is appended, so
    // PaymentData() finds index 1 and FormData() index 2. A further entry in the shared list would
    // shift the form data, and the index in FormData() would have to follow.
    static constexpr auto kOwned =
        FvJoin(kPaymentDocumentOwned,
               {FvSubObject<TRemittanceFormData>(TRemittanceFormData::kClassId, 822)});
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TRemittanceForm::TRemittanceForm(TBasicDataObject* owner, int linkColumn, bool bare,
                                 bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    FixDocumentType();
}

TRemittanceFormData* TRemittanceForm::FormData() const
{
    return Owned<TRemittanceFormData>(2);
}

const FvClassDecl& TPaymentReceipt::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kPaymentDocumentOwned};
    return kDecl;
}

TPaymentReceipt::TPaymentReceipt(TBasicDataObject* owner, int linkColumn, bool bare,
                                 bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    FixDocumentType();
}

QString CustomerAccount(const TCustomer& customer)
{
    // AccountToMove makes the customer's own account win outright. Otherwise the bank account list
    // is asked first, and the own account is the fallback when there is no list or
    // GetActiveItem(0) finds nothing.
    if (customer.AccountToMove().GetValue())
        return customer.Account().GetAsString();
    if (const TBankAccountsList* accounts = customer.BankAccounts())
        if (const TBankAccount* first = accounts->GetActiveItem(0))
            return first->Number().GetAsString();
    return customer.Account().GetAsString();
}

TBasicInvoice* TPaymentDocument::GetParentInvoice() const
{
    // The cast turns an object that is not a TBasicInvoice into null, so callers have one case to
    // test: an invoice or nothing.
    return dynamic_cast<TBasicInvoice*>(TBasicDocument::Above(this, 3));
}

// After a true result GetParentInvoice() and PaymentData() can be used without a null check, and
// the callers rely on that. A switch left on in a document without a parent gives false, so the
// stored value is used.
bool TPaymentDocument::TakesPayerFromParent() const
{
    return PaymentData() && PaymentData()->PayerFromInvoice().GetValue() && GetParentInvoice();
}

bool TPaymentDocument::TakesPayeeFromParent() const
{
    return PaymentData() && PaymentData()->PayeeFromInvoice().GetValue() && GetParentInvoice();
}

bool TPaymentDocument::TakesAmountFromParent() const
{
    return PaymentData() && PaymentData()->AmountFromInvoice().GetValue() && GetParentInvoice();
}

TCustomer* TPaymentDocument::PayingParty() const
{
    const TBasicInvoice* parent = GetParentInvoice();
    return parent ? parent->GetInvoiceRecipient() : nullptr;
}

TCustomer* TPaymentDocument::PaidParty() const
{
    const TBasicInvoice* parent = GetParentInvoice();
    return parent ? parent->GetInvoiceIssuer() : nullptr;
}

void TPaymentDocument::SetRemitter(const QString& text)
{
    if (PaymentData())
        PaymentData()->Payer().SetAsString(text);
}

QString TPaymentDocument::GetRemitter() const
{
    return PaymentData() ? PaymentData()->Payer().GetAsString() : QString();
}

void TPaymentDocument::SetPaymentRecipient(const QString& text)
{
    if (PaymentData())
        PaymentData()->Payee().SetAsString(text);
}

QString TPaymentDocument::GetPaymentRecipient() const
{
    return PaymentData() ? PaymentData()->Payee().GetAsString() : QString();
}

// The base knows no direction of payment and answers zero; remittance forms and receipts each work
// out their own sign.
Currency TPaymentDocument::GetSignedAmount() const
{
    return {};
}

void TPaymentDocument::SetAmount(Currency amount)
{
    if (PaymentData())
        PaymentData()->Amount().SetValue(amount);
}

Currency TPaymentDocument::GetAmount() const
{
    if (TakesAmountFromParent()) {
        const Currency gross = GetParentInvoice()->GetGrossWithSettlements();
        // An amount from the parent loses its sign: a gross of -120 gives 120. The direction is
        // determined separately and applied in GetSignedAmount().
        return gross < Currency() ? -gross : gross;
    }
    return PaymentData() ? PaymentData()->Amount().GetValue() : Currency();
}

Currency TPaymentDocument::GetConvertedAmount() const
{
    const TBasicDocumentData* h = Header();
    // Without a header there is no rate or denominator to apply, so the amount comes back
    // unconverted.
    if (!h)
        return GetAmount();
    return ProportionalAmount(GetAmount(), 2, h->ExchangeRate().GetValue(),
                              h->Denominator().GetValue());
}

void TPaymentDocument::SetCurrency(std::uint32_t currencyId)
{
    if (Header())
        Header()->BaseCurrency().SetValue(currencyId);
}

std::uint32_t TPaymentDocument::GetCurrency() const
{
    // The currency follows the amount: both come from the parent or both from this document,
    // otherwise a figure could be shown in the wrong currency.
    if (TakesAmountFromParent() && GetParentInvoice()->Header())
        return GetParentInvoice()->Header()->BaseCurrency().GetValue();
    return Header() ? Header()->BaseCurrency().GetValue() : 0;
}

QString TPaymentDocument::GetTitle() const
{
    return {};
}

bool TPaymentDocument::StoreParentValues()
{
    if (!GetParentInvoice() || !PaymentData())
        return false;
    // All four values are read before the first one is written, so no getter sees a value that
    // this call has just stored.
    const QString remitter = GetRemitter();
    const QString recipient = GetPaymentRecipient();
    const Currency amount = GetAmount();
    const std::uint32_t currency = GetCurrency();
    PaymentData()->Payer().SetAsString(remitter);
    PaymentData()->Payee().SetAsString(recipient);
    PaymentData()->Amount().SetValue(amount);
    SetCurrency(currency);
    return true;
}

// Each gap has its own bit, so several can be reported at once: a zero amount and a blank payee
// add 0x400 and 0x10, together 0x410. Names consisting only of spaces count as missing.
std::uint32_t TPaymentDocument::GetMissingDataFlags() const
{
    std::uint32_t flags = TBasicDocument::GetMissingDataFlags();
    if (Header() && Header()->Number().IsBlank())
        flags |= 1;
    if (GetAmount() == Currency())
        flags |= 0x400;
    if (GetRemitter().trimmed().isEmpty())
        flags |= 0x20;
    if (GetPaymentRecipient().trimmed().isEmpty())
        flags |= 0x10;
    return flags;
}

QString TRemittanceForm::GetRemitter() const
{
    return TakesPayerFromParent() ? NameAndAddress(PayingParty()) : TPaymentDocument::GetRemitter();
}

QString TRemittanceForm::GetPaymentRecipient() const
{
    return TakesPayeeFromParent() ? NameAndAddress(PaidParty())
                                  : TPaymentDocument::GetPaymentRecipient();
}

std::uint32_t TRemittanceForm::GetPaymentMode() const
{
    return FormData() ? FormData()->PaymentMode().GetValue() : 0;
}

void TRemittanceForm::SetPaymentMode(std::uint32_t mode)
{
    if (FormData())
        FormData()->PaymentMode().SetValue(mode);
}

QString TRemittanceForm::GetRemittersAccount() const
{
    // The account goes with the payer: once the payer comes from the parent, the account stored in
    // the form is not consulted, even if the parent has no such customer.
    if (TakesPayerFromParent())
        return PayingParty() ? CustomerAccount(*PayingParty()) : QString();
    return FormData() ? FormData()->PayerAccount().GetAsString() : QString();
}

void TRemittanceForm::SetRemittersAccount(const QString& account)
{
    if (FormData())
        FormData()->PayerAccount().SetAsString(account);
}

QString TRemittanceForm::GetRecipientsAccount() const
{
    if (TakesPayeeFromParent())
        return PaidParty() ? CustomerAccount(*PaidParty()) : QString();
    return FormData() ? FormData()->PayeeAccount().GetAsString() : QString();
}

void TRemittanceForm::SetRecipientsAccount(const QString& account)
{
    if (FormData())
        FormData()->PayeeAccount().SetAsString(account);
}

std::uint32_t TRemittanceForm::GetTransactionType() const
{
    // Only a parent balance below zero gives type 1. A balance of -50 therefore makes
    // GetSignedAmount() negative and lets GetTitle() show the recipient instead of the remitter.
    if (TakesAmountFromParent())
        return GetParentInvoice()->GetBalanceBase() < Currency() ? 1 : 0;
    return FormData() ? FormData()->TransactionType().GetValue() : 0;
}

void TRemittanceForm::SetTransactionType(std::uint32_t type)
{
    if (FormData())
        FormData()->TransactionType().SetValue(type);
}

std::uint32_t TRemittanceForm::GetPurpose() const
{
    // Type 1 forces purpose 0 whatever is stored, so a value given to SetPurpose() stays hidden
    // while that type applies.
    if (GetTransactionType() == 1)
        return 0;
    return FormData() ? FormData()->FormPurpose().GetValue() : 0;
}

void TRemittanceForm::SetPurpose(std::uint32_t purpose)
{
    if (FormData())
        FormData()->FormPurpose().SetValue(purpose);
}

Currency TRemittanceForm::GetSignedAmount() const
{
    return GetTransactionType() != 0 ? -GetAmount() : GetAmount();
}

QString TRemittanceForm::GetTitle() const
{
    return GetTransactionType() != 0 ? GetPaymentRecipient() : GetRemitter();
}

bool TRemittanceForm::StoreParentValues()
{
    // Taken before the parent's values become the form's own.
    const std::uint32_t mode = GetPaymentMode();
    const QString remitters = GetRemittersAccount();
    const QString recipients = GetRecipientsAccount();
    const std::uint32_t type = GetTransactionType();
    const std::uint32_t purpose = GetPurpose();
    // The base call returns false before writing anything if the parent invoice or the payment
    // data is absent.
    if (!TPaymentDocument::StoreParentValues() || !FormData())
        return false;
    SetPaymentMode(mode);
    SetRemittersAccount(remitters);
    SetRecipientsAccount(recipients);
    SetTransactionType(type);
    SetPurpose(purpose);
    return true;
}

std::uint32_t TRemittanceForm::GetMissingDataFlags() const
{
    std::uint32_t flags = TPaymentDocument::GetMissingDataFlags();
    // The remitter's account is required only in payment mode 1, and not for purpose 1.
    if (GetRemittersAccount().isEmpty() && GetPurpose() != 1 && GetPaymentMode() == 1)
        flags |= 0x1000;
    // Purpose 1 may go without a remitter, so the bit set by the base for an empty name is taken
    // back.
    if (GetRemitter().isEmpty() && GetPurpose() == 1)
        flags &= ~0x20u;
    if (GetRecipientsAccount().isEmpty())
        flags |= 0x800;
    // A blank number is no gap for a remittance form, so the lowest bit is cleared at the very
    // end, after the base has had its chance to set it.
    return flags & ~1u;
}

// The parent invoice must exist, which both callers make sure of through TakesPayerFromParent() or
// TakesPayeeFromParent(). A settled parent with balance zero names neither side, and the getters
// then return an empty text.
TCustomer* TPaymentReceipt::PartyFromParent(bool payer) const
{
    const Currency balance = GetParentInvoice()->GetBalanceBase();
    if (balance == Currency())
        return nullptr;
    // Asked for the payer, type 11 with a balance of 100 gives the paying party and type 12 with
    // 100 the paid party. Type 12 with -100 turns the direction twice and arrives at the paying
    // party again. Asking for the payee gives the opposite party in each case.
    const bool incoming = Header() && Header()->DocumentType() == 11;
    const bool positive = balance > Currency();
    // Money comes in from the paying party while the parent is owed; any other case turns it.
    const bool payingParty = (incoming == positive) == payer;
    return payingParty ? PayingParty() : PaidParty();
}

QString TPaymentReceipt::GetRemitter() const
{
    if (!TakesPayerFromParent())
        return TPaymentDocument::GetRemitter();
    return NameAndAddress(PartyFromParent(true));
}

QString TPaymentReceipt::GetPaymentRecipient() const
{
    if (!TakesPayeeFromParent())
        return TPaymentDocument::GetPaymentRecipient();
    return NameAndAddress(PartyFromParent(false));
}

Currency TPaymentReceipt::GetSignedAmount() const
{
    // Only type 11 counts as positive: 80 stays 80, while another type or a missing header gives
    // -80.
    return Header() && Header()->DocumentType() == 11 ? GetAmount() : -GetAmount();
}

QString TPaymentReceipt::GetTitle() const
{
    // A missing header is read as type 0, which leaves the title empty like any type other than 11
    // and 12.
    const std::uint32_t type = Header() ? Header()->DocumentType().GetValue() : 0;
    return type == 11 ? GetRemitter() : type == 12 ? GetPaymentRecipient() : QString();
}
