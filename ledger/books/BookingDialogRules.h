#pragma once

#include "Currency.h"

#include <QString>

#include <optional>

namespace Lgdataspace {
class TPayroll;
}

// The payroll and depreciation booking dialogs without their windows: what they show for the
// chosen source period and what refuses a booking.

struct PayrollBookingTexts
{
    QString Amount;
    QString Title;
    QString BookingDay;
};

// kind: 0 salaries in one entry, 1 per employee, 2 employer contributions.
PayrollBookingTexts PayrollBookingTextsFor(const Lgdataspace::TPayroll& payroll, int kind,
                                           int sourceMonth, int sourceYear, int targetMonth,
                                           int targetYear);
// The error text that keeps the dialog open, none when the booking may go on.
std::optional<QString> PayrollBookingError(int bookingDay, int targetMonth, int targetYear,
                                           bool internalReceipt, std::uint32_t numberingMode);

QString DepreciationAmountText(Currency amount);
QString DepreciationTitle(int month, int year);
std::optional<QString> DepreciationBookingError(bool internalReceipt, std::uint32_t numberingMode);
QString DepreciationBookingQuestion();

// The numbering mode that issues document numbers by itself.
constexpr std::uint32_t kAutomaticNumbering = 2;
