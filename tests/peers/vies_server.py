"""A fake EU VIES check service (SOAP 1.1) over TLS on loopback.

Usage: /usr/bin/python3 vies_server.py WORK_FOLDER WSDL

Makes a test CA (WORK_FOLDER/ca.pem) and a server certificate for 127.0.0.1, then announces
"PORT <n>". POST /taxation_customs/vies/services/checkVatService (and ...checkVatTestService)
takes a SOAP envelope; the operation inside its Body is validated with xmllint against the types
schema of the WSDL, and an invalid one is answered with a SOAP fault "INVALID_INPUT" (status 500)
and logged. The answer comes from the table SCENARIOS, keyed by the vatNumber sent; any other
number is valid and echoed back. Test-only resource:
  GET /_test/log   what each request carried and what validation found, one JSON list
"""
import os
import subprocess
import sys
import threading
import time
import urllib.parse
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

import tls_echo

SOAP = "http://schemas.xmlsoap.org/soap/envelope/"
TYPES = "urn:ec.europa.eu:taxud:vies:services:checkVat:types"
XSD = "http://www.w3.org/2001/XMLSchema"
PATHS = ("/taxation_customs/vies/services/checkVatService",
         "/taxation_customs/vies/services/checkVatTestService")

LOG = []
LOG_LOCK = threading.Lock()
SCHEMA_FILE = None


def envelope(body):
    return (f'<env:Envelope xmlns:env="{SOAP}"><env:Header/><env:Body>{body}'
            '</env:Body></env:Envelope>').encode()


def check_vat(fields):
    inner = "".join(f"<ns2:{k}>{v}</ns2:{k}>" for k, v in fields)
    return envelope(f'<ns2:checkVatResponse xmlns:ns2="{TYPES}">{inner}</ns2:checkVatResponse>')


def check_vat_approx(fields):
    inner = "".join(f"<ns2:{k}>{v}</ns2:{k}>" for k, v in fields)
    return envelope(f'<ns2:checkVatApproxResponse xmlns:ns2="{TYPES}">{inner}'
                    '</ns2:checkVatApproxResponse>')


def fault(text):
    string = f"<faultstring>{text}</faultstring>" if text is not None else ""
    return envelope(f"<env:Fault><faultcode>env:Server</faultcode>{string}</env:Fault>")


def plain(country, number, valid="true", name="---", address="---"):
    return check_vat([("countryCode", country), ("vatNumber", number),
                      ("requestDate", "2024-03-05+01:00"), ("valid", valid), ("name", name),
                      ("address", address)])


# vatNumber -> (status, body); a body of None stalls.
SCENARIOS = {
    "123456789": (200, plain("DE", "123456789", name="Müller &amp; Söhne &lt;GmbH&gt;",
                             address="Hauptstraße 1\n10115 Berlin")),
    "000000000": (200, plain("DE", "000000000", valid="false")),
    "987654321": (200, plain("DE", "111111111")),
    "INVALID": (500, fault("INVALID_INPUT")),
    "BUSY": (200, fault(None)),
    "UNAVAILABLE": (503, b"<html><body>Service Unavailable</body></html>"),
    "GARBAGE": (200, b"<html>not a soap reply</html>"),
    "STALL": (200, None),
    "APPROX": (200, check_vat_approx([
        ("countryCode", "FR"), ("vatNumber", "APPROX"), ("requestDate", "2024-03-05+01:00"),
        ("valid", "true"), ("traderName", "Société Générale &amp; Cie"),
        ("traderCompanyType", "SA"), ("traderAddress", "29 BD HAUSSMANN\n75009 PARIS"),
        ("traderStreet", "29 BD HAUSSMANN"), ("traderPostcode", "75009"),
        ("traderCity", "PARIS"), ("traderNameMatch", "1"),
        ("requestIdentifier", "WAPIAAAAXyZ123")])),
    "APPROXNOID": (200, check_vat_approx([
        ("countryCode", "FR"), ("vatNumber", "APPROXNOID"), ("requestDate", "2024-03-05+01:00"),
        ("valid", "true"), ("traderName", "Bez identyfikatora")])),
}


def extract_types_schema(wsdl, folder):
    # Cut out as text: the schema's QName values ("xsd:string") need the WSDL's own prefix.
    with open(wsdl, encoding="utf-8") as f:
        text = f.read()
    start, end = text.index("<xsd:schema"), text.index("</xsd:schema>") + len("</xsd:schema>")
    schema = text[start:end].replace("<xsd:schema", f'<xsd:schema xmlns:xsd="{XSD}" xmlns:tns1="{TYPES}"', 1)
    path = os.path.join(folder, "vies-types.xsd")
    with open(path, "w", encoding="utf-8") as f:
        f.write(schema)
    return path


def validate(operation_xml, folder):
    path = os.path.join(folder, f"request-{threading.get_ident()}.xml")
    with open(path, "wb") as f:
        f.write(operation_xml)
    done = subprocess.run(["xmllint", "--noout", "--schema", SCHEMA_FILE, path],
                          capture_output=True, text=True)
    return done.returncode == 0, done.stderr.strip()


class Handler(tls_echo.LoggingHandler):
    folder = None
    name = "vies_server"
    log = LOG
    lock = LOG_LOCK

    def do_POST(self):
        body, entry = self.take_request("utf-8", soapAction="SOAPAction")
        if self.path not in PATHS:
            return self.reply(404, b"")
        try:
            root = ET.fromstring(body)
            operation = root.find(f"{{{SOAP}}}Body")[0]
        except (ET.ParseError, TypeError, IndexError):
            entry["valid"], entry["errors"] = False, "not a SOAP envelope"
            return self.reply(500, fault("INVALID_INPUT"), "text/xml")
        ok, errors = validate(ET.tostring(operation), self.folder)
        entry["valid"], entry["errors"] = ok, errors
        entry["operation"] = operation.tag.split("}")[-1]
        if not ok:
            return self.reply(500, fault("INVALID_INPUT"), "text/xml")
        number = operation.find(f"{{{TYPES}}}vatNumber").text or ""
        country = operation.find(f"{{{TYPES}}}countryCode").text or ""
        entry["vatNumber"], entry["countryCode"] = number, country
        status, answer = SCENARIOS.get(number, (200, plain(escape(country), escape(number))))
        if answer is None:
            time.sleep(10)
            answer = plain(escape(country), escape(number))
        return self.reply(status, answer, "text/xml; charset=utf-8")


if __name__ == "__main__":
    Handler.folder = sys.argv[1]
    paths = tls_echo.make_ca_and_server(sys.argv[1])
    SCHEMA_FILE = extract_types_schema(sys.argv[2], sys.argv[1])
    tls_echo.serve_tls(Handler, paths)
