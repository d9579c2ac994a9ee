"""A fake central-bank (NBP) server of average exchange-rate tables over TLS on loopback.

Usage: /usr/bin/python3 nbp_server.py WORK_FOLDER CURRENT_YEAR

Makes a test CA (WORK_FOLDER/ca.pem) and a server certificate for 127.0.0.1, then announces
"PORT <n>". Serves under /dane/kursy/xml/ the directories "dir.txt" (CURRENT_YEAR) and
"dirYYYY.txt" (earlier years) and the table files they name, hand-made in the bank's published
format (ISO-8859-2 XML). Directory 2002 starts with a UTF-8 byte-order mark, 2003 does not, and
the current year's does again (the year before lists one table A); "dir2009.txt" stalls for 10
seconds; tables named in a directory but not made below (b009z of the current year) answer 404. Test-only resource:
  GET /_test/log   the paths requested so far, one JSON list
"""
import json
import sys
import threading
import time

import tls_echo

BOM = b"\xef\xbb\xbf"


def table(kind, number, date, rates):
    head = ('<?xml version="1.0" encoding="ISO-8859-2"?>\r\n'
            f'<tabela_kursow typ="{kind}" uid="{date[2:4]}{kind.lower()}{number:03d}">\r\n'
            f'   <numer_tabeli>{number:03d}/{kind}/NBP/{date[:4]}</numer_tabeli>\r\n'
            f'   <data_publikacji>{date}</data_publikacji>\r\n')
    items = ""
    for country, name, multiplier, code, rate in rates:
        items += "   <pozycja>\r\n"
        if country:
            items += f"      <nazwa_kraju>{country}</nazwa_kraju>\r\n"
        items += (f"      <nazwa_waluty>{name}</nazwa_waluty>\r\n"
                  f"      <przelicznik>{multiplier}</przelicznik>\r\n"
                  f"      <kod_waluty>{code}</kod_waluty>\r\n"
                  f"      <kurs_sredni>{rate}</kurs_sredni>\r\n"
                  "   </pozycja>\r\n")
    return (head + items + "</tabela_kursow>\r\n").encode("iso-8859-2")


def table_a(number, date, eur, usd="3,9563", jpy="3,0012"):
    return table("A", number, date, [
        (None, "dolar amerykański", 1, "USD", usd),
        (None, "euro", 1, "EUR", eur),
        (None, "jen (Japonia)", 100, "JPY", jpy),
        (None, "forint (Węgry)", 100, "HUF", "1,4321"),
    ])


def table_b(number, date, aed):
    return table("B", number, date, [
        ("Zjednoczone Emiraty Arabskie", "dirham ZEA", 1, "AED", aed),
        ("Afganistan", "afgani", 100, "AFN", "8,1234"),
        ("Angola", "kwanza", 1, "AOA", "0,0401"),
    ])


def dir_text(lines, bom):
    return (BOM if bom else b"") + "\r\n".join(lines).encode() + b"\r\n"


def make_files(current_year):
    yy = f"{current_year % 100:02d}"
    py = f"{(current_year - 1) % 100:02d}"
    current = [f"a001z{yy}0102", f"c001z{yy}0102", f"b009z{yy}0102", f"b001z{yy}0107",
               f"a002z{yy}0105", "a099zxx0101"]
    return {
        "dir2002.txt": dir_text(["a001z020102", "b001z020102", "h001z020102", "a002z020103",
                                 "a250z021231", "b052z021231"], True),
        "dir2003.txt": dir_text(["a001z030102", "b001z030108", "a002z030103", "zz"], False),
        "dir.txt": dir_text(current, True),
        f"dir{current_year - 1}.txt": dir_text([f"a252z{py}1231"], False),
        f"a252z{py}1231.xml": table_a(252, f"{current_year - 1}-12-31", "4,2100"),
        "a001z020102.xml": table_a(1, "2002-01-02", "3,5123"),
        "b001z020102.xml": table_b(1, "2002-01-02", "1,0745"),
        "a002z020103.xml": table_a(2, "2002-01-03", "3,5200"),
        "a250z021231.xml": table_a(250, "2002-12-31", "4,0210"),
        "b052z021231.xml": table_b(52, "2002-12-31", "1,0432"),
        "a001z030102.xml": table_a(1, "2003-01-02", "4,0300"),
        "a002z030103.xml": table_a(2, "2003-01-03", "4,2345"),
        "b001z030108.xml": table_b(1, "2003-01-08", "1,0411"),
        f"a001z{yy}0102.xml": table_a(1, f"{current_year}-01-02", "4,3000"),
        f"a002z{yy}0105.xml": table_a(2, f"{current_year}-01-05", "4,2345", jpy="2,7512"),
        f"b001z{yy}0107.xml": table_b(1, f"{current_year}-01-07", "1,1700"),
        "a099zxx0101.xml": table_a(99, f"{current_year}-01-01", "9,9999"),
    }


LOG = []
LOG_LOCK = threading.Lock()
FILES = {}


class Handler(tls_echo.Handler):
    def log_message(self, fmt, *args):
        sys.stderr.write("nbp_server: " + (fmt % args) + "\n")

    def do_GET(self):
        if self.path == "/_test/log":
            with LOG_LOCK:
                return self.reply(200, json.dumps(LOG).encode())
        with LOG_LOCK:
            LOG.append(self.path)
        prefix = "/dane/kursy/xml/"
        name = self.path[len(prefix):] if self.path.startswith(prefix) else None
        if name == "dir2009.txt":
            time.sleep(10)
            return self.reply(200, b"", "text/plain")
        if name not in FILES:
            return self.reply(404, b"Not found", "text/plain")
        content_type = "text/plain" if name.endswith(".txt") else "text/xml"
        return self.reply(200, FILES[name], content_type)


if __name__ == "__main__":
    FILES.update(make_files(int(sys.argv[2])))
    tls_echo.serve_tls(Handler, tls_echo.make_ca_and_server(sys.argv[1]))
