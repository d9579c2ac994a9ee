/*
 * Keeps the one pointer to the installed look-ups and turns a typed tax id into what each look-up
 * takes: bare digits for the white list, a country prefix and the remainder for VIES.
 */
#include "RegistryLookups.h"

#include "StringUtils.h"
#include "TextTrim.h"

#include <algorithm>
#include <array>

namespace {

RegistryLookups* gLookups = nullptr;

// VIES has its own codes for two entries: Greece is EL, not GR, and XI is Northern Ireland.
constexpr std::array<const char16_t*, 28> kViesCodes = {
    u"AT", u"BE", u"BG", u"CY", u"CZ", u"DE", u"DK", u"EE", u"EL", u"ES",
    u"FI", u"FR", u"HR", u"HU", u"IE", u"IT", u"LT", u"LU", u"LV", u"MT",
    u"NL", u"PL", u"PT", u"RO", u"SE", u"SI", u"SK", u"XI"};

} // namespace

RegistryLookups* InstalledRegistryLookups()
{
    return gLookups;
}

void InstallRegistryLookups(RegistryLookups* lookups)
{
    gLookups = lookups;
}

bool IsViesCountryCode(const QString& code)
{
    const QString upper = code.toUpper();
    return std::any_of(kViesCodes.begin(), kViesCodes.end(),
                       [&](const char16_t* c) { return upper == QStringView(c); });
}

QString WhiteListTaxId(const QString& typed)
{
    return DigitsOnly(TrimControls(typed));
}

ViesLookup ViesLookupOf(const QString& typed)
{
    const QString text = TrimControls(typed).toString();
    ViesLookup lookup;
    const QString prefix = text.left(2);
    const QString rest = text.mid(2);
    // "pl123" gives "pl" and "123", the case kept as typed; "PL" alone or "123" leaves both fields
    // empty.
    if (prefix.size() == 2 && IsViesCountryCode(prefix) && !rest.isEmpty()) {
        lookup.CountryCode = prefix;
        lookup.VatNumber = rest;
    }
    return lookup;
}
