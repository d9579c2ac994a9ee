/*
 * Turns a query's parameter lines into texts, numbers and dates, and appends the columns and cells
 * of its answer. Numbers and dates are both read through Text, so a missing line throws there,
 * while a number line with odd content still gives a value. The current date comes from a clock
 * that can be replaced and that all frames share.
 */
#include "QueryFrame.h"

#include "GuiLingo.h"
#include "Properties.h"
#include "StoredValues.h"

#include <QDate>

namespace Dbstorage {

namespace {

// Null stands for the system date.
TQueryClock gClock = nullptr;

} // namespace

void SetQueryClock(TQueryClock clock)
{
    gClock = clock;
}

TDateTime QueryToday()
{
    if (gClock)
        return DateOf(gClock());
    const QDate today = QDate::currentDate();
    return EncodeDate(today.year(), today.month(), today.day());
}

TDateTime EndOfMonthDate(TDateTime date)
{
    const DateParts parts = DecodeDate(date);
    // The month's length depends on the year: any day of February 2024 gives the 29th, of February
    // 2023 the 28th.
    return EncodeDate(parts.Year, parts.Month, QDate(parts.Year, parts.Month, 1).daysInMonth());
}

std::int32_t DBTextToInt(QStringView text)
{
    bool negative = false;
    bool digits = false;
    std::uint32_t value = 0;
    for (const QChar c : text) {
        if (c == u'-' && !digits)
            negative = true;
        else if (c >= u'0' && c <= u'9') {
            digits = true;
            // Unsigned arithmetic wraps instead of overflowing: "4294967297" gives 1.
            value = value * 10u + std::uint32_t(c.unicode() - u'0');
        }
    }
    // Negated while still unsigned, so that every value has a result; a key above the signed range
    // comes back whole when cast to unsigned again.
    return std::int32_t(negative ? 0u - value : value);
}

void FailQuery(std::uint32_t code)
{
    throw EStorageError(code);
}

void TQueryFrame::RequireParams(int count) const
{
    if (FQuery.Params.size() < count)
        FailQuery(qecInvalidQueryParams);
}

QString TQueryFrame::Text(int line) const
{
    if (line < 0 || line >= FQuery.Params.size())
        FailQuery(qecInvalidQueryParams);
    return QString::fromUtf8(FQuery.Params.at(line));
}

std::int32_t TQueryFrame::Number(int line) const
{
    return DBTextToInt(Text(line));
}

TDateTime TQueryFrame::Date(int line) const
{
    return DBTextToDate(Text(line));
}

void TQueryFrame::AddColumn(std::uint32_t id, int typeCode, TColumnAlias alias)
{
    FStorage.AddResultColumn(FQuery, id, typeCode,
                             alias.Key ? GTL_LngStrW("DBALIASES", alias.Key) : QString());
}

void TQueryFrame::AddPropertyCell(const TBasicDataObject& object, unsigned propertyId)
{
    const TObjectProperty* property = object.FindProperty(propertyId);
    AddCell(property ? property->GetAsUTF8() : QByteArray());
}

QByteArray AmountText(Currency value)
{
    const std::int64_t raw = value.Raw();
    // The magnitude as unsigned, so the lowest value has one too.
    const std::uint64_t magnitude = raw < 0 ? 0 - std::uint64_t(raw) : std::uint64_t(raw);
    // Written from the last digit back into one buffer: amounts are a good part of the cells of
    // every long list.
    char buffer[24];
    // The longest text takes 21 characters: a sign, 15 whole digits, a point and 4 decimals.
    char* const end = buffer + sizeof buffer;
    char* first = end;
    std::uint64_t fraction = magnitude % 10000;
    int decimals = 4;
    // A raw value of 12345000 has the fraction 5000, which shrinks to 5 with one decimal left,
    // giving "1234.5".
    for (; fraction != 0 && fraction % 10 == 0; --decimals)
        fraction /= 10;
    if (fraction != 0) {
        // Counting decimals rather than stopping at 0 keeps the leading zeros: raw 500 leaves 5
        // with two decimals, written "0.05".
        for (int i = 0; i < decimals; ++i, fraction /= 10)
            *--first = char('0' + fraction % 10);
        *--first = '.';
    }
    std::uint64_t whole = magnitude / 10000;
    // Runs at least once, so that a whole part of 0 is written as "0".
    do {
        *--first = char('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (raw < 0)
        *--first = '-';
    return QByteArray(first, end - first);
}

} // namespace Dbstorage
