#!/usr/bin/env python3
"""Compares the tree an FA(3) binding builds (the outline that kseffa_outline prints) with the
official FA(3) schema: for every element, its attributes and the child elements that stand in it,
in order, with their least and most occurrences, whether they are alternatives of a choice, and
the simple type of each simple child. Differences the binding makes on purpose are allowed by
name below; any other difference fails the check."""

import argparse
import subprocess
import sys
import xml.etree.ElementTree as ET

XS = '{http://www.w3.org/2001/XMLSchema}'
UNBOUNDED = -1

# Simple type of the schema for each type id the binding uses.
TYPES = {
    2: 'xsd:string', 6: 'xsd:integer', 130: 'etd:TTekstowy', 144: 'etd:TAdresEmail',
    145: 'etd:TNrNIP', 147: 'etd:TNrREGON', 149: 'etd:TNrKRS', 160: 'etd:TKodKraju',
    165: 'etd:TWybor1', 166: 'etd:TWybor1_2',
    298: 'tns:TKodyKrajowUE', 299: 'tns:TKodWaluty', 300: 'tns:TKodFormularza',
    301: 'tns:TZnakowy512', 302: 'tns:TZnakowy50', 303: 'tns:TZnakowy20', 304: 'tns:TGLN',
    305: 'tns:TKwotowy', 306: 'tns:TKwotowy2', 307: 'tns:TNaturalny', 308: 'tns:TZnakowy',
    309: 'tns:TZnakowy2', 310: 'tns:TNumerKSeF', 311: 'tns:TIlosci', 312: 'tns:TData',
    313: 'tns:TDataT', 314: 'tns:TDataU', 315: 'etd:TDataCzas', 316: 'tns:TNrVatUE',
    317: 'tns:TNIPIdWew', 318: 'tns:TNrRB', 319: 'tns:SWIFT_Type', 320: 'tns:TFormaPlatnosci',
    321: 'tns:TLadunek', 322: 'tns:TProcentowy', 323: 'tns:TRachunekWlasnyBanku',
    324: 'etd:TNrIdentyfikacjiPodatkowej', 325: 'tns:TStatusInfoPodatnika', 326: 'tns:TRolaPodmiotuUpowaznionego',
    327: 'tns:TRolaPodmiotu3', 328: 'tns:TNumerTelefonu', 329: 'tns:TRodzajFaktury',
    330: 'tns:TTypKorekty', 331: 'tns:TStawkaPodatku', 332: 'tns:TOznaczenieProcedury',
    333: 'tns:TOznaczenieProceduryZ', 334: 'tns:TGTU', 335: 'tns:TRodzajTransportu',
    336: 'xsd:byte', 337: 'tns:TZnakowy50', 338: 'tns:TZnakowy50', 339: 'xsd:integer',
    340: 'xsd:integer', 341: 'tns:TZnakowy50', 342: 'tns:TZnakowy20', 343: 'tns:TDataCzas',
    344: 'tns:TZnakowy', 345: 'xsd:string',
}

# The binding's own departures from the schema, each with the reason it is made.
ALLOWED = {
    # A list keeps no limit where the schema has one; the reader takes every occurrence.
    'list without limit': lambda path, ours, theirs: ours['max'] == UNBOUNDED,
    'list without least occurrences': lambda path, ours, theirs:
        ours['max'] == UNBOUNDED and ours['min'] == 0,
    # The footer reads its first "Informacje" and writes one.
    'one footer information': lambda path, ours, theirs:
        path == 'Faktura/Stopka' and ours['name'] == 'Informacje' and ours['max'] == 1,
}


def run_outline(command):
    text = subprocess.run([command], capture_output=True, text=True, check=True).stdout
    outline, current = {}, None
    for line in text.splitlines():
        kind, _, rest = line.partition(' ')
        if kind == 'E':
            current = outline.setdefault(rest, {'attrs': [], 'children': []})
        elif kind == 'A':
            name, required = rest.split()
            current['attrs'].append((name, required == '1'))
        elif kind == 'C':
            name, type_id, low, high, alt = rest.split()
            current['children'].append({'name': name, 'type': int(type_id), 'min': int(low),
                                        'max': int(high), 'alt': alt == '1'})
    return outline


def occurs(node, key, default):
    value = node.get(key, default)
    return UNBOUNDED if value == 'unbounded' else int(value)


