/*
 * Prints an allowance already worked out, one paragraph per fact. Result is printed as it stands,
 * so CalculateAbroadAllowance has to run first; the rate, duration and meals are derived again
 * from the inputs.
 */
#include "AbroadAllowanceScript.h"

#include "AbroadAllowance.h"
#include "ForeignTripCountries.h"
#include "NumberUtils.h"

using namespace Qt::StringLiterals;

void TAbroadAllowanceScript::GenerateBody()
{
    const CAbroadAllowance& a = FAllowance;
    // Country may be null; the currency and the country name then print empty.
    const QString currency = a.Country ? a.Country->Currency : QString();
    AddParagraph(FTitle, R"( class="h1")"_ba);
    AddParagraph(u"Czas trwania podróży: "_s + AbroadDurationText(a));
    AddParagraph(u"Kraj docelowy: "_s + (a.Country ? a.Country->Name : QString()));
    AddParagraph(u"Rodzaj diety: "_s + (a.OwnRate ? u"własna"_s : u"urzędowa"_s));
    AddParagraph(u"Stawka dzienna: "_s + CurrencyToText(AbroadDailyRate(a), 2, true, false) + u' ' +
                 currency);
    AddParagraph(u"Otrzymane bezpłatne wyżywienie: "_s + AbroadMealsText(a));
    AddParagraph(u"Należna dieta: "_s + CurrencyToText(a.Result, 2, true, false) + u' ' + currency,
                 R"( fontbold="on")"_ba);
    GenerateProgramInfo();
}
