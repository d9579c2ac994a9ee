#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

// The stored values of a VAT record's codes and bit sets, named once for the entry windows, the
// imports, the VAT-7 and the JPK files. The values are those the ledger keeps: never renumber.
namespace Lgdataspace {

// VatQualification (property 1175): one code per record, each a single bit.
enum class VatQualificationCode : std::uint32_t
{
    Kraj = 1,                      // domestic sale
    Zagranica = 2,                 // sale outside the country
    Wdt = 4,                       // intra-Community supply of goods
    Eksport = 8,                   // export of goods
    Wnt = 16,                      // intra-Community acquisition of goods
    ImportTowarow = 32,            // import of goods
    ImportUslug = 64,              // import of services
    SprzedazPodatnikNabywca = 128, // sale taxed at the buyer
    NabycieSt = 256,               // acquisition of fixed assets
    NabyciePodatnikNabywca = 512,  // acquisition taxed at the buyer
    NabyciePozostale = 1024,       // other acquisitions
    Inne = 2048,                   // other: its special qualifications say what
};

// SpecialVatQualifications (property 1176).
enum class SpecialVatQualification : std::uint32_t
{
    Art129Supply = 1,                 // supply of goods under art. 129
    Art100Services = 2,               // services under art. 100 (1)(4)
    Art28bImportOfServices = 4,       // import of services from VAT payers under art. 28b
    BuyerTaxedGoods = 8,              // supply of goods taxed at the buyer, art. 17 (1)(5)
    BuyerTaxedSupplies = 16,          // supplies and services taxed at the buyer, art. 17 (1)(7, 8)
    StockTakingTax = 32,              // output tax on the stock-taking under art. 14 (5)
    CashRegisterRefund = 64,          // return of the cash-register relief, art. 111 (6)
    MeansOfTransportWnt = 128,        // tax on acquired means of transport, art. 103 (3, 4)
    Art103GoodsWnt = 256,             // tax on acquired goods of art. 103 (5aa)
    FixedAssetsInputCorrection = 512, // correction of input tax on fixed assets
    OtherInputCorrection = 1024,      // correction of input tax on other acquisitions
    Art89b1Correction = 2048,         // correction of input tax under art. 89b (1)
    Art89b4Correction = 4096,         // correction of input tax under art. 89b (4)
    UnreturnedDeposit = 8192,         // unreturned deposit for beverage packaging
};

// SalesDocumentOptions (property 1185).
enum class SalesDocumentMarker : std::uint32_t
{
    Fp = 1,        // invoice to a fiscal receipt
    Ro = 2,        // summary of cash-register sales
    Wew = 4,       // internal document
    Corr89A1 = 8,  // correction under art. 89a (1)
    Corr89A4 = 16, // correction under art. 89a (4)
    Margin = 32,   // margin-scheme sale
};

// PurchaseDocumentOptions (property 1186).
enum class PurchaseDocumentMarker : std::uint32_t
{
    Mk = 1,      // invoice of a cash-accounting taxpayer
    VatRr = 2,   // flat-rate farmer invoice
    Wew = 4,     // internal document
    Mpp = 8,     // split payment obligatory
    Imp = 16,    // input tax on the import of goods
    Margin = 32, // margin-scheme purchase
};

// Procedures (property 1181): the JPK_V7 procedure markers; bit 512 has none.
enum class ProcedureMarker : std::uint32_t
{
    Sw = 1,
    Ee = 2,
    Tp = 4,
    TtWnt = 8,
    TtD = 16,
    MrT = 32,
    MrUz = 64,
    I42 = 128,
    I63 = 256,
    BSpv = 1024,
    BSpvDostawa = 2048,
    BMpvProwizja = 4096,
    Mpp = 8192,
    WstoEe = 16384,
    Ied = 32768,
};

// ProductGroups (property 1182): GTU_01 to GTU_13; bit 256 has none.
enum class ProductGroup : std::uint32_t
{
    Gtu01 = 1,
    Gtu02 = 2,
    Gtu03 = 4,
    Gtu04 = 8,
    Gtu05 = 16,
    Gtu06 = 32,
    Gtu07 = 64,
    Gtu08 = 128,
    Gtu09 = 512,
    Gtu10 = 1024,
    Gtu11 = 2048,
    Gtu12 = 4096,
    Gtu13 = 8192,
};

// VatSalesType (property 1177): the sales a purchase serves.
enum class RelatedSales : std::uint32_t
{
    Taxed = 1,
    Exempt = 2,
    Mixed = 3,
};

// VatQualificationMode (property 1183) and the bits of VatQualificationOptions (1184).
enum class VatQualificationModeCode : std::uint32_t
{
    Automatic = 1,
    WithExclusions = 2,
};
enum class VatQualificationExclusion : std::uint32_t
{
    OffSalesSide = 1,
    OffPurchaseSide = 2,
};

// VatDocumentType (property 1189).
enum class VatDocumentKind : std::uint32_t
{
    Ksef = 1, // KSeF invoice on-line
    Off = 2,  // KSeF invoice off-line
    Bfk = 3,  // traditional invoice
    Di = 4,   // other evidence
};

// The rates a VAT line stores in place of a percentage.
inline constexpr double kVatRateExempt = -1;        // "zw."
inline constexpr double kVatRateNotApplicable = -2; // "n.p."
inline constexpr double kVatRateUndefined = -3;

template <typename E> struct IsVatBitEnum : std::false_type
{
};
template <> struct IsVatBitEnum<SpecialVatQualification> : std::true_type
{
};
template <> struct IsVatBitEnum<SalesDocumentMarker> : std::true_type
{
};
template <> struct IsVatBitEnum<PurchaseDocumentMarker> : std::true_type
{
};
template <> struct IsVatBitEnum<ProcedureMarker> : std::true_type
{
};
template <> struct IsVatBitEnum<ProductGroup> : std::true_type
{
};
template <> struct IsVatBitEnum<VatQualificationExclusion> : std::true_type
{
};
template <typename E>
concept VatBitEnum = IsVatBitEnum<E>::value;

template <typename E>
concept VatCodeEnum =
    VatBitEnum<E> || std::is_same_v<E, VatQualificationCode> || std::is_same_v<E, RelatedSales> ||
    std::is_same_v<E, VatQualificationModeCode> || std::is_same_v<E, VatDocumentKind>;

// The value a property stores for a code or a bit.
template <VatCodeEnum E> constexpr std::uint32_t Stored(E value)
{
    return std::uint32_t(value);
}

// A stored bit set of one property, typed by the bits it may hold.
template <VatBitEnum E> class VatBits
{
public:
    constexpr VatBits() = default;
    constexpr VatBits(E bit) : FStored(std::uint32_t(bit)) {}
    static constexpr VatBits FromStored(std::uint32_t stored)
    {
        VatBits bits;
        bits.FStored = stored;
        return bits;
    }

    constexpr std::uint32_t Stored() const { return FStored; }
    constexpr bool Empty() const { return FStored == 0; }
    constexpr bool Has(E bit) const { return (FStored & std::uint32_t(bit)) != 0; }
    constexpr bool HasAny(VatBits bits) const { return (FStored & bits.FStored) != 0; }
    constexpr bool HasAll(VatBits bits) const { return (FStored & bits.FStored) == bits.FStored; }
    constexpr VatBits Except(VatBits bits) const { return FromStored(FStored & ~bits.FStored); }

    friend constexpr VatBits operator|(VatBits a, VatBits b)
    {
        return FromStored(a.FStored | b.FStored);
    }
    friend constexpr VatBits operator&(VatBits a, VatBits b)
    {
        return FromStored(a.FStored & b.FStored);
    }
    friend constexpr bool operator==(VatBits a, VatBits b) = default;

private:
    std::uint32_t FStored = 0;
};

template <VatBitEnum E> constexpr VatBits<E> operator|(E a, E b)
{
    return VatBits<E>(a) | VatBits<E>(b);
}

using SpecialQualifications = VatBits<SpecialVatQualification>;

// The special qualifications that say what a record of qualification Inne is, in the order they
// are tried: only the first one set counts. The first four are output tax, the others input tax.
inline constexpr SpecialVatQualification kOtherQualifications[] = {
    SpecialVatQualification::StockTakingTax,
    SpecialVatQualification::CashRegisterRefund,
    SpecialVatQualification::MeansOfTransportWnt,
    SpecialVatQualification::Art103GoodsWnt,
    SpecialVatQualification::FixedAssetsInputCorrection,
    SpecialVatQualification::OtherInputCorrection,
    SpecialVatQualification::Art89b1Correction,
    SpecialVatQualification::Art89b4Correction,
};
inline constexpr SpecialQualifications kOtherSalesQualifications =
    SpecialVatQualification::StockTakingTax | SpecialVatQualification::CashRegisterRefund |
    SpecialVatQualification::MeansOfTransportWnt | SpecialVatQualification::Art103GoodsWnt;
inline constexpr SpecialQualifications kOtherPurchaseQualifications =
    SpecialVatQualification::FixedAssetsInputCorrection |
    SpecialVatQualification::OtherInputCorrection | SpecialVatQualification::Art89b1Correction |
    SpecialVatQualification::Art89b4Correction;

// The first of kOtherQualifications that is set; empty when none is.
constexpr SpecialQualifications FirstOtherQualification(SpecialQualifications special)
{
    for (const SpecialVatQualification bit : kOtherQualifications)
        if (special.Has(bit))
            return bit;
    return {};
}

// When a row of a rule table applies to a VAT line: the record has the qualification, the line's
// rate is one of Rates (when ByRate), the special qualifications Required are all set and
// Forbidden all clear, and FirstOther (when given) is the first of kOtherQualifications set.
struct VatLineCondition
{
    VatQualificationCode Qualification{};
    bool ByRate = false;
    std::array<double, 2> Rates = {};
    SpecialQualifications Required = {};
    SpecialQualifications Forbidden = {};
    SpecialQualifications FirstOther = {};

