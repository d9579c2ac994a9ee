/*
 * Converts between typed text and VAT rates, finds KSeF numbers and spreads a line's amounts over
 * separate arguments. The price functions share one template, which packs the inputs into a
 * LineAmounts, runs a rule on it and copies the results out. A rate is a plain double in which
 * negative codes stand for the special rates, so the word lists of the GUI language are asked
 * before text is read as a number.
 */
#include "AmountFunctions.h"

#include "GuiLingo.h"
#include "InputRule.h"
#include "LibraryUnits.h"
#include "LingoExports.h"
#include "NumberUtils.h"
#include "StringUtils.h"
#include "VatVocabulary.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The rates of the Polish VAT a book entry may carry: today's and those of earlier years.
constexpr double kOfferedVatRates[] = {23, 22, 8, 7, 5, 3, 0};

// Nothing anchors the pattern, so it also matches inside longer text. Month and day are checked
// separately: 20240231 passes as a date. The hyphen between the two six-character groups is
// optional.
const QString kKsefNumberPattern =
    uR"re(([1-9]((\d[1-9])|([1-9]\d))\d{7}|M\d{9}|[A-Z]{3}\d{7})-(20[2-9][0-9]|2[1-9][0-9]{2}|[3-9][0-9]{3})(0[1-9]|1[0-2])(0[1-9]|[1-2][0-9]|3[0-1])-([0-9A-F]{6})-?([0-9A-F]{6})-([0-9A-F]{2}))re"_s;

// Without a bound language library no word is recognised, and the callers go on to read the text
// as a number.
bool IsRateSpelling(const char* key, const QString& text)
{
    if (!Guilingo().IsBound())
        return false;
    return LG_ENTRY(Guilingo(), GTL_GetListItemIndexW)(
               "Numbers", key, reinterpret_cast<const char16_t*>(text.utf16())) >= 0;
}

// The line's amounts by the rule, which gives the other unit price.
template <typename Rule>
void Compute(Rule rule, Currency price, double rate, double quantity, double discount, int decimals,
             Currency& otherPrice, Currency& net, Currency& vat, Currency& gross)
{
    LineAmounts line;
    line.UnitPrice = price;
    line.VatRate = rate;
    line.Quantity = quantity;
    line.Discount = discount;
    line.Decimals = decimals;
    // The rule takes the line by reference and fills in its net, VAT and gross values, so it must
    // run before they are copied out.
    otherPrice = rule(line);
    net = line.NetValue;
    vat = line.VatValue;
    gross = line.GrossValue;
}

} // namespace

void CalcAmountsFromNetPrice(Currency price, double rate, double quantity, double discount,
                             Currency& net, Currency& vat, Currency& gross, Currency& grossPrice,
                             int decimals)
{
    // The lambda picks the one-argument overload; the bare overloaded name could not be deduced as
    // Rule. The outputs are all Currency&, so a wrong order here would still compile: the other
    // unit price goes first.
    Compute([](LineAmounts& line) { return CalcAmountsFromNetPrice(line); }, price, rate, quantity,
            discount, decimals, grossPrice, net, vat, gross);
}

void CalcAmountsFromGrossPrice(Currency price, double rate, double quantity, double discount,
                               Currency& net, Currency& vat, Currency& gross, Currency& netPrice,
                               int decimals)
{
    Compute([](LineAmounts& line) { return CalcAmountsFromGrossPrice(line); }, price, rate,
            quantity, discount, decimals, netPrice, net, vat, gross);
}

bool HasNonAlphanumericChars(const QByteArray& text)
{
    // Compares lengths before and after filtering: "12-3" shrinks from four bytes to three, giving
    // true, while empty text gives false.
    return AlphanumericOnly(text).size() != text.size();
}

QByteArray DigitsOnly(const QByteArray& text)
{
    QByteArray digits;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

double StrToVatRate(const QString& text)
{
    const QString lower = text.toLower();
    if (IsRateSpelling("TaxExemptOptions", lower))
        return Lgdataspace::kVatRateExempt;
    if (IsRateSpelling("TaxNAOptions", lower))
        return Lgdataspace::kVatRateNotApplicable;
    if (IsRateSpelling("TaxUndefinedOptions", lower))
        return Lgdataspace::kVatRateUndefined;
    // Taking the absolute value keeps typed numbers apart from the special codes: "-2" that is no
    // listed spelling becomes 2, not the "not applicable" code.
    return std::fabs(TextToFloat(lower));
}

QString VatRateRefusal(const QString& text)
{
    const QString lower = text.trimmed().toLower();
    if (!lower.isEmpty()) {
        const double rate = StrToVatRate(lower);
        // Only a recognised spelling can give a negative rate, since numbers lose their sign in
        // StrToVatRate.
        if (rate < 0)
            return {};
        const QString number = lower.endsWith(u'%') ? lower.chopped(1).trimmed() : lower;
        // The number test is needed because text that is no number also yields 0, which is an
        // offered rate: "abc" would otherwise pass as 0 %. Comparing doubles with == works here as
        // the offered rates are whole numbers.
        if (IsNumberInput(number, false) &&
            std::find(std::begin(kOfferedVatRates), std::end(kOfferedVatRates), rate) !=
                std::end(kOfferedVatRates))
            return {};
    }
    QStringList offered;
    for (const double rate : kOfferedVatRates)
        offered << VatRateToStr(rate, true, false);
    for (const double special : {Lgdataspace::kVatRateExempt, Lgdataspace::kVatRateNotApplicable,
                                 Lgdataspace::kVatRateUndefined})
        offered << VatRateToStr(special, true, false);
    // Both values go into one arg call, so a "%2" typed by the user is shown as typed and not
    // replaced by the list of rates.
    return u"„%1” nie jest stawką VAT, którą przyjmuje księga. Wpisz jedną z nich: %2."_s.arg(
        text.trimmed(), offered.join(u", "_s));
}

QString VatRateToStr(double rate, bool guiSeparators, bool percent)
{
    if (rate == Lgdataspace::kVatRateUndefined)
        return GTL_LngStrW("Numbers", "TaxUndefined");
    if (rate == Lgdataspace::kVatRateNotApplicable)
        return GTL_LngStrW("Numbers", "TaxNA");
    if (rate == Lgdataspace::kVatRateExempt)
        return GTL_LngStrW("Numbers", "TaxExempt");
    // The special codes have returned by now, so the percent sign never follows a word. The flag
    // is inverted because FloatToText is given the opposite of guiSeparators.
    QString text = FloatToText(std::fabs(rate), -1, !guiSeparators, false);
    if (percent)
        text += u'%';
    return text;
}

bool IsKsefNumber(const QString& text)
{
    return RegExMatch(kKsefNumberPattern, text);
}

QString KsefNumberIn(const QString& text)
{
    TStringList groups;
    return RegExMatch(kKsefNumberPattern, text, &groups) && groups.Count() > 0 ? groups[0]
                                                                               : QString();
}
