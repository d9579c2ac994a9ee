#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>

// Text forms of stored values shared by properties, XML records and query results. Numbers use
// "." and no grouping whatever the process locale; date-times are days since 1899-12-30 with the
// time of day as the fraction, 0.0 standing for "empty".

constexpr double DBEmptyDate = 0.0;
constexpr double DBEmptyDateTime = 0.0;

// Lenient integer reading: keeps the digits, and one minus sign when it stands before the first
// digit; everything else is dropped and a text without digits is 0. Throws EConvertError when
// only a minus sign is kept or the digits do not fit in 64 bits.
std::int64_t TextToInt64(QStringView text);
// The low 32 bits of TextToInt64.
std::int32_t TextToInt(QStringView text);

double DBTextToFloat(QStringView text);
// "%f" (six decimals) for negative decimals, else that many decimals; "." always.
QString FloatToDBText(double value, int decimals = -1);
// Halves away from zero.
double RoundToDecimals(double value, unsigned decimals);

// Amount -> count of ten-thousandths, nearest with halves to even; EConvertError out of range.
std::int64_t CurrencyFromDouble(double amount);
double CurrencyToDouble(std::int64_t count);

// Calendar arithmetic on the day-count date-time.
bool TryEncodeDate(int year, int month, int day, double& result);
bool TryEncodeTime(int hour, int minute, int second, int msec, double& result);
void DecodeDate(double value, int& year, int& month, int& day);
void DecodeTime(double value, int& hour, int& minute, int& second, int& msec);
double TruncateToDate(double value);
double TruncateToTime(double value);

QString DateToDBText(double value);
QString TimeToDBText(double value);
QString DateTimeToDBText(double value);
double DBTextToDate(QStringView text);
double DBTextToTime(QStringView text);
double DBTextToDateTime(QStringView text);

int CompareDBDates(QStringView a, QStringView b);
// Three-way comparison of two stored texts read as values of a property type code.
int CompareDBTextValues(QStringView a, QStringView b, int typeCode);

QString StreamToHex(const QByteArray& bytes);
// Odd length gives no bytes; characters other than hex digits count as 0.
QByteArray HexToStream(QStringView text);

// The current local date and time as a day count.
double CurrentDateTimeValue();
