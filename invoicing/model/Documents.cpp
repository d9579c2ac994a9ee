/*
 * Implements what all documents share: access to the parties in the header, the duplicate and
 * currency checks, and the rule for which types a document class may carry. Most methods go
 * through Header(), which can be null, and then answer null, false or 0. A constructor such as
 * TDailyReport's calls FixDocumentType(), which looks up the class's rule and guards the type
 * property from then on. The conversion and correction hooks are global to the program and do
 * nothing until set.
 */
#include "Documents.h"

#include "DocumentTables.h"

#include <algorithm>
#include <vector>

const FvClassDecl& TBasicDocumentData::Decl()
{
    // The accessors below read these entries by position. Issuer and recipient have the same
    // class, so only their place and link column (1810 or 1811) tell them apart.
    static constexpr FvOwnedDecl kOwned[] = {
        FvSubObject<TCustomer>(TCustomer::kClassId, 1810),
        FvSubObject<TCustomer>(TCustomer::kClassId, 1811),
        FvList<ActualIssuersList>(TActualIssuer::kClassId, 2062),
        FvList<TThirdPartiesList>(TThirdParty::kClassId, 2607, 2608),
        FvList<TAuthorizedPartiesList>(TAuthorizedParty::kClassId, 2624, 2625),
    };
    static constexpr FvClassDecl kDecl{kClassId, kProperties, kOwned};
    return kDecl;
}

TCustomer* TBasicDocumentData::Issuer() const
{
    return Owned<TCustomer>(0);
}

TCustomer* TBasicDocumentData::Recipient() const
{
    return Owned<TCustomer>(1);
}

ActualIssuersList* TBasicDocumentData::ActualIssuers() const
{
    return Owned<ActualIssuersList>(2);
}

TThirdPartiesList* TBasicDocumentData::ThirdParties() const
{
    return Owned<TThirdPartiesList>(3);
}

TAuthorizedPartiesList* TBasicDocumentData::AuthorizedParties() const
{
    return Owned<TAuthorizedPartiesList>(4);
}

TBasicDocumentData* TBasicDocument::Header() const
{
    return Owned<TBasicDocumentData>(0);
}

TBasicDocument* TBasicDocument::Above(const TBasicDataObject* object, int levels)
{
    const TBasicDataObject* o = object;
    // Level 0 is the object itself. The walk ends early with null when the owners run out, and the
    // cast also gives null if the object reached is no document.
    while (o && levels-- > 0)
        o = o->Owner();
    return dynamic_cast<TBasicDocument*>(const_cast<TBasicDataObject*>(o));
}

bool TBasicDocument::IsDuplicate(const TBasicDataObject& other) const
{
    const auto* document = dynamic_cast<const TBasicDocument*>(&other);
    if (!document || !Header() || !document->Header())
        return false;
    const TBasicDocumentData& mine = *Header();
    const TBasicDocumentData& theirs = *document->Header();
    // Surrounding blanks in the numbers don't count. A document marked as a duplicate never
    // matches, on either side, so such a copy may carry the number of its original.
    return mine.Number().GetTrimmed() == theirs.Number().GetTrimmed() &&
           !mine.Duplicate().GetValue() && !theirs.Duplicate().GetValue();
}

TCustomer* TBasicDocument::GetIssuer() const
{
    return Header() ? Header()->Issuer() : nullptr;
}

TCustomer* TBasicDocument::GetRecipient() const
{
    return Header() ? Header()->Recipient() : nullptr;
}

ActualIssuersList* TBasicDocument::GetActualIssuers() const
{
    return Header() ? Header()->ActualIssuers() : nullptr;
}

TThirdPartiesList* TBasicDocument::GetThirdParties() const
{
    return Header() ? Header()->ThirdParties() : nullptr;
}

TAuthorizedPartiesList* TBasicDocument::GetAuthorizedParties() const
{
    return Header() ? Header()->AuthorizedParties() : nullptr;
}

std::uint32_t TBasicDocument::GetMissingDataFlags() const
{
    // Bit 0x01 stands for an empty number; derived classes add their own bits to it.
    return Header() && Header()->Number().IsEmpty() ? 1 : 0;
}

bool TBasicDocument::UsesHomeCurrency() const
{
    const TBasicDocumentData* h = Header();
    if (!h)
        return false;
    // The second currency counts only while recalculation is switched on.
    return h->BaseCurrency() == TBasicDocumentData::kHomeCurrency ||
           (h->Recalculate().GetValue() &&
            h->RecalcCurrency() == TBasicDocumentData::kHomeCurrency);
}

