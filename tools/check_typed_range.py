#!/usr/bin/env python3
"""Fails when a typed number is narrowed on its way to the value that stores it.

    tools/check_typed_range.py [folder]

A window reads a typed number through its guard (TakenInteger, TakenNumber, TakenValue, TakenText
of frameworks/windows/InputGuard.h), and the field's check refuses, beside the field, every
number its value cannot hold: TakenWhole<std::uint16_t>(GuardOf(*EPort)) demands a field whose
top a port holds. A cast of what a reader took (std::uint32_t(TakenInteger(...)),
int(TakenNumber(...))) or an integer declared from it (int day = TakenInteger(...)) cuts a number
past the type without a word: 4294967296 stored as port 0. A wrapping conversion (TextToInt,
LenientTextToInt, DBTextToInt, which keep the low 32 bits of what the program reads from its own
files) does the same to a taken text, whether it is handed over at once, kept in a local variable
or kept in a member of a form that a logic file converts (form.Port = TakenText(...) in a window,
AccountFormInt(form.Port) elsewhere).

Scope: the sources (not the tests) of ledger/, calculators/, frameworks/windows, frameworks/lists
and foundation/app/windows. Findings:
- a cast to an integer type (to one narrower than 64 bits, or unsigned, for a whole number;
  to any integer or float for a number) whose operand holds a taken value (TakenInteger,
  TakenNumber; a spin box's TakenValue is the int its range holds), and a variable of such a
  type a taken value starts;
- a call of a wrapping conversion, or of a function of the scope that hands its text parameter
  to one, whose argument is a taken text: TakenText(...) itself, a local variable of the same
  file or a member (".Name", "->Name") anywhere in scope given a taken text.
The readers themselves (InputGuard.*) pass. The folder (default: the checkout of this file) is
read through "git ls-files" when it is a git checkout, else whole. Exit code 1 and one line a
finding, at the line of the cast or call; 2 when no file was checked at all.
"""
import os
import re
import sys

import cpp_sources

SCOPE = ('ledger/', 'calculators/', 'frameworks/windows/', 'frameworks/lists/',
         'foundation/app/windows/')
READERS = ('frameworks/windows/InputGuard.h', 'frameworks/windows/InputGuard.cpp')

# Integer types a whole number (an int64) does not fit, and those a double does not.
NARROW_WHOLE = (r'(?:(?:unsigned|signed)\s+)?(?:char|short|int)|unsigned|uint|ushort|uchar|'
                r'(?:std\s*::\s*)?u?int(?:8|16|32)_t|(?:std\s*::\s*)?uint64_t|qu?int(?:8|16|32)|'
                r'quint64|(?:std\s*::\s*)?size_t|qsizetype|unsigned\s+long(?:\s+long)?|'
                r'(?:std\s*::\s*)?uint_fast\d+_t')
NARROW_NUMBER = NARROW_WHOLE + (r'|long(?:\s+long)?|(?:std\s*::\s*)?int64_t|qint64|float|'
                                r'(?:std\s*::\s*)?ptrdiff_t')
# A spin box's TakenValue is the int its range holds; these readers give what was typed.
WHOLE_READERS = r'TakenInteger'
NUMBER_READERS = r'TakenNumber'


def casts(text, types, readers):
    """Each functional or static cast to one of types whose operand holds a reader's call, and
    each variable of those types a reader's call starts."""
    head = re.compile(r'(?<![\w:.>])(?:static_cast\s*<\s*(?:const\s+)?(?:' + types + r')\s*>\s*'
                      r'(?=\()|(?:' + types + r')\s*(?=[({]))')
    reader = re.compile(r'(?<![\w.>:])' + readers + r'\s*\(')
    for match in head.finditer(text):
        opening = match.end()
        operand = cpp_sources.inside(text, opening)
        if reader.search(operand):
            yield match.start()
    declared = re.compile(r'(?<![\w:])(?:' + types + r')\s+[A-Za-z_]\w*\s*=\s*' + readers +
                          r'\s*\(')
    for match in declared.finditer(text):
        yield match.start()


