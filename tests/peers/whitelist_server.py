"""A fake national VAT white-list search service over TLS on loopback.

Usage: /usr/bin/python3 whitelist_server.py WORK_FOLDER

Makes a test CA (WORK_FOLDER/ca.pem) and a server certificate for 127.0.0.1, then announces
"PORT <n>". Answers GET /api/search/{nip,nips,regon,regons,bank-account,bank-accounts}/<value>
?date=yyyy-mm-dd from the table SCENARIOS, keyed by the value; every other value gets the single
subject of SUBJECT (or the entries of it for a list path). Test-only resource:
  GET /_test/log   the request lines received so far (path and query), one JSON list
"""
import json
import sys
import threading
import time
import urllib.parse

import tls_echo

SEARCH_PATHS = {"nip", "nips", "regon", "regons", "bank-account", "bank-accounts"}

PERSON = {"companyName": None, "firstName": "Jan", "lastName": "Kowalski", "pesel": None,
          "nip": "1234563218"}

SUBJECT = {
    "name": "Zakład \"Łąka\" Sp. z o.o. C:\\dane & <syn>",
    "nip": "5260250274", "statusVat": "Czynny", "regon": "000002217", "pesel": None,
    "krs": "0000025667", "residenceAddress": "ul. Świętokrzyska 12, 00-916 Warszawa",
    "workingAddress": None, "representatives": [PERSON], "authorizedClerks": [],
    "partners": [PERSON, {"companyName": "Wspólnik S.A."}],
    "registrationLegalDate": "2019-05-10", "registrationDenialDate": None,
    "registrationDenialBasis": None, "restorationDate": "2020-01-02T00:00:00",
    "restorationBasis": "Art. 96", "removalDate": None, "removalBasis": None,
    "accountNumbers": ["90249000050247256316596736", "29105000997603123456789123"],
    "hasVirtualAccounts": True,
}


def result(**members):
    return {"result": dict(members, requestDateTime="05-03-2024 14:07:09",
                           requestId="d2n10-84df1a1")}


def subject(name, nip, status="Zwolniony"):
    return dict(SUBJECT, name=name, nip=nip, statusVat=status, accountNumbers=[],
                representatives=[], partners=[], hasVirtualAccounts=False)


# value -> (status, content type, body as bytes, or None for JSON of "json"), or a stall.
SCENARIOS = {
    "0000000000": {"json": result(subject=None)},
    "1111111111,2222222222": {"json": result(entries=[
        {"identifier": "1111111111", "subjects": [subject("Pierwszy", "1111111111")]},
        {"identifier": "2222222222", "subjects": [subject("Drugi", "2222222222"),
                                                  subject("Trzeci", "2222222222", "Czynny")]}])},
    "3333333333,4444444444": {"json": result(entries=[
        {"identifier": "3333333333", "subjects": [subject("Pierwszy", "3333333333")]},
        {"identifier": "4444444444", "error": "WL-115"}])},
    "11112222333344445555666677": {"json": result(subjects=[])},
    "88889999000011112222333344": {"json": result(subjects=[SUBJECT, subject("Drugi", "1")])},
    "bad-400": {"status": 400, "json": {"code": "WL-113",
                                        "message": "Pole 'NIP' ma nieprawidłową długość."}},
    "html": {"type": "text/html", "body": b"<html><body>Przerwa techniczna</body></html>"},
    "no-result": {"json": {"answer": 1}},
    "empty-500": {"status": 500, "body": b""},
    "stall": {"stall": True},
    "huge": {"type": "application/json",
             "body": b'{"result": {"subjects": [], "pad": "' + b"x" * (9 << 20) + b'"}}'},
}

LOG = []
LOG_LOCK = threading.Lock()


class Handler(tls_echo.Handler):
    def log_message(self, fmt, *args):
        sys.stderr.write("whitelist_server: " + (fmt % args) + "\n")

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        if url.path == "/_test/log":
            with LOG_LOCK:
                return self.reply(200, json.dumps(LOG).encode())
        with LOG_LOCK:
            LOG.append(self.path)
        parts = url.path.split("/")
        if len(parts) != 5 or parts[1:3] != ["api", "search"] or parts[3] not in SEARCH_PATHS:
            return self.reply(404, json.dumps({"code": "WL-404",
                                               "message": "Nie ma takiej usługi."}).encode())
        query = urllib.parse.parse_qs(url.query)
        if len(query.get("date", [""])[0]) != 10:
            return self.reply(400, json.dumps({"code": "WL-112", "message": "Brak daty."}).encode())
        value = urllib.parse.unquote_plus(parts[4])
        scenario = SCENARIOS.get(value)
        if scenario is None:
            if parts[3].endswith("s") and parts[3] != "bank-account":
                scenario = {"json": result(entries=[{"identifier": v, "subjects": [SUBJECT]}
                                                    for v in value.split(",")])}
            elif parts[3] == "bank-account":
                scenario = {"json": result(subjects=[SUBJECT])}
            else:
                scenario = {"json": result(subject=SUBJECT)}
        if scenario.get("stall"):
            time.sleep(10)
            return self.reply(200, b"{}")
        body = scenario["body"] if "body" in scenario else json.dumps(scenario["json"]).encode()
        return self.reply(scenario.get("status", 200), body,
                          scenario.get("type", "application/json; charset=utf-8"))


if __name__ == "__main__":
    tls_echo.serve_tls(Handler, tls_echo.make_ca_and_server(sys.argv[1]))
