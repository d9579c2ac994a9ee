/*
 * Decides whether a VAT record counts in the sales settlement, the purchase settlement, both or
 * neither, and masks its special qualifications down to those that fit its qualification. Both
 * sides share one test, IsOnSide, and differ only in the SideRule passed to it. Each answer is
 * worked out from the record's current property values.
 */
#include "VatRecord.h"

#include "BookItem.h"
#include "EwBookItem.h"

#include <initializer_list>

namespace Lgdataspace {

namespace {

using Q = VatQualificationCode;
using S = SpecialVatQualification;

// A set of qualification codes, each a single bit.
constexpr std::uint32_t Codes(std::initializer_list<Q> codes)
{
    std::uint32_t set = 0;
    for (const Q code : codes)
        set |= Stored(code);
    return set;
}

struct SideRule
{
    std::uint32_t AutomaticQualifications;
    SpecialQualifications OtherSpecialBits; // those that put qualification Inne on the side
    VatQualificationExclusion ExclusionOption;
};

// Wnt, ImportTowarow, ImportUslug and NabyciePodatnikNabywca stand in both rules, so one such
// record can count on both sides.
constexpr SideRule kSalesSide{
    Codes({Q::Kraj, Q::Zagranica, Q::Wdt, Q::Eksport, Q::Wnt, Q::ImportTowarow, Q::ImportUslug,
           Q::SprzedazPodatnikNabywca, Q::NabyciePodatnikNabywca}),
    kOtherSalesQualifications, VatQualificationExclusion::OffSalesSide};
constexpr SideRule kPurchaseSide{Codes({Q::Wnt, Q::ImportTowarow, Q::ImportUslug, Q::NabycieSt,
                                        Q::NabyciePodatnikNabywca, Q::NabyciePozostale}),
                                 kOtherPurchaseQualifications,
                                 VatQualificationExclusion::OffPurchaseSide};

// Accepts exactly one bit, so a stored value combining codes matches no side: 48 (16 + 32) gives
// 48 & 47 = 32 and is refused. Zero is refused too.
bool IsOneOf(std::uint32_t code, std::uint32_t set)
{
    return code != 0 && (code & (code - 1)) == 0 && (set & code) != 0;
}

bool IsOnSide(const TVatRecord& record, const SideRule& rule)
{
    const bool automatic =
        IsOneOf(record.VatQualification.GetValue(), rule.AutomaticQualifications) ||
        (record.Qualification() == Q::Inne && record.Specials().HasAny(rule.OtherSpecialBits));
    // Exclusions can only take a record off a side and count only in mode 2: Kraj with options 1
    // leaves the sales side there but stays on it in mode 1.
    if (record.VatQualificationMode == Stored(VatQualificationModeCode::WithExclusions))
        return automatic &&
               (record.VatQualificationOptions.GetValue() & Stored(rule.ExclusionOption)) == 0;
    return automatic;
}

} // namespace

void TVatRecord::CopyReusableFrom(const TVatRecord& source)
{
    // Lines are skipped when either record is bare, yet the qualifications are still copied.
    if (Items && source.Items)
        Items->AssignAsNew(*source.Items);
    VatQualification.Assign(source.VatQualification);
    SpecialVatQualifications.Assign(source.SpecialVatQualifications);
    VatSalesType.Assign(source.VatSalesType);
}

TVatRecord::TVatRecord(TBasicDataObject* owner, int linkColumn, bool bare, bool referential)
    : TBasicDataObject(kVatRecordClass, owner, linkColumn, referential)
{
    if (!bare)
        Items = &Attach(std::make_unique<TVatItemsList>(this, 262));
}

bool TVatRecord::IsInSalesSettlement() const
{
    return IsOnSide(*this, kSalesSide);
}

bool TVatRecord::IsInPurchaseSettlement() const
{
    return IsOnSide(*this, kPurchaseSide);
}

std::uint32_t TVatRecord::GetEffectiveSpecialQualifications() const
{
    // The default 40 (8 + 32) yields 8 for NabyciePodatnikNabywca, 32 for Inne and 0 for the other
    // codes; the stored value is not changed.
    SpecialQualifications valid = S::Art129Supply | S::Art100Services | S::Art28bImportOfServices;
    if (Qualification() == Q::NabyciePodatnikNabywca)
        valid = valid | S::BuyerTaxedGoods | S::BuyerTaxedSupplies;
    else if (Qualification() == Q::Inne)
        valid = valid | kOtherSalesQualifications | kOtherPurchaseQualifications;
    return (Specials() & valid).Stored();
}

TBookItem* TVatRecord::GetBookItem() const
{
    return dynamic_cast<TBookItem*>(Owner());
}

TEwBookItem* TVatRecord::GetEwBookItem() const
{
    return dynamic_cast<TEwBookItem*>(Owner());
}

} // namespace Lgdataspace
