/*
 * Offers the VIES countries in a drop-down list and maps its ids to country codes and back, both
 * through the shared table in ViesCountryCodes.h.
 */
#include "ViesClientCountryCodeFrame.h"

#include "ViesCountryCodes.h"

using namespace Qt::StringLiterals;

TViesClientCountryCodeFrame::TViesClientCountryCodeFrame(QWidget* parent)
    : TStaticDictionaryListFrame(parent)
{
    AllowEmpty = true;
    EmptyText = u"---"_s;
    // The 28 countries and the empty entry make 29 rows, under this limit of 32.
    SetDropDownCount(32);
    Reload(false);
    SetValue(0); // "---" until a country is chosen
}

void TViesClientCountryCodeFrame::FillOptions()
{
    for (const ViesCountry& country : kViesCountries)
        AddOption(country.Id, ViesCountryText(country));
}

QString TViesClientCountryCodeFrame::IdToCode(int id) const
{
    return ViesCountryIdToCode(id);
}

int TViesClientCountryCodeFrame::CodeToId(const QString& code) const
{
    return ViesCountryCodeToId(code);
}
