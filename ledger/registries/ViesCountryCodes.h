#pragma once

#include <QString>

#include <array>

// The member states the VIES service checks, in the order the country lists show them. Ids start
// at 1; 0 is the lists' empty entry.
struct ViesCountry
{
    int Id;
    const char16_t* Code;
    const char* Key; // the text's key in section "VIESCLIENTCOUNTRYCODEFRAME"
};

inline constexpr char kViesCountrySection[] = "VIESCLIENTCOUNTRYCODEFRAME";

inline constexpr std::array<ViesCountry, 28> kViesCountries = {{
    {1, u"AT", "VIESCOUNTRY_AT"},  {2, u"BE", "VIESCOUNTRY_BE"},  {3, u"BG", "VIESCOUNTRY_BG"},
    {4, u"CY", "VIESCOUNTRY_CY"},  {5, u"CZ", "VIESCOUNTRY_CZ"},  {6, u"DE", "VIESCOUNTRY_DE"},
    {7, u"DK", "VIESCOUNTRY_DK"},  {8, u"EE", "VIESCOUNTRY_EE"},  {9, u"EL", "VIESCOUNTRY_EL"},
    {10, u"ES", "VIESCOUNTRY_ES"}, {11, u"FI", "VIESCOUNTRY_FI"}, {12, u"FR", "VIESCOUNTRY_FR"},
    {13, u"HR", "VIESCOUNTRY_HR"}, {14, u"HU", "VIESCOUNTRY_HU"}, {15, u"IE", "VIESCOUNTRY_IE"},
    {16, u"IT", "VIESCOUNTRY_IT"}, {17, u"LT", "VIESCOUNTRY_LT"}, {18, u"LU", "VIESCOUNTRY_LU"},
    {19, u"LV", "VIESCOUNTRY_LV"}, {20, u"MT", "VIESCOUNTRY_MT"}, {21, u"NL", "VIESCOUNTRY_NL"},
    {22, u"PL", "VIESCOUNTRY_PL"}, {23, u"PT", "VIESCOUNTRY_PT"}, {24, u"RO", "VIESCOUNTRY_RO"},
    {25, u"SE", "VIESCOUNTRY_SE"}, {26, u"SI", "VIESCOUNTRY_SI"}, {27, u"SK", "VIESCOUNTRY_SK"},
    {28, u"XI", "VIESCOUNTRY_XI"},
}};

// The code of ids 1 to 28; empty for any other id.
QString ViesCountryIdToCode(int id);
// The id of a code written exactly as in the list (no trimming, case-sensitive); 0 otherwise.
int ViesCountryCodeToId(const QString& code);
// The country's text in the active language.
QString ViesCountryText(const ViesCountry& country);
