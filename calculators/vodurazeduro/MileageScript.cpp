/*
 * Writes the printed mileage statement from a CMileage. The result is printed as stored, so
 * CalculateMileage has to run on the record first.
 */
#include "MileageScript.h"

#include "Mileage.h"
#include "NumberUtils.h"

using namespace Qt::StringLiterals;

void TMileageScript::GenerateBody()
{
    const CMileage& m = FMileage;
    AddParagraph(FTitle, R"( class="h1")"_ba);
    AddParagraph(u"Rodzaj kilometrówki: "_s + (m.RateKind == 1 ? u"własna"_s : u"urzędowa"_s));
    // The own rate comes from the record; the statutory one is looked up again by vehicle kind, so
    // StatutoryRate is not read here.
    if (m.RateKind == 1) {
        AddParagraph(u"Stawka za km: "_s + FloatToText(m.OwnRate, 4, true, false));
    } else {
        AddParagraph(u"Rodzaj pojazdu: "_s + VehicleKindText(m.VehicleKind));
        AddParagraph(u"Stawka za km: "_s +
                     FloatToText(MileageRatePerKm(m.VehicleKind), 4, true, false));
    }
    AddParagraph(u"Przejechane km: "_s + FloatToText(m.Distance, 2, true, false));
    AddParagraph(u"Należna kilometrówka: "_s + CurrencyToText(m.Result, 2, true, false),
                 R"( fontbold="on")"_ba);
    GenerateProgramInfo();
}
