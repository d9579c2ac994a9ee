/*
 * Looks up VIES countries by id or code in one constant table and fetches their translated names.
 */
#include "ViesCountryCodes.h"

#include "GuiLingo.h"

#include <algorithm>

QString ViesCountryIdToCode(int id)
{
    // The id is compared, not used as an index, so 0 or 29 simply finds nothing.
    const auto it = std::find_if(kViesCountries.begin(), kViesCountries.end(),
                                 [id](const ViesCountry& c) { return c.Id == id; });
    return it == kViesCountries.end() ? QString() : QString::fromUtf16(it->Code);
}

int ViesCountryCodeToId(const QString& code)
{
    const auto it = std::find_if(kViesCountries.begin(), kViesCountries.end(),
                                 [&](const ViesCountry& c) { return code == QStringView(c.Code); });
    return it == kViesCountries.end() ? 0 : it->Id;
}

QString ViesCountryText(const ViesCountry& country)
{
    return GTL_LngStrW(kViesCountrySection, country.Key);
}
