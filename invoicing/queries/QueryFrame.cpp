#include "QueryFrame.h"

#include "GuiLingo.h"
#include "Properties.h"
#include "StoredValues.h"

#include <QDate>

namespace Dbstorage {

namespace {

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
            value = value * 10u + std::uint32_t(c.unicode() - u'0');
        }
    }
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
    QByteArray text = QByteArray::number(quint64(magnitude / 10000));
    std::uint64_t fraction = magnitude % 10000;
    if (fraction != 0) {
        QByteArray decimals = QByteArray::number(quint64(fraction)).rightJustified(4, '0');
        while (decimals.endsWith('0'))
            decimals.chop(1);
        text += '.' + decimals;
    }
    return raw < 0 ? '-' + text : text;
}

} // namespace Dbstorage
