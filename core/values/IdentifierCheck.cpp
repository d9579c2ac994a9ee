/*
 * Checks identifiers by a weighted digit sum whose remainder must match the last digit. One table
 * of rules drives both the length test and the sum, and the field check chains the two: it first
 * sets aside texts that are not to be judged, then extracts the digits and verifies them.
 */
#include "IdentifierCheck.h"

#include "IntegerText.h"

#include <array>
#include <span>

namespace {

// Weights covers every digit but the last, which is the check digit, so Length is one more than
// the number of weights.
struct Rule
{
    int Length;
    std::span<const int> Weights;
    bool Modulo11; // else 10 - (s mod 10)
};

constexpr std::array kNipWeights{6, 5, 7, 2, 3, 4, 5, 6, 7};
constexpr std::array kRegonWeights{8, 9, 2, 3, 4, 5, 6, 7};
constexpr std::array kPeselWeights{1, 3, 7, 9, 1, 3, 7, 9, 1, 3};

Rule RuleOf(TIdentifierKind kind)
{
    switch (kind) {
    case TIdentifierKind::Nip:
        return {10, kNipWeights, true};
    case TIdentifierKind::Regon:
        return {9, kRegonWeights, true};
    case TIdentifierKind::Pesel:
        break;
    }
    return {11, kPeselWeights, false};
}

} // namespace

std::optional<QString> IdentifierDigits(TIdentifierKind kind, const QString& text)
{
    // The minus survives the filter and counts as a character: "-" with nine digits would pass for
    // a ten-digit NIP by size alone.
    const QString digits = IntegerDigitsOnly(text);
    if (digits.size() != RuleOf(kind).Length || digits.startsWith(u'-'))
        return std::nullopt;
    return digits;
}

bool IsValidIdentifier(TIdentifierKind kind, const QString& digits)
{
    const Rule rule = RuleOf(kind);
    if (digits.size() != rule.Length)
        return false;
    int sum = 0;
    for (std::size_t i = 0; i < rule.Weights.size(); ++i) {
        const QChar c = digits[qsizetype(i)];
        if (!c.isDigit())
            return false;
        // For the NIP 1234563218 the sum is 118, and 118 mod 11 = 8 matches the last digit.
        sum += (c.unicode() - u'0') * rule.Weights[i];
    }
    int check = 0;
    if (rule.Modulo11) {
        check = sum % 11;
        if (check == 10) {
            // Numbers with this remainder are never issued as NIP; REGON takes 0 for it.
            if (kind == TIdentifierKind::Nip)
                return false;
            check = 0;
        }
    } else {
        // The outer remainder turns 10 into 0: a sum of 110 needs check digit 0, a sum of 102
        // needs 8.
        check = (10 - sum % 10) % 10;
    }
    const QChar last = digits[rule.Length - 1];
    return last.isDigit() && last.unicode() - u'0' == check;
}

bool IsMistypedIdentifier(TIdentifierKind kind, const QString& text)
{
    QString typed = text.trimmed();
    // The prefix has to go before the letter test below, which would otherwise take a Polish
    // number for a foreign one.
    if (kind == TIdentifierKind::Nip && typed.startsWith(u"PL", Qt::CaseInsensitive))
        typed = typed.mid(2);
    if (typed.isEmpty())
        return false;
    qsizetype digitCount = 0;
    for (const QChar c : typed) {
        if (c.isDigit())
            ++digitCount;
        else if (kind == TIdentifierKind::Nip && c.isLetter())
            return false;
    }
    if (kind == TIdentifierKind::Regon && digitCount == 14)
        return false;
    const std::optional<QString> digits = IdentifierDigits(kind, typed);
    return !digits || !IsValidIdentifier(kind, *digits);
}
