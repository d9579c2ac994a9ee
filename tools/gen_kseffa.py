#!/usr/bin/env python3
"""Writes the element classes of the FA(3) e-invoice binding, KsefFaClasses.h and
KsefFaClasses.cpp in ledger/ksef/schema/, from the compact table KsefFaSchema.txt beside them.
With --check, compares the generated texts with the committed files instead (exit 1 when they
differ), so a test can tell that the committed classes still are what the table says."""

import argparse
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SCHEMA_DIR = os.path.join(HERE, '..', 'ledger', 'ksef', 'schema')
BASES = {'document': 'TXsdDocument', 'element': 'TXsdElement', 'sequence': 'TXsdSequence'}


class Row:
    def __init__(self, name, content, occurrence, caption, extras):
        self.name = name
        self.type_id = int(content) if content.isdigit() else 0
        self.repeat = None
        self.cls = None
        if content.startswith('repeat '):
            _, item, low, high = content.split()
            self.repeat = (item, int(low), int(high))
        elif not self.type_id:
            self.cls = content
        words = occurrence.split()
        if not set(words) <= {'req', 'opt', 'alt'} or ('req' in words) == ('opt' in words):
            raise ValueError('bad occurrence %r of %s' % (occurrence, name))
        self.optional = 'opt' in words
        self.alternative = 'alt' in words
        self.both = caption.endswith(' (both)')
        self.caption = caption[:-len(' (both)')] if self.both else caption
        self.items = None
        self.initial = None
        for extra in filter(None, (e.strip() for e in extras.split('|'))):
            key, _, value = extra.partition(' ')
            if key == 'items':
                self.items = ';'.join(i.strip() for i in value.split(';'))
            elif key == 'init':
                self.initial = value
            else:
                raise ValueError('bad extra %r of %s' % (extra, name))

    def member_type(self):
        if self.type_id:
            return 'TXsdElement'
        if self.repeat:
            return 'TMultipliedXsdElement<%s, %d, %d>' % self.repeat
        return self.cls


class Class:
    def __init__(self, name, kind, caption='', item=None, type_id=0):
        self.name, self.kind, self.caption = name, kind, caption
        self.item, self.type_id = item, type_id
        self.rows, self.attrs, self.captions, self.declares = [], [], [], []


def parse(path):
    classes = []
    current = None
    with open(path, encoding='utf-8') as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            try:
                word, _, rest = line.partition(' ')
                if word == 'class':
                    name, kind, *caption = rest.split(' ', 2)
                    current = Class(name, kind, caption[0] if caption else '')
                    if kind not in BASES:
                        raise ValueError('bad base %r' % kind)
                    classes.append(current)
                elif word == 'list':
                    name, item = rest.split()
                    classes.append(Class(name, 'list', item=item))
                    current = None
                elif word == 'values':
                    name, type_id = rest.split()
                    classes.append(Class(name, 'values', type_id=int(type_id)))
                    current = None
                elif word == 'attr':
                    child, name, type_id, *value = rest.split(' ', 3)
                    current.attrs.append((child, name, int(type_id), value[0] if value else None))
                elif word == 'caption':
                    path_, text = rest.split(' ', 1)
                    current.captions.append((path_.split('.'), text))
                elif word == 'declare':
                    current.declares.append(rest)
                else:
                    cells = [c.strip() for c in line.split('|')]
                    cells += [''] * (5 - len(cells))
                    current.rows.append(Row(cells[0], cells[1], cells[2], cells[3],
                                            '|'.join(cells[4:])))
            except (ValueError, AttributeError) as e:
                sys.exit('%s:%d: %s' % (path, number, e))
    return classes


def check(classes):
    names = {c.name: c for c in classes}
    if len(names) != len(classes):
        sys.exit('a class is declared twice')
    for c in classes:
        if c.item and c.item not in names:
            sys.exit('%s: unknown item class %s' % (c.name, c.item))
        for r in c.rows:
            used = r.repeat[0] if r.repeat else r.cls
            if used and used not in names:
                sys.exit('%s.%s: unknown class %s' % (c.name, r.name, used))
    return names


def c_string(text):
    return '"%s"' % text.replace('\\', '\\\\').replace('"', '\\"') if text else 'nullptr'


def header(classes):
    out = ['#pragma once', '',
           '// Generated by tools/gen_kseffa.py from KsefFaSchema.txt; do not edit.', '',
           '#include "Xsd.h"', '', 'namespace KsefFa_v3_0 {', '']
    out += ['class %s;' % c.name for c in classes]
    for c in classes:
        out.append('')
        if c.kind == 'list':
            out += ['class %s : public TXsdElementsList' % c.name, '{', 'public:',
                    '    explicit %s(TXsdElement* parent, const QString& name, '
                    'TXsdStructure* structure = nullptr);' % c.name,
                    '    TXsdElement* CreateItem() override;',
                    '    // index below GetChildCount().',
                    '    %s* Item(std::size_t index) const;' % c.item, '};']
            continue
        if c.kind == 'values':
            out += ['class %s : public TXsdValuesList' % c.name, '{', 'public:',
                    '    explicit %s(TXsdElement* parent, const QString& name, '
                    'TXsdStructure* structure = nullptr);' % c.name, '};']
            continue
        out += ['class %s : public %s' % (c.name, BASES[c.kind]), '{', 'public:']
        if c.kind == 'document':
            out.append('    %s(const QString& name, TXsdStructure* structure);' % c.name)
        else:
            out.append('    %s(TXsdElement* parent, const QString& name, int typeId = 0,' % c.name)
            out.append('        TXsdStructure* structure = nullptr);')
        out += ['    ' + d for d in c.declares]
        out.append('')
        for r in c.rows:
            out.append('    %s* %s;' % (r.member_type(), r.name))
        out.append('};')
    out += ['', '} // namespace KsefFa_v3_0', '']
    return '\n'.join(out)


