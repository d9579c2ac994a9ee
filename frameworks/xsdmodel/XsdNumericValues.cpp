/*
 * Parses, checks and formats numeric values against their facets. A text is first made canonical;
 * digit limits, CheckRange and CheckEnumeration follow, and Store comes last. A report may return
 * instead of throwing: an unreadable or unrepresentable number then ends without Store, while one
 * that breaks a limit goes on to the next step. The objects of a class start out sharing one
 * constant facet set, built when the first of them is constructed.
 */
#include "XsdNumericValues.h"

#include "XsdNumberText.h"

#include <charconv>
#include <cmath>

using namespace xsdnumber;

namespace {

TMultiVar Int(std::int64_t v)
{
    TMultiVar m;
    m.SetAsInt64(v);
    return m;
}

TMultiVar Float(long double v)
{
    TMultiVar m;
    m.SetAsExtended(v);
    return m;
}

// These sets report instead of correcting. The bounds 0 and max are filled in whatever the mode,
// but take effect only when rangeMode selects them.
std::shared_ptr<const XsdFacets> IntegerFacets(std::int32_t rangeMode, std::int64_t max,
                                               std::int32_t totalDigits)
{
    return XsdFacets().Derive([=](XsdFacets& f) {
        f.AutoCorrect = false;
        f.RangeMode = rangeMode;
        f.MinValue = Int(0);
        f.MaxValue = Int(max);
        f.TotalDigits = totalDigits;
    });
}

QString Text(const std::string& s)
{
    // Canonical texts hold only ASCII characters, so Latin-1 converts them exactly.
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

} // namespace

TXsdNumericalBase::TXsdNumericalBase(TXsdAtom* owner) : TXsdValue(owner)
{}

void TXsdNumericalBase::CheckRange(TMultiVar& value)
{
    const XsdFacets& f = Facets();
    // Mode 1 checks the lower bound, 2 the upper, 3 both, and other modes none. A correction
    // changes the caller's value, so the bound is what gets stored.
    if ((f.RangeMode == 1 || f.RangeMode == 3) && value < f.MinValue) {
        if (f.AutoCorrect)
            value = f.MinValue;
        else
            RaiseValueOutOfRange(value.GetAsString());
    }
    if ((f.RangeMode == 2 || f.RangeMode == 3) && value > f.MaxValue) {
        if (f.AutoCorrect)
            value = f.MaxValue;
        else
            RaiseValueOutOfRange(value.GetAsString());
    }
}

void TXsdNumericalBase::ParseIntegerText(const QString& text)
{
    const auto canonical = CanonicalInteger(text);
    if (!canonical) {
        RaiseInvalidValueFormat(text);
        return;
    }
    std::int64_t n = 0;
    // from_chars accepts no leading plus, which the canonical text has already dropped. The text
    // is known to be digits, so an error here means overflow, as with 9223372036854775808, one
    // above the 64-bit maximum.
    const auto r = std::from_chars(canonical->data(), canonical->data() + canonical->size(), n);
    if (r.ec != std::errc()) {
        RaiseValueOutOfRange(text);
        return;
    }
    CheckIntegerValue(Int(n));
}

void TXsdNumericalBase::CheckIntegerValue(TMultiVar value)
{
    const std::int32_t totalDigits = Facets().TotalDigits;
    // A negative TotalDigits means no limit. With 3, 999 passes and 1000 is reported. Taking the
    // magnitude as a float also works for the lowest 64-bit integer, which has no positive
    // counterpart.
    if (totalDigits >= 0 && std::fabs(value.GetAsExtended()) >= std::pow(10.0L, totalDigits))
        RaiseValueOutOfRange(value.GetAsString());
    CheckRange(value);
    CheckEnumeration(value);
    Store(value);
}

QString TXsdNumericalBase::FormatIntegerValue(const TMultiVar& value)
{
    return QString::number(value.GetAsInt64());
}

TXsdDecimal::TXsdDecimal(TXsdAtom* owner) : TXsdNumericalBase(owner)
{
    static const auto facets = XsdFacets().Derive([](XsdFacets& f) {
        f.MinValue = Float(0);
        f.MaxValue = Float(0);
    });
    ShareFacets(facets);
    Store(Float(0));
}

void TXsdDecimal::ParseText(const QString& text)
{
    ParseDecimalValue(text, true);
}

void TXsdDecimal::ParseDecimalValue(const QString& text, bool digitRules)
{
    const auto canonical = CanonicalDecimal(text);
    if (!canonical) {
        RaiseInvalidValueFormat(text);
        return;
    }
    const XsdFacets& f = Facets();
    // Digits are counted on the canonical text, so "007.50" counts as the two digits of "7.5".
    if (digitRules && f.TotalDigits >= 0 && DigitCount(*canonical) > f.TotalDigits)
        RaiseInvalidValueFormat(Text(*canonical));
    // With AutoCorrect a surplus fraction is not reported, because CheckDecimal rounds it away.
    if (digitRules && f.FractionDigits >= 0 && !f.AutoCorrect &&
        FractionLength(*canonical) > f.FractionDigits)
        RaiseInvalidValueFormat(Text(*canonical));
    const auto number = ToExtended(*canonical);
    if (!number) {
        RaiseValueOutOfRange(text);
        return;
    }
    // The text goes along with the number so that the later checks work on the digits as written.
    CheckDecimal(Float(*number), *canonical);
}

void TXsdDecimal::CheckValue(TMultiVar value)
{
    if (value.Kind() == 4) {
        // A text is read as the XML text is, never by the user's number settings.
        ParseDecimalValue(value.GetAsString(), false);
        return;
    }
    // The 15-digit text serves the digit checks, so a computed 0.1 + 0.2 counts as 0.3 with one
    // fraction digit.
    const std::string canonical = ShortestDecimalText(double(value.GetAsExtended()));
    if (canonical.empty()) {
        RaiseInvalidValueFormat(value.GetAsString()); // NaN or infinite: no decimal at all
        return;
    }
    CheckDecimal(std::move(value), canonical);
}

void TXsdDecimal::CheckDecimal(TMultiVar value, const std::string& canonical)
{
    const XsdFacets& f = Facets();
    // Rounding comes before the range check, so the bounds are tested on the value to be stored:
    // with 2 fraction digits "1.005" is checked as 1.01. If the rounded text cannot be converted,
    // the value stays unrounded.
    if (f.FractionDigits >= 0 && f.AutoCorrect) {
        if (const auto rounded = ToExtended(RoundDecimal(canonical, f.FractionDigits)))
            value = Float(*rounded);
    } else if (f.FractionDigits >= 0 && FractionLength(canonical) > f.FractionDigits) {
        RaiseInvalidValueFormat(Text(canonical));
    }
    CheckRange(value);
    CheckEnumeration(value);
    Store(value);
}

QString TXsdDecimal::FormatValue(const TMultiVar& value) const
{
    const std::string canonical = ShortestDecimalText(double(value.GetAsExtended()));
    if (canonical.empty())
        return value.GetAsString();
    const std::int32_t decimals = Facets().FractionDigits;
    // With FractionDigits 2 the value 2.5 is written "2.50"; a negative setting writes just the
    // digits needed.
    return Text(decimals >= 0 ? FixedDecimal(canonical, decimals) : canonical);
}

TXsdInteger::TXsdInteger(TXsdAtom* owner) : TXsdNumericalBase(owner)
{
    // Mode 0 and -1 switch off the bounds and the digit limit, leaving the 64-bit range as the
    // only one.
    static const auto facets = IntegerFacets(0, 0, -1);
    ShareFacets(facets);
    Store(Int(0));
}

TXsdNonNegativeInteger::TXsdNonNegativeInteger(TXsdAtom* owner) : TXsdInteger(owner)
{
    // The base constructor has already stored 0, which meets the lower bound set here. Mode 1
    // leaves the upper bound of 0 unused.
    static const auto facets = IntegerFacets(1, 0, -1);
    ShareFacets(facets);
}

TXsdByte::TXsdByte(TXsdAtom* owner) : TXsdInteger(owner)
{
    // 300 passes the three-digit limit, being below 1000, and is then reported against the bound
    // 255.
    static const auto facets = IntegerFacets(3, 255, 3);
    ShareFacets(facets);
}

TXsdGYear::TXsdGYear(TXsdAtom* owner) : TXsdNumericalBase(owner)
{
    // No bounds apply, so negative years are accepted, and no zeros are padded: 800 is written
    // "800".
    static const auto facets = IntegerFacets(0, 0, -1);
    ShareFacets(facets);
    Store(Int(0));
}