class Schema:
    def __init__(self, path):
        self.root = ET.parse(path).getroot()
        self.types = {t.get('name'): t for t in self.root.findall(XS + 'complexType')}

    def content_of(self, element):
        """The complexType of an element (inline or named); None for simple content."""
        inline = element.find(XS + 'complexType')
        if inline is not None:
            return inline
        name = (element.get('type') or '').split(':')[-1]
        return self.types.get(name)

    def simple_type(self, element):
        """The named type of an element, or the base that its own inline type narrows."""
        if element.get('type'):
            return element.get('type')
        for node in element.iter():
            if node.tag in (XS + 'restriction', XS + 'extension'):
                return node.get('base')
        return None

    def particles(self, node, low, high, alt, out):
        for child in node:
            tag = child.tag
            if tag == XS + 'element':
                lo = 0 if alt else low * occurs(child, 'minOccurs', '1')
                hi = occurs(child, 'maxOccurs', '1')
                hi = UNBOUNDED if UNBOUNDED in (hi, high) else hi * high
                out.append({'name': child.get('name'), 'min': min(lo, 1) if lo else 0,
                            'max': hi, 'alt': alt, 'node': child})
            elif tag in (XS + 'sequence', XS + 'choice'):
                lo = low * occurs(child, 'minOccurs', '1')
                hi = occurs(child, 'maxOccurs', '1')
                hi = UNBOUNDED if UNBOUNDED in (hi, high) else hi * high
                branches = tag == XS + 'choice' and len(list(child)) > 1
                self.particles(child, lo, hi, alt or branches, out)
            elif tag in (XS + 'complexContent', XS + 'simpleContent'):
                self.particles(child, low, high, alt, out)
            elif tag == XS + 'extension':
                base = self.types.get(child.get('base').split(':')[-1])
                if base is not None:
                    self.particles(base, low, high, alt, out)
                self.particles(child, low, high, alt, out)
        return out

    def attributes(self, content):
        """The attributes of a complex type itself, not those of the elements inside it."""
        found = []
        for node in [content] + [e for c in content if c.tag in (XS + 'simpleContent',
                                                                  XS + 'complexContent')
                                 for e in c]:
            found += [(a.get('name'), a.get('use') == 'required')
                      for a in node.findall(XS + 'attribute')]
        return found


def compare(schema, outline, element, path, problems):
    ours = outline.get(path)
    if ours is None:
        problems.append('%s: not built' % path)
        return
    content = schema.content_of(element)
    theirs = schema.particles(content, 1, 1, False, []) if content is not None else []
    attrs = schema.attributes(content) if content is not None else []
    if sorted(ours['attrs']) != sorted(attrs):
        problems.append('%s: attributes %s, schema %s' % (path, ours['attrs'], attrs))
    names = [c['name'] for c in ours['children']]
    expected = [c['name'] for c in theirs]
    if names != expected:
        problems.append('%s: children %s, schema %s' % (path, names, expected))
        return
    for o, t in zip(ours['children'], theirs):
        where = '%s/%s' % (path, o['name'])
        for key in ('min', 'max', 'alt'):
            if o[key] == t[key]:
                continue
            excuses = [n for n, rule in ALLOWED.items() if key != 'alt' and rule(path, o, t)]
            if not excuses:
                problems.append('%s: %s %s, schema %s' % (where, key, o[key], t[key]))
        sub = schema.content_of(t['node'])
        if sub is None or sub.find(XS + 'simpleContent') is not None:
            if o['type'] == 0:
                problems.append('%s: built as a class, schema has simple content' % where)
            elif TYPES.get(o['type']) != schema.simple_type(t['node']):
                problems.append('%s: type id %d, schema %s' % (where, o['type'],
                                                              schema.simple_type(t['node'])))
            if sub is not None:
                compare_attributes(schema, outline, sub, where, problems)
        else:
            compare(schema, outline, t['node'], where, problems)


def compare_attributes(schema, outline, content, path, problems):
    ours = outline.get(path, {'attrs': []})['attrs']
    attrs = schema.attributes(content)
    if sorted(ours) != sorted(attrs):
        problems.append('%s: attributes %s, schema %s' % (path, ours, attrs))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--outline', required=True)
    parser.add_argument('--xsd', required=True)
    args = parser.parse_args()
    schema = Schema(args.xsd)
    outline = run_outline(args.outline)
    root = schema.root.find(XS + 'element[@name="Faktura"]')
    problems = []
    compare(schema, outline, root, 'Faktura', problems)
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)


if __name__ == '__main__':
    main()
