#include "Mileage.h"

#include "ExactDecimal.h"

#include <cmath>
#include <iterator>

namespace {

struct VehicleRate
{
    const char16_t* Text;
    double RatePerKm;
};

constexpr VehicleRate kVehicles[] = {
    {u"motorower", 0.42},
    {u"motocykl", 0.69},
    {u"samochód do 900 cm3", 0.89},
    {u"samochód powyżej 900 cm3", 1.15},
};

const VehicleRate* Find(int vehicleKind)
{
    return vehicleKind >= 0 && vehicleKind < int(std::size(kVehicles)) ? &kVehicles[vehicleKind]
                                                                       : nullptr;
}

} // namespace

double MileageRatePerKm(int vehicleKind)
{
    const VehicleRate* v = Find(vehicleKind);
    return v ? v->RatePerKm : 0;
}

QString VehicleKindText(int vehicleKind)
{
    const VehicleRate* v = Find(vehicleKind);
    return v ? QString::fromUtf16(v->Text) : QString();
}

void CalculateMileage(CMileage& mileage)
{
    mileage.StatutoryRate = MileageRatePerKm(mileage.VehicleKind);
    // Taken as positive in the record itself, so the printout never shows a negative distance.
    mileage.Distance = std::fabs(mileage.Distance);
    mileage.OwnRate = std::fabs(mileage.OwnRate);
    const double rate = mileage.RateKind == 1 ? mileage.OwnRate : mileage.StatutoryRate;
    // Both are positive here, so away from zero is up. Beyond an amount's reach it is refused.
    mileage.Result = (ExactDecimal::FromDouble(mileage.Distance) * ExactDecimal::FromDouble(rate))
                         .ToAmount(2, ExactDecimal::Rounding::HalfAwayFromZero);
}
