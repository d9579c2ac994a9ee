#pragma once

#include <QString>

#include <array>
#include <cstddef>

namespace Lgdataspace {
class TEwBook;
}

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

struct EwBookSettingsValues
{
    int Year = 0;
    int FirstMonth = 1;
    bool Continues = false;
    // The opening amount at each rate in the rates' order; empty for none.
    std::array<QString, kLumpSumRateCount> Amounts;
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
