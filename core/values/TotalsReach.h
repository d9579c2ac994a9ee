#pragma once

#include "Currency.h"
#include "Exception.h"

#include <iterator>
#include <optional>
#include <type_traits>

// The first of totals whose amount, as amountOf works it out, is more than most either side, or
// passes the amounts' reach on the way (refused as every sum is); none when every one is within.
template <typename Totals, typename AmountOf>
auto FirstTotalPast(const Totals& totals, AmountOf amountOf, Currency most)
    -> std::optional<std::decay_t<decltype(*std::begin(totals))>>
{
    for (const auto& total : totals) {
        try {
            if (amountOf(total).Magnitude() > most.Magnitude())
                return total;
        } catch (const ERangeError&) {
            return total;
        }
    }
    return std::nullopt;
}
