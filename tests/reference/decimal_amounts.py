#!/usr/bin/env python3
"""Reference figures of the invoicing amount arithmetic, computed with Python's decimal module.

Usage: decimal_amounts.py OPERATION COUNT SEED

Prints COUNT generated cases of OPERATION, one a line: the inputs, then "=", then the expected
results, all separated by "|". Inputs are decimal texts that a double reads back exactly as
typed; amounts have at most four decimals. Every rounding is half away from zero (ROUND_HALF_UP)
except where the rule says otherwise.
"""

import random
import sys
from decimal import Decimal, ROUND_DOWN, ROUND_HALF_UP, ROUND_UP, getcontext

getcontext().prec = 60

ZERO = Decimal(0)


def q(value, decimals, rounding=ROUND_HALF_UP):
    return value.quantize(Decimal(1).scaleb(-decimals), rounding=rounding)


def effective(decimals):
    return 2 if decimals == 0 else decimals


def amount(rng, low, high, decimals):
    scale = 10 ** decimals
    return Decimal(rng.randint(low * scale, high * scale)) / scale


def rate(rng):
    return rng.choice([Decimal(v) for v in ("23", "8", "5", "0", "22", "7", "5.5", "12.5", "0.5", "-1", "-2", "-3")])


def txt(value):
    return format(value.normalize(), "f") if value != 0 else "0"


def discount(price, decimals, d):
    if d <= 0:
        return price
    if d >= 1:
        return ZERO
    return price - q(price * d, effective(decimals))


def vat_share(value, r, decimals):
    return q(value * max(r, ZERO) / 100, decimals)


def net_part(gross, r, decimals):
    r = max(r, ZERO)
    exact = gross * 100 / (100 + r)
    away = q(exact, decimals, ROUND_UP)
    if vat_share(away, r, decimals) == gross - away:
        return away
    return q(exact, decimals, ROUND_DOWN)


def proportional(value, decimals, factor, divisor):
    if factor <= 0 or divisor <= 0:
        return value
    return q(value * factor / divisor, effective(decimals))


def inverse(value, decimals, factor, divisor):
    if factor <= 0 or divisor <= 0:
        return value
    return q(value * divisor / factor, effective(decimals))


def case_proportional(rng):
    value = amount(rng, -50000, 50000, rng.choice([2, 4]))
    decimals = rng.choice([0, 2, 4])
    factor = amount(rng, 0, 6, 4)
    divisor = Decimal(rng.choice([1, 1, 10, 100, 1000]))
    return [value, decimals, factor, divisor], [proportional(value, decimals, factor, divisor),
                                                inverse(value, decimals, factor, divisor)]


def case_discount(rng):
    price = amount(rng, 0, 2000, rng.choice([2, 4]))
    decimals = rng.choice([0, 2, 3, 4])
    d = amount(rng, 0, 1, rng.choice([2, 3]))
    return [price, decimals, d], [discount(price, decimals, d)]


def case_netline(rng):
    price = amount(rng, 0, 2000, rng.choice([2, 4]))
    r = rate(rng)
    quantity = amount(rng, 0, 500, rng.choice([0, 1, 2, 3]))
    d = rng.choice([ZERO, ZERO, amount(rng, 0, 1, 2)])
    decimals = rng.choice([0, 2, 3, 4])
    p = discount(price, decimals, d)
    rr = max(r, ZERO)
    if quantity == 0 or p == 0:
        net = vat = gross = ZERO
    else:
        net = q(p * quantity, 2)
        vat = vat_share(net, rr, 2)
        gross = net + vat
    unit = p + vat_share(p, rr, effective(decimals))
    return [price, r, quantity, d, decimals], [net, vat, gross, unit]


def case_grossline(rng):
    price = amount(rng, 0, 2000, rng.choice([2, 4]))
    r = rate(rng)
    quantity = amount(rng, 0, 500, rng.choice([0, 1, 2, 3]))
    d = rng.choice([ZERO, ZERO, amount(rng, 0, 1, 2)])
    decimals = rng.choice([0, 2, 3, 4])
    p = discount(price, decimals, d)
    if quantity == 0 or p == 0:
        net = vat = gross = ZERO
    else:
        gross = q(p * quantity, 2)
        net = net_part(gross, r, 2)
        vat = gross - net
    unit = net_part(p, r, effective(decimals))
    return [price, r, quantity, d, decimals], [net, vat, gross, unit]


