#include "VatRecord.h"

#include "BookItem.h"
#include "EwBookItem.h"

namespace Lgdataspace {

namespace {

struct SideRule
{
    std::uint32_t AutomaticQualifications; // single-bit codes, OR-ed
    std::uint32_t OtherSpecialBits;        // special bits that put qualification 2048 on the side
    std::uint32_t ExclusionOption;
};

constexpr std::uint32_t kOther = 2048;
constexpr SideRule kSalesSide{1 | 2 | 4 | 8 | 16 | 32 | 64 | 128 | 512, 32 | 64 | 128 | 256, 1};
constexpr SideRule kPurchaseSide{16 | 32 | 64 | 256 | 512 | 1024, 512 | 1024 | 2048 | 4096, 2};

bool IsOneOf(std::uint32_t code, std::uint32_t set)
{
    return code != 0 && (code & (code - 1)) == 0 && (set & code) != 0;
}

bool IsOnSide(const TVatRecord& record, const SideRule& rule)
{
    const std::uint32_t q = record.VatQualification.GetValue();
    const bool automatic =
        IsOneOf(q, rule.AutomaticQualifications) ||
        (q == kOther && (record.SpecialVatQualifications.GetValue() & rule.OtherSpecialBits) != 0);
    if (record.VatQualificationMode == 2)
        return automatic && (record.VatQualificationOptions.GetValue() & rule.ExclusionOption) == 0;
    return automatic;
}

} // namespace

void TVatRecord::CopyReusableFrom(const TVatRecord& source)
{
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
    std::uint32_t valid = 1 | 2 | 4;
    if (VatQualification == 512)
        valid |= 8 | 16;
    else if (VatQualification == kOther)
        valid |= 32 | 64 | 128 | 256 | 512 | 1024 | 2048 | 4096;
    return SpecialVatQualifications.GetValue() & valid;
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
