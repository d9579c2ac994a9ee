#pragma once

#include "Currency.h"
#include "DateTime.h"

#include <QString>

#include <cstdint>

// A tagged value: nothing, or a value of one of seven kinds, converted to any kind on request.
// The kind codes are stored and compared by callers, so they are plain numbers.
//   0 empty, 1 signed 64-bit, 2 unsigned 64-bit, 3 extended float (long double), 4 text,
//   5 boolean, 6 currency, 7 date-time.
// Each kind has its own field; a Set writes its field and the kind and leaves the others.
// Conversions that fail (a text that is a lone "-", a value outside the currency range) throw
// EConvertError and change nothing.
class TMultiVar
{
public:
    TMultiVar() = default;
    TMultiVar(const TMultiVar&) = default;
    TMultiVar& operator=(const TMultiVar&) = default;
    TMultiVar(std::int32_t value) { SetAsInt64(value); }
    TMultiVar(std::uint16_t value) { SetAsUInt64(value); }
    TMultiVar(std::uint32_t value) { SetAsUInt64(value); }
    TMultiVar(double value) { SetAsExtended(value); }
    // 8-bit text in the system code page (Windows-1250); null gives the empty text.
    TMultiVar(const char* text);
    TMultiVar(const char16_t* text);
    TMultiVar(const QString& text) { SetAsString(text); }
    TMultiVar(Currency value) { SetAsCurrency(value); }
    // A date-time is a double too, so it has a named constructor.
    static TMultiVar FromDateTime(TDateTime value);

    std::int32_t Kind() const { return FKind; }

    std::int64_t GetAsInt64() const;
    void SetAsInt64(std::int64_t value);
    std::uint64_t GetAsUInt64() const;
    void SetAsUInt64(std::uint64_t value);
    long double GetAsExtended() const;
    void SetAsExtended(long double value);
    QString GetAsString() const;
    void SetAsString(const QString& value);
    bool GetAsBoolean() const;
    void SetAsBoolean(bool value);
    Currency GetAsCurrency() const;
    void SetAsCurrency(Currency value);
    TDateTime GetAsDateTime() const;
    void SetAsDateTime(TDateTime value);
    // Kind 0 and every field zeroed but the text, which kind 0 never shows.
    void Clear();

    std::int64_t AsInt64() const { return GetAsInt64(); }
    std::uint64_t AsUInt64() const { return GetAsUInt64(); }
    long double AsExtended() const { return GetAsExtended(); }
    QString AsString() const { return GetAsString(); }
    bool AsBoolean() const { return GetAsBoolean(); }
    Currency AsCurrency() const { return GetAsCurrency(); }
    TDateTime AsDateTime() const { return GetAsDateTime(); }

    explicit operator long() const { return GetAsInt64(); }
    explicit operator long long() const { return GetAsInt64(); }
    explicit operator long double() const { return GetAsExtended(); }
    explicit operator QString() const { return GetAsString(); }
    // The date-time (a double is a date-time here, as in operator==).
    explicit operator double() const { return GetAsDateTime(); }

    TMultiVar& operator=(std::int32_t value)
    {
        SetAsInt64(value);
        return *this;
    }
    TMultiVar& operator=(double value)
    {
        SetAsExtended(value);
        return *this;
    }
    TMultiVar& operator=(const char16_t* text);
    TMultiVar& operator=(const QString& text)
    {
        SetAsString(text);
        return *this;
    }
    TMultiVar& operator=(bool value)
    {
        SetAsBoolean(value);
        return *this;
    }

    // No empty rule here: an empty value equals false.
    bool operator==(bool value) const { return GetAsBoolean() == value; }
    // The date-time, as a double, equals value.
    bool operator==(TDateTime value) const { return GetAsDateTime() == value; }
    // False when either side is NaN.
    bool operator>=(double value) const { return GetAsExtended() >= value; }

    // False when either side is empty, even for two empty values. Otherwise both sides are
    // converted to the left side's kind: the comparison is not symmetric.
    bool operator==(const TMultiVar& other) const;
    bool operator>(const TMultiVar& other) const;
    bool operator<(const TMultiVar& other) const;

private:
    enum class Order
    {
        Less,
        Greater
    };
    bool Ordered(const TMultiVar& other, Order order) const;

    std::int64_t FInt64 = 0;
    std::uint64_t FUInt64 = 0;
    long double FExtended = 0;
    QString FString;
    bool FBoolean = false;
    Currency FCurrency;
    TDateTime FDateTime = 0;
    std::int32_t FKind = 0;
};
