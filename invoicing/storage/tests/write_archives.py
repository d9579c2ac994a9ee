#!/usr/bin/env python3
"""Writes invoicing archives the way the invoicing program lays them out, independently of our
own writer: python3 write_archives.py <folder>.

Files written:
  empty.dat       current signs, every table empty, junk in the reserved bytes
  empty.zip       the same packed as a one-entry zip archive
  old271.dat      archive sign FV271VAR16_BCK, tables in their FV271VAR16 layout: two customers,
                  three stock items, one stock item event, two actual recipients (one of a missing
                  customer), one actual issuer (of missing document data)
  old271.zip      the same packed
  old190.dat      the oldest archive sign: only the tables of every archive, all empty
  badsign.dat     an unknown archive sign
  cut.dat         old271.dat cut inside the stock items' part
  trailing.dat    empty.dat with one byte more
  upgradefail.dat old271.dat whose product quantities already used the highest id there can
                  be, so the upgrade's first new quantity cannot be filed
"""
import os
import struct
import sys
import zipfile

ARCHIVE_SIGNS = [
    'FV190VAR10_BCK', 'FV190VAR11_BCK', 'FV191VAR11_BCK', 'FV193VAR12_BCK', 'FV200VAR12_BCK',
    'FV220VAR12_BCK', 'FV230VAR12_BCK', 'FV260VAR13_BCK', 'FV261VAR14_BCK', 'FV262VAR15_BCK',
    'FV270VAR16_BCK', 'FV271VAR16_BCK', 'FV340VAR19_BCK', 'FV344VAR19_BCK', 'FV361VAR20_BCK',
    'FV382VAR22_BCK', 'FV400VAR25_BCK', 'FV410VAR26_BCK', 'FV430VAR26_BCK']

# The tables that have a data file, in archive order: object type and the rank of the first
# archive sign that holds them (0: every archive).
TABLES = [(t, 0) for t in (16, 18, 17, 19, 31, 11, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
                           34, 32, 33, 37, 35, 36, 39, 38, 40, 41, 42, 44, 43, 45, 46, 47, 48,
                           49, 50, 51, 52, 55, 56, 57, 58)]
TABLES += [(59, 3)] + [(t, 4) for t in (60, 61, 62, 64, 66, 65, 68, 67, 63)]
TABLES += [(69, 5), (70, 5), (71, 6), (72, 6), (73, 6)]
TABLES += [(t, 7) for t in (74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84)]
TABLES += [(87, 8), (86, 8), (85, 8), (91, 10), (92, 11)]
TABLES += [(t, 12) for t in (93, 94, 95, 96)]
TABLES += [(t, 13) for t in (97, 98, 99, 100, 101, 102, 103)]
TABLES += [(111, 14), (112, 14), (113, 15), (114, 16)]
TABLES += [(t, 17) for t in (116, 117, 118, 119, 120, 121)]
TABLES += [(122, 18)] + [(t, 19) for t in range(123, 131)]
assert len(TABLES) == 103


def u32(v):
    return struct.pack('<I', v)


def f64(v):
    return struct.pack('<d', v)


def varchar(text):
    b = text.encode('utf-8')
    return struct.pack('<B', len(b)) + b


def text(t):
    b = t.encode('utf-8')
    return struct.pack('<H', len(b)) + b


def customer(name, address, nip):
    # The FV271VAR16 layout: name, address, NIP, ten further texts, a date, category, discount,
    # remarks.
    return (text(name) + text(address) + varchar(nip) + b''.join(varchar('') for _ in range(10))
            + f64(0) + u32(1) + f64(0) + text(''))


def stock_item(product, quantity_unused, stock):
    return u32(product) + u32(quantity_unused) + u32(stock)


def stock_event(item, time, description):
    return u32(item) + f64(time) + text(description) + u32(0) + u32(0) + u32(0) + u32(0)


def recipient(owner, customer_id, kind, used):
    return u32(owner) + u32(customer_id) + u32(kind) + struct.pack('<B', used)


def issuer(document_data, customer_id):
    return u32(document_data) + u32(customer_id)


def archive(sign, data_sign, objects=None, reserved=b'\0' * 8, last_ids=None):
    objects = objects or {}
    last_ids = last_ids or {}
    rank = ARCHIVE_SIGNS.index(sign) + 1
    out = sign.encode('ascii') + f64(46000.5) + reserved
    for object_type, since in TABLES:
        if since > rank:
            continue
        rows = objects.get(object_type, [])
        last = last_ids.get(object_type, max((i for i, _ in rows), default=0))
        out += data_sign.encode('ascii') + u32(len(rows)) + u32(last)
        for object_id, body in rows:
            out += u32(object_id) + body
    return out


def zipped(path, data):
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
        z.writestr('2025-12-18 10-00-00', data)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)

    def write(name, data):
        with open(os.path.join(folder, name), 'wb') as f:
            f.write(data)

    empty = archive('FV430VAR26_BCK', 'FV431VAR26', reserved=b'\xde\xad\xbe\xef\x01\x02\x03\x04')
    write('empty.dat', empty)
    zipped(os.path.join(folder, 'empty.zip'), empty)
    write('trailing.dat', empty + b'\0')

    old_objects = {
        16: [(1, customer('Kowalski Sp. z o.o.', 'ul. Długa 5, Łódź', '725-000-11-22')),
             (4, customer('Nowak', 'Rynek 1, Kraków', ''))],
        74: [(1, stock_item(7, 0, 1)), (2, stock_item(8, 0, 1)), (5, stock_item(9, 0, 2))],
        76: [(3, stock_event(1, 46000.25, 'przyjęcie'))],
        92: [(1, recipient(4, 1, 1, 1)), (2, recipient(4, 9, 2, 0))],
        91: [(1, issuer(77, 1))],
    }
    old = archive('FV271VAR16_BCK', 'FV271VAR16', old_objects)
    write('old271.dat', old)
    zipped(os.path.join(folder, 'old271.zip'), old)
    # Cut three bytes into the first stock item's record.
    write('cut.dat', old[:old.find(u32(1) + stock_item(7, 0, 1)) + 3])
    write('old190.dat', archive('FV190VAR10_BCK', 'FV190VAR10'))
    write('upgradefail.dat',
          archive('FV271VAR16_BCK', 'FV271VAR16', old_objects, last_ids={30: 52428800}))
    write('badsign.dat', b'FV999VAR99_BCK' + empty[14:])


if __name__ == '__main__':
    main()
