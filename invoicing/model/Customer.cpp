/*
 * Implements the customer record: its owned lists, the test for two records naming the same
 * contractor, its text forms and the handover of a single account number to the account list. It
 * also holds the list of actual recipients, where payer and receiver are entries told apart by
 * kind. The named payer and receiver methods go through one search by kind, which passes over
 * deleted entries, so a deleted payer counts as no payer.
 */
#include "Customer.h"

#include "InvoicingHelpers.h"
#include "Parties.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A Polish tax id names one taxpayer with or without its country prefix: "PL" before ten digits
// is left out so that "PL5260001246" and "526-000-12-46" are the same contractor.
QByteArray WithoutPolishPrefix(const QByteArray& taxId)
{
    const QByteArray id = AlphanumericOnly(taxId);
    // The length is tested first, so begin() + 2 is in range for the digit check. Other ids keep
    // their prefix: "DE123456789" has 11 characters and comes back whole.
    const bool polish =
        id.size() == 12 && id.left(2).toUpper() == "PL" &&
        std::all_of(id.begin() + 2, id.end(), [](char c) { return c >= '0' && c <= '9'; });
    return polish ? id.mid(2) : id;
}

} // namespace

const FvClassDecl& TCustomer::Decl()
{
    // The getters below fetch these lists by place, 0 to 3, so a new list belongs at the end.
    static constexpr FvOwnedDecl kOwned[] = {
        FvList<TActualRecipientsList>(92, 2082),
        FvList<TCustomFieldsList>(113, 2505, 2506),
        FvList<TThirdPartiesList>(116, 2607, 2608),
        FvList<TBankAccountsList>(122, 2820, 2821),
    };
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TCustomer::TCustomer(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    // The hook gets the value by reference, so the clamp changes the very value being set.
    Discount().OnChange = [this](double& value) { ClampDiscount(value); };
}

TActualRecipientsList* TCustomer::ActualRecipients() const
{
    return Owned<TActualRecipientsList>(0);
}

TCustomFieldsList* TCustomer::CustomFields() const
{
    return Owned<TCustomFieldsList>(1);
}

TThirdPartiesList* TCustomer::ThirdParties() const
{
    return Owned<TThirdPartiesList>(2);
}

TBankAccountsList* TCustomer::BankAccounts() const
{
    return Owned<TBankAccountsList>(3);
}

// The strongest identifier present on either side decides alone: a tax id on just one record
// already settles the matter, and PESEL and name are not consulted. Names count only when both
// records lack both numbers, and must then match exactly, letter case included; two records blank
// in all three are duplicates.
bool TCustomer::IsDuplicate(const TBasicDataObject& other) const
{
    const auto* customer = dynamic_cast<const TCustomer*>(&other);
    if (!customer)
        return false;
    if (!TaxId().IsBlank() || !customer->TaxId().IsBlank())
        return CompareVatIds(WithoutPolishPrefix(TaxId().GetAsUTF8()),
                             WithoutPolishPrefix(customer->TaxId().GetAsUTF8()), false) == 0;
    if (!Pesel().IsBlank() || !customer->Pesel().IsBlank())
        return SameDigits(Pesel().GetAsString(), customer->Pesel().GetAsString());
    return Name().GetAsUTF8() == customer->Name().GetAsUTF8();
}

void TCustomer::ClampDiscount(double& value)
{
    ClampFraction(value);
}

QString TCustomer::GetPlainTaxId() const
{
    // A country prefix stays here, unlike in the duplicate test.
    return QString::fromLatin1(AlphanumericOnly(TaxId().GetAsUTF8()));
}

QString TCustomer::GetNameAndAddress() const
{
    QString address = Address().GetAsString();
    // The pair goes first: replaced singly, "\r\n" would give two separators, "A, , B" instead of
    // "A, B".
    address.replace(u"\r\n"_s, u", "_s);
    address.replace(u'\n', u", "_s);
    address.replace(u'\r', u", "_s);
    const QString text = Name().GetAsString() + u", "_s + address;
    // Only blanks are trimmed: an empty name leaves the leading comma.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    // An empty address leaves a trailing comma: "Smith, " becomes "Smith,".
    return text.mid(begin, end - begin);
}

bool TCustomer::HasNameAddressAndCountry() const
{
    return !Name().IsBlank() && !Address().IsBlank() && Country().GetValue() != 0;
}

void TCustomer::CopyFrom(const TCustomer& other)
{
    AssignValues(other, false);
}

// Runs its course once, as the flag is cleared at the end, even when the account is blank and no
// entry is made. If the list already has active accounts, nothing is copied and the flag stays
// set, so a later call tries again.
void TCustomer::MoveAccountToBankAccounts()
{
    TBankAccountsList* accounts = BankAccounts();
    if (!AccountToMove().GetValue() || !accounts || accounts->GetActiveCount() > 0)
        return;
    if (!Account().IsBlank()) {
        TBankAccount* account = accounts->CreateItem();
        account->Number().SetAsString(Account().GetAsString());
        account->SetInserted(true);
    }
    AccountToMove().SetValue(false);
}

const FvClassDecl& TCustomersDirItem::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

const FvClassDecl& TActualIssuer::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {FvSubObject<TCustomer>(16, 2063)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

const FvClassDecl& TActualRecipient::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {FvSubObject<TCustomer>(16, 2083)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

// Returns the first entry of the kind that is not deleted, so later duplicates are never reached.
TActualRecipient* TActualRecipientsList::FindKind(std::uint32_t kind) const
{
    for (int i = 0; i < GetCount(); ++i) {
        TActualRecipient* item = GetItem(i);
        if (item && item->IsNotDeleted() && item->Kind().GetValue() == kind)
            return item;
    }
    return nullptr;
}

TActualRecipient* TActualRecipientsList::GetOrAddKind(std::uint32_t kind)
{
    if (TActualRecipient* found = FindKind(kind))
        return found;
    // A deleted entry of this kind is not revived; a new one is made beside it.
    TActualRecipient* item = CreateItem();
    item->Kind().SetValue(kind);
    item->SetInserted(true);
    return item;
}

// Counts the entries written, including those that already had the value; deleted ones are neither
// changed nor counted.
int TActualRecipientsList::SetUseFlags(bool value)
{
    int count = 0;
    for (int i = 0; i < GetCount(); ++i) {
        TActualRecipient* item = GetItem(i);
        if (item && item->IsNotDeleted()) {
            item->Used().SetValue(value);
            ++count;
        }
    }
    return count;
}

TActualRecipient* TActualRecipientsList::FindPayer() const
{
    return FindKind(TActualRecipient::kPayer);
}

TActualRecipient* TActualRecipientsList::FindReceiver() const
{
    return FindKind(TActualRecipient::kReceiver);
}

TActualRecipient* TActualRecipientsList::GetOrAddPayer()
{
    return GetOrAddKind(TActualRecipient::kPayer);
}

TActualRecipient* TActualRecipientsList::GetOrAddReceiver()
{
    return GetOrAddKind(TActualRecipient::kReceiver);
}

int TActualRecipientsList::ClearAllUseFlags()
{
    return SetUseFlags(false);
}

int TActualRecipientsList::SetAllUseFlags()
{
    return SetUseFlags(true);
}

// False both when there is no payer and when the payer is there but not in use.
bool TActualRecipientsList::IsPayerUsed() const
{
    const TActualRecipient* payer = FindPayer();
    return payer && payer->Used().GetValue();
}

bool TActualRecipientsList::IsReceiverUsed() const
{
    const TActualRecipient* receiver = FindReceiver();
    return receiver && receiver->Used().GetValue();
}
