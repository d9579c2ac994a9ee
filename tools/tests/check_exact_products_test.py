#!/usr/bin/env python3
"""tools/check_exact_products.py over a small tree: each line of each case is found or passed as it
says."""
import unittest

from line_cases import LineCases, main

# file -> its lines, each with whether the check must name it.
CASES = {
    # Products that became 0,00 or another stand-in past the reach.
    'calculators/vodurazeduro/Mileage.cpp': [
        ('    mileage.Result = (Exact(distance) * Exact(rate))', False),
        ('                         .ToCurrency(2, Rounding::HalfAwayFromZero)', False),
        ('                         .value_or(Currency());', True),
        ('    return value.ToCurrency(2, Rounding::HalfAwayFromZero).value_or(Currency());', True),
        ('    return (a * b).DividedToCurrency(Exact(100), 2, r).value_or({});', True),
        ('    const Currency price = (base * raise).ToCurrency(p, r).value_or(base);', True),
        ('    return (a * b).ToAmount(2, Rounding::HalfAwayFromZero);', False),
        ('    return (a * b).DividedToAmount(Exact(100), 2, r);', False),
        ('    // x.ToCurrency(2, r).value_or(Currency()) in a comment', False),
        ('    Log(u"x.ToCurrency(2, r).value_or(Currency())"_s);', False),
    ],
    # A name kept from the conversion, given a stand-in later.
    'ledger/model/Shares.cpp': [
        ('    const auto exact = (a * b).DividedToCurrency(whole, 4, r);', False),
        ('    return exact.value_or(Currency());', True),
        ('    std::optional<Currency> share = part.ToCurrency(2, r);', False),
        ('    const Currency shown = share ? *share : Currency();', True),
        ('    const auto kept = part.ToCurrency(2, r);', False),
        ('    if (!kept)', True),
        ('        return Currency();', False),
        ('    const auto refused = part.ToCurrency(2, r);', False),
        ('    if (!refused)', False),
        ('        Currency::RefuseOutOfRange();', False),
        ('    const auto told = part.ToCurrency(2, r);', False),
        ('    if (!told)', False),
        ('        throw ERangeError(Currency::OutOfRangeMessage());', False),
        ('    const auto typed = TextToExactCurrency(text);', False),
        ('    return typed.value_or(Currency());', False),
    ],
    # A stand-in only shown says why; a marker without a reason is a finding itself.
    'invoicing/model/Shown.cpp': [
        ('    const Currency shown = Exact(value).ToCurrency(decimals, r)', False),
        ('                               // exact-stand-in: shown, never stored again', False),
        ('                               .value_or(value);', False),
        ('    const Currency bare = Exact(value).ToCurrency(decimals, r) // exact-stand-in:', True),
        ('                              .value_or(value);', True),
    ],
    # Tests and folders without amounts pass.
    'core/objectstore/tests/Exact_test.cpp': [
        ('    EXPECT_EQ(x.ToCurrency(2, r).value_or(Currency()), Currency());', False),
    ],
    'platform/Other.cpp': [
        ('    return x.ToCurrency(2, r).value_or(Currency());', False),
    ],
}


class CheckExactProducts(LineCases, unittest.TestCase):
    CHECK = 'check_exact_products.py'
    CASES = CASES
    CLEAN = {'ledger/model/Share.cpp': '    return (a * b).ToAmount(2, r);\n'}


if __name__ == '__main__':
    main()
