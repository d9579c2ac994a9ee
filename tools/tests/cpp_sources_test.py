#!/usr/bin/env python3
"""The bracket matching the source checks share, over blanked code."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import cpp_sources  # noqa: E402

# code, the offset of a bracket, the offset of its match (len(code) or -1: none).
CASES = [
    ('f(a, g(b), c)', 1, 12),
    ('f(a, g(b), c)', 6, 8),
    ('{ x[1] = {2}; }', 0, 14),
    ('{ x[1] = {2}; }', 3, 5),
    ('{ x[1] = {2}; }', 9, 11),
    # Only the bracket's own kind counts: a stray one of another kind is passed over.
    ('(a] b)', 0, 5),
    ('f(a, (b)', 1, 8),
    ('int{Pick({1}) + n}', 3, 17),
]


class Brackets(unittest.TestCase):
    def test_closing_and_opener(self):
        for code, at, match in CASES:
            with self.subTest(code=code, at=at):
                self.assertEqual(cpp_sources.closing(code, at), match)
                self.assertEqual(cpp_sources.after(code, at), min(match + 1, len(code)))
                self.assertEqual(cpp_sources.inside(code, at), code[at + 1:match])
                if match < len(code):
                    self.assertEqual(cpp_sources.opener(code, match), at)

    def test_an_unopened_bracket_has_no_opener(self):
        self.assertEqual(cpp_sources.opener('a) b)', 4), -1)

    def test_brackets_in_comments_and_literals_are_blanked_first(self):
        code = cpp_sources.blanked('f(u")"_s, /* ( */ x) // )')
        self.assertEqual(cpp_sources.inside(code, 1).split(), ['u"', '"_s,', 'x'])


if __name__ == '__main__':
    unittest.main()
