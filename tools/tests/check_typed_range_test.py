#!/usr/bin/env python3
"""tools/check_typed_range.py over a small tree: each line of each case is found or passed as it
says."""
import unittest

from line_cases import LineCases, main

# file -> its lines, each with whether the check must name it.
CASES = {
    'ledger/program/Pages.cpp': [
        ('    FSettings.Port = std::uint32_t(TakenInteger(GuardOf(*EPort)));', True),
        ('    FSettings.Port = TakenWhole<std::uint16_t>(GuardOf(*EPort));', False),
        ('    item.Pos.SetValue(', False),
        ('        std::uint32_t(std::max<std::int64_t>(0, TakenInteger(GuardOf(*EPos)))));', True),
        ('    return int(TakenInteger(GuardOf(*EDay)));', True),
        ('    const int hours = TakenInteger(GuardOf(*MHours));', True),
        ('    const std::int64_t count = TakenInteger(GuardOf(*ECount));', False),
        ('    const auto year = std::int32_t(TakenNumber(GuardOf(*FYear)));', True),
        ('    const auto km = static_cast<long long>(TakenNumber(GuardOf(*EKm)));', True),
        ('    const auto n = static_cast<unsigned>(', True),
        ('        TakenInteger(GuardOf(*EN)));', False),
        ('    const double rate = TakenNumber(GuardOf(*ERate));', False),
        ('    const double whole = double(TakenInteger(GuardOf(*ECount)));', False),
        ('    const int picked = int{Pick({1}) + TakenInteger(GuardOf(*EN))};', True),
        ('    values.Count = std::uint32_t(TakenValue(*UDCount));', False),
        ('    const int size = int(list.size());', False),
        ('    // int(TakenInteger(GuardOf(*EDay))) in a comment', False),
        ('    Log(u"short(TakenNumber(x))"_s);', False),
        ('    form.Port = TakenText(GuardOf(*EPort));', False),
        ('    const QString typed = TakenText(GuardOf(*ECount));', False),
        ('    const int wrapped = TextToInt(typed);', True),
        ('    const int direct = TextToInt(TakenText(GuardOf(*ECount)).trimmed());', True),
        ('    const std::int64_t exact = TextToInt64(typed);', False),
        ('    const int own = TextToInt(Param(query, 1));', False),
    ],
    'ledger/remotestorage/Values.cpp': [
        ('std::int32_t FormInt(const QString& text)', False),
        ('{', False),
        ('    return LenientTextToInt(text);', False),
        ('}', False),
        ('std::int32_t FormIntOfInt(const QString& text) { return FormInt(text.trimmed()); }', False),
    ],
    'ledger/remotestorage/Form.cpp': [
        ('    account.Port = FormInt(form.Port);', True),
        ('    account.Other = FormIntOfInt(form->Port);', True),
        ('    account.Read = FormInt(ini.Value);', False),
        ('    account.Port2 = DBTextToInt(form.PortName());', False),
    ],
    'ledger/books/tests/Form_test.cpp': [
        ('    EXPECT_EQ(int(TakenInteger(GuardOf(*EDay))), 3);', False),
    ],
    'frameworks/windows/InputGuard.h': [
        ('    return static_cast<int>(TakenInteger(field));', False),
    ],
    'core/values/Other.cpp': [
        ('    return int(TakenInteger(GuardOf(*EDay)));', False),
    ],
}


class CheckTypedRange(LineCases, unittest.TestCase):
    CHECK = 'check_typed_range.py'
    CASES = CASES
    CLEAN = {'ledger/books/Wnd.cpp': '    return TakenWhole<int>(GuardOf(*EDay));\n'}


if __name__ == '__main__':
    main()
