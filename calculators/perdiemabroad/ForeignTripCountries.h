#pragma once

#include "CommonContainer.h"

#include <QString>

class TStringList;

namespace Vartaxcalc {

// One destination of the foreign per-diem table: the statutory daily rate and accommodation
// limit in the country's currency.
struct CForeignTripCountry
{
    QString Name; // Polish
    QString Currency;
    double Allowance = 0;
    double AccommodationLimit = 0;
};

class CForeignTripCountriesArray : public CommonContainer<CForeignTripCountry>
{
public:
    // Replaces the rows with one per line "Polish,English,currency,per-diem,limit,"; a line
    // with fewer than five fields is skipped, an empty amount reads as 0. Text is UTF-8 read one
    // byte per character. Returns the number of lines. Throws EConvertError for an amount that
    // is not a number.
    virtual int LoadFromStrings(const TStringList& lines);
    virtual int LoadFromResource(const QString& name);
    virtual int LoadFromResource(int id);
};

// The program's table, loaded from the resource "COUNTRIES_LIST" on the first call.
CForeignTripCountriesArray& ForeignTripCountries();

} // namespace Vartaxcalc
