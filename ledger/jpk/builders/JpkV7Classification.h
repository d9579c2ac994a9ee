#pragma once

#include "JpkV7Tables.h"

#include <array>
#include <cstdint>

// How the VAT lines of a record turn into the K_ amounts of its rows, the control sums and the
// declaration sums, in every schema version: one row per contribution.

// The ledger's VAT qualifications (property 1175).
enum JpkV7Qualification : std::uint32_t
{
    kQKraj = 1,
    kQZagranica = 2,
    kQWdt = 4,
    kQEksport = 8,
    kQWnt = 16,
    kQImportTowarow = 32,
    kQImportUslug = 64,
    kQSprzedazPodatnikNabywca = 128,
    kQNabycieSt = 256,
    kQNabyciePodatnikNabywca = 512,
    kQNabyciePozostale = 1024,
    kQInne = 2048
};

// The special sales-type bits (property 1176) of qualification INNE, in the order they are
// tried: only the first one set counts.
inline constexpr std::uint32_t kJpkV7OtherBits[] = {32, 64, 128, 256, 512, 1024, 2048, 4096};
// The special sales-type bit of the K_360 reduction (version 3).
inline constexpr std::uint32_t kJpkV7K360Bit = 8192;

enum class JpkV7Side : std::uint8_t
{
    Sales,
    Purchase
};

enum class JpkV7Amount : std::uint8_t
{
    None, // the row is wanted, nothing is added
    Net,
    Tax
};

// One contribution of a VAT line. It applies when the record has the qualification, the line's
// rate is one of Rates (when RateCount > 0), the special bits Required are all set and Forbidden
// all clear, and, for INNE, First is the first of kJpkV7OtherBits that is set.
struct JpkV7Contribution
{
    std::uint32_t Qualification;
    JpkV7Side Side;
    JpkV7Amount Amount;
    int Field;       // the K_ and P_ number it adds to (10..36, 360, 40..47); 0 none
    int Control = 0; // +1 or -1: into the side's control sum
    int RateCount = 0;
    std::array<double, 2> Rates = {};
    std::uint32_t Required = 0;
    std::uint32_t Forbidden = 0;
    std::uint32_t First = 0;
    unsigned Versions = kJpkV7All;
};

namespace jpkv7 {
using enum JpkV7Side;
using enum JpkV7Amount;

inline constexpr JpkV7Contribution kContributions[] = {
    // KRAJ: a sales row whatever the rate; the amounts by rate.
    {kQKraj, Sales, None, 0},
    {kQKraj, Sales, Net, 10, 0, 1, {-1}},
    {kQKraj, Sales, Net, 13, 0, 1, {0}},
    {kQKraj, Sales, Net, 14, 0, 1, {0}, 1},
    {kQKraj, Sales, Net, 15, 0, 1, {5}},
    {kQKraj, Sales, Tax, 16, +1, 1, {5}},
    {kQKraj, Sales, Net, 17, 0, 2, {7, 8}},
    {kQKraj, Sales, Tax, 18, +1, 2, {7, 8}},
    {kQKraj, Sales, Net, 19, 0, 2, {22, 23}},
    {kQKraj, Sales, Tax, 20, +1, 2, {22, 23}},
    {kQKraj, Sales, Tax, 360, -1, 0, {}, kJpkV7K360Bit, 0, 0, kJpkV7Only3},
    {kQZagranica, Sales, Net, 11},
    {kQZagranica, Sales, Net, 12, 0, 0, {}, 2},
    {kQWdt, Sales, Net, 21},
    {kQEksport, Sales, Net, 22},
    {kQWnt, Sales, Net, 23},
    {kQWnt, Sales, Tax, 24, +1},
    {kQWnt, Purchase, Net, 42},
    {kQWnt, Purchase, Tax, 43, +1},
    {kQImportTowarow, Sales, Net, 25},
    {kQImportTowarow, Sales, Tax, 26, +1},
    {kQImportTowarow, Purchase, Net, 42},
    {kQImportTowarow, Purchase, Tax, 43, +1},
    {kQImportUslug, Sales, Net, 29, 0, 0, {}, 4},
    {kQImportUslug, Sales, Tax, 30, +1, 0, {}, 4},
    {kQImportUslug, Sales, Net, 27, 0, 0, {}, 0, 4},
    {kQImportUslug, Sales, Tax, 28, +1, 0, {}, 0, 4},
    {kQImportUslug, Purchase, Net, 42},
    {kQImportUslug, Purchase, Tax, 43, +1},
    {kQNabycieSt, Purchase, Net, 40},
    {kQNabycieSt, Purchase, Tax, 41, +1},
    {kQNabyciePodatnikNabywca, Sales, Net, 31, 0, 0, {}, 8},
    {kQNabyciePodatnikNabywca, Sales, Tax, 32, +1, 0, {}, 8},
    {kQNabyciePodatnikNabywca, Purchase, Net, 42, 0, 0, {}, 8},
    {kQNabyciePodatnikNabywca, Purchase, Tax, 43, +1, 0, {}, 8},
    {kQNabyciePozostale, Purchase, Net, 42},
    {kQNabyciePozostale, Purchase, Tax, 43, +1},
    {kQInne, Sales, Tax, 33, +1, 0, {}, 0, 0, 32},
    {kQInne, Sales, Tax, 34, +1, 0, {}, 0, 0, 64},
    {kQInne, Sales, Tax, 35, -1, 0, {}, 0, 0, 128},
    {kQInne, Sales, Tax, 36, -1, 0, {}, 0, 0, 256},
    {kQInne, Purchase, Tax, 44, +1, 0, {}, 0, 0, 512},
    {kQInne, Purchase, Tax, 45, +1, 0, {}, 0, 0, 1024},
    {kQInne, Purchase, Tax, 46, +1, 0, {}, 0, 0, 2048},
    {kQInne, Purchase, Tax, 47, +1, 0, {}, 0, 0, 4096},
};
} // namespace jpkv7

