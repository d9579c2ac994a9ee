#pragma once

#include "Currency.h"

#include <QString>

#include <cstdint>

// One mileage allowance: kilometres times the statutory rate of a vehicle kind or an own rate.
struct CMileage
{
    std::uint8_t RateKind = 0;    // 0 statutory rate of the vehicle kind, 1 own rate
    std::uint8_t VehicleKind = 3; // 0 moped, 1 motorcycle, 2 car up to 900 cm3, 3 car over
    double Distance = 0;          // km, 2 decimals
    double OwnRate = 0;           // per km, 4 decimals
    double StatutoryRate = 0;     // set by the computation
    Currency Result;              // 2 decimals
};

// The statutory rate per km of a vehicle kind; 0 for a kind outside the table.
double MileageRatePerKm(int vehicleKind);
// The vehicle's name as the list and the printout show it; empty outside the table.
QString VehicleKindText(int vehicleKind);
// Fills StatutoryRate and Result, the product of the distance and the rate as the decimals typed,
// rounded once to grosze, halves up; a negative distance or own rate is replaced by its absolute
// value.
void CalculateMileage(CMileage& mileage);
