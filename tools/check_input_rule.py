#!/usr/bin/env python3
"""Fails when window or calculator code turns a widget's text into a number or date by hand.

    tools/check_input_rule.py [folder]

A number, amount, rate or date field takes what is typed through the input rule
(frameworks/windows/InputRule.h, InputGuard.h, the date frame): a refused text stays in the field
with its reason, and the window reads the field through its guard (TakenAmount(GuardOf(*edit)),
TakenText(GuardOf(*edit))). Code that reads a widget's text itself and converts it
(TextToCurrency(edit->text()), edit->text().toDouble(), std::stod(edit->text().toStdString()),
QVariant(edit->text()).toDouble(), edit->text().split(u';')[0].toInt(), QLocale().toDouble(...),
QDate::fromString(...)) takes a text no check saw: "12.50" under a decimal comma, "abc" as 0, a
digit too many rounded away. A QDoubleSpinBox rounds what is typed to its decimals without a word,
a QDoubleValidator takes what the locale's parser takes, and a QSpinBox scaled to a fraction holds
no decimal the user can type.

Scope: the sources (not the tests) of ledger/, calculators/, frameworks/windows, frameworks/lists
and foundation/app/windows: the windows, frames and forms and the logic beside them; not the
ledger's data layers, which hold no window (the model, the store, the JPK schemas and builders,
the KSeF client), nor core/, though their helpers count where a window calls them. Findings:
- a text-to-number or text-to-date conversion (TextTo..., DBTextTo..., StrTo..., TryStrTo...,
  std::stod, sscanf, std::from_chars, toDouble, toInt, fromString, a QTextStream or
  std::istringstream read with >>, ...) whose argument or receiver is a widget's text (text(),
  currentText(), displayText(), toPlainText(), property("text") of a widget, an item's
  text(column), a model's or an item's data(...).toString() of the display or edit role), or a
  part of it; and a cell's data of those roles taken as a number (item(r, c)->data(Qt::EditRole)
  .toDouble());
- a call, with a widget's text, of a helper that converts its text parameter (an auto parameter
  of a lambda too) or a local copy of it: a function or a lambda kept under a name defined in the
  same file, one of the data layers or of the scope under any name, one of core/ that gives a
  number or date back (or answers a bool and gives the number through a reference), or one
  named as a reader of a kind of value (Read.../Parse.../To...Amount, ...);
- a widget's text (or its parts, its std::string, its QVariant) kept in a variable or member that
  such a conversion turns into a number or date: in the same file for a local variable, anywhere
  in scope, the data layers too, for a member (windows hand their texts to their logic in a
  struct), reported where the text is read;
- any QDoubleSpinBox, QDoubleValidator or QInputDialog::getDouble, and a QSpinBox whose value is
  scaled to a fraction or made money (Currency::FromRaw(box->value() * 100)).
The rule's makers themselves pass. The folder (default: the checkout of this file) is read through
"git ls-files" when it is a git checkout, else whole. Exit code 1 and one line a finding, at the
line of the read; 2 when no file was checked at all.
"""
import functools
import os
import re
import sys

import cpp_sources

SCOPE = ('ledger/', 'calculators/', 'frameworks/windows/', 'frameworks/lists/',
         'foundation/app/windows/')
# The core's helpers (DBTextToFloat and kin) are read for what they convert, never checked.
CORE = ('core/',)
DATA_LAYERS = ('ledger/model/', 'ledger/storage/', 'ledger/jpk/schemas/', 'ledger/jpk/builders/',
               'ledger/ksef/client/')
# The rule's makers: where a field's text is checked and turned into its value.
MAKERS = ('frameworks/windows/InputRule.cpp', 'frameworks/windows/InputGuard.cpp',
          'frameworks/windows/TDateFrame.cpp', 'frameworks/windows/WholeNumberBox.cpp')
