#pragma once

#include "Markup.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// Numbers of the markup are read and written with "." whatever the process locale.
QString FormatNumberInvariant(double value, int decimals = -1);
// Keeps digits, "." and "-" of the mantissa and reads an "e" exponent; 0 when unreadable.
long double ParseNumberInvariant(const QString& text);
// Digits with a leading "-" when one comes before the first digit; low 32 bits, 0 when unreadable.
std::int32_t ParseInteger(const QString& text);
QString DigitsAndSign(const QString& text);
QString SubText(const QString& text, int start, int count);
// Hexadecimal digits, lower case only; any other character counts 0.
int HexPairValue(const QString& text);

QString ElementText(const MarkupElement& element, int n);
// The value of the attribute of exactly that name; empty when there is none.
QString AttributeValueByName(const MarkupElement& element, const QString& name);

// Element type codes of block and content elements; 0 for any other name.
std::uint32_t BlockTypeOf(const QString& name);
std::uint32_t ContentTypeOf(const QString& name);
QString BlockElementName(std::uint32_t code);
QString ContentElementName(std::uint32_t code);

// Truncation toward zero into 32 bits; values beyond wrap or saturate instead of being undefined.
std::int32_t TruncToInt(double value);

inline double SafeQuotient(double a, double b)
{
    return b == 0 ? 0 : a / b;
}
