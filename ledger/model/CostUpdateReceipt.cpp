/*
 * Creates cost update receipts and their data, with the update period preset from the clock. The
 * public data constructor reads the time once, reduces it to month and year and delegates to the
 * private one, which sets both fields.
 */
#include "CostUpdateReceipt.h"

#include "DateTime.h"

#include <QDateTime>

namespace Lgdataspace {

// A moment on 15 March 2024 gives month 3 and year 2024; day and time are dropped.
UpdatePeriod UpdatePeriodAt(TDateTime moment)
{
    const DateParts date = DecodeDate(moment);
    return {std::uint32_t(date.Month), std::uint32_t(date.Year)};
}

namespace {

TDateTime Now()
{
    const QDateTime now = QDateTime::currentDateTime();
    // Date and time are both taken from the single reading above, so midnight cannot fall between
    // them.
    const QDate day = now.date();
    const QTime time = now.time();
    return ComposeDateTime(EncodeDate(day.year(), day.month(), day.day()),
                           EncodeTime(time.hour(), time.minute(), time.second(), time.msec()));
}

} // namespace

TCostUpdateReceiptData::TCostUpdateReceiptData(TBasicDataObject* owner, int linkColumn, bool,
                                               bool referential)
    // One reading of the clock: month and year must belong to the same moment.
    : TCostUpdateReceiptData(UpdatePeriodAt(Now()), owner, linkColumn, referential)
{}

TCostUpdateReceiptData::TCostUpdateReceiptData(UpdatePeriod period, TBasicDataObject* owner,
                                               int linkColumn, bool referential)
    : TBasicDataObject(kCostUpdateReceiptDataClass, owner, linkColumn, referential),
      UpdateMonth(this, period.Month, 1072), UpdateYear(this, period.Year, 1073)
{}

TCostUpdateReceipt::TCostUpdateReceipt(TBasicDataObject* owner, int linkColumn, bool bare,
                                       bool referential)
    : TBasicDocument(kCostUpdateReceiptClass, owner, linkColumn, bare, referential)
{
    // Attached under 1092, the column of DataId.
    if (!bare)
        Data = &Attach(std::make_unique<TCostUpdateReceiptData>(this, 1092));
}

} // namespace Lgdataspace