# Spin boxes that take no keys the rule would refuse, where TakenValue is out of reach: those
# below the whole-number box, and the list view's time picker, whose boxes take arrows only.
SPINS_WITHOUT_KEYS = ('foundation/app/windows/', 'frameworks/windows/SmartListTimeCalendarWnd.cpp')

# property("text") is read as a text too; the literal is blanked with the others, so it is marked
# before (same line, so line numbers hold).
TEXT_PROPERTY = re.compile(r'\bproperty\s*\(\s*(?:u8?|L)?"(?:text|currentText|displayText|'
                           r'plainText)"(?:_s)?\s*\)')
PROPERTY_MARK = 'property_text__()'
# An item of a list or tree widget gives its column's text: item->text(2).
# A model's or an item's data given as a text is a cell's text: model->data(i).toString(),
# item->data(0, Qt::EditRole); a role of the code's own (a date, an id kept under it) is not.
ARGS = (r'\((?=[^()]*(?:DisplayRole|EditRole)|(?![^()]*(?:,|Role)))\s*[^()\s][^()]*'
        r'(?:\([^()]*\)[^()]*)*\)')
READ = (r'(?:->|\.)\s*(?:(?:text|currentText|displayText|toPlainText|property_text__)'
        r'\s*\(\s*\)|text\s*\(\s*(?:\d+|[A-Za-z_]\w*)\s*\)|'
        r'data\s*' + ARGS + r'\s*\.\s*toString\s*\(\s*\))')
READ_RE = re.compile(READ)
# What may follow a read before the conversion and keep the text a widget's, or a part of it.
TEXT_TAIL = r'(?:\s*\.\s*(?:trimmed|simplified|toUpper|toLower|toString|toStdString|' \
            r'toStdU16String|' \
            r'toUtf8|toLatin1|toLocal8Bit|constData|data|c_str)\s*\(\s*\)|' \
            r'\s*\.\s*(?:remove|replace|mid|left|right|chopped|split|section|at|value|first|' \
            r'last|sliced)\s*\([^;]*?\)|\s*\[[^\];]*\])*'
CONVERTER = (r'(?:\w*TextTo\w+|\w*StrTo\w+|TryStrTo\w+|toDouble|toFloat|toInt|toUInt|'
             r'toLong|toULong|toLongLong|toULongLong|toShort|toUShort|toDate|toDateTime|toTime|'
             r'fromString|std\s*::\s*sto\w+|sto(?:d|f|i|l|ll|ul|ull|ld)|(?:std\s*::\s*)?strto\w+|'
             r'(?:std\s*::\s*)?ato(?:f|i|l|ll)|(?:std\s*::\s*)?v?s(?:w)?scanf|'
             r'(?:std\s*::\s*)?from_chars)')
# A cell's data taken as a number: item(r, c)->data(Qt::EditRole).toDouble() (an id kept under
# a role is read with toInt and passes).
DATA_NUMBER = re.compile(r'(?:->|\.)\s*data\s*' + ARGS + r'\s*\.\s*(?:toDouble|toFloat)\s*\(')
# A stream reading numbers out of a text: QTextStream in(&typed); in >> value.
STREAM = re.compile(r'(?<![\w.>])(?:QTextStream|(?:std\s*::\s*)?w?(?:i|)stringstream)\s*'
                    r'(?:[A-Za-z_]\w*\s*)?\(')
EXTRACTION = re.compile(r'[\w)\]]\s*>>\s*[\w*(]')
METHOD = re.compile(r'(?:->|\.)\s*(?:toDouble|toFloat|toInt|toUInt|toLong|toULong|toLongLong|'
                    r'toULongLong|toShort|toUShort|toDate|toDateTime|toTime)\s*\(')
# The windows' own readers of a kind of value (ReadJpkV7Amount(x), ParseRate(x)).
READER = (r'(?:Read|Parse|To)\w*(?:Amount|Currency|Curr|Date|Float|Double|Int|Number|Rate|'
          r'Percent)\w*')
