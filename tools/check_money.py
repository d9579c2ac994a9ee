#!/usr/bin/env python3
"""Fails where the code that computes money does so through a double.

    tools/check_money.py [folder]

An amount is a Currency, an exact count of ten-thousandths, and every figure of the books is the
exact decimal computation rounded once: a share, a rate or a division goes through ShareOf,
PercentOf, ScaledToCents, CalcVatFromNet or ExactDecimal. An amount turned into a double and
computed with loses the half grosz a binary fraction cannot hold (2,50 × 23 % is 0,575, a double's
0,57499...): the result is a grosz short.

Scope: the sources (not the tests) of every folder that holds amounts: the core, the foundation,
the frameworks, every calculator, the invoicing model and its storage, the sales-and-warehouse
library and the whole ledger. Findings, on each line with comments and string literals left out
(an amount's double is ForDisplay(), or a ToDouble() of any kind):
- a double of an amount beside an arithmetic operator, or inside RoundToDecimals, a rounding of
  the C library, FloatToCurr or a comparison of a product;
- FloatToCurr(...) or TryFloatToCurr(...) of a product or a quotient
  (FloatToCurr(RoundToDecimals(a * b, 2)), TryFloatToCurr(money(x) * rate, out));
- FloatToCurr of a share's or a rate's stored value (FloatToCurr(d->FundShare().GetValue())):
  the share loses its decimals past the fourth;
- an amount's raw count turned into a floating type (double(x.Raw()), (double)x.Raw(),
  static_cast<long double>(x.Raw())) or divided by a floating literal (x.Raw() / 10000.0);
- Currency::FromRaw of a rounding of the C library or of a scaled double
  (FromRaw(std::llround(value * 10000)), FromRaw(std::int64_t(x * 10000 + 0.5)));
- a rounding to grosze through a double: std::round(x * 100) / 100, std::floor(x * 100 + 0.5)
  / 100, qRound(x * 100), qRound(100 * x);
- an amount kept in a double, a float or an auto (double price = item.Price.GetValue()
  .ForDisplay(), auto v = x.ForDisplay(), FValue = x.ForDisplay()), a member set to one in a
  constructor's list (: FNet(net.ForDisplay())), or cast to a floating type
  (static_cast<double>(x.ForDisplay()));
- an amount's double given back by a function of a floating type (long double Wide() const
  { return FNet.ForDisplay(); }), and a call of such a function, in any file, computed with
  (FloatToText(NetOfItem(a) * 0.23, 2));
- an amount's raw count kept and then turned into a floating type (const auto raw = a.Raw();
  static_cast<double>(raw) / 10000);
- QString::number of an amount's double, or of a name the file sets to one;
- FloatToCurr of a text read through a double (FloatToCurr(QLocale().toDouble(s)));
- DisplayDoubleReader, which hands out a shown amount's double, anywhere but in the functions
  that format, paint or export a number;
- a share or a rate held as a double multiplied or divided in a statement that makes an amount
  of it or rounds it (FloatToCurr, ForDisplay, llround, RoundToDecimals).
A line whose double is shown and never stored or summed carries the marker "money-double: <why>"
in a comment at its end or on the line above; a marker without a reason is a finding itself. The
folder (default: the checkout of this file) is read through "git ls-files" when it is a git
checkout, else whole. Exit code 1 and one line a finding; 2 when no file was checked at all.
"""
import os
import re
import sys

from cpp_sources import blanked, files

SCOPE = ('core/', 'foundation/', 'frameworks/', 'calculators/', 'invoicing/', 'stockvault/',
         'ledger/')

MARKER = re.compile(r'money-double:(?P<why>[^\n]*)')

