#pragma once

#include "InvoicingHelpers.h"

#include <QByteArray>
#include <QString>

// The shell's names of the invoicing price arithmetic and identifier helpers. The arithmetic
// itself lives once, in InvoicingHelpers; what is new here is the VAT-rate text forms and the
// e-invoice number test.

// The document-item forms: inputs and outputs as separate arguments.
void CalcAmountsFromNetPrice(Currency price, double rate, double quantity, double discount,
                             Currency& net, Currency& vat, Currency& gross, Currency& grossPrice,
                             int decimals);
void CalcAmountsFromGrossPrice(Currency price, double rate, double quantity, double discount,
                               Currency& net, Currency& vat, Currency& gross, Currency& netPrice,
                               int decimals);

inline Currency NetUnitPriceFromGross(Currency price, double rate, int decimals)
{
    return NetFromGross(price, rate, decimals);
}
inline void ScaleAmount(Currency& amount, int decimals, double factor, int divisor)
{
    ApplyProportion(amount, decimals, factor, divisor);
}
inline Currency VatFromGross(Currency gross, double rate)
{
    return CalcVatFromGross(gross, rate);
}
inline Currency SimpleInterest(Currency amount, double rate, TDateTime first, TDateTime last)
{
    return CalcInterestForPeriod(amount, rate, first, last);
}
inline int DecimalPlaces(double value)
{
    return CountDecimals(value);
}
inline int CountDecimalDigits(QStringView text)
{
    return CountFractionDigits(text);
}
inline int CompareVatIds(const QByteArray& a, const QByteArray& b)
{
    return CompareVatIds(a, b, false);
}

// Bytes other than 0-9, A-Z and a-z (national letters included) are neither digits nor letters.
bool HasNonAlphanumericChars(const QByteArray& text);
QByteArray DigitsOnly(const QByteArray& text);

// -1 exempt, -2 not applicable, -3 undefined by the spellings of the GUI language (section
// "Numbers"), else the absolute value of the number (0 for text that is none).
double StrToVatRate(const QString& text);
// Empty when the text names a VAT rate a book takes: 23, 8, 5 or 0 % and the earlier 22, 7 and
// 3 % as numbers in the user's form (a "%" may follow), or a spelling of the special rates;
// otherwise the sentence that says why not and lists the rates.
QString VatRateRefusal(const QString& text);
// The special rates as their words; others in the shortest form, with the GUI language's
// separators when asked, and "%" when asked.
QString VatRateToStr(double rate, bool guiSeparators, bool percent);

// The text holds an e-invoice (KSeF) number anywhere, in any letter case.
bool IsKsefNumber(const QString& text);
// The first e-invoice number the text holds, as it stands there; empty when it holds none.
QString KsefNumberIn(const QString& text);