bool TBasicDocument::IsRecalculated() const
{
    const TBasicDocumentData* h = Header();
    if (!h || !h->Recalculate().GetValue())
        return false;
    const std::uint32_t first = h->BaseCurrency().GetValue();
    const std::uint32_t second = h->RecalcCurrency().GetValue();
    // Both currencies must be set and at least one must be foreign: home with foreign passes, home
    // with home does not.
    return first != 0 && second != 0 &&
           !(first == TBasicDocumentData::kHomeCurrency &&
             second == TBasicDocumentData::kHomeCurrency);
}

bool TBasicDocument::IsRecalculationShown() const
{
    // IsRecalculated() has to be tested first: it is false without a header, which is why Header()
    // can be dereferenced after it.
    return IsRecalculated() && Header()->RecalculationShown().GetValue();
}

bool TBasicDocument::IsRecalculationShownAs2() const
{
    return IsRecalculationShown() && Header()->RecalculationShownAs() == 2;
}

bool TBasicDocument::IsRecalculationShownAs1() const
{
    return IsRecalculationShown() && Header()->RecalculationShownAs() == 1;
}

namespace {

// One row per document class. The first type is the one a new document starts with, and a trailing
// true makes a refused type fall back to that first one instead of the current type.
constexpr DocumentTypeRule kDocumentTypeRules[] = {
    {28, {1, 2, 6, 8}},   // regular invoice
    {32, {7}},            // receipt
    {35, {9}},            // margin invoice
    {38, {10}},           // daily report
    {44, {4}},            // correcting note
    {45, {3}},            // VAT RR invoice
    {51, {13}},           // remittance form
    {52, {11, 12}},       // cash receipt in, out
    {58, {5}},            // correcting invoice
    {61, {14, 15}},       // payment reminder and demand
    {66, {16}},           // interest note
    {72, {17}, true},     // accounting note
    {81, {18, 19}, true}, // goods dispatched note and its correction
    {84, {20, 21}, true}, // goods received note and its correction
    {86, {22}},           // fiscal receipt
    {96, {23}},           // order
    {99, {24}},           // supply
    {108, {25}},          // stock-taking
};

// One slot per hook: setting another replaces the earlier one, and null switches it off.
DocumentHook gConversionHook = nullptr;
DocumentHook gCorrectionHook = nullptr;

} // namespace

void SetDocumentConversionHook(DocumentHook hook)
{
    gConversionHook = hook;
}

void SetDocumentCorrectionHook(DocumentHook hook)
{
    gCorrectionHook = hook;
}

void CallDocumentConversionHook(const TBasicDocument& source, TBasicDocument& target)
{
    if (gConversionHook)
        gConversionHook(source, target);
}

void CallDocumentCorrectionHook(const TBasicDocument& source, TBasicDocument& target)
{
    if (gCorrectionHook)
        gCorrectionHook(source, target);
}

bool DocumentTypeRule::Keeps(std::uint32_t type) const
{
    // Type 0 is refused before the search, so a zero slot in Types can never pass as an accepted
    // type.
    return type != 0 && std::find(Types.begin(), Types.end(), type) != Types.end();
}

std::span<const DocumentTypeRule> DocumentTypeRules()
{
    // The view refers to a static table and stays valid for the whole run.
    return kDocumentTypeRules;
}

const DocumentTypeRule* FindDocumentTypeRule(std::uint16_t classId)
{
    for (const DocumentTypeRule& rule : kDocumentTypeRules)
        if (rule.ClassId == classId)
            return &rule;
    return nullptr;
}

// Needs the header to exist already, so it belongs in the constructor body. Without a header or a
// rule the type stays unguarded.
void TBasicDocument::FixDocumentType()
{
    TBasicDocumentData* h = Header();
    const DocumentTypeRule* rule = FindDocumentTypeRule(Declaration().ClassId);
    if (!h || !rule)
        return;
    TUnsignedIntegerProperty& type = h->DocumentType();
    // The starting type is set before the handler, which gives the handler an accepted type to
    // fall back on.
    type.SetValue(rule->Types[0]);
    // Corrects the incoming value through its reference. On a regular invoice holding 2, a 5 is
    // turned back into 2; on an accounting note it becomes 17. The handler keeps a reference to
    // the property it is attached to and a pointer into the static rule table.
    type.OnChange = [&type, rule](std::uint32_t& value) {
        if (!rule->Keeps(value))
            value = rule->OtherBecomesFirst ? rule->Types[0] : type.GetValue();
    };
}