TO_DOUBLE = r'\.\s*(?:ToDouble|ForDisplay)\s*\(\s*\)'
# Not ->, ++, +=, ->* or .* (a pointer to a member), nor a comment's slashes.
ARITHMETIC = r'(?<![-+*/=!<>&|.])[-+*/](?![-+=>*/])'
RAW = r'\.\s*Raw\s*\(\s*\)'
FLOATING = r'(?:long\s+double|double|float)'
# A floating literal: 10000.0, .5, 1e4.
FLOAT_LITERAL = r'(?:\d+\.\d*|\.\d+|\d+[eE][-+]?\d+)'
SHARE_WORD = r'\w*(?:[Ss]hare|[Rr]ate|[Ff]raction|[Pp]ercent)\w*'
# A member by the code's naming: FNet.
MEMBER = r'F[A-Z]\w*'
# What an amount's double is read from: item->Net.GetValue(), (e.*c.Amount)(), lines[i].
OPERAND = r'[\w:.\->()\[\]*]*?'
CAST_TO_FLOATING = (r'(?:\bstatic_cast\s*<\s*' + FLOATING + r'\s*>\s*\(|(?<![\w])' + FLOATING +
                    r'\s*\(|\(\s*' + FLOATING + r'\s*\))')
# A function of a floating type: "long double Wide() const {", "double TRow::Net(int i) const".
FLOATING_FUNCTION = re.compile(r'^(?:(?:static|inline|constexpr|virtual|friend)\s+)*' + FLOATING +
                               r'\s+(?P<name>[\w:~]+)\s*\([^;{}=]*\)\s*(?:const\s*)?'
                               r'(?:noexcept\s*)?(?:override\s*)?(?:\{|$)')
RETURNED = re.compile(r'\breturn\s+' + OPERAND + TO_DOUBLE + r'\s*;')
# An amount's count kept under a name: "const auto raw = a.Raw();".
KEPT_RAW = re.compile(r'\b(?:auto|std::int64_t|int64_t|qint64|long\s+long)\s+(?P<name>\w+)\s*'
                      r'(?:=|\{)\s*' + OPERAND + RAW + r'\s*\}?\s*;')
# A name set to an amount's double: "FNet = a.ForDisplay();", ": FNet(a.ForDisplay())".
SET_TO_DOUBLE = re.compile(r'(?P<name>\w+)\s*(?:=|\(|\{)\s*' + OPERAND + TO_DOUBLE)
# The functions that format, paint or export a number, the only ones DisplayDoubleReader serves.
READERS = ('core/values/FloatFormat.cpp', 'core/values/NumberUtils.cpp',
           'core/values/StoredValues.cpp', 'frameworks/lists/ExportValueText.cpp',
           'frameworks/windows/SmartListModel.cpp')
