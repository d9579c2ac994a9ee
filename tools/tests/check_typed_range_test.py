#!/usr/bin/env python3
"""tools/check_typed_range.py over a small tree: each line of each case is found or passed as it
says."""
import os
import tempfile
import unittest

from line_cases import named_places, run_check, write_cases

CHECK = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                     'check_typed_range.py')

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


class CheckTypedRange(unittest.TestCase):
    def run_check(self, root):
        return run_check(CHECK, root)

    def test_names_every_taken_value_narrowed_and_only_those(self):
        with tempfile.TemporaryDirectory() as root:
            expected = write_cases(root, CASES)
            result = self.run_check(root)
            self.assertEqual(named_places(result), expected, result.stdout)
            self.assertEqual(result.returncode, 1)

    def test_a_clean_tree_passes_and_an_empty_one_fails(self):
        with tempfile.TemporaryDirectory() as root:
            self.assertEqual(self.run_check(root).returncode, 2)
            os.makedirs(os.path.join(root, 'ledger', 'books'))
            with open(os.path.join(root, 'ledger', 'books', 'Wnd.cpp'), 'w') as f:
                f.write('    return TakenWhole<int>(GuardOf(*EDay));\n')
            result = self.run_check(root)
            self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == '__main__':
    unittest.main()
