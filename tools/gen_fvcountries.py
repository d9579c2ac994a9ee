#!/usr/bin/env python3
"""Writes invoicing/storage/data/countries.csv, the invoicing store's built-in country list.

The codes are those of the official country-code list of the e-declaration schemas (KodyKrajow),
in its order; the names come from Debian's iso-codes (English) and its translations (Polish,
German, Dutch). The few codes that iso-codes lacks (former or customs-only territories) are named below.
Output: UTF-8 with a byte-order mark, one country a line: code, Polish, English, German, Dutch.
"""
import csv
import gettext
import io
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCHEMA = os.path.join(ROOT, 'schemas', 'edeklaracje', '2023-09-06',
                      'KodyKrajow_v13-0E.xsd')
ISO = '/usr/share/iso-codes/json/iso_3166-1.json'
# Polish, English, German, Dutch.
EXTRA = {
    'AN': ('Antyle Holenderskie', 'Netherlands Antilles', 'Niederländische Antillen',
           'Nederlandse Antillen'),
    'XC': ('Ceuta', 'Ceuta', 'Ceuta', 'Ceuta'),
    'XK': ('Kosowo', 'Kosovo', 'Kosovo', 'Kosovo'),
    'XL': ('Melilla', 'Melilla', 'Melilla', 'Melilla'),
    'XI': ('Zjednoczone Królestwo (Irlandia Północna)', 'United Kingdom (Northern Ireland)',
           'Vereinigtes Königreich (Nordirland)', 'Verenigd Koninkrijk (Noord-Ierland)'),
    'XU': ('Zjednoczone Królestwo (bez Irlandii Północnej)',
           'United Kingdom (excluding Northern Ireland)',
           'Vereinigtes Königreich (ohne Nordirland)',
           'Verenigd Koninkrijk (zonder Noord-Ierland)'),
}
OUT = os.path.join(ROOT, 'invoicing', 'storage', 'data', 'countries.csv')


def schema_codes(path):
    text = open(path, encoding='utf-8').read()
    found = re.findall(r'enumeration value="([A-Z]{2})">\s*<xsd:annotation>\s*'
                       r'<xsd:documentation>([^<]*)</xsd:documentation>', text)
    seen, codes = set(), []
    for code, name in found:
        if code not in seen:
            seen.add(code)
            codes.append((code, name.strip()))
    return codes


def main():
    schema = sys.argv[1] if len(sys.argv) > 1 else SCHEMA
    english = {c['alpha_2']: c['name'] for c in json.load(open(ISO))['3166-1']}
    translations = {lang: gettext.translation('iso_3166-1', '/usr/share/locale', languages=[lang])
                    for lang in ('pl', 'de', 'nl')}
    out = io.StringIO()
    writer = csv.writer(out, lineterminator='\r\n')
    for code, own in schema_codes(schema):
        en = english.get(code)
        if en is None:
            writer.writerow([code, *EXTRA.get(code, (own.capitalize(),) * 4)])
            continue
        writer.writerow([code, translations['pl'].gettext(en), en,
                         translations['de'].gettext(en), translations['nl'].gettext(en)])
    with open(OUT, 'w', encoding='utf-8-sig', newline='') as f:
        f.write(out.getvalue())


if __name__ == '__main__':
    main()
