#pragma once

#include "JpkV7Tables.h"
#include "VatVocabulary.h"

#include <array>
#include <cstdint>

// How the VAT lines of a record turn into the K_ amounts of its rows, the control sums and the
// declaration sums, in every schema version: one row per contribution.

// The special qualification of the K_360 reduction (version 3).
inline constexpr Lgdataspace::SpecialVatQualification kJpkV7K360Bit =
    Lgdataspace::SpecialVatQualification::UnreturnedDeposit;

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

// One contribution of a VAT line: to the K_ and P_ field of its side when its condition holds.
struct JpkV7Contribution
{
    Lgdataspace::VatLineCondition Condition;
    JpkV7Side Side;
    JpkV7Amount Amount;
    int Field;       // the K_ and P_ number it adds to (10..36, 360, 40..47); 0 none
    int Control = 0; // +1 or -1: into the side's control sum
    unsigned Versions = kJpkV7All;
};

namespace jpkv7 {
using enum JpkV7Side;
using enum JpkV7Amount;
using enum Lgdataspace::VatQualificationCode;
using enum Lgdataspace::SpecialVatQualification;
using Lgdataspace::kVatRateExempt;
using Lgdataspace::When;

inline constexpr JpkV7Contribution kContributions[] = {
    // Kraj: a sales row whatever the rate; the amounts by rate.
    {When(Kraj), Sales, None, 0},
    {When(Kraj).AtRate(kVatRateExempt), Sales, Net, 10},
    {When(Kraj).AtRate(0), Sales, Net, 13},
    {When(Kraj).AtRate(0).With(Art129Supply), Sales, Net, 14},
    {When(Kraj).AtRate(5), Sales, Net, 15},
    {When(Kraj).AtRate(5), Sales, Tax, 16, +1},
    {When(Kraj).AtRates(7, 8), Sales, Net, 17},
    {When(Kraj).AtRates(7, 8), Sales, Tax, 18, +1},
    {When(Kraj).AtRates(22, 23), Sales, Net, 19},
    {When(Kraj).AtRates(22, 23), Sales, Tax, 20, +1},
    {When(Kraj).With(kJpkV7K360Bit), Sales, Tax, 360, -1, kJpkV7Only3},
    {When(Zagranica), Sales, Net, 11},
    {When(Zagranica).With(Art100Services), Sales, Net, 12},
    {When(Wdt), Sales, Net, 21},
    {When(Eksport), Sales, Net, 22},
    {When(Wnt), Sales, Net, 23},
    {When(Wnt), Sales, Tax, 24, +1},
    {When(Wnt), Purchase, Net, 42},
    {When(Wnt), Purchase, Tax, 43, +1},
    {When(ImportTowarow), Sales, Net, 25},
    {When(ImportTowarow), Sales, Tax, 26, +1},
    {When(ImportTowarow), Purchase, Net, 42},
    {When(ImportTowarow), Purchase, Tax, 43, +1},
    {When(ImportUslug).With(Art28bImportOfServices), Sales, Net, 29},
    {When(ImportUslug).With(Art28bImportOfServices), Sales, Tax, 30, +1},
    {When(ImportUslug).Without(Art28bImportOfServices), Sales, Net, 27},
    {When(ImportUslug).Without(Art28bImportOfServices), Sales, Tax, 28, +1},
    {When(ImportUslug), Purchase, Net, 42},
    {When(ImportUslug), Purchase, Tax, 43, +1},
    {When(NabycieSt), Purchase, Net, 40},
    {When(NabycieSt), Purchase, Tax, 41, +1},
    {When(NabyciePodatnikNabywca).With(BuyerTaxedGoods), Sales, Net, 31},
    {When(NabyciePodatnikNabywca).With(BuyerTaxedGoods), Sales, Tax, 32, +1},
    {When(NabyciePodatnikNabywca).With(BuyerTaxedGoods), Purchase, Net, 42},
    {When(NabyciePodatnikNabywca).With(BuyerTaxedGoods), Purchase, Tax, 43, +1},
    {When(NabyciePozostale), Purchase, Net, 42},
    {When(NabyciePozostale), Purchase, Tax, 43, +1},
    {When(Inne).FirstOf(StockTakingTax), Sales, Tax, 33, +1},
    {When(Inne).FirstOf(CashRegisterRefund), Sales, Tax, 34, +1},
    {When(Inne).FirstOf(MeansOfTransportWnt), Sales, Tax, 35, -1},
    {When(Inne).FirstOf(Art103GoodsWnt), Sales, Tax, 36, -1},
    {When(Inne).FirstOf(FixedAssetsInputCorrection), Purchase, Tax, 44, +1},
    {When(Inne).FirstOf(OtherInputCorrection), Purchase, Tax, 45, +1},
    {When(Inne).FirstOf(Art89b1Correction), Purchase, Tax, 46, +1},
    {When(Inne).FirstOf(Art89b4Correction), Purchase, Tax, 47, +1},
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
