#pragma once

#include <QString>

#include <array>
#include <cstddef>

namespace Lgdataspace {
class TEwBook;
class TEwBookAmountsList;
} // namespace Lgdataspace

// The lump-sum rates as the windows show them, and the settings of a lump-sum record as its
// properties page shows them: loaded from the record and written back to it.

inline constexpr std::size_t kLumpSumRateCount = 9;

// "5,5" for 5.5, "10" for 10: the rate in a label ("Kwota 5,5%:").
QString LumpSumRateLabel(double rate);
// "5,5%", "10,0%": the rate as the rate picker lists it.
QString LumpSumRatePickText(double rate);
// "EAmount0550" for 5.5: the name of the rate's amount edit.
QString LumpSumAmountEditName(double rate);
// The position of a rate in the rates' order; none unless the rate is one of them exactly.
int LumpSumRateIndex(double rate);

// The amount texts of the nine rates, in the rates' order.
using LumpSumAmountTexts = std::array<QString, kLumpSumRateCount>;

// Each rate's amount as shown (two decimals, regional separators), empty for a rate without one.
LumpSumAmountTexts ReadLumpSumAmounts(const Lgdataspace::TEwBookAmountsList& amounts);
// From the lowest rate up: an empty text removes the rate; any other text sets its amount,
// rounded to the grosz (unreadable text gives 0).
void StoreLumpSumAmounts(const LumpSumAmountTexts& texts, Lgdataspace::TEwBookAmountsList& amounts);

struct EwBookSettingsValues
{
    int Year = 0;
    int FirstMonth = 1;
    bool Continues = false;
    // The opening amount at each rate; empty for none.
    LumpSumAmountTexts Amounts;
    QString SkipFromHealth;
    QString InitialItemPos;
    double DefaultRate = 3.0;
    bool VatTaxable = true;
};

EwBookSettingsValues LoadEwBookSettings(const Lgdataspace::TEwBook& record);
// A stored record keeps its year. Without a predecessor the opening amounts go, while the health
// exclusion and the first entry number stay as they were. Months before the first month become
// "not applicable"; the later ones keep their status.
void SaveEwBookSettings(const EwBookSettingsValues& values, Lgdataspace::TEwBook& record);
