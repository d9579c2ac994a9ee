#!/usr/bin/env python3
"""tools/check_money.py over a small tree: each line of each case is found or passed as it says."""
import unittest

from line_cases import LineCases, main

# file -> its lines, each with whether the check must name it.
CASES = {
    'ledger/imports/KsefRules.cpp': [
        ('Currency OwnVat(Currency net, double rate)', False),
        ('{', False),
        ('    return FloatToCurr(RoundToDecimals(net.ToDouble() * rate / 100, 2));', True),
        ('    const Currency vat = CalcVatFromNet(net, rate);', False),
        ('    const double half = 0.5 * net.ToDouble();', True),
        ('    const Currency rounded =', True),
        ('        FloatToCurr(std::round(amount', False),
        ('                    .ToDouble()));', False),
        ('    const Currency vat2 = FloatToCurr(net2 * 0.23);', True),
        ('    return a + b - c;', False),
        ('    row.Set(-net.ToDouble());', False),
        ('    row.Set(*first->Net.ToDouble());', False),
        ('    const double gross = 1 + net.ToDouble();', True),
        ('    // net.ToDouble() * rate in a comment', False),
        ('    Log(u"x.ToDouble() * 2"_s);', False),
        ('    for (int i = 0; i < n; ++i)', False),
        ('        sum += items[i]->Amount.GetValue();', False),
        ('}', False),
    ],
    'ledger/model/Shares.cpp': [
        ('    return ScaledToCents(amount, std::llround(share * double(units)), units);', True),
        ('    const double fraction = double(part.Raw()) / double(whole.Raw());', True),
        ('    return Currency::FromRaw(std::llround(d.Number * 10000));', True),
        ('    return FloatToCurr(partner.Share.GetValue());', True),
        ('    const Currency part = ShareOf(amount, partner.Share.GetValue());', False),
        ('    const double price = item.Price.GetValue().ToDouble();', True),
        ('    values.push_back(csv.Number((e.*c.Amount)().ToDouble()));', False),
        ('    return RoundToZloty(base);', False),
    ],
    'ledger/vat7/Vat7Filling.cpp': [
        ('    // money-double: the form asks for whole złoty of the double it shows.', False),
        ('    const double shown = std::round(p.Tax.ToDouble());', False),
        ('    row.Set(x.ToDouble() * 100); // money-double: display of a per cent', False),
        ('    row.Set(y.ToDouble() * 100); // money-double:', True),
        ('    row.Set(z.ToDouble() * 100);', True),
    ],
    'invoicing/model/Lines.h': [
        ('    double Gross() const { return Net.ToDouble() * (1 + Rate / 100); }', True),
    ],
    'calculators/veduvuvirir/Depreciation.cpp': [
        ('    remaining -= FloatToCurr(months / 12.0 * yearly.ToDouble());', True),
    ],
    'ledger/model/tests/Shares_test.cpp': [
        ('    EXPECT_EQ(FloatToCurr(a.ToDouble() * 2), b);', False),
    ],
    'ledger/books/BookFrame.cpp': [
        ('    row.SetValues(1, a.ToDouble() * 2);', True),
    ],
    'platform/Other.cpp': [
        ('    return FloatToCurr(a.ToDouble() * 2);', False),
    ],
    # Each shape of an amount through a double, in every folder that holds amounts.
    'core/values/Shapes.cpp': [
        ('    FValue = amount.ForDisplay();', True),
        ('    out[i] = line->Net.GetValue().ToDouble();', True),
        ('    auto shown = amount.ForDisplay();', True),
        ('    float f = amount.ToDouble();', True),
        ('    const long double wide = amount.ForDisplay();', True),
        ('    const double r = std::round(x * 100) / 100;', True),
        ('    const int grosze = qRound(x * 100);', True),
        ('    const long double v = static_cast<long double>(a.Raw());', True),
        ('    const double w = (double)a.Raw() / 10000;', True),
        ('    const double u = a.Raw() / 10000.0;', True),
        ('    const auto money = [](Currency c) { return c.ToDouble(); };', True),
        ('    TryFloatToCurr(money(net) * rate, out);', True),
        ('    return Currency::FromRaw(std::int64_t(x * 10000 + 0.5));', True),
        ('    return Currency::FromRaw(static_cast<std::int64_t>(x * Currency::kScale));', True),
        ('    fund = FloatToCurr(d->FundShare().GetValue());', True),
        ('    row.SetValues(DueCol, item->Net.GetValue().ForDisplay());', False),
        ('    return FloatToText(value.ForDisplay(), decimals, true, false);', False),
        ('    const Currency r = RoundCurrency(a, 2);', False),
        ('    return Currency::FromRaw(whole * Currency::kScale);', False),
        ('    return Currency::FromRaw(v.Raw() / Currency::kScale * Currency::kScale);', False),
        ('    return QString::number(qRound(rate * 100));', False),
        ('    return QByteArray::number(std::int64_t(std::floor(width * 100)));', False),
        ('    const std::int64_t fifth = total.Raw() / 5;', False),
        ('    return Currency::FromRaw(std::int64_t(*raw));', False),
    ],
    'calculators/vevuzu/CurrencyConversion.cpp': [
        ('    const long double v = static_cast<long double>(Amount.ToDouble()) * rate / d;', True),
    ],
    'ledger/storage/Summaries.cpp': [
        ('    total += FloatToCurr(row.Amount.ToDouble());', True),
    ],
    'invoicing/model/RRInvoice.cpp': [
        ('    fund = MultiplyAmounts(net, FloatToCurr(d->FundShare().GetValue()), 2);', True),
    ],
    # Past the display type: the double kept in a member, cast, returned, rounded, written.
    'ledger/books/BookRow.cpp': [
        ('TBookRow::TBookRow(Currency net, Currency gross) : FNet(net.ForDisplay())', True),
        ('{', False),
        ('}', False),
        ('TBookRow::TBookRow(Currency net) : FCount(3), FText(FloatToText(net.ForDisplay(), 2))', False),
        ('{', False),
        ('}', False),
        ('    FWide = static_cast<double>(net.ForDisplay());', True),
        ('    const double g = std::floor(x * 100 + 0.5) / 100;', True),
        ('    const int h = qRound(100 * x);', True),
        ('    const int percent = qRound(100 * rate);', False),
        ('long double TBookRow::Wide() const { return FNetAmount.ForDisplay(); }', True),
        ('float TBookRow::Narrow() const', False),
        ('{', False),
        ('    if (FEmpty) {', False),
        ('        return 0;', False),
        ('    }', False),
        ('    return FNetAmount.ForDisplay();', True),
        ('}', False),
        ('DisplayDouble TBookRow::Shown() const', False),
        ('{', False),
        ('    return FNetAmount.ForDisplay();', False),
        ('}', False),
        ('    const auto raw = a.Raw();', False),
        ('    const double z = static_cast<double>(raw) / 10000;', True),
        ('    const std::int64_t cents = raw / 100;', False),
        ('    return QString::number(FNet, \'f\', 2);', True),
        ('    return QString::number(FCount);', False),
        ('    return FloatToCurr(QLocale().toDouble(s));', True),
        ('    const double d = DisplayDoubleReader::Read(a.ForDisplay());', True),
        ('    E->setText(FloatToText(NetOfItem(a) * 0.23, 2, true, false));', True),
        ('    E->setText(FloatToText(NetOfItem(a), 2, true, false));', False),
    ],
    'ledger/model/BookItems.cpp': [
        ('double NetOfItem(const TBookItem& item)', False),
        ('{', False),
        ('    return item.Net.GetValue().ForDisplay();', True),
        ('}', False),
    ],
    'core/values/NumberUtils.cpp': [
        ('    return FloatToText(DisplayDoubleReader::Read(value), decimals, true, false);', False),
    ],
}


class CheckMoney(LineCases, unittest.TestCase):
    CHECK = 'check_money.py'
    CASES = CASES
    CLEAN = {'ledger/model/Tax.cpp': '    return PercentOf(base, rate);\n'}


if __name__ == '__main__':
    main()
