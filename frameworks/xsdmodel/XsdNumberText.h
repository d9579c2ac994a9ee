#pragma once

#include <QStringView>

#include <optional>
#include <string>

// Exact decimal texts for the numeric XSD types: numbers are checked and rounded on their decimal
// digits, never on a binary approximation, so 1.005 rounds to 1.01. A canonical text is an
// optional "-" (never before zero), the integer digits without leading zeros ("0" when there are
// none) and, when the fraction is not zero, "." and the fraction without trailing zeros.
namespace xsdnumber {

// The canonical text of an xs:decimal ("12.5", "-.5", "+3."); nothing for anything else ("12,5",
// "1e3", ""). White space around the number is allowed, as the type collapses it.
std::optional<std::string> CanonicalDecimal(QStringView text);
// Likewise for xs:integer: digits with an optional sign, nothing else.
std::optional<std::string> CanonicalInteger(QStringView text);
// The canonical text of a finite number at 15 significant digits, in plain notation whatever
// its size; empty for NaN and infinities.
std::string ShortestDecimalText(double value);
int DigitCount(const std::string& canonical);
int FractionLength(const std::string& canonical);
// Rounded to at most decimals fraction digits, halves away from zero; canonical.
std::string RoundDecimal(const std::string& canonical, int decimals);
// Rounded as RoundDecimal, then written with exactly decimals fraction digits (no point for 0).
std::string FixedDecimal(const std::string& canonical, int decimals);
// Nothing when the number is beyond the range of the extended float.
std::optional<long double> ToExtended(const std::string& canonical);

} // namespace xsdnumber
