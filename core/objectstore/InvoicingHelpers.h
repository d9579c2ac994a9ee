#pragma once

#include "Currency.h"
#include "DateTime.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

// Price arithmetic of invoice lines, interest and tax identifiers, shared by the invoicing model
// and the main program. Amounts are Currency; VAT rates are per cent, and a negative rate (the
// special codes -1 exempt, -2 not applicable, -3 undefined) computes as 0 %. Discounts are
// fractions. Decimals are those of unit prices, 0 meaning 2; line values always have 2. Every
// product or quotient of an amount with a rate, discount, quantity or exchange rate is rounded
// on its exact decimal value (the double's shortest decimal form), halves away from zero.

// One invoice line: the inputs, then the computed values.
struct LineAmounts
{
    Currency UnitPrice;
    double VatRate = 0;
    double Quantity = 0;
    double Discount = 0;
    Currency NetValue;
    Currency VatValue;
    Currency GrossValue;
    // The gross unit price for CalcAmountsFromNetPrice, the net one for CalcAmountsFromGrossPrice.
    Currency OtherUnitPrice;
    std::int32_t Decimals = 0;
};

void ClampFraction(double& value);
void ApplyDiscount(Currency& amount, int decimals, double discount);
Currency DiscountedAmount(Currency amount, int decimals, double discount);
// amount × factor ÷ divisor; unchanged when either is not positive.
void ApplyProportion(Currency& amount, int decimals, double factor, int divisor);
Currency ProportionalAmount(Currency amount, int decimals, double factor, int divisor);
// amount × divisor ÷ factor.
Currency InverseProportionalAmount(Currency amount, int decimals, double factor, int divisor);
// amount × share (a fraction: 0.333333 is 33.3333 %), rounded once to grosze. The share counts
// with every decimal it holds: 33.3333 % of 120 000.00 is 39 999.96. A share that is no number,
// or a result beyond an amount's range, is refused as a sum past the reach is (ERangeError).
Currency ShareOf(Currency amount, double share);
// amount × rate ÷ 100 (a rate in per cent: 8.5 is 8.5 %), rounded as ShareOf.
Currency PercentOf(Currency amount, double rate);
Currency CalcAmountsFromNetPrice(LineAmounts& line);
Currency CalcAmountsFromGrossPrice(LineAmounts& line);
// The line's value at its own unit price alone: the net value CalcAmountsFromNetPrice gives, the
// gross value CalcAmountsFromGrossPrice gives, without the other values they compute.
Currency LineValue(LineAmounts line);
Currency NetFromGross(Currency gross, double rate, int decimals);
Currency GrossFromNet(Currency net, double rate, int decimals);
Currency CalcVatFromNet(Currency net, double rate);
Currency CalcVatFromGross(Currency gross, double rate);
Currency DivideAmount(Currency amount, double divisor, int decimals);
// Negative rates other than the three special codes become 0.
void NormalizeVatRate(double& rate);
// Significant decimals of the six that "%f" shows; -1 for none.
int CountDecimals(double value);
// Digits after the user's decimal separator; 0 without one.
int CountFractionDigits(QStringView text);
// Simple interest at a yearly fraction (0.115 for 11.5 %) over the days from start to end, both
// counted, each calendar year divided by 365; 0 when end is before start.
Currency CalcInterestForPeriod(Currency amount, double rate, TDateTime start, TDateTime end);

QByteArray AlphanumericOnly(const QByteArray& text);
int StripNonAlphanumeric(QByteArray& text);
int StripNonDigits(QString& text);
bool SameDigits(QStringView a, QStringView b);
// One of the 30 EU VAT prefixes, in any letter case.
bool IsEuVatCountryCode(const QByteArray& text);
// Without containment: -1, 0 or 1, empty identifiers last and identifiers with a country prefix
// ordered by it. With containment: the 1-based position of b (with its prefix) in a (with its
// prefix), 0 when absent.
int CompareVatIds(const QByteArray& a, const QByteArray& b, bool containment);
