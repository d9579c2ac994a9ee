#include "CurrencyConversion.h"

#include "ExactDecimal.h"
#include "Exception.h"

using namespace Qt::StringLiterals;

namespace {

// amount × factor ÷ divisor in exact decimal, rounded once, halves away from zero; EConvertError
// where the result leaves an amount's range.
Currency Converted(Currency amount, const ExactDecimal& factor, const ExactDecimal& divisor,
                   int decimals)
{
    const auto converted =
        (ExactDecimal::FromCurrency(amount) * factor)
            .DividedToCurrency(divisor, decimals, ExactDecimal::Rounding::HalfAwayFromZero);
    if (!converted)
        throw EConvertError(u"The converted amount is not a valid currency value"_s);
    return *converted;
}

} // namespace

bool TCurrencyConversion::Convertible() const
{
    return Rate > 0 && Denominator > 0;
}

int TCurrencyConversion::RoundedDecimals() const
{
    return Decimals ? Decimals : 2;
}

Currency TCurrencyConversion::ToPLN()
{
    // The rate as the decimals it was typed or published with, not its binary neighbour.
    if (Convertible())
        Amount = Converted(Amount, ExactDecimal::FromDouble(Rate),
                           ExactDecimal::FromInteger(Denominator), RoundedDecimals());
    return Amount;
}

Currency TCurrencyConversion::FromPLN()
{
    if (Convertible())
        Amount = Converted(Amount, ExactDecimal::FromInteger(Denominator),
                           ExactDecimal::FromDouble(Rate), RoundedDecimals());
    return Amount;
}

int ResultDecimals(Currency value)
{
    return value.Raw() % 100 == 0 ? 2 : 4;
}
