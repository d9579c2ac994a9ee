"""A fake look-up service of business-register sessions and a fake business register (REGON
search, SOAP 1.2), both over TLS on loopback.

Usage: /usr/bin/python3 regon_server.py WORK_FOLDER WSDL

Makes a test CA (WORK_FOLDER/ca.pem) and a server certificate for 127.0.0.1, then announces
"PORT <n>".
  POST /programs/regon/server.php   the look-up service: a form whose "regonfld_action" (1 status,
      2 agreement, 3 accept, 4 open a session, 5 close it) is answered as SERVICE_SCENARIOS says
      for the "regonfld_userlogin" posted ("" for any other login): the "FAIL" form, zipped
      replies, a session document without declaration or without "nativeserver", HTTP 500, ...
      A session names this peer's register as its "nativeserver" (or what the scenario names).
  POST /wsBIR/UslugaBIRzewnPubl.svc  the register: the operation inside the SOAP 1.2 Body is
      validated with xmllint against the schemas of the WSDL; an invalid one, or a "sid" header
      that is no open session, is answered with a SOAP fault (status 500). The answer comes from
      REGISTER_SCENARIOS, keyed by the identifier searched.
Test-only resource:
  GET /_test/log   every request: path, content type, user agent, "sid" header, raw body, the
      form's items in order, and what validation found; one JSON list
"""
import io
import os
import re
import subprocess
import sys
import threading
import urllib.parse
import xml.etree.ElementTree as ET
import zipfile
from xml.sax.saxutils import escape

import tls_echo

SOAP12 = "http://www.w3.org/2003/05/soap-envelope"
BIR = "http://CIS/BIR/PUBL/2014/07"
DATA = "http://CIS/BIR/PUBL/2014/07/DataContract"
SERVICE_PATH = "/programs/regon/server.php"
REGISTER_PATH = "/wsBIR/UslugaBIRzewnPubl.svc"
DECLARATION = '<?xml version="1.0" encoding="UTF-8"?>\r\n'

LOG = []
LOCK = threading.Lock()
SESSIONS = set()
SCHEMA_FILE = None
PORT = 0


def session(native=None, declaration=True, with_native=True):
    native = native if native is not None else f"https://127.0.0.1:{{port}}{REGISTER_PATH}"
    body = "<session>\r\n<sessionid>{sid}</sessionid>\r\n"
    if with_native:
        body += f"<nativeserver>{native}</nativeserver>\r\n"
    body += "</session>"
    return (DECLARATION if declaration else "") + body


STATUS = DECLARATION + ("<servicestatus><status>1</status><agreement>1</agreement>"
                        "<agreementtime>2024-03-05 14:07</agreementtime></servicestatus>")
AGREEMENT = DECLARATION + (
    "<agreement><title>Regulamin usługi</title><notice>Przeczytaj &amp; zaakceptuj</notice>"
    "<acceptance>Akceptuję</acceptance><content>§ 1. Usługa &lt;REGON&gt;\r\n"
    "§ 2. Dane są publiczne.</content></agreement>")

# login -> {action: (status, reply text or bytes)}; "*" for every action not listed.
SERVICE_SCENARIOS = {
    "": {"1": (200, STATUS), "2": (200, AGREEMENT), "3": (200, "OK"), "4": (200, session()),
         "5": (200, "OK")},
    "fail": {"*": (200, "FAIL\r\n17\r\nKonto zablokowane – spróbuj później\r\n")},
    "fail-letter": {"*": (200, "FAIL\r\nx17\r\nKod po literze")},
    "fail-nodigit": {"*": (200, "FAIL\r\nbrak\r\nBez kodu")},
    "fail-fourth": {"*": (200, "FAIL\r\n17\r\nCzwarta linia\r\n\r\n")},
    "fail-lower": {"*": (200, "fail\r\n17\r\nmałe litery")},
    "blank": {"*": (200, " \r\n\t\r\n  ")},
    "zip": {"zip": True},
    "damaged-zip": {"*": (200, b"PK\x03\x04 not really an archive")},
    "nodecl": {"4": (200, session(declaration=False)), "5": (200, "OK")},
    "nonative": {"4": (200, session(with_native=False))},
    "http-native": {"4": (200, session(native=f"http://127.0.0.1:{{port}}{REGISTER_PATH}")),
                    "5": (200, "OK")},
    "escaped-native": {"4": (200, session(native=f"https://127.0.0.1:{{port}}{REGISTER_PATH}"
                                          "?a=1&amp;b=2")), "5": (200, "OK")},
    "status-root": {"1": (200, DECLARATION + "<status><status>1</status><agreement>0</agreement>"
                                             "</status>")},
    "status-notime": {"1": (200, DECLARATION + "<servicestatus><status>7</status>"
                                               "<agreement>0</agreement></servicestatus>")},
    "error-500": {"*": (500, "<html>Internal Server Error</html>")},
    "close-fails": {"4": (200, session()), "5": (500, "close failed")},
}