READER = re.compile(r'\bDisplayDoubleReader\s*::\s*Read\b')
CHECKS = [
    (re.compile(TO_DOUBLE + r'\s*' + ARITHMETIC),
     'computes with an amount turned into a double'),
    # A binary operator before it: after an operand, not a sign or a dereference.
    (re.compile(r'[\w)\]]\s*' + ARITHMETIC + r'\s*[\w:>.\-()]*?' + TO_DOUBLE),
     'computes with an amount turned into a double'),
    (re.compile(r'\b(?:RoundToDecimals|RoundHalfUp|FloatToCurr|TryFloatToCurr|llround|lround|'
                r'round|floor|ceil|trunc|qRound|qRound64)\s*\([^;]*?' + TO_DOUBLE),
     'rounds an amount turned into a double'),
    (re.compile(r'\b(?:Try)?FloatToCurr\s*\([^;]*?[\w)\]]\s*[*/]\s*[\w(]'),
     'makes an amount of a product or quotient of doubles'),
    (re.compile(r'\b(?:Try)?FloatToCurr\s*\(\s*[^;]*?' + SHARE_WORD +
                r'\s*(?:\(\s*\))?\s*(?:\.|->)\s*GetValue\s*\(\s*\)'),
     'makes an amount of a share, cutting its decimals'),
    (re.compile(r'(?:\b' + FLOATING + r'\s*\(|\(\s*' + FLOATING + r'\s*\)|\bstatic_cast\s*<\s*' +
                FLOATING + r'\s*>\s*\()[^;]*?' + RAW),
     'turns an amount\'s count into a double'),
    (re.compile(RAW + r'\s*\)?\s*[*/]\s*' + FLOAT_LITERAL),
     'turns an amount\'s count into a double'),
    (re.compile(r'\bFromRaw\s*\(\s*(?:std::)?(?:llround|lround|round|floor|ceil|trunc|qRound64|'
                r'qRound)\s*\('),
     'makes an amount of a rounded double'),
    # A scaled double cut to a count: FromRaw(std::int64_t(x * 10000 + 0.5)).
    (re.compile(r'\bFromRaw\s*\(\s*(?:static_cast\s*<\s*)?(?:std::)?(?:int64_t|qint64|long\s+long|'
                r'long)\s*>?\s*\)?\s*\([^;]*?\*\s*(?:10000|1e4|(?:Currency::)?kScale)\b'),
     'makes an amount of a rounded double'),
    # Grosze through a double: std::round(x * 100) / 100, std::floor(100 * x + 0.5) / 100,
    # qRound(x * 100) or qRound(100 * x) of anything but a rate.
    (re.compile(r'\b(?:std::)?(?:round|floor|ceil|trunc|nearbyint|rint|llround|lround)\s*\('
                r'(?:[^;]*?\*\s*100(?:\.0*)?|\s*100(?:\.0*)?\s*\*[^;]*?)'
                r'(?:\s*[-+]\s*0?\.5)?\s*\)\s*/\s*100\b'),
     'rounds to grosze through a double'),
    (re.compile(r'\bqRound(?:64)?\s*\(\s*(?:(?!' + SHARE_WORD + r'\s*\*)[^;]*?\*\s*100(?:\.0*)?\s*\)|'
                r'100(?:\.0*)?\s*\*(?!\s*' + SHARE_WORD + r'\b))'),
     'rounds to grosze through a double'),
    (re.compile(r'\b(?:' + FLOATING + r'|auto)\s*[&*]?\s*\w+\s*(?:=|\{)[^;]*?' + TO_DOUBLE),
     'keeps an amount as a double'),
    # A member or element assigned an amount's double and nothing else.
    (re.compile(r'[\w\])]\s*=\s*[\w:.\->()\[\]*]*?' + TO_DOUBLE + r'\s*;'),
     'keeps an amount as a double'),
    # A member set to one in a constructor's list: ") : FNet(net.ForDisplay())", ", FGross{...}".
    (re.compile(r'(?:\)\s*:|,)\s*' + MEMBER + r'\s*[({]\s*' + OPERAND + TO_DOUBLE + r'\s*[)}]'),
     'keeps an amount as a double'),
    (re.compile(CAST_TO_FLOATING + r'\s*' + OPERAND + TO_DOUBLE),
     'keeps an amount as a double'),
    (re.compile(r'\bQString\s*::\s*number\s*\(\s*' + OPERAND + TO_DOUBLE),
     'writes an amount\'s double past the display functions'),
    (re.compile(r'\b(?:Try)?FloatToCurr\s*\([^;]*?(?<![\w])(?:toDouble|toFloat|TextToFloat|'
                r'StrToFloat|DBTextToFloat|(?:std::)?(?:stod|stold|stof|strtod|atof))\s*\('),
     'makes an amount of a text read through a double'),
]
# A share or rate as a double, multiplied or divided where the line makes or reads an amount.
SHARE = re.compile(r'\b' + SHARE_WORD + r'(?:\s*\.\s*GetValue\s*\(\s*\)|\s*\(\s*\))?\s*[*/]|'
                   r'[*/]\s*(?:\w+\s*(?:->|\.)\s*)*' + SHARE_WORD + r'\b')
AMOUNT = re.compile(r'\b(?:Try)?FloatToCurr\s*\(|' + TO_DOUBLE +
                    r'|\b(?:llround|lround|round|RoundToDecimals)\s*\(')


def checked(path):
    return path.startswith(SCOPE) and path.endswith(('.cpp', '.h')) and '/tests/' not in path


