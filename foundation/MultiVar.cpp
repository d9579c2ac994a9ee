#include "MultiVar.h"

#include "Codepage.h"
#include "DateTimeFormat.h"
#include "NumberUtils.h"
#include "StoredValues.h"

#include <QLocale>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr std::int64_t kLowestInt64 = std::numeric_limits<std::int64_t>::min();

// Towards zero; NaN and values outside the signed 64-bit range give the lowest value.
std::int64_t Truncate(long double value)
{
    if (!(value > -9223372036854775809.0L && value < 9223372036854775808.0L))
        return kLowestInt64;
    return static_cast<std::int64_t>(value);
}

template <typename T> bool Less(T a, T b)
{
    return a < b;
}

} // namespace

TMultiVar::TMultiVar(const char* text)
{
    SetAsString(text ? Cp1250ToUnicode(QByteArrayView(text)) : QString());
}

TMultiVar::TMultiVar(const char16_t* text)
{
    SetAsString(text ? QString::fromUtf16(text) : QString());
}

TMultiVar TMultiVar::FromDateTime(TDateTime value)
{
    TMultiVar v;
    v.SetAsDateTime(value);
    return v;
}

TMultiVar& TMultiVar::operator=(const char16_t* text)
{
    SetAsString(text ? QString::fromUtf16(text) : QString());
    return *this;
}

std::int64_t TMultiVar::GetAsInt64() const
{
    switch (FKind) {
    case 1:
        return FInt64;
    case 2:
        return static_cast<std::int64_t>(FUInt64);
    case 3:
        return Truncate(FExtended);
    case 4:
        return TextToInt(FString);
    case 5:
        return FBoolean ? 1 : 0;
    case 6:
        return FCurrency.Raw() / Currency::kScale;
    case 7:
        return Truncate(FDateTime);
    default:
        return 0;
    }
}

void TMultiVar::SetAsInt64(std::int64_t value)
{
    FInt64 = value;
    FKind = 1;
}

std::uint64_t TMultiVar::GetAsUInt64() const
{
    return FKind == 2 ? FUInt64 : static_cast<std::uint64_t>(GetAsInt64());
}

void TMultiVar::SetAsUInt64(std::uint64_t value)
{
    FUInt64 = value;
    FKind = 2;
}

long double TMultiVar::GetAsExtended() const
{
    switch (FKind) {
    case 1:
        return static_cast<long double>(FInt64);
    case 2:
        return static_cast<long double>(FUInt64);
    case 3:
        return FExtended;
    case 4:
        return TextToFloat(FString);
    case 5:
        return FBoolean ? 1 : 0;
    case 6:
        // money-double: the variant's number form that a caller asks of any kind; amounts are
        // read from it as the Currency it holds.
        return static_cast<long double>(FCurrency.Raw()) / Currency::kScale;
    case 7:
        return FDateTime;
    default:
        return 0;
    }
}

void TMultiVar::SetAsExtended(long double value)
{
    FExtended = value;
    FKind = 3;
}

QString TMultiVar::GetAsString() const
{
    switch (FKind) {
    case 1:
        return QString::number(FInt64);
    case 2:
        return QString::number(FUInt64);
    case 3:
        return FloatToText(static_cast<double>(FExtended), -1, true, false);
    case 4:
        return FString;
    case 5:
        return FBoolean ? u"true"_s : u"false"_s;
    case 6:
        return CurrencyToText(FCurrency, 4, true, false);
    case 7:
        return DateTimeToStr(FDateTime, FormatSettingsFromLocale());
    default:
        return {};
    }
}

void TMultiVar::SetAsString(const QString& value)
{
    FString = value;
    FKind = 4;
}

