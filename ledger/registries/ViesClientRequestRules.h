#pragma once

#include <QString>

class UiServices;

// What the VIES request window holds, trimmed.
struct ViesRequestFields
{
    QString CountryCode; // empty for "---"
    QString VatNumber;
    bool ApproxMode = false;
    QString RequesterCountryCode;
    QString RequesterVatNumber;
};

enum class ViesRequestField
{
    None,
    CountryCode,
    VatNumber,
    RequesterCountryCode,
    RequesterVatNumber
};

struct ViesRequestCheck
{
    bool Accepted = false;
    // Where the focus goes when the check stopped on a missing value.
    ViesRequestField Focus = ViesRequestField::None;
};

// The checks of the window's check button. The questions (Yes, No, Cancel) may clean the two
// numbers in fields; the window shows them as they are afterwards, also when the user cancelled.
ViesRequestCheck CheckViesRequest(ViesRequestFields& fields, UiServices& ui);
