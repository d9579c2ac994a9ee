/*
 * Turns a month's payroll totals or a depreciation amount into the texts the booking dialogs show,
 * and checks a booking before it goes on. The functions keep no state and work from their
 * arguments alone. The source month decides the amount and the title, while the target month
 * decides the suggested day and its limit.
 */
#include "BookingDialogRules.h"

#include "Payroll.h"

#include "DateTime.h"
#include "NumberUtils.h"

using namespace Qt::StringLiterals;
using namespace Lgdataspace;

namespace {

// The month is padded to two digits: 3 and 2024 give "03.2024".
QString Period(int month, int year)
{
    return QString::number(month).rightJustified(2, u'0') + u'.' + QString::number(year);
}

} // namespace

PayrollBookingTexts PayrollBookingTextsFor(const TPayroll& payroll, int kind, int sourceMonth,
                                           int sourceYear, int targetMonth, int targetYear)
{
    const auto year = std::uint16_t(sourceYear);
    const auto month = std::uint16_t(sourceMonth);
    PayrollBookingTexts texts;
    // Kinds 0 and 1 share the salaries total; they differ in the title, which stays empty for kind
    // 1.
    const Currency amount = kind == 2 ? payroll.GetMonthEmployerContributionsTotal(year, month)
                                      : payroll.GetMonthSalariesTotal(year, month);
    texts.Amount = CurrencyToText(amount, 2, false, false);
    if (kind == 0)
        texts.Title = u"Wynagrodzenia "_s + Period(sourceMonth, sourceYear);
    else if (kind == 2)
        texts.Title = u"Ubezp. społ. pracowników "_s + Period(sourceMonth, sourceYear);
    // Other kinds suggest the last day of the target month, so February 2024 gives "29".
    // DaysInAMonth takes the year first, unlike the parameters here.
    texts.BookingDay = kind == 2 ? u"15"_s : QString::number(DaysInAMonth(targetYear, targetMonth));
    return texts;
}

std::optional<QString> PayrollBookingError(int bookingDay, int targetMonth, int targetYear,
                                           bool internalReceipt, std::uint32_t numberingMode)
{
    // The day is checked first, so its message wins when the numbering mode is wrong too. Day 31
    // in April is refused, as is 0.
    if (bookingDay <= 0 || bookingDay > DaysInAMonth(targetYear, targetMonth))
        return u"Podano dzień księgowania spoza dopuszczalnego zakresu kalendarzowego."_s;
    if (internalReceipt && numberingMode != kAutomaticNumbering)
        return u"Aby automatycznie wygenerować dowód wewnętrzny (lub kilka dowodów), musi być "
               u"włączona autonumeracja dokumentów."_s;
    return std::nullopt;
}

QString DepreciationAmountText(Currency amount)
{
    return CurrencyToText(amount, 2, true, false);
}

QString DepreciationTitle(int month, int year)
{
    return u"Amortyzacja "_s + Period(month, year);
}

std::optional<QString> DepreciationBookingError(bool internalReceipt, std::uint32_t numberingMode)
{
    if (internalReceipt && numberingMode != kAutomaticNumbering)
        return u"Aby automatycznie wygenerować dowód wewnętrzny, musi być włączona autonumeracja "
               u"dokumentów."_s;
    return std::nullopt;
}

QString DepreciationBookingQuestion()
{
    return u"Ta operacja spowoduje dodanie do wybranego miesiąca podatkowej księgi przychodów i "
           u"rozchodów pozycji księgującej amortyzację. W ewidencji środków trwałych niezerowe "
           u"wartości amortyzacji za ten miesiąc zostaną automatycznie oznaczone jako "
           u"zaksięgowane. Kontynuować?"_s;
}
