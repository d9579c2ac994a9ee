#pragma once

#include "Currency.h"

#include <QString>

#include <cstdint>

// What the list view's editors make of typed text. Nothing here fails: characters that cannot
// belong to a number are dropped and what still does not convert is 0. The decimal separator is
// the system locale's (QLocale()), read afresh on every call.
class TSmartListViewCommons
{
public:
    TSmartListViewCommons() = delete;

    // Keeps digits, the first decimal separator (not when integral) and a leading "-"; "0" when
    // nothing is left.
    static void FilterNumberString(QString& AStr, bool AIntegral);
    // 0 outside the 32-bit range.
    static std::int32_t StrToIntEx(const QString& AStr);
    static double StrToDoubleEx(const QString& AStr);
    static Currency StrToCurrEx(const QString& AStr);
    // Halves away from zero at AMagnitude decimals, on the shortest decimal form of AValue (so
    // 1.005 is a half, although its binary value lies just below); AMagnitude < 0 keeps AValue.
    static double Approx(double AValue, int AMagnitude);
    static Currency ToCurr(Currency AValue) { return AValue; }
};
