#include "CodeLists.h"

#include "LanguageTexts.h"
#include "LedgerClassIds.h"

#include <iterator>
#include <span>

namespace Lgdataspace {

namespace {

struct VatQualificationEntry
{
    std::int32_t Code;
    const char16_t* Key;
    bool Sales;
    bool Purchase;
    bool HasVatAmount;
};

constexpr VatQualificationEntry kVatQualifications[] = {
    {1, u"VATQUALIFICATION_KRAJ", true, false, true},
    {2, u"VATQUALIFICATION_ZAGRANICA", true, false, false},
    {4, u"VATQUALIFICATION_WDT", true, false, false},
    {8, u"VATQUALIFICATION_EKSPORT", true, false, false},
    {16, u"VATQUALIFICATION_WNT", true, true, true},
    {32, u"VATQUALIFICATION_IMPORT_TOWAROW", true, true, true},
    {64, u"VATQUALIFICATION_IMPORT_USLUG", true, true, true},
    {128, u"VATQUALIFICATION_SPRZEDAZ_PODATNIK_NABYWCA", true, false, false},
    {256, u"VATQUALIFICATION_NABYCIE_ST", false, true, true},
    {512, u"VATQUALIFICATION_NABYCIE_PODATNIK_NABYWCA", false, true, true},
    {1024, u"VATQUALIFICATION_NABYCIE_POZOSTALE", false, true, true},
    {2048, u"VATQUALIFICATION_INNE", false, false, false},
};

const VatQualificationEntry* FindQualification(std::int32_t code)
{
    for (const auto& q : kVatQualifications)
        if (q.Code == code)
            return &q;
    return nullptr;
}

struct FlagText
{
    std::uint32_t Bit;
    const char16_t* Text;
};

// In the order the texts are joined.
constexpr FlagText kProcedureMarkers[] = {
    {1, u"SW"},
    {2, u"EE"},
    {4, u"TP"},
    {8, u"TT_WNT"},
    {16, u"TT_D"},
    {32, u"MR_T"},
    {64, u"MR_UZ"},
    {128, u"I_42"},
    {256, u"I_63"},
    {1024, u"B_SPV"},
    {2048, u"B_SPV_DOSTAWA"},
    {4096, u"B_MPV_PROWIZJA"},
    {16384, u"WSTO_EE"},
    {32768, u"IED"},
    {8192, u"MPP"},
};

constexpr FlagText kGtuCodes[] = {
    {1, u"GTU_01"},    {2, u"GTU_02"},    {4, u"GTU_03"},    {8, u"GTU_04"},   {16, u"GTU_05"},
    {32, u"GTU_06"},   {64, u"GTU_07"},   {128, u"GTU_08"},  {512, u"GTU_09"}, {1024, u"GTU_10"},
    {2048, u"GTU_11"}, {4096, u"GTU_12"}, {8192, u"GTU_13"},
};

constexpr FlagText kSpecialSalesTypes[] = {
    {1, u"dost. tow. art. 129"},         {2, u"usł. art. 100 ust. 1 pkt 4"},
    {4, u"imp. usł. art. 28b"},          {8, u"art. 17 ust. 1 pkt 5"},
    {16, u"art. 17 ust. 1 pkt 7 lub 8"}, {32, u"spis art. 14 ust. 5"},
    {64, u"zwrot art. 111 ust. 6"},      {128, u"WNT śr. trans."},
    {256, u"tow. art. 103 ust. 5aa"},    {512, u"kor. nab. ŚT"},
    {1024, u"kor. nab. poz."},           {2048, u"kor. art. 89b ust. 1"},
    {4096, u"kor. art. 89b ust. 4"},
};

constexpr FlagText kSalesDocumentMarkers[] = {
    {1, u"FP"},
    {2, u"RO"},
    {4, u"sprzed. WEW"},
    {8, u"kor. art. 89a ust. 1"},
    {16, u"kor. art. 89a ust. 4"},
    {32, u"sprzed. MARŻA"},
};

constexpr FlagText kPurchaseDocumentMarkers[] = {
    {1, u"MK"}, {2, u"VAT_RR"}, {4, u"zak. WEW"}, {8, u"MPP"}, {16, u"IMP"}, {32, u"zak. MARŻA"},
};

QString JoinFlags(std::uint32_t flags, std::span<const FlagText> table)
{
    QString text;
    for (const auto& f : table) {
        if ((flags & f.Bit) == 0)
            continue;
        if (!text.isEmpty())
            text += u" | ";
        text += QStringView(f.Text);
    }
    return text;
}

} // namespace

bool IsSalesVatQualification(std::int32_t code)
{
    const auto* q = FindQualification(code);
    return q && q->Sales;
}

bool IsPurchaseVatQualification(std::int32_t code)
{
    const auto* q = FindQualification(code);
    return q && q->Purchase;
}

bool HasVatAmountQualification(std::int32_t code)
{
    const auto* q = FindQualification(code);
    return q && q->HasVatAmount;
}

bool IsRevenueBookAccount(std::int32_t account)
{
    return account == 1 || account == 2;
}

bool IsExpenseBookAccount(std::int32_t account)
{
    return (account >= 3 && account <= 6) || account == 9;
}

std::uint16_t LinkedReceiptClassId(std::uint32_t documentType)
{
    if (documentType == 1 || documentType == 2)
        return kInternalReceiptClass;
    if (documentType >= 3 && documentType <= 5)
        return kCostUpdateReceiptClass;
    return 0;
}

QString VatQualificationKey(std::int32_t code)
{
    const auto* q = FindQualification(code);
    return q ? QString::fromUtf16(q->Key) : QString();
}

QString VatQualificationToStr(std::int32_t code)
{
    const QString key = VatQualificationKey(code);
    return key.isEmpty() ? QString() : CurrentLanguageTexts().Text(u"DBALIASES", key);
}

QString StockTakingTypeKey(std::uint32_t type)
{
    constexpr const char16_t* kKeys[] = {u"STOCKTAKINGTYPE_BEGIN", u"STOCKTAKINGTYPE_MID",
                                         u"STOCKTAKINGTYPE_END"};
    return type >= 1 && type <= std::size(kKeys) ? QString::fromUtf16(kKeys[type - 1]) : QString();
}

QString StockTakingTypeToStr(std::uint32_t type)
{
    const QString key = StockTakingTypeKey(type);
    return key.isEmpty() ? QString() : CurrentLanguageTexts().Text(u"DBALIASES", key);
}

QString ProcedureMarkersToStr(std::uint32_t flags)
{
    return JoinFlags(flags, kProcedureMarkers);
}

QString GtuCodesToStr(std::uint32_t flags)
{
    return JoinFlags(flags, kGtuCodes);
}

QString SpecialSalesTypesToStr(std::uint32_t flags)
{
    return JoinFlags(flags, kSpecialSalesTypes);
}

QString SalesDocumentMarkersToStr(std::uint32_t flags)
{
    return JoinFlags(flags, kSalesDocumentMarkers);
}

QString PurchaseDocumentMarkersToStr(std::uint32_t flags)
{
    return JoinFlags(flags, kPurchaseDocumentMarkers);
}

} // namespace Lgdataspace