// The accumulators of the declaration, in the order the positions are set: P_10 to P_36, P_360,
// P_40 to P_47, P_68, P_69.
inline constexpr int kJpkV7DeclarationSums = 27 + 1 + 8 + 2;
constexpr int JpkV7SumIndex(int position)
{
    if (position >= 10 && position <= 36)
        return position - 10;
    if (position == 360)
        return 27;
    if (position >= 40 && position <= 47)
        return 28 + position - 40;
    return position == 68 ? 36 : position == 69 ? 37 : -1;
}
constexpr int JpkV7SumPosition(int index)
{
    if (index < 27)
        return index + 10;
    if (index == 27)
        return 360;
    if (index < 36)
        return index - 28 + 40;
    return index == 36 ? 68 : 69;
}

// The K_ amounts of a row: sales K_10 to K_36, K_360 and the margin (JpkV7AmountIndex);
// purchase K_40 to K_47 (at K - 40) and the margin.
inline constexpr int kJpkV7SalesAmounts = 29;
inline constexpr int kJpkV7SalesMargin = 28;
inline constexpr int kJpkV7PurchaseAmounts = 9;
inline constexpr int kJpkV7PurchaseMargin = 8;
constexpr int JpkV7AmountIndex(int field)
{
    return field == 360 ? 27 : field - 10;
}

// The markers of a sales row by ledger bit: product groups (property 1182) and procedures
// (property 1181). A version without the element ignores the bit.
struct JpkV7MarkerBit
{
    std::uint32_t Bit;
    const char* Element;
};

namespace jpkv7 {
inline constexpr JpkV7MarkerBit kProductGroups[] = {
    {0x1, "GTU_01"},   {0x2, "GTU_02"},    {0x4, "GTU_03"},   {0x8, "GTU_04"},   {0x10, "GTU_05"},
    {0x20, "GTU_06"},  {0x40, "GTU_07"},   {0x80, "GTU_08"},  {0x200, "GTU_09"}, {0x400, "GTU_10"},
    {0x800, "GTU_11"}, {0x1000, "GTU_12"}, {0x2000, "GTU_13"}};
inline constexpr JpkV7MarkerBit kProcedures[] = {{0x1, "SW"},
                                                 {0x2, "EE"},
                                                 {0x4, "TP"},
                                                 {0x8, "TT_WNT"},
                                                 {0x10, "TT_D"},
                                                 {0x20, "MR_T"},
                                                 {0x40, "MR_UZ"},
                                                 {0x80, "I_42"},
                                                 {0x100, "I_63"},
                                                 {0x400, "B_SPV"},
                                                 {0x800, "B_SPV_DOSTAWA"},
                                                 {0x1000, "B_MPV_PROWIZJA"},
                                                 {0x2000, "MPP"},
                                                 {0x4000, "WSTO_EE"},
                                                 {0x8000, "IED"}};

// Sales-document markers (property 1185) and purchase-document markers (property 1186).
inline constexpr std::uint32_t kSaleFp = 1;
inline constexpr std::uint32_t kSaleRo = 2;
inline constexpr std::uint32_t kSaleInternal = 4;
inline constexpr std::uint32_t kSaleBadDebt = 8;      // art. 89a ust. 1
inline constexpr std::uint32_t kSaleBadDebtPaid = 16; // art. 89a ust. 4
inline constexpr std::uint32_t kSaleMargin = 32;
inline constexpr std::uint32_t kPurchaseMk = 1;
inline constexpr std::uint32_t kPurchaseVatRr = 2;
inline constexpr std::uint32_t kPurchaseInternal = 4;
inline constexpr std::uint32_t kPurchaseMpp = 8;
inline constexpr std::uint32_t kPurchaseImport = 16;
inline constexpr std::uint32_t kPurchaseMargin = 32;
} // namespace jpkv7