def case_vatfromgross(rng):
    gross = amount(rng, -20000, 20000, 2)
    r = rate(rng)
    rr = max(r, ZERO)
    return [gross, r], [q(gross * rr / (100 + rr), 2)]


def convert_vat(net, vat, gross, r, xrate, units, mode, inverse_form):
    def convert(x):
        if inverse_form:
            if units <= 0 or xrate <= 0:
                return x
            return q(x * units / xrate, 2)
        if units <= 0 or xrate <= 0:
            return x
        return q(x * xrate / units, 2)

    rr = max(r, ZERO)
    if mode == 1:
        return convert(net), convert(vat), convert(gross)
    if mode == 2:
        n = convert(net)
        v = q(n * rr / 100, 2)
        return n, v, n + v
    if mode == 3:
        g = convert(gross)
        n = net_part(g, rr, 2)
        return n, g - n, g
    return net, vat, gross


def case_convert(rng):
    net = amount(rng, -20000, 20000, 2)
    r = rate(rng)
    vat = vat_share(net, r, 2)
    gross = net + vat
    xrate = rng.choice([amount(rng, 0, 6, 4), amount(rng, 0, 6, 6), Decimal(0), Decimal(1)])
    units = rng.choice([1, 1, 1, 100, 0])
    mode = rng.choice([1, 2, 3, 4])
    direct = convert_vat(net, vat, gross, r, xrate, Decimal(units), mode, False)
    back = convert_vat(net, vat, gross, r, xrate, Decimal(units), mode, True)
    return [net, vat, gross, r, xrate, units, mode], list(direct) + list(back)


def line_values(mode, price, basis, r, quantity, d, decimals):
    """Net, VAT and gross of one invoice line in calculation mode 1 (net), 2 (gross) or 3."""
    p = discount(price, decimals, d)
    empty = quantity == 0 or p == 0
    if mode == 1:
        return (ZERO if empty else q(p * quantity, 2)), ZERO, ZERO
    if mode == 2:
        return ZERO, ZERO, (ZERO if empty else q(p * quantity, 2))
    if empty:
        return ZERO, ZERO, ZERO
    if basis == 1:
        net = q(p * quantity, 2)
        vat = vat_share(net, r, 2)
        return net, vat, net + vat
    gross = q(p * quantity, 2)
    net = net_part(gross, r, 2)
    return net, gross - net, gross


def convert_one(x, xrate, units, inverse_form):
    if units <= 0 or xrate <= 0:
        return x
    return q(x * units / xrate, 2) if inverse_form else q(x * xrate / units, 2)


def case_invoice(rng):
    """Totals of an invoice, and in the second currency: a document in currency 1 is divided
    by the exchange rate, any other multiplied."""
    mode = rng.choice([1, 2, 3])
    base = rng.choice([1, 2])
    xrate = rng.choice([amount(rng, 0, 6, 4), Decimal("4.2105"), Decimal(1)])
    units = rng.choice([1, 1, 100])
    conversion = rng.choice([1, 2, 3])
    lines = []
    for _ in range(rng.randint(1, 6)):
        lines.append((amount(rng, 0, 2000, rng.choice([2, 4])), rng.choice([1, 2]), rate(rng),
                      amount(rng, 0, 50, rng.choice([0, 1, 3])),
                      rng.choice([ZERO, ZERO, amount(rng, 0, 1, 2)]), rng.choice([0, 2, 3, 4])))
    inverse_form = base == 1
    values = [(line[2], line_values(mode, *line)) for line in lines]
    rates = sorted({r for r, _ in values}, reverse=True)
    totals = [ZERO] * 6
    for r in rates:
        n = sum((v[0] for rr, v in values if rr == r), ZERO)
        g = sum((v[2] for rr, v in values if rr == r), ZERO)
        if mode == 1:
            t = vat_share(n, r, 2)
            g = n + t
        elif mode == 2:
            rr = max(r, ZERO)
            t = q(g * rr / (100 + rr), 2)
            n = g - t
        else:
            t = sum((v[1] for rr, v in values if rr == r), ZERO)
        if mode == 3:
            converted = [convert_vat(v[0], v[1], v[2], r, xrate, Decimal(units), conversion,
                                     inverse_form) for rr, v in values if rr == r]
            recalc = [sum((c[i] for c in converted), ZERO) for i in range(3)]
        else:
            recalc = list(convert_vat(n, t, g, r, xrate, Decimal(units), conversion, inverse_form))
            if mode == 1:
                recalc[0] = convert_one(n, xrate, Decimal(units), inverse_form)
            else:
                recalc[2] = convert_one(g, xrate, Decimal(units), inverse_form)
        for i, value in enumerate([n, t, g] + recalc):
            totals[i] += value
    inputs = [mode, base, xrate, units, conversion] + [field for line in lines for field in line]
    return inputs, totals


