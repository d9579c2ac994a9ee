/*
 * Both forms end in one exact division, the plain one by 1, so no intermediate rounding can shift
 * a half.
 */
#include "CalcRounding.h"

#include "ExactDecimal.h"

Currency RoundHalfUp(const ExactDecimal& value, int decimals)
{
    return RoundHalfUp(value, 1, decimals);
}

Currency RoundHalfUp(const ExactDecimal& value, std::int64_t divisor, int decimals)
{
    return value.DividedToAmount(ExactDecimal::FromInteger(divisor), decimals,
                                 ExactDecimal::Rounding::HalfAwayFromZero);
}
