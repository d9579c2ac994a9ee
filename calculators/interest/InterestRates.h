#pragma once

#include "CommonContainer.h"
#include "DateTime.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class QIODevice;

namespace Vartaxcalc {

class CInterestCalculation;

// The interest engine's calendar date. A cleared date holds 0, 0, 0 and is no real date.
class CCalcDate
{
public:
    CCalcDate() = default;
    CCalcDate(int year, int month, int day) { Set(year, month, day); }

    void Set(int year, int month, int day);
    // The date part; the time of day is dropped.
    void Set(TDateTime value);
    void Clear() { Set(0, 0, 0); }
    bool IsValid() const;
    // Throws EConvertError for a date that does not exist.
    TDateTime ToDateTime() const;

    bool operator>(const CCalcDate& other) const { return ToDateTime() > other.ToDateTime(); }
    bool operator<(const CCalcDate& other) const { return ToDateTime() < other.ToDateTime(); }
    bool operator>=(const CCalcDate& other) const { return !(*this < other); }
    bool operator<=(const CCalcDate& other) const { return !(*this > other); }
    bool operator==(const CCalcDate& other) const = default;

    // Advances this date by one day and returns the new value.
    CCalcDate& NextDay();
    CCalcDate PreviousDay() const;
    // Days from first to last, both included.
    static int DaysInclusive(const CCalcDate& first, const CCalcDate& last);

    std::int16_t Year = 0;
    std::int16_t Month = 0;
    std::int16_t Day = 0;
};

// One rate period: the rate applies from FirstDay; LastDay follows from the next period.
struct CInterestRate
{
    enum BasePeriod : std::uint8_t
    {
        PerDay = 0,
        PerYear = 1
    };

    CCalcDate FirstDay;
    CCalcDate LastDay;
    double Rate = 0; // a fraction: 0.1125 is 11.25 %
    std::uint8_t BasePeriod = PerYear;
};

// A rate table. Its file is UTF-16LE with a byte-order mark, one period a line:
// "ddmmyyyy " + the rate in millionths padded to the table's field width + " /d" or " /y".
class CInterestRatesArray : public CommonContainer<CInterestRate>
{
public:
    explicit CInterestRatesArray(int rateWidth = 7) : FRateWidth(rateWidth) {}

    // Digits of the rate field: 6 or 7.
    int RateWidth() const { return FRateWidth; }
    // The greatest rate (a fraction) the field holds: 0.999999 or 9.999999.
    double MaxRate() const;

    virtual void ComputeInterest(CInterestCalculation& calculation);
    // False when the file cannot be read or is not a valid table; see LoadFromStream.
    virtual bool LoadFromFile(const QString& fileName);
    // Replaces the file atomically; false when it cannot be written.
    virtual bool SaveToFile(const QString& fileName) const;
    // False without the byte-order mark (the table untouched) or at the first line that is
    // not a period of this table's form (the lines before it stay in the table): a rate must be
    // exactly the field's digits. Lines end with CR LF.
    virtual bool LoadFromStream(QIODevice& stream);
    // Why the last load failed, in Polish, naming the line and its text; empty when it did not
    // fail or the file could not be read at all.
    const QString& LoadFault() const { return FLoadFault; }
    virtual void Sort(bool ascending);
    // Sorts ascending and ends every period the day before the next one starts; the last one
    // ends on 9999-12-31.
    virtual void SetPeriodEnds();

    // The table as its file holds it; a rate its field cannot hold is refused (ERangeError).
    QByteArray ToBytes() const;
    bool LoadFromBytes(const QByteArray& bytes);
    // Appends a period.
    CInterestRate& AddRate(const CCalcDate& firstDay, double rate, std::uint8_t basePeriod);

private:
    int FRateWidth;
    QString FLoadFault;
};

// The process-wide table of kind 1-5, created empty on first use; null for any other kind.
CInterestRatesArray* GetRatesTable(std::uint8_t kind);

// A rate typed in per cent as the fraction the tables hold: the double of the per cent's
// decimals moved two places (7,35 gives the double of 0.0735, which a binary division misses).
double RateOfPercent(double percent);
// A rate in millionths, as the rate files hold it: its decimals, rounded half away from zero. A
// rate beyond 64 bits of millionths is refused (ERangeError, RateOutOfRangeMessage()).
long long RateMillionths(double rate);
QString RateOutOfRangeMessage(double rate);
// Replaces the kind's table by the program's built-in default.
void RestoreDefaultRatesTable(std::uint8_t kind);
// The built-in default of a kind as a rate-table file; empty for a kind outside 1-5.
QByteArray DefaultRatesTableFile(std::uint8_t kind);

} // namespace Vartaxcalc