def part_totals(mode, margin, values):
    """Net, VAT and gross of (rate, (net, VAT, gross)) figures by the rules of the mode: in net
    mode a rate's VAT from its net, in gross mode out of its gross, else summed; a margin
    correction has gross only, shown as net too."""
    net = vat = gross = ZERO
    for r in sorted({r for r, _ in values}, reverse=True):
        n = sum((v[0] for rr, v in values if rr == r), ZERO)
        t = sum((v[1] for rr, v in values if rr == r), ZERO)
        g = sum((v[2] for rr, v in values if rr == r), ZERO)
        if margin:
            n, t = g, ZERO
        elif mode == 1:
            t = vat_share(n, r, 2)
            g = n + t
        elif mode == 2:
            rr = max(r, ZERO)
            t = q(g * rr / (100 + rr), 2)
            n = g - t
        net, vat, gross = net + n, vat + t, gross + g
    return [net, vat, gross]


def case_correction(rng):
    """Totals of a correction's differences (after minus before), of its before parts and of its
    after parts, per mode, of a margin invoice or not."""
    mode = rng.choice([1, 2, 3])
    margin = rng.choice([0, 0, 0, 1])
    lines = []
    for _ in range(rng.randint(1, 5)):
        price = amount(rng, 0, 2000, rng.choice([2, 4]))
        basis = rng.choice([1, 2])
        before_rate = rate(rng)
        after_rate = rng.choice([before_rate, before_rate, rate(rng)])
        lines.append((price, basis, before_rate, amount(rng, 0, 50, rng.choice([0, 1, 3])),
                      after_rate, amount(rng, 0, 50, rng.choice([0, 1, 3])),
                      rng.choice([ZERO, ZERO, amount(rng, 0, 1, 2)]), rng.choice([0, 2, 3, 4])))
    diffs, befores, afters = [], [], []
    for price, basis, rb, qb, ra, qa, d, decimals in lines:
        b = line_values(mode, price, basis, rb, qb, d, decimals)
        a = line_values(mode, price, basis, ra, qa, d, decimals)
        befores.append((rb, b))
        afters.append((ra, a))
        gross = a[2] - b[2]
        if margin:
            diffs.append((ra, (gross, ZERO, gross)))
        else:
            diffs.append((ra, (ZERO if mode == 2 else a[0] - b[0], a[1] - b[1] if mode == 3 else ZERO,
                               ZERO if mode == 1 else gross)))
    inputs = [mode, margin] + [field for line in lines for field in line]
    return inputs, (part_totals(mode, margin, diffs) + part_totals(mode, margin, befores) +
                    part_totals(mode, margin, afters))


CASES = {
    "proportional": case_proportional,
    "discount": case_discount,
    "netline": case_netline,
    "grossline": case_grossline,
    "vatfromgross": case_vatfromgross,
    "convert": case_convert,
    "invoice": case_invoice,
    "correction": case_correction,
}


def main():
    operation, count, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    rng = random.Random(seed)
    make = CASES[operation]
    out = []
    for _ in range(count):
        inputs, results = make(rng)
        fields = [txt(Decimal(v)) for v in inputs] + ["="] + [txt(v) for v in results]
        out.append("|".join(fields))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