def dane(**fields):
    return "<dane>" + "".join(f"<{k}>{escape(v)}</{k}>" for k, v in fields.items()) + "</dane>"


FULL = dict(Regon="000002217", Nip="5260250274", StatusNip="", Nazwa='Zakład "Łąka" & Syn',
            Wojewodztwo="MAZOWIECKIE", Powiat="m. st. Warszawa", Gmina="Śródmieście",
            Miejscowosc="Kraków", KodPocztowy="31-000", Ulica="ul. Długa", NrNieruchomosci="5",
            NrLokalu="2", Typ="P", SilosID="6", MiejscowoscPoczty="Kraków")

# identifier -> (status, the "dane" elements of the result, or a whole body)
REGISTER_SCENARIOS = {
    "5260250274": (200, [dane(**FULL)]),
    "PL1234567890": (200, [dane(Regon="123456785", Nip="1234567890", Nazwa="Firma PL",
                                Miejscowosc="Zielonka", NrNieruchomosci="12",
                                MiejscowoscPoczty="Kraków", KodPocztowy="32-000")]),
    "0000000000": (200, [dane(ErrorCode="4", ErrorMessagePl="Nie znaleziono podmiotu.",
                              Nazwa="Nie powinno być czytane")]),
    "123456785": (200, [dane(Regon="123456785", Nip="1111111111", Nazwa="Pierwszy",
                             Ulica="Polna", Miejscowosc="Warszawa", MiejscowoscPoczty="Warszawa",
                             KodPocztowy="00-950"),
                        dane(Regon="999999999", Nip="2222222222", Nazwa="Drugi")]),
    "000002217": (200, [dane(Regon="000002217", Nazwa="Bez NIP-u", KodPocztowy="00-001",
                             MiejscowoscPoczty="Warszawa")]),
    "0000012345": (200, [dane(Regon="012345678", Nip="9999999999", Nazwa="Spółka z KRS",
                              Ulica="Polna", NrNieruchomosci="3", Miejscowosc="Wola",
                              MiejscowoscPoczty="Kraków")]),
    "5000000000": (500, None),
    "6000000000": (200, "no result element here"),
}


def fault(text):
    return (f'<s:Envelope xmlns:s="{SOAP12}"><s:Body><s:Fault><s:Code><s:Value>s:Receiver'
            f'</s:Value></s:Code><s:Reason><s:Text xml:lang="pl">{escape(text)}</s:Text>'
            '</s:Reason></s:Fault></s:Body></s:Envelope>').encode()


def result(elements):
    inner = "<root>\r\n" + "\r\n".join(elements) + "\r\n</root>"
    return (f'<s:Envelope xmlns:s="{SOAP12}" xmlns:a="http://www.w3.org/2005/08/addressing">'
            f'<s:Header><a:Action s:mustUnderstand="1">{BIR}/IUslugaBIRzewnPubl/'
            'DaneSzukajPodmiotyResponse</a:Action></s:Header><s:Body>'
            f'<DaneSzukajPodmiotyResponse xmlns="{BIR}"><DaneSzukajPodmiotyResult>'
            f'{escape(inner)}</DaneSzukajPodmiotyResult></DaneSzukajPodmiotyResponse>'
            '</s:Body></s:Envelope>').encode()


def extract_schemas(wsdl, folder):
    # The two schemas of the search, cut out as text; the operation's schema imports the data
    # contract from its file.
    with open(wsdl, encoding="utf-8") as f:
        text = f.read()
    blocks = re.findall(r'<xs:schema\b[^>]*>.*?</xs:schema>', text, re.S)
    paths = {}
    for namespace, name in ((DATA, "datacontract.xsd"), (BIR, "bir.xsd")):
        block = next(b for b in blocks if f'targetNamespace="{namespace}"' in b.split(">", 1)[0])
        if namespace == BIR:
            head, rest = block.split(">", 1)
            block = (head + '>' + f'<xs:import namespace="{DATA}" schemaLocation="datacontract.xsd"/>'
                     + rest)
        paths[name] = os.path.join(folder, name)
        with open(paths[name], "w", encoding="utf-8") as f:
            f.write(block)
    return paths["bir.xsd"]


