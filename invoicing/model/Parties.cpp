/*
 * Describes the stored properties of countries, custom fields, parties, bank accounts and customer
 * contacts, and searches, counts, cleans up and lists the entries of the party and bank account
 * lists. Party searches end in one shared loop that passes over null and deleted entries; the role
 * methods differ only in the condition they hand to it or in the roles they try. The in-use marks
 * live on the parties themselves, so clearing them, setting some again and deleting the rest work
 * as one sequence. Bank account texts also share one loop, which keeps each text next to its
 * account.
 */
#include "Parties.h"

#include "Customer.h"
#include "TextTrim.h"

const FvClassDecl& TCountry::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

const FvClassDecl& TCustomField::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

const FvClassDecl& TThirdParty::Decl()
{
    // The entry sits at position 0, the index Customer() asks for, so a further sub-object belongs
    // after it. The number 2606 is also one of the UInt properties of the class.
    static constexpr FvOwnedDecl kOwned[] = {FvSubObject<TCustomer>(16, 2606)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TCustomer* TThirdParty::Customer() const
{
    return Owned<TCustomer>(0);
}

const char* ThirdPartyRoleCaptionKey(std::uint32_t role)
{
    // A key's position is its role minus one, so the order matters: role 2 gives kKeys[1], the
    // receiver, and role 6 gives kKeys[5], the payer, in step with kReceiver and kPayer. New keys
    // can only go at the end.
    static constexpr const char* kKeys[] = {
        "THIRDPARTYROLE_FACTOR",          "THIRDPARTYROLE_RECEIVER",
        "THIRDPARTYROLE_ORIGINAL_ENTITY", "THIRDPARTYROLE_ADDITIONAL_PURCHASER",
        "THIRDPARTYROLE_ISSUER",          "THIRDPARTYROLE_PAYER",
        "THIRDPARTYROLE_LGU_ISSUER",      "THIRDPARTYROLE_LGU_RECEIVER",
        "THIRDPARTYROLE_VGM_ISSUER",      "THIRDPARTYROLE_VGM_RECEIVER",
        "THIRDPARTYROLE_EMPLOYEE"};
    // Role 0 is ruled out first because 0 - 1 would wrap round in unsigned arithmetic. Roles 1 to
    // 11 have a key of their own; 0 and anything from 12 up get the general one.
    if (role >= 1 && role <= std::size(kKeys))
        return kKeys[role - 1];
    return "THIRDPARTYROLE_OTHER";
}

// Returns the first match in list order, or null. The condition receives a reference to a live
// party, so it needs no null or deleted check of its own.
template <typename Match> TThirdParty* TThirdPartiesList::FindFirst(Match match) const
{
    for (int i = 0; i < GetCount(); ++i) {
        TThirdParty* party = GetItem(i);
        if (party && party->IsNotDeleted() && match(*party))
            return party;
    }
    return nullptr;
}

int TThirdPartiesList::CountInUse() const
{
    int count = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (const TThirdParty* p = GetItem(i); p && p->IsNotDeleted() && p->InUse().GetValue())
            ++count;
    return count;
}

// Calling DeleteNotInUse() straight after this would remove every live party, so the ones to keep
// must be marked in use in between.
void TThirdPartiesList::ClearInUse()
{
    for (int i = 0; i < GetCount(); ++i)
        if (TThirdParty* p = GetItem(i); p && p->IsNotDeleted())
            p->InUse().SetValue(false);
}

void TThirdPartiesList::DeleteNotInUse()
{
    // The count is read again on each pass because MarkDeleted can shorten the list. With three
    // unused parties of which only the second was never stored, index 1 is visited twice: for the
    // second party, then for the third that moved there.
    for (int i = 0; i < GetCount();) {
        TThirdParty* p = GetItem(i);
        const int before = GetCount();
        if (p && p->IsNotDeleted() && !p->InUse().GetValue())
            MarkDeleted(p);
        // A party never stored leaves the list: the next one has moved into its place.
        if (GetCount() == before)
            ++i;
    }
}

TThirdParty* TThirdPartiesList::FindByRole(std::uint32_t role) const
{
    return FindFirst([&](const TThirdParty& p) { return p.Role().GetValue() == role; });
}

TThirdParty* TThirdPartiesList::FindInUseByRole(std::uint32_t role) const
{
    return FindFirst(
        [&](const TThirdParty& p) { return p.Role().GetValue() == role && p.InUse().GetValue(); });
}

TThirdParty* TThirdPartiesList::GetPayer() const
{
    return FindByRole(TThirdParty::kPayer);
}

TThirdParty* TThirdPartiesList::GetRecipient() const
{
    // The role order outweighs the list order: with a role 10 party first and a role 2 party
    // second, the second one is returned.
    for (const std::uint32_t role : {TThirdParty::kReceiver, TThirdParty::kLocalGovernmentReceiver,
                                     TThirdParty::kVatGroupReceiver})
        if (TThirdParty* p = FindByRole(role))
            return p;
    return nullptr;
}

TThirdParty* TThirdPartiesList::GetPayerInUse() const
{
    return FindInUseByRole(TThirdParty::kPayer);
}

TThirdParty* TThirdPartiesList::GetRecipientInUse() const
{
    // This is not the same as checking the result of GetRecipient(): an unused role 2 party is
    // passed over here, and a role 8 party in use is returned instead.
    for (const std::uint32_t role : {TThirdParty::kReceiver, TThirdParty::kLocalGovernmentReceiver,
                                     TThirdParty::kVatGroupReceiver})
        if (TThirdParty* p = FindInUseByRole(role))
            return p;
    return nullptr;
}

TThirdParty* TThirdPartiesList::FindByCustomerText(const QString& text) const
{
    const QStringView wanted = TrimControls(text);
    // Without this check an empty search text would match the first party whose customer text is
    // blank.
    if (wanted.isEmpty())
        return nullptr;
    return FindFirst([&](const TThirdParty& p) {
        const TCustomer* customer = p.Customer();
        return customer && TrimControls(customer->PartyKey().GetAsString()) == wanted;
    });
}

bool TThirdPartiesList::IsRoleInUse(std::uint32_t role) const
{
    // With two payers, the first unused and the second in use, the answer is false although
    // GetPayerInUse() returns the second.
    const TThirdParty* p = FindByRole(role);
    return p && p->InUse().GetValue();
}

bool TThirdPartiesList::IsRoleInUseAndMarked(std::uint32_t role) const
{
    const TThirdParty* p = FindByRole(role);
    return p && p->InUse().GetValue() && p->Marked().GetValue();
}

const FvClassDecl& TAuthorizedParty::Decl()
{
    static constexpr FvOwnedDecl kOwned[] = {FvSubObject<TCustomer>(16, 2622)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TCustomer* TAuthorizedParty::Customer() const
{
    return Owned<TCustomer>(0);
}

const FvClassDecl& TBankAccount::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}

int TBankAccountsList::CountMarked() const
{
    int count = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (const TBankAccount* a = GetItem(i); a && a->IsNotDeleted() && a->Marked().GetValue())
            ++count;
    return count;
}

int TBankAccountsList::CountActive() const
{
    int count = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (const TBankAccount* a = GetItem(i); a && a->IsNotDeleted() && a->Active().GetValue())
            ++count;
    return count;
}

TBankAccount* TBankAccountsList::AddCopy(const TBankAccount& account)
{
    TBankAccount* copy = CreateItem();
    copy->AssignAsNew(account);
    copy->SetInserted(true);
    return copy;
}

template <typename Text>
int TBankAccountsList::Fill(std::vector<BankAccountLine>& lines, bool activeOnly, Text text) const
{
    lines.clear();
    for (int i = 0; i < GetCount(); ++i) {
        TBankAccount* a = GetItem(i);
        if (!a || !a->IsNotDeleted() || (activeOnly && !a->Active().GetValue()))
            continue;
        lines.push_back({text(*a), a});
    }
    return int(lines.size());
}

int TBankAccountsList::FillNumbers(std::vector<BankAccountLine>& lines, bool activeOnly) const
{
    return Fill(lines, activeOnly, [](const TBankAccount& a) { return a.Number().GetAsString(); });
}

int TBankAccountsList::FillDescriptions(std::vector<BankAccountLine>& lines, bool activeOnly) const
{
    return Fill(lines, activeOnly, [](const TBankAccount& a) {
        QString line = TrimmedText(a.Number().GetAsString());
        // A blank suffix adds neither text nor a space: number 123, a blank first suffix and the
        // second suffix EUR give "123 EUR".
        for (const TStringProperty* extra : {static_cast<const TStringProperty*>(&a.FirstSuffix()),
                                             static_cast<const TStringProperty*>(&a.SecondSuffix()),
                                             static_cast<const TStringProperty*>(&a.ThirdSuffix())})
            if (!extra->IsBlank())
                line += u' ' + TrimmedText(extra->GetAsString());
        return line;
    });
}

// If several accounts are marked as default, the first in list order wins. Active is not asked, so
// an inactive account can be returned.
TBankAccount* TBankAccountsList::GetDefault() const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TBankAccount* a = GetItem(i); a && a->IsNotDeleted() && a->IsDefault().GetValue())
            return a;
    return nullptr;
}

const FvClassDecl& TCustomerAssistant::Decl()
{
    static constexpr FvClassDecl kDecl{kClassId, kProperties, {}};
    return kDecl;
}
