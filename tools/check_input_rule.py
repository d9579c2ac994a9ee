#!/usr/bin/env python3
"""Fails when window or calculator code turns a widget's text into a number or date by hand.

    tools/check_input_rule.py [folder]

A number, amount, rate or date field takes what is typed through the input rule
(frameworks/windows/InputRule.h, InputGuard.h, the date frame): a refused text stays in the field
with its reason, and the window reads the field through TakenText or its guard. Code that reads a
widget's text itself and converts it (TextToCurrency(edit->text()), edit->text().toDouble(),
QLocale().toDouble(...), QDate::fromString(...)) takes a text no check saw: "12.50" under a decimal
comma, "abc" as 0, a digit too many rounded away. A QDoubleSpinBox rounds what is typed to its
decimals without a word.

Scope: the sources (not the tests) of ledger/, calculators/, frameworks/windows, frameworks/lists
and foundation/app/windows: the windows, frames and forms and the logic beside them; not the
ledger's data layers, which hold no window (the model, the store, the JPK schemas and builders,
the KSeF client). Findings:
- a text-to-number or text-to-date conversion (TextTo..., StrTo..., TryStrTo..., toDouble,
  toInt, fromString, ...) whose argument or receiver is a widget's text (text(), currentText(),
  displayText(), toPlainText() of a widget);
- a widget's text kept in a variable or member that such a conversion turns into a number or
  date: in the same file for a local variable, anywhere in scope for a member (windows hand their
  texts to their logic in a struct), reported where the text is read;
- any QDoubleSpinBox.
Reading through TakenText(...) or a guard's Value() is the rule's own way and passes; so do the
rule's makers themselves. The folder (default: the checkout of this file) is read through
"git ls-files" when it is a git checkout, else whole. Exit code 1 and one line a finding; 2 when
no file was checked at all.
"""
import os
import re
import subprocess
import sys

SCOPE = ('ledger/', 'calculators/', 'frameworks/windows/', 'frameworks/lists/',
         'foundation/app/windows/')
DATA_LAYERS = ('ledger/model/', 'ledger/storage/', 'ledger/jpk/schemas/', 'ledger/jpk/builders/',
               'ledger/ksef/client/')
# The rule's makers: where a field's text is checked and turned into its value.
MAKERS = ('frameworks/windows/InputRule.cpp', 'frameworks/windows/InputGuard.cpp',
          'frameworks/windows/TDateFrame.cpp')

READ = r'(?:->|\.)\s*(?:text|currentText|displayText|toPlainText)\s*\(\s*\)'
READ_RE = re.compile(READ)
# What may follow a read before the conversion and keep the text a widget's.
TEXT_TAIL = r'(?:\s*\.\s*(?:trimmed|simplified|toUpper|toLower)\s*\(\s*\)|' \
            r'\s*\.\s*(?:remove|replace|mid|left|right|chopped)\s*\([^;]*?\))*'
CONVERTER = (r'(?:TextTo\w+|StrTo\w+|TryStrTo\w+|\w*TextToDate\w*|toDouble|toFloat|toInt|toUInt|'
             r'toLong|toULong|toLongLong|toULongLong|toShort|toUShort|toDate|toDateTime|toTime|'
             r'fromString)')
# A conversion called as a method of a widget's text: edit->text().toDouble().
METHOD_ON_READ = re.compile(READ + TEXT_TAIL + r'\s*\.\s*' + CONVERTER + r'\s*\(')
# A conversion called with arguments: TextToCurrency(x), QLocale().toDouble(x), QDate::fromString(x),
# and the windows' own readers of a kind of value (ReadJpkV7Amount(x), ParseRate(x)).
READER = (r'(?:Read|Parse|To)\w*(?:Amount|Currency|Curr|Date|Float|Double|Int|Number|Rate|'
          r'Percent)\w*')
CALL = re.compile(r'\b(?:' + CONVERTER + '|' + READER + r')\s*\(')
# A widget's text kept: "QString s = edit->text();", "v.Amounts[i] = edits[i]->text().trimmed();".
KEPT = re.compile(r'(?:^|[;{})]|\belse\b)\s*(?:(?:const\s+)?(?:QString|auto)\s*&?\s+)?'
                  r'(?P<lhs>[A-Za-z_](?:[\w.>*-]|\[[^\]\n]*\])*?)\s*=\s*'
                  r'(?P<rhs>[\w:*&()\[\]\->.\s]*?' + READ + TEXT_TAIL + r')\s*;', re.M)
TAKEN = re.compile(r'\bTakenText\s*\(')
SPIN = re.compile(r'\bQDoubleSpinBox\b')
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
LITERAL = re.compile(r'"(?:\\.|[^"\\\n])*"')


