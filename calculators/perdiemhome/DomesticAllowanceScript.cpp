/*
 * Writes the body of the domestic statement, one paragraph per fact, from an allowance that
 * CalculateDomesticAllowance has already filled.
 */
#include "DomesticAllowanceScript.h"

#include "DomesticAllowance.h"
#include "NumberUtils.h"

using namespace Qt::StringLiterals;

void TDomesticAllowanceScript::GenerateBody()
{
    const CDomesticAllowance& a = FAllowance;
    AddParagraph(FTitle, R"( class="h1")"_ba);
    AddParagraph(u"Czas trwania podróży: "_s + DomesticDurationText(a));
    AddParagraph(u"Rodzaj diety: "_s + (a.OwnRate ? u"własna"_s : u"urzędowa"_s));
    // Asks for the rate used, so an own rate is printed instead of the statutory one when it was
    // chosen.
    AddParagraph(u"Stawka dzienna: "_s + CurrencyToText(DomesticDailyRate(a), 2, true, false));
    AddParagraph(u"Otrzymane bezpłatne wyżywienie: "_s + DomesticMealsText(a));
    AddParagraph(u"Należna dieta: "_s + CurrencyToText(a.Result, 2, true, false),
                 R"( fontbold="on")"_ba);
    GenerateProgramInfo();
}
