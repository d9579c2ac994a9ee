/*
 * Classifies the ledger's codes and turns codes and flag sets into text. A single code is looked
 * up by exact match in a constant table or tested against fixed ranges, and an unlisted one yields
 * false, 0 or an empty string. Captions take two steps, from code to key and from key to the
 * active language's text. Flag sets go through JoinFlags instead, whose texts come straight from
 * the tables and do not change with the language.
 */
#include "CodeLists.h"

#include "LanguageTexts.h"
#include "LedgerClassIds.h"
#include "VatVocabulary.h"

#include <iterator>

namespace Lgdataspace {

namespace {

using Q = VatQualificationCode;

// One row answers every question about a code. Sales and Purchase are independent: both hold for
// Wnt, neither for Inne.
struct VatQualificationEntry
{
    Q Code;
    const char16_t* Key;
    bool Sales;
    bool Purchase;
    bool HasVatAmount;
};

// A code without a row here counts as neither sales nor purchase, has no VAT amount and gets an
// empty caption. Row order does not matter, since the lookup compares codes.
constexpr VatQualificationEntry kVatQualifications[] = {
    {Q::Kraj, u"VATQUALIFICATION_KRAJ", true, false, true},
    {Q::Zagranica, u"VATQUALIFICATION_ZAGRANICA", true, false, false},
    {Q::Wdt, u"VATQUALIFICATION_WDT", true, false, false},
    {Q::Eksport, u"VATQUALIFICATION_EKSPORT", true, false, false},
    {Q::Wnt, u"VATQUALIFICATION_WNT", true, true, true},
    {Q::ImportTowarow, u"VATQUALIFICATION_IMPORT_TOWAROW", true, true, true},
    {Q::ImportUslug, u"VATQUALIFICATION_IMPORT_USLUG", true, true, true},
    {Q::SprzedazPodatnikNabywca, u"VATQUALIFICATION_SPRZEDAZ_PODATNIK_NABYWCA", true, false, false},
    {Q::NabycieSt, u"VATQUALIFICATION_NABYCIE_ST", false, true, true},
    {Q::NabyciePodatnikNabywca, u"VATQUALIFICATION_NABYCIE_PODATNIK_NABYWCA", false, true, true},
    {Q::NabyciePozostale, u"VATQUALIFICATION_NABYCIE_POZOSTALE", false, true, true},
    {Q::Inne, u"VATQUALIFICATION_INNE", false, false, false},
};

const VatQualificationEntry* FindQualification(std::int32_t code)
{
    // Widening to signed 64 bits keeps the comparison with the signed argument free of unsigned
    // conversion: -1 stays -1 and cannot match a large unsigned value.
    for (const auto& q : kVatQualifications)
        if (std::int64_t(Stored(q.Code)) == code)
            return &q;
    return nullptr;
}

// Pairs a bit with a UTF-16 text, which can hold Polish letters. The TextOf overloads let
// JoinFlags read these rows and VatMarkerCode rows alike.
template <VatBitEnum E> struct FlagText
{
    E Bit;
    const char16_t* Text;
};

template <VatBitEnum E> QStringView TextOf(const FlagText<E>& flag)
{
    return QStringView(flag.Text);
}
// Marker codes are narrow strings read as Latin-1, so they must stay within that character set.
template <VatBitEnum E> QLatin1StringView TextOf(const VatMarkerCode<E>& marker)
{
    return QLatin1StringView(marker.Code);
}

using S = SpecialVatQualification;
// Row order is the order of the texts in the output, so moving a row changes what users read.
constexpr FlagText<S> kSpecialSalesTypes[] = {
    {S::Art129Supply, u"dost. tow. art. 129"},
    {S::Art100Services, u"usł. art. 100 ust. 1 pkt 4"},
    {S::Art28bImportOfServices, u"imp. usł. art. 28b"},
    {S::BuyerTaxedGoods, u"art. 17 ust. 1 pkt 5"},
    {S::BuyerTaxedSupplies, u"art. 17 ust. 1 pkt 7 lub 8"},
    {S::StockTakingTax, u"spis art. 14 ust. 5"},
    {S::CashRegisterRefund, u"zwrot art. 111 ust. 6"},
    {S::MeansOfTransportWnt, u"WNT śr. trans."},
    {S::Art103GoodsWnt, u"tow. art. 103 ust. 5aa"},
    {S::FixedAssetsInputCorrection, u"kor. nab. ŚT"},
    {S::OtherInputCorrection, u"kor. nab. poz."},
    {S::Art89b1Correction, u"kor. art. 89b ust. 1"},
    {S::Art89b4Correction, u"kor. art. 89b ust. 4"},
};

using SD = SalesDocumentMarker;
constexpr FlagText<SD> kSalesDocumentMarkers[] = {
    {SD::Fp, u"FP"},
    {SD::Ro, u"RO"},
    {SD::Wew, u"sprzed. WEW"},
    {SD::Corr89A1, u"kor. art. 89a ust. 1"},
    {SD::Corr89A4, u"kor. art. 89a ust. 4"},
    {SD::Margin, u"sprzed. MARŻA"},
};

using PD = PurchaseDocumentMarker;
constexpr FlagText<PD> kPurchaseDocumentMarkers[] = {
    {PD::Mk, u"MK"},   {PD::VatRr, u"VAT_RR"}, {PD::Wew, u"zak. WEW"},
    {PD::Mpp, u"MPP"}, {PD::Imp, u"IMP"},      {PD::Margin, u"zak. MARŻA"},
};

// The texts of a table's set bits, in the table's order.
template <typename Table> QString JoinFlags(std::uint32_t flags, const Table& table)
{
    // Fp and Wew set together in the sales document table give "FP | sprzed. WEW". Bits without a
    // row are passed over silently, and flags of 0 give an empty string.
    QString text;
    for (const auto& f : table) {
        if ((flags & Stored(f.Bit)) == 0)
            continue;
        if (!text.isEmpty())
            text += u" | ";
        text += TextOf(f);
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
    // Accounts 7 and 8 are neither expense nor revenue, so the two account tests are not each
    // other's opposite.
    return (account >= 3 && account <= 6) || account == 9;
}

std::uint16_t LinkedReceiptClassId(std::uint32_t documentType)
{
    // Types 1 and 2 go to the internal receipt, 3 to 5 to the cost update receipt; type 0 or 6 has
    // no receipt class.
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
    // The key is tested first, so the language texts are never asked for an empty key.
    return key.isEmpty() ? QString() : CurrentLanguageTexts().Text(u"DBALIASES", key);
}

QString StockTakingTypeKey(std::uint32_t type)
{
    constexpr const char16_t* kKeys[] = {u"STOCKTAKINGTYPE_BEGIN", u"STOCKTAKINGTYPE_MID",
                                         u"STOCKTAKINGTYPE_END"};
    // Types count from 1 and the array from 0, so type 2 reads kKeys[1]. The range test must come
    // before the index, because type - 1 wraps to a huge number for type 0.
    return type >= 1 && type <= std::size(kKeys) ? QString::fromUtf16(kKeys[type - 1]) : QString();
}

QString StockTakingTypeToStr(std::uint32_t type)
{
    const QString key = StockTakingTypeKey(type);
    return key.isEmpty() ? QString() : CurrentLanguageTexts().Text(u"DBALIASES", key);
}

QString ProcedureMarkersToStr(std::uint32_t flags)
{
    return JoinFlags(flags, kProcedureMarkerCodes);
}

QString GtuCodesToStr(std::uint32_t flags)
{
    return JoinFlags(flags, kProductGroupCodes);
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