    constexpr VatLineCondition AtRates(double rate, double other) const
    {
        VatLineCondition c = *this;
        c.ByRate = true;
        c.Rates = {rate, other};
        return c;
    }
    constexpr VatLineCondition AtRate(double rate) const { return AtRates(rate, rate); }
    constexpr VatLineCondition With(SpecialQualifications bits) const
    {
        VatLineCondition c = *this;
        c.Required = bits;
        return c;
    }
    constexpr VatLineCondition Without(SpecialQualifications bits) const
    {
        VatLineCondition c = *this;
        c.Forbidden = bits;
        return c;
    }
    constexpr VatLineCondition FirstOf(SpecialVatQualification other) const
    {
        VatLineCondition c = *this;
        c.FirstOther = other;
        return c;
    }

    constexpr bool Holds(VatQualificationCode qualification, double rate,
                         SpecialQualifications special) const
    {
        if (qualification != Qualification)
            return false;
        if (ByRate && rate != Rates[0] && rate != Rates[1])
            return false;
        if (!special.HasAll(Required) || special.HasAny(Forbidden))
            return false;
        return FirstOther.Empty() || FirstOtherQualification(special) == FirstOther;
    }
};

constexpr VatLineCondition When(VatQualificationCode qualification)
{
    return {qualification};
}

// A marker bit with its code, as the JPK_V7 rows and the lists write it.
template <VatBitEnum E> struct VatMarkerCode
{
    E Bit;
    const char* Code;
};

// In the order the lists join them (MPP last).
inline constexpr VatMarkerCode<ProcedureMarker> kProcedureMarkerCodes[] = {
    {ProcedureMarker::Sw, "SW"},
    {ProcedureMarker::Ee, "EE"},
    {ProcedureMarker::Tp, "TP"},
    {ProcedureMarker::TtWnt, "TT_WNT"},
    {ProcedureMarker::TtD, "TT_D"},
    {ProcedureMarker::MrT, "MR_T"},
    {ProcedureMarker::MrUz, "MR_UZ"},
    {ProcedureMarker::I42, "I_42"},
    {ProcedureMarker::I63, "I_63"},
    {ProcedureMarker::BSpv, "B_SPV"},
    {ProcedureMarker::BSpvDostawa, "B_SPV_DOSTAWA"},
    {ProcedureMarker::BMpvProwizja, "B_MPV_PROWIZJA"},
    {ProcedureMarker::WstoEe, "WSTO_EE"},
    {ProcedureMarker::Ied, "IED"},
    {ProcedureMarker::Mpp, "MPP"},
};

inline constexpr VatMarkerCode<ProductGroup> kProductGroupCodes[] = {
    {ProductGroup::Gtu01, "GTU_01"}, {ProductGroup::Gtu02, "GTU_02"},
    {ProductGroup::Gtu03, "GTU_03"}, {ProductGroup::Gtu04, "GTU_04"},
    {ProductGroup::Gtu05, "GTU_05"}, {ProductGroup::Gtu06, "GTU_06"},
    {ProductGroup::Gtu07, "GTU_07"}, {ProductGroup::Gtu08, "GTU_08"},
    {ProductGroup::Gtu09, "GTU_09"}, {ProductGroup::Gtu10, "GTU_10"},
    {ProductGroup::Gtu11, "GTU_11"}, {ProductGroup::Gtu12, "GTU_12"},
    {ProductGroup::Gtu13, "GTU_13"},
};

} // namespace Lgdataspace
