#!/usr/bin/env python3
"""tools/check_amount_counts.py over a small tree: each line of each case is found or passed as it
says."""
import unittest

from line_cases import LineCases, main

# file -> its lines, each with whether the check must name it.
CASES = {
    # Sums, differences and products on the counts, as lines and payrolls were added up.
    'core/objectstore/Lines.cpp': [
        ('Currency Plus(Currency a, Currency b)', False),
        ('{', False),
        ('    return Currency::FromRaw(a.Raw() + b.Raw());', True),
        ('}', False),
        ('    return Currency::FromRaw(a.Raw() -', True),
        ('                             b.Raw());', True),
        ('    return a + b;', False),
        ('    total = Currency::FromRaw(total.Raw() + f(*found).Raw());', True),
        ('    total += f(*found);', False),
        ('    line.Tax.SetValue(Currency::FromRaw(e.Amount.GetValue().Raw() * 23 / 100));', True),
        ('    const std::int64_t yearly = Scaled(amount, rate, one, 4).Raw();', False),
        ('    total += yearly * days / 365;', True),
        ('    const std::int64_t fifth = total.Raw() / 5;', False),
        ('    if (in.Price.Raw() == 0 || payments->Remaining().Raw() > 0)', False),
        ('    return Quotient(Wide(amount.Raw()) * part.Raw(), whole.Raw(), decimals);', True),
        ('    return Currency::MulDiv(amount, part.Raw(), whole.Raw(), 2, rounding);', False),
        ('    const __int128 product = static_cast<__int128>(a.Raw()) * b;', True),
        ('    // a.Raw() + b.Raw() in a comment', False),
        ('    Log(u"x.Raw() * 2"_s);', False),
    ],
    # Counts of parts and roundings worked out on the counts.
    'calculators/veduvuvirir/Plan.cpp': [
        ('    const std::int64_t needed =', False),
        ('        (remaining.Raw() + monthly.Raw() - 1) / monthly.Raw();', True),
        ('    count = std::uint32_t((cents.Raw() + month.Raw() - 1) / month.Raw());', True),
        ('    count = WholeQuotient(cents, month, AmountRounding::AwayFromZero);', False),
    ],
    'ledger/model/Rounding.cpp': [
        ('    const std::int64_t raw = value.Raw();', False),
        ('    const std::int64_t magnitude = raw < 0 ? -raw : raw;', True),
        ('    const std::int64_t rounded = (magnitude + kZloty / 2) / kZloty * kZloty;', False),
        ('    return Currency::FromRaw(raw < 0 ? -rounded : rounded);', True),
        ('    std::int64_t whole = raw / Currency::kScale;', False),
        ('    const std::int64_t rest = raw % Currency::kScale;', False),
        ('    return Currency::FromRaw(whole * Currency::kScale);', True),
        ('    return Currency::FromRaw(v.Raw() / Currency::kScale * Currency::kScale);', True),
        ('    return Currency::FromWide(units * step);', True),
        ('    return Currency::FromRaw(45 * Currency::kScale);', True),
        ('    return Currency::FromRaw(-12345);', False),
        ('    return Currency::FromRaw(*count);', False),
        ('    return Currency::FromRaw(std::int64_t(*raw));', False),
        ('    return std::llabs(b.Raw()) >= std::llabs(a.Raw()) ? Currency() : a - b;', True),
        ('    return b.Magnitude() >= a.Magnitude() ? Currency() : a - b;', False),
        ('    return RoundCurrency(value, 0);', False),
        ('    ++raw;', True),
    ],
    # Reading a count to write its digits is no computation.
    'core/values/Texts.cpp': [
        ('    const std::int64_t raw = value.Raw();', False),
        ('    const std::uint64_t magnitude = raw < 0 ? 0 - std::uint64_t(raw) : std::uint64_t(raw);',
         False),
        ('    WriteLE(stream, value.Raw());', False),
        ('    return value.Raw() % 100 == 0 ? 2 : 4;', False),
        ('    return ExactDecimal(amount.Raw(), -4);', False),
    ],
    # A constant worked out while compiling says why it cannot wrap.
    'ledger/model/Tables.h': [
        ('    // amount-count: worked out while compiling, where a count past the reach is an error',
         False),
        ('    return Currency::FromRaw(static_cast<std::int64_t>(scaled + 0.5L));', False),
        ('    return Currency::FromRaw(a.Raw() + 1); // amount-count:', True),
        ('    return Currency::FromRaw(b.Raw() + 1);', True),
    ],
    # The amount type itself, tests and folders without amounts pass.
    'core/values/Currency.h': [
        ('        return FromRaw(a.FRaw + b.Raw());', False),
    ],
    'ledger/model/tests/Payroll_test.cpp': [
        ('    EXPECT_EQ(Currency::FromRaw(a.Raw() + b.Raw()), c);', False),
    ],
    'platform/Other.cpp': [
        ('    return Currency::FromRaw(a.Raw() + b.Raw());', False),
    ],
}


class CheckAmountCounts(LineCases, unittest.TestCase):
    CHECK = 'check_amount_counts.py'
    CASES = CASES
    CLEAN = {'ledger/model/Sum.cpp': '    return a + b;\n'}


if __name__ == '__main__':
    main()