CALL = re.compile(r'(?<![\w.>])(?:' + CONVERTER + '|' + READER + r')\s*\(')
# A widget's text kept: "QString s = edit->text();", "v.Amounts[i] = edits[i]->text().trimmed();".
KEPT = re.compile(r'(?:^|[;{})]|\belse\b)\s*(?:(?:const\s+)?(?:QString|QStringList|'
                  r'QList\s*<\s*QString\s*>|QStringView|QVariant|QByteArray|std\s*::\s*string|'
                  r'auto)\s*&?\s+)?'
                  r'(?P<lhs>[A-Za-z_](?:[\w.>*-]|\[[^\]\n]*\])*?)\s*=\s*'
                  r'(?P<rhs>[\w:*&()\[\]\->.\s]*?' + READ + TEXT_TAIL + r')\s*;', re.M)
# A function defined with a text parameter: "double Figure(const QString& text) {", or a
# lambda kept under a name: "const auto figure = [](const QString& text) {".
DEFINITION = re.compile(r'(?<![\w.>:])(?:\w+\s*::\s*)?(?P<name>[A-Za-z_]\w*)\s*'
                        r'(?:=\s*\[[^\[\]{};]*\]\s*)?'
                        r'\((?P<params>[^(){};]*)\)'
                        r'\s*(?:const\s*)?(?:mutable\s*)?(?:noexcept\s*)?'
                        r'(?:->\s*[\w:<>]+\s*)?\{')
# A lambda's auto parameter takes a text as well: [](const auto& typed).
TEXT_PARAM = re.compile(r'(?:QString|QStringView|std\s*::\s*string|QVariant|\bauto)\s*&{0,2}\s*'
                        r'(?P<name>[A-Za-z_]\w*)\s*(?:=[^,]*)?(?:,|$)')
DECLARED = re.compile(r'\b(?:QString|QStringView|std\s*::\s*string|QVariant|auto)\s*&{0,2}\s+\w')
# A copy of a text parameter: "const QString copy = text.trimmed();".
COPY = (r'(?:QString|QStringView|QByteArray|std\s*::\s*string|auto)\s*&?\s*(?P<name>[A-Za-z_]\w*)'
        r'\s*(?:=|\(|\{)\s*')
NUMERIC = (r'\b(?:double|float|int|long|(?:std\s*::\s*)?u?int\d+_t|Currency|TDateTime|QDate|'
           r'QDateTime)')
NUMERIC_RESULT = re.compile(NUMERIC + r'\s*[&*]?\s*(?:\w+\s*::\s*)?$')
# A helper that answers whether it read the number and gives the number through a reference:
# bool Figured(const QString& text, double& value).
BOOL_RESULT = re.compile(r'\bbool\s*(?:\w+\s*::\s*)?$')
NUMERIC_OUT = re.compile(r'(?<!const )' + NUMERIC + r'\s*&\s*\w')
KEYWORDS = {'if', 'for', 'while', 'switch', 'catch', 'return', 'sizeof', 'decltype'}
SPIN = re.compile(r'\b(?:QDoubleSpinBox|QDoubleValidator|QInputDialog\s*::\s*getDouble)\b')
SPIN_BOX = re.compile(r'\bQSpinBox\s*\*\s*(?:const\s+)?(?P<name>[A-Za-z_]\w*)|'
                      r'(?P<made>[A-Za-z_]\w*)\s*=\s*(?:new\s+QSpinBox|NewNamed\s*<\s*QSpinBox|'
                      r'Named\s*\(\s*new\s+QSpinBox)')
SCALED = (r'\s*(?:->|\.)\s*value\s*\(\s*\)\s*(?:[/]\s*[\d.]+|[*]\s*\d*\.\d+)')
MONEY = re.compile(r'\b(?:FloatToCurr|Currency(?:\s*::\s*\w+)?|double|float)\s*\(')


