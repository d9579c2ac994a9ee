"""A fake central-bank (NBP) exchange-rate API (JSON) over TLS on loopback.

Usage: /usr/bin/python3 nbp_api_server.py WORK_FOLDER

Makes a test CA (WORK_FOLDER/ca.pem) and a server certificate for 127.0.0.1, then announces
"PORT <n>". Answers the service's four kinds of GET from the published tables of TABLES:
  /api/exchangerates/rates/{a|b}/{code}/{yyyy-mm-dd}/   the rate of a table of exactly that day
  /api/exchangerates/rates/{a|b}/{code}/                the rate of the latest table
  /api/exchangerates/tables/{a|b}/{start}/{end}/        the tables within both days, oldest first
  /api/exchangerates/tables/{a|b|c}/                    the latest table (c: an empty array)
each with "?format=json". Nothing found is 404 with the service's text. The codes and window ends
of SPECIAL give the odd answers: a body that is no JSON, a rate written as an integer, status 400,
an empty array. Test-only resource:
  GET /_test/log   the paths requested so far (with the query), one JSON list
"""
import json
import sys
import threading
import urllib.parse

import tls_echo

NAMES = {"USD": "dolar amerykański", "EUR": "euro", "CHF": "frank szwajcarski",
         "AED": "dirham ZEA (Zjednoczone Emiraty Arabskie)", "AFN": "afgani (Afganistan)"}

# letter -> published tables, oldest first: (day, number, {code: mid})
TABLES = {
    "A": [
        ("2024-01-02", "001/A/NBP/2024", {"USD": 3.9432, "EUR": 4.3434, "CHF": 4.6863}),
        ("2024-01-05", "004/A/NBP/2024", {"USD": 3.992, "EUR": 4.3623, "CHF": 4.6862}),
        ("2024-02-05", "024/A/NBP/2024", {"USD": 4.0393, "EUR": 4.3496}),
        ("2024-02-10", "028/A/NBP/2024", {"USD": 4.0123, "EUR": 4.3301}),
    ],
    "B": [
        ("2024-01-03", "001/B/NBP/2024", {"AED": 1.0745, "AFN": 0.0562, "EUR": 9.9999}),
    ],
}

NOT_FOUND = "404 NotFound - Not Found - Brak danych".encode()

# Odd answers: a currency code, or the end day of a table window.
SPECIAL = {
    "bad": (200, b"<html>Service temporarily unavailable</html>"),
    "int": (200, json.dumps({"table": "A", "currency": "liczba", "code": "INT", "rates": [
        {"no": "004/A/NBP/2024", "effectiveDate": "2024-01-05", "mid": 4}]}).encode()),
    "emp": (200, b""),
    "err": (400, "400 BadRequest - Błędny kod waluty".encode()),
    "2023-03-31": (400, "400 BadRequest - Przekroczony limit 93 dni".encode()),
    "2023-05-31": (200, b"[]"),
}

LOG = []
LOG_LOCK = threading.Lock()


def table_json(letter, day, number, rates):
    return {"table": letter, "no": number, "effectiveDate": day,
            "rates": [{"currency": NAMES.get(code, code), "code": code, "mid": mid}
                      for code, mid in rates.items()]}


def rate_json(letter, code, day, number, mid):
    return {"table": letter, "currency": NAMES.get(code, code), "code": code,
            "rates": [{"no": number, "effectiveDate": day, "mid": mid}]}


def answer(parts):
    # parts: the path pieces after /api/exchangerates/
    kind, letter, rest = parts[0], parts[1].upper(), parts[2:]
    tables = TABLES.get(letter, [])
    if kind == "rates" and rest:
        code = rest[0].upper()
        if rest[0] in SPECIAL:
            return SPECIAL[rest[0]]
        found = [t for t in tables if code in t[2] and (len(rest) < 2 or t[0] == rest[1])]
        if not found:
            return 404, NOT_FOUND
        day, number, rates = found[-1]
        return 200, json.dumps(rate_json(letter, code, day, number, rates[code])).encode()
    if kind == "tables" and len(rest) == 2:
        start, end = rest
        if end in SPECIAL:
            return SPECIAL[end]
        found = [table_json(letter, *t) for t in tables if start <= t[0] <= end]
        return (200, json.dumps(found).encode()) if found else (404, NOT_FOUND)
    if kind == "tables" and not rest:
        if letter == "C":
            return 200, b"[]"
        return (200, json.dumps([table_json(letter, *tables[-1])]).encode()) if tables \
            else (404, NOT_FOUND)
    return 400, b"400 BadRequest"


class Handler(tls_echo.Handler):
    def log_message(self, fmt, *args):
        sys.stderr.write("nbp_api_server: " + (fmt % args) + "\n")

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        if url.path == "/_test/log":
            with LOG_LOCK:
                return self.reply(200, json.dumps(LOG).encode())
        with LOG_LOCK:
            LOG.append(self.path)
        prefix = "/api/exchangerates/"
        if not url.path.startswith(prefix) or not url.path.endswith("/") \
                or url.query != "format=json":
            return self.reply(400, b"400 BadRequest")
        parts = url.path[len(prefix):-1].split("/")
        if len(parts) < 2:
            return self.reply(400, b"400 BadRequest")
        status, body = answer(parts)
        content_type = "application/json; charset=utf-8" if body[:1] in (b"{", b"[") \
            else "text/plain; charset=utf-8"
        return self.reply(status, body, content_type)


if __name__ == "__main__":
    tls_echo.serve_tls(Handler, tls_echo.make_ca_and_server(sys.argv[1]))
