/*
 * Works out a correcting invoice's amounts, parties and settings from the objects it owns. The
 * amount getters pass through AmountsFromLines to the record list, which does the arithmetic.
 * Parties exist in two sets, the current ones and the ones as issued, and the refresh methods copy
 * the first onto the second. A flat-rate correction swaps the sides, so each refresh method first
 * tests the corrected type. Additional buyers are paired across the two sets by party key:
 * RefreshRecipientAsIssued hands the keys out, and SyncAdditionalBuyers relies on them later.
 */
#include "CorrectingInvoice.h"

#include "CorrectionLineLists.h"
#include "DocumentTables.h"
#include "Product.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::uint32_t kAdditionalBuyer = 4;

// A null customer counts as incomplete, so a getter's result can be passed straight in.
bool HasNameAndAddress(const TCustomer* c)
{
    return c && !c->Name().IsBlank() && !c->Address().IsBlank();
}

// Stricter than HasNameAndAddress: a country of 0 or a blank tax id fails too.
bool HasFullData(const TCustomer* c)
{
    return HasNameAndAddress(c) && c->Country() != 0 && !c->TaxId().IsBlank();
}

// Returns a snapshot of pointers, so callers may add or mark parties in the list while they walk
// the result. A party without a customer is left out, which lets KeyOf and the copying loops use
// Customer() unchecked. A null list gives an empty vector.
std::vector<TThirdParty*> AdditionalBuyers(const TCustomer& customer)
{
    std::vector<TThirdParty*> buyers;
    const TThirdPartiesList* list = customer.ThirdParties();
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (TThirdParty* t = list->GetItem(i);
            t && t->IsNotDeleted() && t->Role() == kAdditionalBuyer && t->Customer())
            buyers.push_back(t);
    return buyers;
}

// Needs a party that has a customer, as those from AdditionalBuyers do. The reference is to the
// party's own property, so setting it changes the party.
TVarcharProperty& KeyOf(const TThirdParty& party)
{
    return party.Customer()->PartyKey();
}

} // namespace

// Other characters are skipped rather than ending the number: "A-12b3" gives -123, while "12-3"
// gives 123 because the minus comes after a digit.
long long AdditionalBuyerKey(const QString& key)
{
    long long value = 0;
    bool negative = false;
    bool digits = false;
    for (const QChar c : key) {
        // isDigit also accepts digits of other scripts, whose code minus '0' is not 0 to 9; the
        // bound of 128 keeps them out.
        if (c == u'-' && !digits)
            negative = true;
        else if (c.isDigit() && c.unicode() < 128) {
            digits = true;
            value = value * 10 + (c.unicode() - u'0');
        }
    }
    return negative ? -value : value;
}

