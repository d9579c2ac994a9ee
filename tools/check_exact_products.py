#!/usr/bin/env python3
"""Fails where an exact product or quotient that did not become an amount is given a stand-in.

    tools/check_exact_products.py [folder]

ExactDecimal's ToCurrency and DividedToCurrency give nothing for a figure past an amount's reach
(a product of an amount with a share, a rate, a distance or a quantity, a quotient by 0, a number
that is none). A stand-in for that nothing is a wrong figure shown as right: 0,00 for a mileage of
a billion kilometres, a whole value written off in one month, a price list's raised price left at
the old one. Such code uses ToAmount or DividedToAmount, which refuse as a sum past the reach is
(ERangeError, the amounts' Polish message).

Scope: the sources (not the tests) of every folder that holds amounts, as check_amount_counts.py
reads them. Findings, with comments and string literals left out:
- .value_or(...) of a ToCurrency(...) or DividedToCurrency(...) call, however the call is split
  over lines;
- a name kept from such a call (const auto exact = x.DividedToCurrency(...);,
  std::optional<Currency> share = ...) given a stand-in: name.value_or(...), name ? *name : ...,
  or "if (!name) return ...;" with anything but a throw.
A line whose stand-in is only shown, never stored, summed or printed on a document, carries the
marker "exact-stand-in: <why>" in a comment at its end or on the line above; a marker without a
reason is a finding itself. The folder (default: the checkout of this file) is read through
"git ls-files" when it is a git checkout, else whole. Exit code 1 and one line a finding; 2 when
no file was checked at all.
"""
import re
import sys

from cpp_sources import blanked, marked_lines, run

SCOPE = ('core/', 'foundation/', 'frameworks/', 'calculators/', 'invoicing/', 'stockvault/',
         'ledger/')

CONVERSIONS = r'(?:DividedToCurrency|ToCurrency)'
# A conversion's call: its name and opening parenthesis.
CALL = re.compile(r'\b' + CONVERSIONS + r'\s*\(')
KEPT = re.compile(r'\b(?:auto|std\s*::\s*optional\s*<\s*Currency\s*>)\s*(?:const\s+)?&?\s*'
                  r'(?P<name>[A-Za-z_]\w*)\s*(?:=|\{)[^;{}]*?\b' + CONVERSIONS + r'\s*\(')


def checked(path):
    return path.startswith(SCOPE) and path.endswith(('.cpp', '.h')) and '/tests/' not in path


def line_of(code, offset):
    return code.count('\n', 0, offset) + 1


def closing(code, opening):
    """The offset just past the parenthesis that the one at opening closes, or len(code)."""
    depth = 0
    for i in range(opening, len(code)):
        if code[i] == '(':
            depth += 1
        elif code[i] == ')':
            depth -= 1
            if depth == 0:
                return i + 1
    return len(code)


def stand_ins_of_calls(code):
    """The offset of each .value_or( right after a conversion's call."""
    for m in CALL.finditer(code):
        end = closing(code, m.end() - 1)
        after = re.match(r'\s*\.\s*value_or\s*\(', code[end:])
        if after:
            yield end + after.start() + len(after.group(0)) - len(after.group(0).lstrip())


def stand_ins_of_kept(code):
    """The offset of each stand-in given to a name kept from a conversion."""
    for kept in KEPT.finditer(code):
        name = re.escape(kept.group('name'))
        rest = kept.end()
        forms = [r'\b' + name + r'\s*\.\s*value_or\s*\(',
                 r'\b' + name + r'\s*\?\s*\*\s*' + name + r'\s*:',
                 r'\bif\s*\(\s*!\s*' + name + r'\s*\)\s*(?!\{?\s*(?:throw|[A-Za-z_][\w:]*'
                 r'RefuseOutOfRange))[^;]*\breturn\b']
        for form in forms:
            for m in re.finditer(form, code[rest:]):
                yield rest + m.start()


def check_file(path, source):
    code = blanked(source)
    findings = []
    marked = marked_lines(path, source, 'exact-stand-in', findings)
    for offset in list(stand_ins_of_calls(code)) + list(stand_ins_of_kept(code)):
        line = line_of(code, offset)
        if line not in marked:
            findings.append((path, line, 'gives an exact product past the reach a stand-in: '
                             'use ToAmount or DividedToAmount'))
    return findings


if __name__ == '__main__':
    sys.exit(run('check_exact_products', checked, check_file, sys.argv))