def in_scope(path):
    return (path.startswith(SCOPE + CORE) and path.endswith(('.cpp', '.h')) and
            '/tests/' not in path)


def checked(path):
    return (in_scope(path) and not path.startswith(DATA_LAYERS + CORE) and
            path not in MAKERS)


def receiver(text, dot):
    """Where the expression a method called at dot (its '.' or '->') is called on starts."""
    i = dot
    while i > 0 and text[i - 1].isspace():
        i -= 1
    while i > 0:
        c = text[i - 1]
        if c in ')]':
            i = max(cpp_sources.opener(text, i - 1), 0)
        elif c.isalnum() or c in '_.:':
            i -= 1
        elif c == '>' and i >= 2 and text[i - 2] == '-':
            i -= 2
        else:
            break
    return i


def line_of(text, offset):
    return text.count('\n', 0, offset) + 1


def name_of(lhs):
    """The variable or member a kept text goes into, and whether it is a member."""
    member = '.' in lhs or '->' in lhs
    name = re.sub(r'\[[^\]]*\]', '', lhs)
    return re.split(r'->|\.', name)[-1].strip('*& '), member


def converts(expression, word):
    return re.search(r'(?<![\w.>])' + re.escape(word) + r'\b', expression) is not None


@functools.lru_cache(maxsize=None)
def helper_calls(helpers):
    return re.compile(r'(?<![\w])(?:' + '|'.join(map(re.escape, sorted(helpers))) + r')\s*\(')


def conversions(text, helpers=()):
    """(offset, where the text converted starts, that text) of each conversion: the arguments
    of a converter, a reader or one of the helpers, the receiver and the arguments of a
    conversion method."""
    for m in CALL.finditer(text):
        yield m.start(), m.end(), cpp_sources.inside(text, m.end() - 1)
    if helpers:
        for m in helper_calls(frozenset(helpers)).finditer(text):
            args = cpp_sources.inside(text, m.end() - 1)
            if not DECLARED.search(args):  # the helper's own declaration
                yield m.start(), m.end(), args
    for m in METHOD.finditer(text):
        start = receiver(text, m.start())
        yield m.start(), start, text[start:m.start()]
        yield m.start(), m.end(), cpp_sources.inside(text, m.end() - 1)
    if EXTRACTION.search(text):
        for m in STREAM.finditer(text):
            yield m.start(), m.end(), cpp_sources.inside(text, m.end() - 1)


def definitions(text, numeric_only=False):
    """(name, text parameters, body) of each function text defines with a text parameter; with
    numeric_only, of those that give a number or date back (the core's setters take a text into
    a value of any type, a text field's too)."""
    found = []
    for m in DEFINITION.finditer(text):
        params = [p.group('name') for p in TEXT_PARAM.finditer(m.group('params'))]
        before = text[max(0, m.start() - 80):m.start()]
        if numeric_only and not (NUMERIC_RESULT.search(before) or
                                 (BOOL_RESULT.search(before) and
                                  NUMERIC_OUT.search(m.group('params')))):
            continue
        if params and m.group('name') not in KEYWORDS:
            found.append((m.group('name'), params, cpp_sources.inside(text, m.end() - 1)))
    return found


def copies(body, params):
    """The text parameters and the local copies made of them, a copy of a copy too."""
    names = set(params)
    while True:
        found = {m.group('name') for name in names
                 for m in re.finditer(COPY + r'(?<![\w.>])' + re.escape(name) + r'\b', body)}
        if found <= names:
            return names
        names |= found


