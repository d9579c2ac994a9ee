#include "Documents.h"

#include "DocumentTables.h"

#include <algorithm>
#include <vector>

const FvClassDecl& TBasicDocumentData::Decl()
{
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
    return Header() && Header()->Number().IsEmpty() ? 1 : 0;
}

bool TBasicDocument::UsesHomeCurrency() const
{
    const TBasicDocumentData* h = Header();
    if (!h)
        return false;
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
    return first != 0 && second != 0 &&
           !(first == TBasicDocumentData::kHomeCurrency &&
             second == TBasicDocumentData::kHomeCurrency);
}

bool TBasicDocument::IsRecalculationShown() const
{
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

void TBasicDocument::FixDocumentTypes(std::initializer_list<std::uint32_t> types)
{
    TBasicDocumentData* h = Header();
    if (!h)
        return;
    TUnsignedIntegerProperty& type = h->DocumentType();
    type.SetValue(*types.begin());
    const std::vector<std::uint32_t> allowed(types);
    type.OnChange = [&type, allowed](std::uint32_t& value) {
        if (std::find(allowed.begin(), allowed.end(), value) == allowed.end())
            value = type.GetValue();
    };
}