def validate(operation_xml, folder):
    path = os.path.join(folder, f"request-{threading.get_ident()}.xml")
    with open(path, "wb") as f:
        f.write(operation_xml)
    done = subprocess.run(["xmllint", "--noout", "--schema", SCHEMA_FILE, path],
                          capture_output=True, text=True)
    return done.returncode == 0, done.stderr.strip()


def zipped(text):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr("reply.txt", text.encode() if isinstance(text, str) else text)
    return buffer.getvalue()


class Handler(tls_echo.LoggingHandler):
    folder = None
    name = "regon_server"
    log = LOG
    lock = LOCK

    def do_POST(self):
        body, entry = self.take_request("latin-1", userAgent="User-Agent", sid="sid")
        path = urllib.parse.urlsplit(self.path).path
        if path == SERVICE_PATH:
            return self.service(body, entry)
        if path == REGISTER_PATH:
            return self.register(body, entry)
        return self.reply(404, b"")

    def service(self, body, entry):
        items = urllib.parse.parse_qsl(body.decode("ascii"), keep_blank_values=True)
        entry["form"] = items
        fields = dict(items)
        action = fields.get("regonfld_action", "")
        login = fields.get("regonfld_userlogin", "")
        scenario = SERVICE_SCENARIOS.get(login, SERVICE_SCENARIOS[""])
        if scenario.get("zip"):
            status, text = SERVICE_SCENARIOS[""][action]
        else:
            status, text = scenario.get(action) or scenario.get("*") \
                or SERVICE_SCENARIOS[""].get(action, (200, "OK"))
        if isinstance(text, str):
            sid = f"sid-{len(SESSIONS) + 1}&x"
            if action == "4":
                with LOCK:
                    SESSIONS.add(sid)
            text = text.replace("{sid}", escape(sid)).replace("{port}", str(PORT))
            if action == "5":
                with LOCK:
                    SESSIONS.discard(fields.get("regonfld_sessionid"))
            data = text.encode()
        else:
            data = text
        if scenario.get("zip"):
            data = zipped(data)
        return self.reply(status, data, "text/plain; charset=utf-8")

    def register(self, body, entry):
        try:
            root = ET.fromstring(body)
            operation = root.find(f"{{{SOAP12}}}Body")[0]
        except (ET.ParseError, TypeError, IndexError):
            entry["valid"], entry["errors"] = False, "not a SOAP 1.2 envelope"
            return self.reply(500, fault("not a SOAP 1.2 envelope"), "application/soap+xml")
        ok, errors = validate(ET.tostring(operation), self.folder)
        entry["valid"], entry["errors"] = ok, errors
        if not ok:
            return self.reply(500, fault(errors), "application/soap+xml")
        with LOCK:
            open_session = self.headers.get("sid") in SESSIONS
        if not open_session:
            return self.reply(500, fault("no session"), "application/soap+xml")
        parameters = operation.find(f"{{{BIR}}}pParametryWyszukiwania")
        value = "".join(child.text or "" for child in parameters)
        entry["searched"] = value
        status, answer = REGISTER_SCENARIOS.get(value, (200, []))
        if answer is None:
            return self.reply(status, fault("Internal error"), "application/soap+xml")
        data = answer.encode() if isinstance(answer, str) else result(answer)
        return self.reply(status, data, "application/soap+xml; charset=utf-8")


if __name__ == "__main__":
    Handler.folder = sys.argv[1]
    paths = tls_echo.make_ca_and_server(sys.argv[1])
    SCHEMA_FILE = extract_schemas(sys.argv[2], sys.argv[1])
    import http.server
    import ssl
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    PORT = server.server_address[1]
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.minimum_version = ssl.TLSVersion.TLSv1_2
    context.load_cert_chain(paths["server.pem"], paths["server-key.pem"])
    server.socket = context.wrap_socket(server.socket, server_side=True)
    tls_echo.peerlib.announce(PORT)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