def statements(lines):
    """(first line number, the statement's text) of each statement: a computation may run over
    several lines, as clang-format breaks it."""
    start, parts = None, []
    for number, line in enumerate(lines, 1):
        if not line.strip():
            continue
        if start is None:
            start = number
        parts.append(line.strip())
        if line.rstrip().endswith((';', '{', '}')) or line.lstrip().startswith('#'):
            yield start, number, ' '.join(parts)
            start, parts = None, []
    if parts:
        yield start, len(lines), ' '.join(parts)


def indent(line):
    return len(line) - len(line.lstrip())


def floating_bodies(code):
    """(first line, last line, text, the floating function it lies in or None) of each statement
    of the blanked lines: a function's body ends at the brace level with its head."""
    inside, level = None, 0
    for first, last, text in statements(code):
        head = FLOATING_FUNCTION.search(text)
        if head:
            inside, level = head.group('name').split('::')[-1], indent(code[first - 1])
        yield first, last, text, inside
        if inside and (text.endswith('}') and indent(code[last - 1]) == level):
            inside = None


def floating_helpers(source):
    """The functions of a file that give an amount's double back as a floating type."""
    return {inside for _, _, text, inside in floating_bodies(blanked(source).split('\n'))
            if inside and RETURNED.search(text)}


def check_file(path, source, helpers=frozenset()):
    findings = []
    raw = source.split('\n')
    code = blanked(source).split('\n')
    marked = {}
    for number, line in enumerate(raw, 1):
        m = MARKER.search(line)
        if not m:
            continue
        if not m.group('why').strip(' .'):
            findings.append((path, number, 'a money-double marker must say why'))
            continue
        # At the line's end it covers that line; alone on a line, the statement below.
        own = line[:m.start()].split('//')[0].strip()
        marked[number if own else number + 1] = True
    kept_raw = set()
    set_to_double = set()
    helper_call = helpers and re.compile(
        r'(?<![\w.>])(?:' + '|'.join(map(re.escape, sorted(helpers))) +
        r')\s*\([^()]*(?:\([^()]*\)[^()]*)*\)\s*' + ARITHMETIC + r'|[\w)\]]\s*' + ARITHMETIC +
        r'\s*(?:' + '|'.join(map(re.escape, sorted(helpers))) + r')\s*\(')
    for first, last, text, inside in floating_bodies(code):
        if any(marked.get(n) for n in range(first, last + 1)):
            continue
        whats = [what for pattern, what in CHECKS if pattern.search(text)]
        if inside and RETURNED.search(text):
            whats.append('gives an amount back as a double')
        if READER.search(text) and path not in READERS:
            whats.append('takes an amount\'s double out of its display type')
        if helper_call and helper_call.search(text):
            whats.append('computes with an amount turned into a double')
        for name in kept_raw:
            if re.search(CAST_TO_FLOATING + r'\s*' + re.escape(name) + r'\b|\b' + re.escape(name) +
                         r'\s*\)?\s*[*/]\s*' + FLOAT_LITERAL, text):
                whats.append('turns an amount\'s count into a double')
        for name in set_to_double:
            if re.search(r'\bQString\s*::\s*number\s*\(\s*(?:this\s*->\s*)?' + re.escape(name) +
                         r'\b', text):
                whats.append('writes an amount\'s double past the display functions')
        kept_raw |= {m.group('name') for m in KEPT_RAW.finditer(text)}
        set_to_double |= {m.group('name') for m in SET_TO_DOUBLE.finditer(text)}
        if SHARE.search(text) and AMOUNT.search(text):
            whats.append('multiplies an amount by a share or rate held as a double')
        if whats:
            findings.append((path, first, whats[0]))
    return findings


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    paths = files(root, checked)
    if not paths:
        print('check_money: no file to check under ' + root)
        return 2
    sources = {}
    for path in paths:
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
            sources[path] = f.read()
    # A helper that gives an amount's double back counts wherever it is called.
    helpers = frozenset(name for path, source in sources.items()
                        for name in floating_helpers(source))
    findings = []
    for path, source in sources.items():
        findings += check_file(path, source, helpers)
    for path, line, what in sorted(set(findings)):
        print('%s:%d: %s' % (path, line, what))
    return 1 if findings else 0


if __name__ == '__main__':
    sys.exit(main())
