#!/usr/bin/env python3
"""Fails where an amount is computed on its raw count outside the amount type.

    tools/check_amount_counts.py [folder]

A Currency is a signed 64-bit count of ten-thousandths, and only its own operations refuse a
figure past the count's reach (ERangeError): a sum, a difference, a product, a share, a rounding
or a count of parts worked out on the counts themselves wraps into a figure of the other sign
(800 000 000 000 000,00 zł net at 23 % shown as −860 674 407 370 955,16 zł gross), or is
undefined where the lowest count is negated. Such code uses the amount type's checked operations
(core/values/Currency.h): +, -, MulDiv, RoundCurrency, Units, WholeQuotient, Magnitude,
FromUnits.

Scope: the sources (not the tests) of every folder that holds amounts: the core, the foundation,
the frameworks, every calculator, the invoicing model and its storage, the sales-and-warehouse
library and the whole ledger; the amount type itself (core/values/Currency.*) passes. A raw count
is a call of Raw() or a name kept from one (const std::int64_t raw = a.Raw();). Findings, with
comments and string literals left out:
- a raw count beside +, - (either a difference or a negation), * (a product, not a
  dereference), +=, -=, *=, ++ or --, also through a cast or parentheses that close after it
  (static_cast<__int128>(a.Raw()) * b.Raw());
- the magnitude of a raw count through abs, llabs, labs or qAbs (undefined for the lowest);
- Currency::FromRaw or Currency::FromWide of a count computed by +, - or * (FromRaw(whole *
  Currency::kScale), FromRaw(raw < 0 ? -rounded : rounded)); a negative literal is a count.
A line whose count cannot pass the reach by construction (a constant worked out while compiling,
where a count past it is an error, not a wrap) carries the marker "amount-count: <why>" in a
comment at its end or on the line above; a marker without a reason is a finding itself.
Reading a count to write or format it (its digits by / and %), comparing it or handing it to a
function stays open. The folder (default: the checkout of this file) is read through "git
ls-files" when it is a git checkout, else whole. Exit code 1 and one line a finding; 2 when no
file was checked at all.
"""
import re
import sys

from cpp_sources import blanked, marked_lines, run

SCOPE = ('core/', 'foundation/', 'frameworks/', 'calculators/', 'invoicing/', 'stockvault/',
         'ledger/')
AMOUNT_TYPE = ('core/values/Currency.h', 'core/values/Currency.cpp')

TOKEN = re.compile(r'[A-Za-z_]\w*|\.?\d[\w.\']*|->\*|->|::|\+\+|--|\+=|-=|\*=|/=|%=|<<=|>>=|'
                   r'<=>|<<|<=|>=|==|!=|&&|\|\||\S')
ARITHMETIC = {'+', '-', '*', '+=', '-=', '*=', '++', '--'}
# Operators that leave nothing of an operand's own value on their left: a '*' after one is a
# dereference, a '-' a negation.
OPERAND_END = re.compile(r'[A-Za-z_\d\'.]\w*$|[)\]]$')
ABS = {'abs', 'llabs', 'labs', 'qAbs', 'imaxabs'}
MAKERS = {'FromRaw', 'FromWide'}
KEPT = re.compile(r'\b(?:auto|std\s*::\s*int64_t|int64_t|qint64|long\s+long|__int128|Wide)\s*'
                  r'(?:const\s+)?(?P<name>[A-Za-z_]\w*)\s*(?:=|\{)[^;{}]*?'
                  r'(?:\.|->)\s*Raw\s*\(\s*\)\s*\}?\s*;')


def checked(path):
    return (path.startswith(SCOPE) and path.endswith(('.cpp', '.h')) and '/tests/' not in path
            and path not in AMOUNT_TYPE)


def tokens(code):
    """(text, line) of each token of the blanked code, preprocessor lines left out."""
    found = []
    for number, line in enumerate(code.split('\n'), 1):
        if line.lstrip().startswith('#'):
            continue
        found += [(m.group(0), number) for m in TOKEN.finditer(line)]
    return found


def opener(toks, i):
    """The index of the bracket that the closing one at i matches, or -1."""
    pairs = {')': '(', ']': '['}
    close, open_, depth = toks[i][0], pairs[toks[i][0]], 0
    for j in range(i, -1, -1):
        if toks[j][0] == close:
            depth += 1
        elif toks[j][0] == open_:
            depth -= 1
            if depth == 0:
                return j
    return -1