bool TMultiVar::GetAsBoolean() const
{
    switch (FKind) {
    case 1:
        return FInt64 != 0;
    case 2:
        return FUInt64 != 0;
    case 3:
        return FExtended != 0; // NaN is not 0: true
    case 4:
        return QLocale().toLower(FString) == u"true" || TextToInt(FString) != 0;
    case 5:
        return FBoolean;
    case 6:
        return FCurrency.Raw() != 0;
    case 7:
        return FDateTime != 0.0;
    default:
        return false;
    }
}

void TMultiVar::SetAsBoolean(bool value)
{
    FBoolean = value;
    FKind = 5;
}

Currency TMultiVar::GetAsCurrency() const
{
    switch (FKind) {
    case 1:
        return FloatToCurr(static_cast<double>(FInt64));
    case 2:
        return FloatToCurr(static_cast<double>(FUInt64));
    case 3:
        return FloatToCurr(static_cast<double>(FExtended));
    case 4:
        return TextToCurrency(FString);
    case 5:
        return Currency::FromRaw(FBoolean ? Currency::kScale : 0);
    case 6:
        return FCurrency;
    case 7:
        return FloatToCurr(FDateTime);
    default:
        return {};
    }
}

void TMultiVar::SetAsCurrency(Currency value)
{
    FCurrency = value;
    FKind = 6;
}

TDateTime TMultiVar::GetAsDateTime() const
{
    switch (FKind) {
    case 1:
        return static_cast<double>(FInt64);
    case 2:
        return static_cast<double>(FUInt64);
    case 3:
        return static_cast<double>(FExtended);
    case 4:
        return DBTextToDateTime(FString);
    case 5:
        return FBoolean ? 1.0 : 0.0;
    case 6:
        // money-double: the variant's number form that a caller asks of any kind; amounts are
        // read from it as the Currency it holds.
        return static_cast<double>(FCurrency.Raw()) / Currency::kScale;
    case 7:
        return FDateTime;
    default:
        return 0;
    }
}

void TMultiVar::SetAsDateTime(TDateTime value)
{
    FDateTime = value;
    FKind = 7;
}

void TMultiVar::Clear()
{
    FInt64 = 0;
    FUInt64 = 0;
    FExtended = 0;
    FBoolean = false;
    FCurrency = {};
    FDateTime = 0;
    FKind = 0;
}

bool TMultiVar::operator==(const TMultiVar& other) const
{
    if (FKind == 0 || other.FKind == 0)
        return false;
    switch (FKind) {
    case 1:
        return GetAsInt64() == other.GetAsInt64();
    case 2:
        return GetAsUInt64() == other.GetAsUInt64();
    case 3:
        return GetAsExtended() == other.GetAsExtended();
    case 4:
        return GetAsString() == other.GetAsString();
    case 5:
        return GetAsBoolean() == other.GetAsBoolean();
    case 6:
        return GetAsCurrency() == other.GetAsCurrency();
    case 7:
        return GetAsDateTime() == other.GetAsDateTime();
    default:
        return false;
    }
}

bool TMultiVar::Ordered(const TMultiVar& other, Order order) const
{
    if (FKind == 0 || other.FKind == 0)
        return false;
    const auto holds = [order](auto a, auto b) {
        return order == Order::Less ? Less(a, b) : Less(b, a);
    };
    switch (FKind) {
    case 1:
        return holds(GetAsInt64(), other.GetAsInt64());
    // Unsigned values order as signed 64-bit integers.
    case 2:
        return holds(static_cast<std::int64_t>(GetAsUInt64()),
                     static_cast<std::int64_t>(other.GetAsUInt64()));
    case 3:
        return holds(GetAsExtended(), other.GetAsExtended());
    case 6:
        return holds(GetAsCurrency(), other.GetAsCurrency());
    case 7:
        return holds(GetAsDateTime(), other.GetAsDateTime());
    default:
        return false; // texts and booleans have no order
    }
}

bool TMultiVar::operator>(const TMultiVar& other) const
{
    return Ordered(other, Order::Greater);
}

bool TMultiVar::operator<(const TMultiVar& other) const
{
    return Ordered(other, Order::Less);
}