WRAPPING = ['TextToInt', 'LenientTextToInt', 'DBTextToInt']
TAKEN_TEXT = r'TakenText\s*\('
# "x = TakenText(", "const QString port = TakenText(", "form.Port = TakenText(".
KEPT = re.compile(r'(?P<lhs>[A-Za-z_][\w.>-]*?(?:\[[^\]\n]*\])?)\s*=\s*' + TAKEN_TEXT)
# A function with one text parameter: "std::int32_t AccountFormInt(const QString& text) {".
DEFINITION = re.compile(r'(?<![\w.>:])(?:\w+\s*::\s*)?(?P<name>[A-Za-z_]\w*)\s*'
                        r'\(\s*(?:const\s+)?(?:QString|QStringView)\s*&?\s*(?P<param>[A-Za-z_]\w*)'
                        r'\s*\)\s*(?:const\s*)?(?:noexcept\s*)?\{')
KEYWORDS = {'if', 'for', 'while', 'switch', 'catch', 'return', 'sizeof'}


def in_scope(path):
    return path.startswith(SCOPE) and path.endswith(('.cpp', '.h')) and '/tests/' not in path


def calls(text, names):
    """Each call of one of names: (offset, its arguments)."""
    if not names:
        return
    pattern = re.compile(r'(?<![\w.>:])(?:' + '|'.join(map(re.escape, sorted(names))) +
                         r')\s*\(')
    for match in pattern.finditer(text):
        yield match.start(), cpp_sources.inside(text, match.end() - 1)


def wrapping_helpers(sources):
    """The wrapping conversions and the functions of the scope that hand their text to one."""
    wrapping = set(WRAPPING)
    while True:
        found = set()
        for text in sources.values():
            for match in DEFINITION.finditer(text):
                name, param = match.group('name'), match.group('param')
                if name in KEYWORDS or name in wrapping:
                    continue
                inner = cpp_sources.inside(text, match.end() - 1)
                word = re.compile(r'\b' + re.escape(param) + r'\b')
                if any(word.search(args) for _, args in calls(inner, wrapping)):
                    found.add(name)
        if not found:
            return wrapping
        wrapping |= found


def line_of(text, offset):
    return text.count('\n', 0, offset) + 1


def check(root):
    paths = cpp_sources.files(root, in_scope)
    sources = {}
    for path in paths:
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
            sources[path] = cpp_sources.blanked(f.read())
    wrapping = wrapping_helpers(sources)
    members = set()
    for text in sources.values():
        for match in KEPT.finditer(text):
            lhs = match.group('lhs')
            if '.' in lhs or '->' in lhs:
                members.add(re.split(r'\.|->', lhs)[-1].split('[')[0])
    findings = []
    for path, text in sources.items():
        if path in READERS:
            continue
        for types, readers in ((NARROW_WHOLE, WHOLE_READERS), (NARROW_NUMBER, NUMBER_READERS)):
            for offset in casts(text, types, readers):
                findings.append((path, line_of(text, offset),
                                 'a taken value narrowed by a cast: read it with '
                                 'TakenWhole<T>, the field refusing what T cannot hold'))
        local = {m.group('lhs') for m in KEPT.finditer(text)
                 if '.' not in m.group('lhs') and '->' not in m.group('lhs')}
        kept = [re.compile(TAKEN_TEXT)]
        if local:
            kept.append(re.compile(r'^\s*(?:' + '|'.join(map(re.escape, sorted(local))) +
                                   r')\s*(?:\.\s*\w+\s*\(\s*\)\s*)*$'))
        if members:
            kept.append(re.compile(r'(?:\.|->)\s*(?:' + '|'.join(map(re.escape, sorted(members))) +
                                   r')\b(?!\s*\()'))
        for offset, args in calls(text, wrapping):
            if any(k.search(args) for k in kept):
                findings.append((path, line_of(text, offset),
                                 'a taken text passed to a wrapping conversion: a number past '
                                 'its 32 bits is cut'))
    return len(paths), sorted(set(findings))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(
        os.path.dirname(os.path.abspath(__file__)))
    count, findings = check(root)
    for path, line, message in findings:
        print('%s:%d: %s' % (path, line, message))
    if count == 0:
        print('check_typed_range.py: no file checked under %s' % root, file=sys.stderr)
        return 2
    return 1 if findings else 0


if __name__ == '__main__':
    sys.exit(main())