const FvClassDecl& TCrtInvoiceData::Decl()
{
    // The order here is the index in the getters: Records() reads slot 0 and OrderSpecification()
    // slot 1.
    static constexpr FvOwnedDecl kOwned[] = {
        FvList<TCrtInvoiceRecordsList>(TCrtInvoiceRecord::kClassId, 1126),
        FvList<TCrtOrderSpecificationItemsList>(TCrtOrderSpecificationItem::kClassId, 2836)};
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TCrtInvoiceRecordsList* TCrtInvoiceData::Records() const
{
    return Owned<TCrtInvoiceRecordsList>(0);
}

TCrtOrderSpecificationItemsList* TCrtInvoiceData::OrderSpecification() const
{
    return Owned<TCrtOrderSpecificationItemsList>(1);
}

const FvClassDecl& TCrtInvoice::Decl()
{
    // The invoice's own data comes after the entries taken over from the document, and
    // CrtInvoiceData() reads it as slot 3, so that index has to follow any change in the
    // document's list. FvAllEvenBare wraps just the inherited entries, which is why this one can
    // be null.
    static constexpr auto kOwned =
        FvJoin(FvAllEvenBare(kCrtDocumentOwned),
               {FvSubObject<TCrtInvoiceData>(TCrtInvoiceData::kClassId, 1162)});
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TCrtInvoice::TCrtInvoice(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : FvClass(owner, linkColumn, bare, referential)
{
    FixDocumentType();
    // GetRecords is virtual, but in a constructor it resolves to this class's version. For a bare
    // invoice FLines becomes null.
    FLines = GetRecords();
}

TCrtInvoiceData* TCrtInvoice::CrtInvoiceData() const
{
    return Owned<TCrtInvoiceData>(3);
}

TCrtInvoiceRecordsList* TCrtInvoice::GetRecords() const
{
    return CrtInvoiceData() ? CrtInvoiceData()->Records() : nullptr;
}

TCrtOrderSpecificationItemsList* TCrtInvoice::GetOrderSpecificationItems() const
{
    return CrtInvoiceData() ? CrtInvoiceData()->OrderSpecification() : nullptr;
}

bool TCrtInvoice::IsMargin() const
{
    return CorrectedType() == TCrtDocumentData::kMarginInvoice;
}

// A true result also means that GetRecords() is not null, and the amount getters dereference it on
// that ground. When it is false they give zero.
bool TCrtInvoice::AmountsFromLines() const
{
    return CrtInvoiceData() && CrtInvoiceData()->AmountsFromLines().GetValue() && GetRecords();
}

bool TCrtInvoice::IsSimplified() const
{
    return InvoiceData() && InvoiceData()->Simplified().GetValue();
}

Currency TCrtInvoice::GetGrossValue() const
{
    return AmountsFromLines() ? GetRecords()->GetGrossDifference() : Currency();
}

// A margin correction shows its gross as net and no tax, so net plus tax still equals gross: a
// difference of 50.00 reads as net 50.00, tax 0.00, gross 50.00.
Currency TCrtInvoice::GetNetValue() const
{
    if (IsMargin())
        return GetGrossValue();
    return AmountsFromLines() ? GetRecords()->GetNetDifference() : Currency();
}

Currency TCrtInvoice::GetTaxAmount() const
{
    if (IsMargin())
        return {};
    return AmountsFromLines() ? GetRecords()->GetTaxDifference() : Currency();
}

Currency TCrtInvoice::GetRecalcGrossValue() const
{
    return AmountsFromLines() ? GetRecords()->GetRecalcGrossDifference() : Currency();
}

Currency TCrtInvoice::GetRecalcNetValue() const
{
    if (IsMargin())
        return GetRecalcGrossValue();
    return AmountsFromLines() ? GetRecords()->GetRecalcNetDifference() : Currency();
}

Currency TCrtInvoice::GetRecalcTaxAmount() const
{
    if (IsMargin())
        return {};
    return AmountsFromLines() ? GetRecords()->GetRecalcTaxDifference() : Currency();
}

// The list compares rates exactly, so pass a rate as GetTaxRate returned it.
Currency TCrtInvoice::GetGrossValueForRate(double rate) const
{
    return AmountsFromLines() ? GetRecords()->GetGrossDifferenceForRate(rate) : Currency();
}

Currency TCrtInvoice::GetNetValueForRate(double rate) const
{
    if (IsMargin())
        return GetGrossValueForRate(rate);
    return AmountsFromLines() ? GetRecords()->GetNetDifferenceForRate(rate) : Currency();
}

Currency TCrtInvoice::GetTaxAmountForRate(double rate) const
{
    if (IsMargin())
        return {};
    return AmountsFromLines() ? GetRecords()->GetTaxDifferenceForRate(rate) : Currency();
}

Currency TCrtInvoice::GetRecalcGrossValueForRate(double rate) const
{
    return AmountsFromLines() ? GetRecords()->GetRecalcGrossDifferenceForRate(rate) : Currency();
}

Currency TCrtInvoice::GetRecalcNetValueForRate(double rate) const
{
    if (IsMargin())
        return GetRecalcGrossValueForRate(rate);
    return AmountsFromLines() ? GetRecords()->GetRecalcNetDifferenceForRate(rate) : Currency();
}

Currency TCrtInvoice::GetRecalcTaxAmountForRate(double rate) const
{
    if (IsMargin())
        return {};
    return AmountsFromLines() ? GetRecords()->GetRecalcTaxDifferenceForRate(rate) : Currency();
}

Currency TCrtInvoice::GetGrossBefore() const
{
    return AmountsFromLines() ? GetRecords()->GetGrossBefore() : Currency();
}

// Amounts before the correction follow the same margin rule as the differences.
Currency TCrtInvoice::GetNetBefore() const
{
    if (IsMargin())
        return GetGrossBefore();
    return AmountsFromLines() ? GetRecords()->GetNetBefore() : Currency();
}

Currency TCrtInvoice::GetTaxBefore() const
{
    if (IsMargin())
        return {};
    return AmountsFromLines() ? GetRecords()->GetTaxBefore() : Currency();
}

// A difference above zero keeps the roles; zero or below swaps them. With a gross of -100.00 the
// issuer is returned here and GetInvoiceIssuer returns the recipient.
TCustomer* TCrtInvoice::GetInvoiceRecipient() const
{
    return GetGrossValue() > Currency() ? GetRecipient() : GetIssuer();
}

// Has to test the same condition as GetInvoiceRecipient, or one party could come back in both
// roles.
TCustomer* TCrtInvoice::GetInvoiceIssuer() const
{
    return GetGrossValue() > Currency() ? GetIssuer() : GetRecipient();
}

// A flat-rate correction flips the sign of both terms: a gross of 100.00 with 30.00 in settlements
// gives 130.00, or -130.00 for flat rate. A missing settlement list counts as zero.
Currency TCrtInvoice::GetBalanceBase() const
{
    const TSettlementsList* settlements = GetSettlements();
    const Currency settled = settlements ? settlements->GetTotal() : Currency();
    if (CorrectedType() == TCrtDocumentData::kFlatRateInvoice)
        return -GetGrossValue() - settled;
    return settled + GetGrossValue();
}

Currency TCrtInvoice::GetRecalcBalanceBase() const
{
    const TSettlementsList* settlements = GetSettlements();
    const Currency settled = settlements ? settlements->GetConvertedTotal() : Currency();
    if (CorrectedType() == TCrtDocumentData::kFlatRateInvoice)
        return -GetRecalcGrossValue() - settled;
    return settled + GetRecalcGrossValue();
}

// Rates come from the records even when AmountsFromLines() is false, so there can be rates whose
// amounts read as zero.
int TCrtInvoice::GetTaxRateCount() const
{
    return GetRecords() ? GetRecords()->GetTaxRateCount() : 0;
}

double TCrtInvoice::GetTaxRate(int index) const
{
    return GetRecords() ? GetRecords()->GetTaxRate(index) : 0.0;
}

TDateTime TCrtInvoice::GetPaymentDate() const
{
    return Header() ? Header()->IssueDate().GetValue() : 0.0;
}

// Without records, names stays as it was passed in, whereas the list clears it first.
void TCrtInvoice::GetNames(QStringList& names, bool unique) const
{
    if (GetRecords())
        GetRecords()->GetNames(names, unique);
}

std::uint32_t TCrtInvoice::GetMissingDataFlags() const
{
    std::uint32_t flags = TCrtDocument::GetMissingDataFlags();
    // Either number is enough to identify the corrected document; the bit is set when both are
    // blank.
    if (const TCrtDocumentData* crt = CorrectionData())
        if (crt->CorrectedNumber().IsBlank() && crt->CorrectedKsefNumber().IsBlank())
            flags |= 0x40;
    if (const TCustomer* issuer = GetIssuer())
        if (!HasNameAndAddress(issuer) || issuer->TaxId().IsBlank())
            flags |= 0x02;
    if (const TCustomer* recipient = GetRecipient()) {
        // For a simplified invoice the tax id will do, or else name and address. Otherwise name
        // and address are required and the tax id is not looked at.
        const bool missing = IsSimplified()
                                 ? recipient->TaxId().IsBlank() && !HasNameAndAddress(recipient)
                                 : !HasNameAndAddress(recipient);
        if (missing)
            flags |= 0x04;
    }
    if (GetRecords() && !GetRecords()->AreAllComplete())
        flags |= 0x80;
    return flags;
}

void TCrtInvoice::SwitchToGrossMode()
{
    TBasicInvoiceData* data = InvoiceData();
    // When the mode is gross already, the lines' calculation bases are not touched.
    if (!data || data->CalculationMode() == kGrossMode)
        return;
    data->CalculationMode().SetValue(kGrossMode);
    if (GetRecords())
        GetRecords()->SetCalculationBase(TProduct::kGrossGiven);
}

void TCrtInvoice::AlignSaleDate()
{
    TCrtDocumentData* crt = CorrectionData();
    if (crt && InvoiceData() && InvoiceData()->SaleDateIsIssueDate().GetValue())
        crt->CorrectedSaleDate().SetValue(crt->CorrectedIssueDate().GetValue());
}

bool TCrtInvoice::MakeSimplified()
{
    // If the base class refuses, the calculation mode is not switched.
    if (!TCrtDocument::MakeSimplified())
        return false;
    SwitchToGrossMode();
    return true;
}

bool TCrtInvoice::SetExempt()
{
    if (!TCrtDocument::SetExempt())
        return false;
    AlignSaleDate();
    InvoiceData()->ReverseCharge().SetValue(false);
    // Both parts of a line take -1.0, the rate ApplyTaxSettings also writes for exempt documents,
    // so before and after stay on one rate.
    if (GetRecords())
        for (TCrtRecordBase* r : GetRecords()->LiveRecords())
            for (TCrtSubrecordBase* part : {r->Before(), r->After()})
                if (part && part->Product())
                    part->Product()->VatRate().SetValue(-1.0);
    SwitchToGrossMode();
    return true;
}

// The -1.0 rates and the gross mode from SetExempt are not undone by this class.
bool TCrtInvoice::ClearExempt()
{
    TCrtDocument::ClearExempt();
    AlignSaleDate();
    return true;
}

bool TCrtInvoice::HasLineWithOtherRate() const
{
    if (!HasDocumentVatRate() || !GetRecords())
        return false;
    const double rate = GetDocumentVatRate();
    // The after part decides; a before part with another rate does not count.
    for (const TCrtRecordBase* r : GetRecords()->LiveRecords())
        if (r->After() && r->After()->VatRate() != rate)
            return true;
    return false;
}

void TCrtInvoice::UpdateProductGroups()
{
    TBasicInvoiceData* d = InvoiceData();
    if (!d || d->ProductGroupsByHand().GetValue())
        return;
    // The groups are bits joined over the lines' after parts: 0x1 and 0x4 give 0x5. Starting from
    // 0 makes a group disappear with its last line.
    std::uint32_t bits = 0;
    if (GetRecords())
        for (const TCrtRecordBase* r : GetRecords()->LiveRecords())
            if (r->After() && r->After()->Product())
                bits |= r->After()->Product()->ProductGroups().GetValue();
    d->ProductGroups().SetValue(bits);
}

// With own parties this is the very object GetIssuer returns, not a copy, so code that copies
// between the two must allow for source and target being one.
TCustomer* TCrtInvoice::GetIssuerAsIssued() const
{
    if (CrtInvoiceData() && CrtInvoiceData()->OwnParties().GetValue())
        return GetIssuer();
    return TCrtDocument::GetIssuerAsIssued();
}

TCustomer* TCrtInvoice::GetRecipientAsIssued() const
{
    if (CrtInvoiceData() && CrtInvoiceData()->OwnParties().GetValue())
        return GetRecipient();
    return TCrtDocument::GetRecipientAsIssued();
}

// The party key is left out, as it pairs a party with its copy; callers set it themselves.
void TCrtInvoice::CopyPartyData(const TCustomer& source, TCustomer& target) const
{
    target.Name().SetAsString(source.Name().GetAsString());
    target.Address().SetAsString(source.Address().GetAsString());
    target.Country().SetValue(source.Country().GetValue());
    target.TaxId().SetAsString(source.TaxId().GetAsString());
    target.P<442>().SetValue(source.P<442>().GetValue());
}

void TCrtInvoice::CopyIssuedParty(const TCustomer& source, TCustomer& target, bool withPesel) const
{
    if (&source == &target)
        return;
    target.Name().SetAsString(source.Name().GetAsString());
    target.Address().SetAsString(source.Address().GetAsString());
    target.Country().SetValue(source.Country().GetValue());
    target.TaxId().SetAsString(source.TaxId().GetAsString());
    // When it is not asked for, the target's PESEL stays as it was rather than being emptied.
    if (withPesel)
        target.Pesel().SetAsString(source.Pesel().GetAsString());
    target.P<454>().SetAsString(source.P<454>().GetAsString());
}

void TCrtInvoice::RefreshIssuerAsIssued()
{
    TCustomer* issuer = GetIssuer();
    TCustomer* issued = GetIssuerAsIssued();
    if (CorrectedType() == TCrtDocumentData::kFlatRateInvoice || !issuer || !issued)
        return;
    CopyIssuedParty(*issuer, *issued, false);
    if (CrtInvoiceData())
        CrtInvoiceData()->IssuerDataOutdated().SetValue(false);
}

// The flag cleared belongs to the source of the copy, the recipient, although the target is the
// issuer as issued.
void TCrtInvoice::RefreshIssuerAsIssuedFromRecipient()
{
    TCustomer* recipient = GetRecipient();
    TCustomer* issued = GetIssuerAsIssued();
    if (CorrectedType() != TCrtDocumentData::kFlatRateInvoice || !recipient || !issued)
        return;
    CopyIssuedParty(*recipient, *issued, true);
    if (CrtInvoiceData())
        CrtInvoiceData()->RecipientDataOutdated().SetValue(false);
}

void TCrtInvoice::RefreshRecipientAsIssuedFromIssuer()
{
    TCustomer* issuer = GetIssuer();
    TCustomer* issued = GetRecipientAsIssued();
    if (CorrectedType() != TCrtDocumentData::kFlatRateInvoice || !issuer || !issued)
        return;
    CopyIssuedParty(*issuer, *issued, false);
    if (CrtInvoiceData())
        CrtInvoiceData()->IssuerDataOutdated().SetValue(false);
}

void TCrtInvoice::RefreshRecipientAsIssued()
{
    TCustomer* r = GetRecipient();
    TCustomer* p = GetRecipientAsIssued();
    // With r and p being one object, the steps below would mark the recipient's own additional
    // buyers deleted before they are copied, and on a simplified invoice blank its name and
    // address.
    if (CorrectedType() == TCrtDocumentData::kFlatRateInvoice || !r || !p || r == p)
        return;
    const bool simplified = IsSimplified();
    if (!simplified) {
        p->Name().SetAsString(r->Name().GetAsString());
        p->Address().SetAsString(r->Address().GetAsString());
        p->Country().SetValue(r->Country().GetValue());
        p->P<454>().SetAsString(r->P<454>().GetAsString());
    } else {
        // Emptied rather than skipped, so that details from an earlier full refresh do not linger.
        p->Name().SetAsString(QString());
        p->Address().SetAsString(QString());
        p->Country().SetValue(0);
        p->P<454>().SetAsString(QString());
    }
    p->TaxId().SetAsString(r->TaxId().GetAsString());
    p->P<442>().SetValue(r->P<442>().GetValue());
    // The main party has key 0 on both sides; additional buyers count from 1.
    r->PartyKey().SetAsString(QStringLiteral("0"));
    p->PartyKey().SetAsString(QStringLiteral("0"));
    if (TThirdPartiesList* theirs = p->ThirdParties()) {
        // Marking the old entries first keeps a second refresh from doubling the buyers.
        theirs->MarkAllDeleted();
        if (!simplified) {
            int counter = 1;
            for (const TThirdParty* t : AdditionalBuyers(*r)) {
                TThirdParty* copy = theirs->CreateItem();
                copy->SetInserted(true);
                CopyPartyData(*t->Customer(), *copy->Customer());
                copy->Role().SetValue(t->Role().GetValue());
                copy->InUse().SetValue(t->InUse().GetValue());
                // Buyer and copy get the same key, "1", "2" and so on in list order, replacing the
                // key the buyer had.
                const QString key = QString::number(counter++);
                t->Customer()->PartyKey().SetAsString(key);
                copy->Customer()->PartyKey().SetAsString(key);
            }
        }
    }
    if (CrtInvoiceData())
        CrtInvoiceData()->RecipientDataOutdated().SetValue(false);
}

// Aligns the issued side's additional buyers with the current recipient's without rebuilding them:
// a pair keeps its data as issued and takes over InUse alone. Here theirs is the current side and
// mine the issued one.
void TCrtInvoice::SyncAdditionalBuyers()
{
    TCustomer* r = GetRecipient();
    TCustomer* p = GetRecipientAsIssued();
    if (CorrectedType() == TCrtDocumentData::kFlatRateInvoice || !r || !p || r == p ||
        !p->ThirdParties())
        return;
    // Blank keys do not match, so two buyers without a key are not taken for a pair. Keys are
    // compared as text.
    const auto findByKey = [](const std::vector<TThirdParty*>& parties, const QString& key) {
        const auto at = std::find_if(parties.begin(), parties.end(), [&](TThirdParty* t) {
            return !KeyOf(*t).IsBlank() && KeyOf(*t).GetAsString() == key;
        });
        return at == parties.end() ? nullptr : *at;
    };
    std::vector<TThirdParty*> theirs = AdditionalBuyers(*r);
    // Removal has to come before new keys are given out. If the current side's highest key is 2
    // and the issued side has a leftover 3, a new buyer also gets 3 and would be paired with the
    // leftover.
    for (TThirdParty* mine : AdditionalBuyers(*p)) {
        if (KeyOf(*mine).IsBlank())
            continue;
        if (const TThirdParty* match = findByKey(theirs, KeyOf(*mine).GetAsString()))
            mine->InUse().SetValue(match->InUse().GetValue());
        else
            p->ThirdParties()->MarkDeleted(mine);
    }
    // New keys continue from the highest among the current buyers: with "2", "5" and a blank one,
    // the blank becomes "6". Without keys they start at 1.
    long long next = 0;
    for (const TThirdParty* t : theirs)
        if (!KeyOf(*t).IsBlank())
            next = std::max(next, AdditionalBuyerKey(KeyOf(*t).GetAsString()));
    ++next;
    for (TThirdParty* t : theirs)
        if (KeyOf(*t).IsBlank())
            KeyOf(*t).SetAsString(QString::number(next++));
    // Read again, because the first pass may have marked entries deleted and those must not match.
    const std::vector<TThirdParty*> mine = AdditionalBuyers(*p);
    for (const TThirdParty* t : theirs) {
        if (TThirdParty* match = findByKey(mine, KeyOf(*t).GetAsString())) {
            match->InUse().SetValue(t->InUse().GetValue());
            continue;
        }
        TThirdParty* copy = p->ThirdParties()->CreateItem();
        copy->SetInserted(true);
        CopyPartyData(*t->Customer(), *copy->Customer());
        copy->Role().SetValue(t->Role().GetValue());
        copy->InUse().SetValue(t->InUse().GetValue());
        // With the key copied, the next call finds this pair and adds no second copy.
        KeyOf(*copy).SetAsString(KeyOf(*t).GetAsString());
    }
}

// The CanRefresh methods also ask whether the source has enough data; the refresh methods
// themselves do not check that.
bool TCrtInvoice::CanRefreshIssuerAsIssued() const
{
    return CorrectedType() != TCrtDocumentData::kFlatRateInvoice && HasFullData(GetIssuer());
}

bool TCrtInvoice::CanRefreshRecipientAsIssued() const
{
    if (CorrectedType() == TCrtDocumentData::kFlatRateInvoice || !GetRecipient())
        return false;
    // A simplified refresh copies the tax id but no name or address, so the tax id is what has to
    // be present.
    return IsSimplified() ? !GetRecipient()->TaxId().IsBlank() : HasNameAndAddress(GetRecipient());
}

bool TCrtInvoice::CanRefreshIssuerAsIssuedFromRecipient() const
{
    return CorrectedType() == TCrtDocumentData::kFlatRateInvoice &&
           HasNameAndAddress(GetRecipient());
}

bool TCrtInvoice::CanRefreshRecipientAsIssuedFromIssuer() const
{
    return CorrectedType() == TCrtDocumentData::kFlatRateInvoice && HasFullData(GetIssuer());
}

void TCrtInvoice::ClearInvoiceSettings()
{
    TBasicInvoiceData* d = InvoiceData();
    TBasicDocumentData* h = Header();
    if (!d || !h)
        return;
    d->Scope().SetValue(0);
    d->Territoriality().SetValue(0);
    // The cast is unchecked, so each id must be an existing boolean property of the invoice data.
    for (unsigned id : {1883u, 1884u, 1885u, 1864u, 1865u, 1866u, 1874u, 1887u, 1886u, 1888u})
        static_cast<TBooleanProperty*>(d->FindProperty(id))->SetValue(false);
    d->Procedures().SetValue(0);
    d->ProductGroups().SetValue(0);
    h->BaseCurrency().SetValue(TBasicDocumentData::kHomeCurrency);
    h->Recalculate().SetValue(false);
    h->Language().SetValue(0);
    h->P<1816>().SetValue(0);
    h->P<1817>().SetValue(false);
}

// Milder than ClearInvoiceSettings: scope, procedures, product groups, 1886, 1887 and the header
// keep their values. The mode is set directly, so the lines' calculation base does not follow as
// it does in SwitchToGrossMode.
void TCrtInvoice::PrepareCopiedSettings()
{
    TBasicInvoiceData* d = InvoiceData();
    if (!d)
        return;
    d->CalculationMode().SetValue(kGrossMode);
    d->Territoriality().SetValue(0);
    for (unsigned id : {1883u, 1884u, 1885u, 1864u, 1865u, 1866u, 1874u, 1888u})
        static_cast<TBooleanProperty*>(d->FindProperty(id))->SetValue(false);
}