def helpers_in(defined, known):
    """The functions among defined that turn a text parameter, or a copy of it, into a number or
    date."""
    return {name for name, params, body in defined
            if any(converts(args, p) for _, _, args in conversions(body, known)
                   for p in copies(body, params))}


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    paths = cpp_sources.files(root, in_scope)
    if not any(checked(p) for p in paths):
        print('check_input_rule: no file to check under ' + root)
        return 2
    sources = {}
    for path in paths:
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
            sources[path] = cpp_sources.blanked(TEXT_PROPERTY.sub(PROPERTY_MARK, f.read()))

    # Helpers that convert a text parameter: those of the data layers and the scope count
    # everywhere, those of one file in that file; found again until no new one turns up (a
    # helper calling a helper).
    defined = {path: definitions(text, path.startswith(CORE)) for path, text in sources.items()}
    shared = set()
    local = {path: set() for path in sources}
    while True:
        grown = False
        for path in sources:
            if path in MAKERS:
                continue
            found = helpers_in(defined[path], shared | local[path]) - shared - local[path]
            if found:
                grown = True
                local[path] |= found
                if path.endswith('.cpp') or path.startswith(DATA_LAYERS + CORE):
                    shared |= found
        if not grown:
            break

    findings = []
    kept = []  # (path, line, name, member)
    def helpers_of(path):
        # A function the file defines itself is the one its calls of that name reach.
        return (shared - {name for name, _, _ in defined[path]}) | local[path]

    # Spin boxes by name: a member is declared in a header and read in its window's source.
    spins = {m.group('name') or m.group('made') for text in sources.values()
             for m in SPIN_BOX.finditer(text)}
    spin_names = '|'.join(sorted(map(re.escape, spins)))
    spin_value = spin_names and re.compile(r'(?<![\w])(?:' + spin_names +
                                           r')\s*(?:->|\.)\s*value\s*\(')
    spin_scaled = spin_names and re.compile(r'(?<![\w])(?:' + spin_names + ')' + SCALED)
    for path, text in sources.items():
        if not checked(path):
            continue
        helpers = helpers_of(path)
        for m in SPIN.finditer(text):
            findings.append((path, line_of(text, m.start()),
                             '%s takes a number the input rule never sees; use a number edit '
                             'of the input rule' % m.group(0)))
        if spin_value and not path.startswith(SPINS_WITHOUT_KEYS):
            for m in spin_value.finditer(text):
                findings.append((path, line_of(text, m.start()),
                                 'reads a spin box past its guard, which a refused text would '
                                 'not stop; read it through TakenValue'))
        if spin_value:
            scaled = [m.start() for m in spin_scaled.finditer(text)]
            made = [m.start() for m in MONEY.finditer(text)
                    if spin_value.search(cpp_sources.inside(text, m.end() - 1))]
            for offset in scaled + made:
                findings.append((path, line_of(text, offset),
                                 'a QSpinBox holds no decimal the user can type; use a number '
                                 'edit of the input rule'))
        for _, start, args in conversions(text, helpers):
            read = READ_RE.search(args)
            if read:
                findings.append((path, line_of(text, start + read.start()),
                                 'turns a widget\'s text into a number or date by hand'))
        for m in DATA_NUMBER.finditer(text):
            findings.append((path, line_of(text, m.start()),
                             'turns a widget\'s text into a number or date by hand'))
        for m in KEPT.finditer(text):
            name, member = name_of(m.group('lhs'))
            if name:
                kept.append((path, line_of(text, m.start('lhs')), name, member))

    # A kept text counts where a conversion turns its variable (same file) or member (anywhere
    # in scope, the data layers too: a window hands its texts to them) into a number or date.
    converted_members = {}
    converted_locals = {}
    word = re.compile(r'(->|\.)?\s*\b([A-Za-z_]\w*)\b')
    for path, text in sources.items():
        if path in MAKERS or path.startswith(CORE):
            continue
        for offset, _, args in conversions(text, helpers_of(path)):
            for m in word.finditer(args):
                where = (path, line_of(text, offset))
                if m.group(1):
                    converted_members.setdefault(m.group(2), []).append(where)
                else:
                    converted_locals.setdefault((path, m.group(2)), where)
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
