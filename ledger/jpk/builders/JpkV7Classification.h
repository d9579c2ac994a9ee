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

// One contribution of a VAT line. It applies when the record has the qualification, the line's
// rate is one of Rates (when RateCount > 0), the special qualifications Required are all set and
// Forbidden all clear, and, for Inne, First is the first of the other qualifications that is set.
struct JpkV7Contribution
{
    Lgdataspace::VatQualificationCode Qualification;
    JpkV7Side Side;
    JpkV7Amount Amount;
    int Field;       // the K_ and P_ number it adds to (10..36, 360, 40..47); 0 none
    int Control = 0; // +1 or -1: into the side's control sum
    int RateCount = 0;
    std::array<double, 2> Rates = {};
    Lgdataspace::SpecialQualifications Required = {};
    Lgdataspace::SpecialQualifications Forbidden = {};
    Lgdataspace::SpecialQualifications First = {};
    unsigned Versions = kJpkV7All;
};

namespace jpkv7 {
using enum JpkV7Side;
using enum JpkV7Amount;
using enum Lgdataspace::VatQualificationCode;
using enum Lgdataspace::SpecialVatQualification;
using Lgdataspace::kVatRateExempt;

inline constexpr JpkV7Contribution kContributions[] = {
    // Kraj: a sales row whatever the rate; the amounts by rate.
    {Kraj, Sales, None, 0},
    {Kraj, Sales, Net, 10, 0, 1, {kVatRateExempt}},
    {Kraj, Sales, Net, 13, 0, 1, {0}},
    {Kraj, Sales, Net, 14, 0, 1, {0}, Art129Supply},
    {Kraj, Sales, Net, 15, 0, 1, {5}},
    {Kraj, Sales, Tax, 16, +1, 1, {5}},
    {Kraj, Sales, Net, 17, 0, 2, {7, 8}},
    {Kraj, Sales, Tax, 18, +1, 2, {7, 8}},
    {Kraj, Sales, Net, 19, 0, 2, {22, 23}},
    {Kraj, Sales, Tax, 20, +1, 2, {22, 23}},
    {Kraj, Sales, Tax, 360, -1, 0, {}, kJpkV7K360Bit, {}, {}, kJpkV7Only3},
    {Zagranica, Sales, Net, 11},
    {Zagranica, Sales, Net, 12, 0, 0, {}, Art100Services},
    {Wdt, Sales, Net, 21},
    {Eksport, Sales, Net, 22},
    {Wnt, Sales, Net, 23},
    {Wnt, Sales, Tax, 24, +1},
    {Wnt, Purchase, Net, 42},
    {Wnt, Purchase, Tax, 43, +1},
    {ImportTowarow, Sales, Net, 25},
    {ImportTowarow, Sales, Tax, 26, +1},
    {ImportTowarow, Purchase, Net, 42},
    {ImportTowarow, Purchase, Tax, 43, +1},
    {ImportUslug, Sales, Net, 29, 0, 0, {}, Art28bImportOfServices},
    {ImportUslug, Sales, Tax, 30, +1, 0, {}, Art28bImportOfServices},
    {ImportUslug, Sales, Net, 27, 0, 0, {}, {}, Art28bImportOfServices},
    {ImportUslug, Sales, Tax, 28, +1, 0, {}, {}, Art28bImportOfServices},
    {ImportUslug, Purchase, Net, 42},
    {ImportUslug, Purchase, Tax, 43, +1},
    {NabycieSt, Purchase, Net, 40},
    {NabycieSt, Purchase, Tax, 41, +1},
    {NabyciePodatnikNabywca, Sales, Net, 31, 0, 0, {}, BuyerTaxedGoods},
    {NabyciePodatnikNabywca, Sales, Tax, 32, +1, 0, {}, BuyerTaxedGoods},
    {NabyciePodatnikNabywca, Purchase, Net, 42, 0, 0, {}, BuyerTaxedGoods},
    {NabyciePodatnikNabywca, Purchase, Tax, 43, +1, 0, {}, BuyerTaxedGoods},
    {NabyciePozostale, Purchase, Net, 42},
    {NabyciePozostale, Purchase, Tax, 43, +1},
    {Inne, Sales, Tax, 33, +1, 0, {}, {}, {}, StockTakingTax},
    {Inne, Sales, Tax, 34, +1, 0, {}, {}, {}, CashRegisterRefund},
    {Inne, Sales, Tax, 35, -1, 0, {}, {}, {}, MeansOfTransportWnt},
    {Inne, Sales, Tax, 36, -1, 0, {}, {}, {}, Art103GoodsWnt},
    {Inne, Purchase, Tax, 44, +1, 0, {}, {}, {}, FixedAssetsInputCorrection},
    {Inne, Purchase, Tax, 45, +1, 0, {}, {}, {}, OtherInputCorrection},
    {Inne, Purchase, Tax, 46, +1, 0, {}, {}, {}, Art89b1Correction},
    {Inne, Purchase, Tax, 47, +1, 0, {}, {}, {}, Art89b4Correction},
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
