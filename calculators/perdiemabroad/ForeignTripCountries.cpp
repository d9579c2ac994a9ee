/*
 * Loads the country table from comma-separated lines and shares one copy with the whole program.
 * ForeignTripCountries fills it from a resource on first use, by way of LoadFromResource and
 * LoadFromStrings.
 */
#include "ForeignTripCountries.h"

#include "StoredValues.h"
#include "StringUtils.h"

using namespace Qt::StringLiterals;

namespace Vartaxcalc {

int CForeignTripCountriesArray::LoadFromStrings(const TStringList& lines)
{
    Clear();
    for (const QString& line : lines.Lines()) {
        TextList fields;
        if (SplitText(u',', line, fields) < 5)
            continue;
        auto country = std::make_unique<CForeignTripCountry>();
        // Each character of the name is taken as one byte and the bytes are decoded as UTF-8,
        // which restores letters outside ASCII.
        country->Name = QString::fromUtf8(fields[0].toLatin1());
        country->Currency = fields[2];
        country->Allowance = DBTextToFloat(fields[3]);
        country->AccommodationLimit = DBTextToFloat(fields[4]);
        Add(std::move(country));
    }
    return int(lines.Count());
}

int CForeignTripCountriesArray::LoadFromResource(const QString& name)
{
    TStringList lines;
    LoadRCDataToStrings(lines, name);
    return LoadFromStrings(lines);
}

int CForeignTripCountriesArray::LoadFromResource(int id)
{
    return LoadFromResource(QString::number(id));
}

CForeignTripCountriesArray& ForeignTripCountries()
{
    static CForeignTripCountriesArray countries;
    // The static's initialiser runs the load once, however often the function is called.
    static const bool loaded = (countries.LoadFromResource(u"COUNTRIES_LIST"_s), true);
    (void)loaded;
    return countries;
}

} // namespace Vartaxcalc