def checked(path):
    return (path.startswith(SCOPE) and not path.startswith(DATA_LAYERS)
            and path.endswith(('.cpp', '.h')) and '/tests/' not in path and path not in MAKERS)


def files(root):
    try:
        listed = subprocess.run(['git', '-C', root, 'ls-files', '-z'], capture_output=True,
                                check=True).stdout.decode('utf-8').split('\0')
        if os.path.exists(os.path.join(root, '.git')):
            return sorted(p for p in listed if p and checked(p))
    except (OSError, subprocess.CalledProcessError):
        pass
    found = []
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames[:] = [d for d in dirnames if not d.startswith(('.', 'build'))]
        for name in filenames:
            rel = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, '/')
            if checked(rel):
                found.append(rel)
    return sorted(found)


def blanked(text):
    """The text with comments and string literals blanked out, line breaks and offsets kept."""
    def blank(match):
        return re.sub(r'[^\n]', ' ', match.group(0))
    text = COMMENT.sub(blank, text)
    return LITERAL.sub(lambda m: '"' + ' ' * (len(m.group(0)) - 2) + '"', text)


def arguments(text, open_paren):
    """The text between the parenthesis at open_paren and its match."""
    depth = 0
    for i in range(open_paren, len(text)):
        if text[i] == '(':
            depth += 1
        elif text[i] == ')':
            depth -= 1
            if depth == 0:
                return text[open_paren + 1:i]
    return text[open_paren + 1:]


def without_taken(text):
    """text with every TakenText(...) call removed: what it reads is the rule's."""
    while True:
        m = TAKEN.search(text)
        if not m:
            return text
        inner = arguments(text, m.end() - 1)
        text = text[:m.start()] + text[m.end() + len(inner) + 1:]


def line_of(text, offset):
    return text.count('\n', 0, offset) + 1


def name_of(lhs):
    """The variable or member a kept text goes into, and whether it is a member."""
    member = '.' in lhs or '->' in lhs
    name = re.sub(r'\[[^\]]*\]', '', lhs)
    return re.split(r'->|\.', name)[-1].strip('*& '), member


def conversions(text):
    """(offset, argument text) of each conversion with arguments."""
    for m in CALL.finditer(text):
        yield m.start(), arguments(text, m.end() - 1)


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    paths = files(root)
    if not paths:
        print('check_input_rule: no file to check under ' + root)
        return 2
    sources = {}
    for path in paths:
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
            sources[path] = blanked(f.read())

    findings = []
    kept = []  # (path, line, name, member, read)
    for path, text in sources.items():
        for m in SPIN.finditer(text):
            findings.append((path, line_of(text, m.start()),
                             'QDoubleSpinBox rounds what is typed; use a number edit of the '
                             'input rule'))
        for m in METHOD_ON_READ.finditer(without_taken(text)):
            findings.append((path, line_of(text, m.start()),
                             'turns a widget\'s text into a number or date by hand'))
        for offset, args in conversions(text):
            if READ_RE.search(without_taken(args)):
                findings.append((path, line_of(text, offset),
                                 'turns a widget\'s text into a number or date by hand'))
        for m in KEPT.finditer(text):
            if TAKEN.search(m.group('rhs')):
                continue
            name, member = name_of(m.group('lhs'))
            if name:
                kept.append((path, line_of(text, m.start('lhs')), name, member))

    # A kept text counts where a conversion turns its variable (same file) or member (anywhere
    # in scope) into a number or date.
    converted_members = {}
    converted_locals = {}
    word = re.compile(r'(->|\.)?\s*\b([A-Za-z_]\w*)\b')
    for path, text in sources.items():
        for offset, args in conversions(text):
            for m in word.finditer(args):
                where = (path, line_of(text, offset))
                if m.group(1):
                    converted_members.setdefault(m.group(2), []).append(where)
                else:
                    converted_locals.setdefault((path, m.group(2)), where)
        for m in re.finditer(r'\b([A-Za-z_]\w*)\s*(?:\[[^\]]*\])?\s*\.\s*' + CONVERTER +
                             r'\s*\(', text):
            converted_locals.setdefault((path, m.group(1)), (path, line_of(text, m.start())))
    for path, line, name, member in kept:
        if member:
            # The logic beside the window, where there is such a conversion.
            places = converted_members.get(name, [])
            near = [p for p in places if os.path.dirname(p[0]) == os.path.dirname(path)]
            where = (near or places or [None])[0]
        else:
            where = converted_locals.get((path, name))
        if where:
            findings.append((path, line, 'keeps a widget\'s text in %s, which %s:%d turns into '
                             'a number or date by hand' % (name, where[0], where[1])))

    for path, line, what in sorted(set(findings)):
        print('%s:%d: %s' % (path, line, what))
    return 1 if findings else 0


if __name__ == '__main__':
    sys.exit(main())