def source(classes):
    out = ['// Generated by tools/gen_kseffa.py from KsefFaSchema.txt; do not edit.', '',
           '#include "KsefFaClasses.h"', '', '#include "KsefFaBuild.h"', '',
           'namespace KsefFa_v3_0 {', '']
    for c in classes:
        if c.kind == 'list':
            out += ['%s::%s(TXsdElement* parent, const QString& name, TXsdStructure* structure)'
                    % (c.name, c.name),
                    '    : TXsdElementsList(parent, name, structure)', '{',
                    '    Transparent = true;', '}', '',
                    'TXsdElement* %s::CreateItem()' % c.name, '{',
                    '    return new %s(this, Name());' % c.item, '}', '',
                    '%s* %s::Item(std::size_t index) const' % (c.item, c.name), '{',
                    '    return static_cast<%s*>(GetChild(index));' % c.item, '}', '']
            continue
        if c.kind == 'values':
            out += ['%s::%s(TXsdElement* parent, const QString& name, TXsdStructure* structure)'
                    % (c.name, c.name),
                    '    : TXsdValuesList(parent, name, %d, structure)' % c.type_id, '{',
                    '    Transparent = true;', '}', '']
            continue
        table = 'k%sRows' % c.name[len('TKsefFa_'):]
        out.append('static const KsefFaRow %s[] = {' % table)
        for r in c.rows:
            flags = [f for f, on in (('KsefFaOptional', r.optional),
                                     ('KsefFaAlternative', r.alternative),
                                     ('KsefFaBoth', r.both)) if on]
            make = 'nullptr'
            if not r.type_id:
                make = '&KsefFaMake<%s>' % r.member_type()
            out.append('    {%s, %d, %s, %s, %s, %s, %s},' % (
                c_string(r.name), r.type_id, make, ' | '.join(flags) or '0', c_string(r.caption),
                c_string(r.items), c_string(r.initial)))
        out.append('};')
        out.append('')
        if c.kind == 'document':
            out += ['%s::%s(const QString& name, TXsdStructure* structure)' % (c.name, c.name),
                    '    : TXsdDocument(name, structure)']
        else:
            base_args = 'parent, name' if c.kind == 'sequence' else 'parent, name, 0'
            out += ['%s::%s(TXsdElement* parent, const QString& name, int, TXsdStructure*)'
                    % (c.name, c.name),
                    '    : %s(%s)' % (BASES[c.kind], base_args)]
        out += ['{', '    KsefFaBuild(*this, %s);' % table]
        for i, r in enumerate(c.rows):
            out.append('    %s = KsefFaChild<%s>(*this, %d);' % (r.name, r.member_type(), i))
        if c.caption:
            out.append('    KsefFaCaptionOnly(*this, %s);' % c_string(c.caption))
        for path_, text in c.captions:
            out.append('    KsefFaCaptionOnly(*%s, %s);' % ('->'.join(path_), c_string(text)))
        for child, name, type_id, value in c.attrs:
            target = 'this' if child == '.' else child
            out.append('    KsefFaAttribute(*%s, %s, %d, %s);' % (target, c_string(name), type_id,
                                                                   c_string(value)))
        out += ['}', '']
    out += ['} // namespace KsefFa_v3_0', '']
    return '\n'.join(out)


def formatted(text, path):
    """The text as clang-format (the root .clang-format) writes it, as every C++ file is kept."""
    tool = shutil.which('clang-format')
    if not tool:
        sys.exit('clang-format is needed to write the generated classes')
    return subprocess.run([tool, '--assume-filename=' + os.path.abspath(path)], input=text,
                          capture_output=True, text=True, check=True,
                          cwd=os.path.join(HERE, '..')).stdout


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--dir', default=SCHEMA_DIR)
    parser.add_argument('--check', action='store_true')
    args = parser.parse_args()
    classes = parse(os.path.join(args.dir, 'KsefFaSchema.txt'))
    check(classes)
    outputs = {'KsefFaClasses.h': header(classes), 'KsefFaClasses.cpp': source(classes)}
    stale = []
    for name, text in outputs.items():
        path = os.path.join(args.dir, name)
        text = formatted(text, path)
        if args.check:
            try:
                with open(path, encoding='utf-8') as f:
                    if f.read() != text:
                        stale.append(name)
            except FileNotFoundError:
                stale.append(name)
            continue
        with open(path + '.tmp', 'w', encoding='utf-8') as f:
            f.write(text)
        os.replace(path + '.tmp', path)
    if stale:
        sys.exit('%s not what KsefFaSchema.txt gives; run tools/gen_kseffa.py' % ', '.join(stale))


if __name__ == '__main__':
    main()
