#pragma once

#include "EdTypes.h"

#include <span>

// The e-declaration code lists of country features, version 3.0E: member-state countries,
// currencies, member-state currencies (with and without PLN) and EU languages, as code tables.
namespace edcountryfeature {
inline constexpr const char* kMSCountry[] = {
    "AT", "BE", "BG", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "EL", "HR", "HU", "IE", "IT", "LV",
    "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "IC", "XI", "XJ", "MC",
};
inline constexpr const char* kCurr[] = {
    "AED", "AFN", "ALL", "AMD", "ANG", "AOA", "ARS", "AUD", "AWG", "AZN", "BAM", "BBD", "BDT",
    "BGN", "BHD", "BIF", "BMD", "BND", "BOB", "BOV", "BRL", "BSD", "BTN", "BWP", "BYR", "BZD",
    "CAD", "CDF", "CHF", "CLF", "CLP", "CNY", "COP", "COU", "CRC", "CUC", "CUP", "CVE", "CZK",
    "DJF", "DKK", "DOP", "DZD", "EEK", "EGP", "ERN", "ETB", "EUR", "FJD", "FKP", "GBP", "GEL",
    "GHS", "GIP", "GMD", "GNF", "GTQ", "GWP", "GYD", "HKD", "HNL", "HRK", "HTG", "HUF", "IDR",
    "ILS", "INR", "IQD", "IRR", "ISK", "JMD", "JOD", "JPY", "KES", "KGS", "KHR", "KMF", "KPW",
    "KRW", "KWD", "KYD", "KZT", "LAK", "LBP", "LKR", "LRD", "LSL", "LTL", "LVL", "LYD", "MAD",
    "MDL", "MGA", "MKD", "MMK", "MNT", "MOP", "MRO", "MUR", "MVR", "MWK", "MXN", "MXV", "MYR",
    "MZN", "NAD", "NGN", "NIO", "NOK", "NPR", "NZD", "OMR", "PAB", "PEN", "PGK", "PHP", "PKR",
    "PLN", "PYG", "QAR", "RON", "RSD", "RUB", "RWF", "SAR", "SBD", "SCR", "SDG", "SEK", "SGD",
    "SHP", "SLL", "SOS", "SRD", "STD", "SVC", "SYP", "SZL", "THB", "TJS", "TMT", "TND", "TOP",
    "TRY", "TTD", "TVD", "TWD", "TZS", "UAH", "UGX", "USD", "UYU", "UZS", "VEF", "VND", "VUV",
    "WST", "XAF", "XCD", "XOF", "XPD", "XPF", "YER", "ZAR", "ZMK", "ZWL",
};
inline constexpr const char* kMSCurr[] = {
    "BGN", "CZK", "DKK", "EEK", "EUR", "GBP", "HRK", "HUF", "LTL", "LVL", "PLN", "RON", "SEK",
};
inline constexpr const char* kMSCurrExPLN[] = {"BGN", "CZK", "DKK", "EEK", "EUR", "GBP",
                                               "HRK", "HUF", "LTL", "LVL", "RON", "SEK"};
inline constexpr const char* kEULanguage[] = {
    "bg", "cs", "da", "de", "el", "en", "es", "et", "fi", "fr", "ga", "hr", "hu",
    "it", "lt", "lv", "mt", "nl", "pl", "pt", "ro", "sk", "sl", "sv", "tr",
};
} // namespace edcountryfeature

inline constexpr int kEdFirstCountryFeatureId = 224;
inline constexpr int kEdLastCountryFeatureId = 229;

// The codes of a type id, in list order; empty for 224, which takes any text.
std::span<const char* const> EdCountryFeatureCodes(int typeId);
// The items of a type id, shared by every value of the type and made on first use.
std::shared_ptr<const XsdEnumeration> EdCountryFeatureItems(int typeId);

// One country-feature type: a string whose only restriction is its list.
template <int Id> class EdCountryFeature : public TXsdString
{
public:
    explicit EdCountryFeature(TXsdAtom* owner) : TXsdString(owner)
    {
        ShareEnumeratedItems(EdCountryFeatureItems(Id));
    }
};

namespace eDKodyCechKraj_v3_0E {

using TeDCountryCodeExMS_Type = EdCountryFeature<224>;
using TeDMSCountryCode_Type = EdCountryFeature<225>;
using TeDCurrCode_Type = EdCountryFeature<226>;
using TeDMSCurrCode_Type = EdCountryFeature<227>;
using TeDMSCurrCodeExPLN_Type = EdCountryFeature<228>;
using TeDEULanguageCode_Type = EdCountryFeature<229>;

class TeDKodyCechKrajValueFactory : public TXsdValueFactory
{
protected:
    std::unique_ptr<TXsdValue> CreateOwnValue(int typeId, TXsdAtom* owner) const override;
};

} // namespace eDKodyCechKraj_v3_0E