def closer(toks, i):
    """The index of the parenthesis that the opening one at i matches, or len(toks)."""
    depth = 0
    for j in range(i, len(toks)):
        if toks[j][0] == '(':
            depth += 1
        elif toks[j][0] == ')':
            depth -= 1
            if depth == 0:
                return j
    return len(toks)


def chain_start(toks, i):
    """The first token of the operand whose last token is at i: names joined by '.', '->' and
    '::', calls and subscripts (f(*found).Raw(), lines[i]->Net.GetValue().Raw())."""
    while i >= 0:
        text = toks[i][0]
        if text in (')', ']'):
            j = opener(toks, i)
            if j < 0:
                return i
            i = j
            if i > 0 and OPERAND_END.search(toks[i - 1][0]) and toks[i - 1][0] not in ABS:
                i -= 1
            else:
                return i
        elif not OPERAND_END.search(text):
            return i + 1
        if i > 0 and toks[i - 1][0] in ('.', '->', '::'):
            i -= 2
            continue
        return i
    return 0


def binary_or_negation(toks, i):
    """Whether the arithmetic token at i computes with what stands beside it: every one but a
    '*' that dereferences."""
    if toks[i][0] != '*':
        return True
    return i > 0 and OPERAND_END.search(toks[i - 1][0]) is not None


def beside_arithmetic(toks, first, last):
    """Whether the operand from first to last stands beside an arithmetic operator: after the
    parentheses that close after it, or before it past the ones that open before it (a call's or
    cast's own parenthesis ends the search)."""
    j = last + 1
    while j < len(toks) and toks[j][0] == ')':
        j += 1
    if j < len(toks) and toks[j][0] in ARITHMETIC:
        return True
    j = first - 1
    while j >= 0 and toks[j][0] == '(':
        if j > 0 and OPERAND_END.search(toks[j - 1][0]):
            return False
        j -= 1
    return j >= 0 and toks[j][0] in ARITHMETIC and binary_or_negation(toks, j)


def raw_counts(toks, kept):
    """(first, last) token indices of each raw count: a Raw() call with its operand, or a kept
    name."""
    for i, (text, _) in enumerate(toks):
        if (text == 'Raw' and 0 < i and toks[i - 1][0] in ('.', '->') and
                toks[i + 1:i + 3] and [t for t, _ in toks[i + 1:i + 3]] == ['(', ')']):
            yield chain_start(toks, i - 2), i + 2
        elif (text in kept and not (i > 0 and toks[i - 1][0] in ('.', '->', '::')) and
              not (i + 1 < len(toks) and toks[i + 1][0] == '(')):
            yield i, i


def computed(toks, begin, end):
    """Whether the tokens from begin to end compute by +, - or *; a negative literal does not."""
    for j in range(begin, end):
        text = toks[j][0]
        if text not in ARITHMETIC or not binary_or_negation(toks, j):
            continue
        if (text == '-' and j + 1 < end and re.match(r'\.?\d', toks[j + 1][0]) and
                not OPERAND_END.search(toks[j - 1][0])):
            continue
        return True
    return False


def check_file(path, source):
    code = blanked(source)
    kept = {m.group('name') for m in KEPT.finditer(code)}
    toks = tokens(code)
    findings = []
    marked = marked_lines(path, source, 'amount-count', findings)
    for first, last in raw_counts(toks, kept):
        if beside_arithmetic(toks, first, last):
            findings.append((path, toks[last][1], 'computes with an amount\'s raw count'))
        j = first - 1
        while j >= 0 and toks[j][0] == '(':
            if j > 0 and toks[j - 1][0] in ABS:
                findings.append((path, toks[j][1], 'takes the magnitude of an amount\'s raw '
                                 'count'))
                break
            j -= 1
    for i, (text, line) in enumerate(toks):
        if text in MAKERS and i + 1 < len(toks) and toks[i + 1][0] == '(':
            if computed(toks, i + 2, closer(toks, i + 1)):
                findings.append((path, line, 'makes an amount of a count computed outside the '
                                 'amount type'))
    return [f for f in findings if f[1] not in marked or f[2].startswith('an amount-count')]


if __name__ == '__main__':
    sys.exit(run('check_amount_counts', checked, check_file, sys.argv))
