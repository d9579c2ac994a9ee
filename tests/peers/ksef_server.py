"""A fake KSeF 2.0 service over TLS on loopback.

Usage: /usr/bin/python3 ksef_server.py WORK_FOLDER SCHEMAS_FOLDER (Debian's interpreter: the modules
it needs come from Debian packages)

At start it makes, in WORK_FOLDER, a test CA (ca.pem), the server's certificate for 127.0.0.1 and
localhost, the service's public-key certificate (for token and symmetric-key encryption) and a
signer for XAdES authentication (signer.pem, signer-key.pem unencrypted PKCS #8,
signer-key-encrypted.pem PKCS #8 under the password in signer-password.txt). It then announces
"PORT <n>".

Every request to /v2/... is checked against the official open-api.json (path, method, query and
JSON body); a violation is answered with 400 and recorded. The XAdES document is verified with the
xmlsec1 tool and validated against the AuthTokenRequest schema, sent invoices against FA(3), and
the receipts it gives out are valid UPO v4-3 documents. Encrypted keys and tokens are decrypted
with the service's own key, so a wrongly encrypted value fails as at the real service.

Test-only resources (never under /v2/):
  POST /_test/script   {"token": "...", "replies": {"GET auth/{referenceNumber}": [...]}, ...}
                       resets the state and installs a script (see Script below)
  GET  /_test/log      the requests received, with what each check found
"""
import base64
import datetime
import hashlib
import http.server
import io
import json
import os
import re
import secrets
import ssl
import subprocess
import sys
import tempfile
import threading
import urllib.parse
import zipfile

import jsonschema
from Cryptodome.Cipher import AES, PKCS1_OAEP
from Cryptodome.Hash import SHA256
from Cryptodome.PublicKey import RSA
from Cryptodome.Util.Padding import pad, unpad
from cryptography import x509
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import rsa
from cryptography.x509.oid import NameOID

import peerlib

AUTH_NS_20 = "http://ksef.mf.gov.pl/auth/token/2.0"
AUTH_NS_21 = "http://ksef.mf.gov.pl/auth/token/2.1"
XADES_NS = "http://uri.etsi.org/01903/v1.3.2#"
SIGNER_PASSWORD = "tajne-hasło"
NIP = "5265877635"


def now():
    return datetime.datetime.now(datetime.timezone.utc)


def iso(moment):
    return moment.strftime("%Y-%m-%dT%H:%M:%S.") + f"{moment.microsecond // 1000:03d}+00:00"


def b64(data):
    return base64.b64encode(data).decode("ascii")


def sha256_b64(data):
    return b64(hashlib.sha256(data).digest())


def reference_number():
    day = now().strftime("%Y%m%d")
    return f"{day}-EE-{secrets.token_hex(5).upper()}-{secrets.token_hex(5).upper()}-{secrets.token_hex(1).upper()}"


# --- keys and certificates -------------------------------------------------------------------

def new_key():
    return rsa.generate_private_key(public_exponent=65537, key_size=2048)


def make_cert(subject_cn, key, issuer_cert=None, issuer_key=None, ca=False, san=None, days=30):
    subject = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, subject_cn),
                         x509.NameAttribute(NameOID.ORGANIZATION_NAME, "Test & \"Quotes\" <Ltd>")
                         if subject_cn == "Signer" else
                         x509.NameAttribute(NameOID.ORGANIZATION_NAME, "Ledgerline tests")])
    issuer = issuer_cert.subject if issuer_cert else subject
    builder = (x509.CertificateBuilder().subject_name(subject).issuer_name(issuer)
               .public_key(key.public_key()).serial_number(x509.random_serial_number())
               .not_valid_before(now() - datetime.timedelta(days=1))
               .not_valid_after(now() + datetime.timedelta(days=days))
               .add_extension(x509.BasicConstraints(ca=ca, path_length=None), critical=True))
    if san:
        import ipaddress
        builder = builder.add_extension(x509.SubjectAlternativeName(
            [x509.DNSName("localhost"), x509.IPAddress(ipaddress.ip_address("127.0.0.1"))]), critical=False)
    return builder.sign(issuer_key or key, hashes.SHA256())


def pem_cert(cert):
    return cert.public_bytes(serialization.Encoding.PEM)


def write(folder, name, data):
    path = os.path.join(folder, name)
    with open(path, "wb") as f:
        f.write(data)
    return path


class Keys:
    def __init__(self, folder):
        self.folder = folder
        ca_key = new_key()
        self.ca = make_cert("Ledgerline test CA", ca_key, ca=True)
        write(folder, "ca.pem", pem_cert(self.ca))
        server_key = new_key()
        server = make_cert("127.0.0.1", server_key, self.ca, ca_key, san=True)
        self.server_cert = write(folder, "server.pem", pem_cert(server))
        self.server_key = write(folder, "server-key.pem", server_key.private_bytes(
            serialization.Encoding.PEM, serialization.PrivateFormat.PKCS8, serialization.NoEncryption()))
        # The service's encryption key: its certificate is what the public-key resource lists.
        service_key = new_key()
        self.service_cert = make_cert("KSeF public key", service_key, self.ca, ca_key)
        self.service_der = self.service_cert.public_bytes(serialization.Encoding.DER)
        self.service_rsa = RSA.import_key(service_key.private_bytes(
            serialization.Encoding.DER, serialization.PrivateFormat.PKCS8, serialization.NoEncryption()))
        self.public_key_id = b64(hashlib.sha256(self.service_der).digest())
        signer_key = new_key()
        signer = make_cert("Signer", signer_key, self.ca, ca_key)
        write(folder, "signer.pem", pem_cert(signer))
        write(folder, "signer.der", signer.public_bytes(serialization.Encoding.DER))
        write(folder, "signer-key.pem", signer_key.private_bytes(
            serialization.Encoding.PEM, serialization.PrivateFormat.PKCS8, serialization.NoEncryption()))
        write(folder, "signer-key-encrypted.pem", signer_key.private_bytes(
            serialization.Encoding.PEM, serialization.PrivateFormat.PKCS8,
            serialization.BestAvailableEncryption(SIGNER_PASSWORD.encode())))
        write(folder, "signer-password.txt", SIGNER_PASSWORD.encode())
        other_key = new_key()
        write(folder, "other-key.pem", other_key.private_bytes(
            serialization.Encoding.PEM, serialization.PrivateFormat.PKCS8, serialization.NoEncryption()))

    def rsa_decrypt(self, text):
        return PKCS1_OAEP.new(self.service_rsa, hashAlgo=SHA256).decrypt(base64.b64decode(text, validate=True))


# --- the official API description ------------------------------------------------------------

class OpenApi:
    """Finds an operation by method and path and checks a request against it."""

    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            self.doc = json.load(f)
        self.operations = []
        for template, item in self.doc["paths"].items():
            pattern = "^" + re.sub(r"\\\{[^}]+\\\}", "[^/]+", re.escape(template.lstrip("/"))) + "$"
            for method, operation in item.items():
                if method in ("get", "post", "put", "delete"):
                    self.operations.append((method.upper(), re.compile(pattern), template.lstrip("/"), operation))
        # Specific paths first: "auth/challenge" before "auth/{referenceNumber}".
        self.operations.sort(key=lambda o: o[2].count("{"))
        self.resolver = jsonschema.RefResolver("", self.schema(self.doc))

    def find(self, method, path):
        for m, pattern, template, operation in self.operations:
            if m == method and pattern.match(path):
                return template, operation
        return None, None

    def schema(self, schema):
        return self._nullable(json.loads(json.dumps(schema)))

    def _nullable(self, node):
        # OpenAPI 3.0's "nullable" is no JSON Schema keyword.
        if isinstance(node, dict):
            if node.pop("nullable", False):
                node = {"anyOf": [node, {"type": "null"}]}
            return {k: self._nullable(v) for k, v in node.items()}
        if isinstance(node, list):
            return [self._nullable(v) for v in node]
        return node

    def check(self, method, path, query, content_type, body):
        template, operation = self.find(method, path)
        if operation is None:
            return None, [f"{method} {path} is not in the API description"]
        problems = []
        known = {p["name"]: p for p in operation.get("parameters", []) if p["in"] == "query"}
        for name, values in query.items():
            if name not in known:
                problems.append(f"unknown query parameter {name}")
                continue
            value = values[0]
            schema = self.schema(known[name].get("schema", {}))
            if schema.get("type") == "integer":
                if not re.fullmatch(r"-?\d+", value):
                    problems.append(f"query {name}={value} is no integer")
                    continue
                value = int(value)
            problems += self._validate(value, schema, f"query {name}")
        request_body = operation.get("requestBody")
        if request_body is None:
            if body and content_type.startswith("application/json"):
                problems.append("a body where none is expected")
        else:
            media = content_type.split(";")[0].strip()
            content = request_body.get("content", {})
            if media not in content:
                problems.append(f"content type {media} is not one of {list(content)}")
            elif media == "application/json":
                charset = re.search(r"charset=([^;]+)", content_type, re.I)
                if charset and charset.group(1).strip().lower() != "utf-8":
                    problems.append("the JSON body is not UTF-8")
                try:
                    value = json.loads(body.decode("utf-8"))
                except (UnicodeDecodeError, ValueError) as e:
                    return template, problems + [f"the body is no JSON: {e}"]
                problems += self._validate(value, self.schema(content[media]["schema"]), "body")
        return template, problems

    def _validate(self, value, schema, where):
        validator = jsonschema.Draft4Validator(schema, resolver=self.resolver)
        return [f"{where}: {'/'.join(map(str, e.absolute_path))}: {e.message}" for e in validator.iter_errors(value)]


# --- XML checks ------------------------------------------------------------------------------

class XmlChecks:
    def __init__(self, schemas, folder, ca_pem):
        self.schemas = schemas
        self.ca_pem = ca_pem
        self.env = dict(os.environ, XML_CATALOG_FILES=os.path.join(schemas, "catalog.xml"))
        # libxml2 cannot compile the 2.0 auth schema (its Ip4Mask pattern): the 2.1 schema has the
        # same structure, so it is used under the 2.0 namespace.
        with open(os.path.join(schemas, "ksef/auth/schemat_auth_v2-1.xsd"), encoding="utf-8") as f:
            auth = f.read().replace(AUTH_NS_21, AUTH_NS_20)
        self.auth_xsd = write(folder, "auth-2.0-structure.xsd", auth.encode("utf-8"))
        self.fa3_xsd = os.path.join(schemas, "fa3/schemat_FA(3)_v1-0E.xsd")
        self.upo_xsd = os.path.join(schemas, "ksef/upo/upo-v4-3.xsd")

    def _run(self, args, data):
        with tempfile.NamedTemporaryFile(suffix=".xml", delete=False) as f:
            f.write(data)
            name = f.name
        try:
            done = subprocess.run(args + [name], capture_output=True, env=self.env, timeout=60)
            return done.returncode, (done.stdout + done.stderr).decode("utf-8", "replace").replace(name, "doc")
        finally:
            os.unlink(name)

    def validate(self, xsd, data):
        code, text = self._run(["xmllint", "--nonet", "--noout", "--schema", xsd], data)
        return [] if code == 0 else [text.strip()]

    def verify_signature(self, data):
        code, text = self._run(["xmlsec1", "--verify", "--trusted-pem", self.ca_pem,
                                "--id-attr:Id", f"{XADES_NS}:SignedProperties",
                                "--enabled-reference-uris", "empty,same-doc"], data)
        return [] if code == 0 else ["xmlsec1: " + text.strip()]


def strip_signature(data):
    """The signed document without its ds:Signature: what the auth schema describes."""
    text = data.decode("utf-8")
    return re.sub(r"<ds:Signature[ >].*</ds:Signature>", "", text, flags=re.S).encode("utf-8")


# --- the service -----------------------------------------------------------------------------

class State:
    def __init__(self):
        self.reset({})

    def reset(self, script):
        self.script = script
        self.replies = {k: list(v) for k, v in script.get("replies", {}).items()}
        self.log = []
        self.challenges = {}
        self.auth = {}          # authentication token -> reference number
        self.auth_polls = {}    # reference -> remaining scripted status codes
        self.access = set()
        self.refresh = set()
        self.sessions = {}      # reference -> (key, iv, invoices)
        self.invoices = {}      # (session, invoice reference) -> record
        self.exports = {}       # reference -> record
        self.parts = {}         # part id -> encrypted bytes
        self.counter = 0


STATE = State()
LOCK = threading.Lock()
KEYS = None
API = None
XML = None


def problem(status, detail):
    return status, {"status": status, "title": "Bad Request", "detail": detail, "instance": "",
                    "errors": [{"code": 21405, "description": detail}], "timestamp": iso(now()),
                    "traceId": secrets.token_hex(8)}


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        sys.stderr.write("ksef_server: " + (fmt % args) + "\n")

    def do_GET(self):
        self.handle_any("GET")

    def do_POST(self):
        self.handle_any("POST")

    def do_DELETE(self):
        self.handle_any("DELETE")

    def do_PUT(self):
        self.handle_any("PUT")

    def send(self, status, body=None, content_type="application/json", headers=None, reason=None):
        if isinstance(body, (dict, list)):
            data = json.dumps(body).encode("utf-8")
            content_type = "application/json; charset=utf-8"
        elif isinstance(body, str):
            data = body.encode("utf-8")
        else:
            data = body or b""
        self.send_response(status, reason)
        if data or status not in (204,):
            self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        for name, value in (headers or {}).items():
            self.send_header(name, value)
        self.end_headers()
        if data and self.command != "HEAD":
            self.wfile.write(data)

    def handle_any(self, method):
        length = int(self.headers.get("Content-Length", "0") or 0)
        body = self.rfile.read(length) if length else b""
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query, keep_blank_values=True)
        with LOCK:
            if url.path.startswith("/_test/"):
                return self.control(method, url.path, body)
            if url.path.startswith("/parts/"):
                return self.part(method, url.path)
            if not url.path.startswith("/v2/"):
                return self.send(404, {"detail": "not found"})
            path = url.path[len("/v2/"):]
            entry = {"method": method, "path": path, "query": url.query,
                     "contentType": self.headers.get("Content-Type", ""),
                     "authorization": "Bearer" if self.headers.get("Authorization", "").startswith("Bearer ") else "",
                     "body": body.decode("utf-8", "replace"), "problems": []}
            STATE.log.append(entry)
            template, problems = API.check(method, path, query, self.headers.get("Content-Type", ""), body)
            entry["operation"] = template
            if problems:
                entry["problems"] += problems
                return self.send(*problem(400, "; ".join(problems)))
            scripted = STATE.replies.get(f"{method} {template}")
            if scripted:
                reply = scripted.pop(0)
                if reply.get("pass"):
                    pass
                else:
                    data = reply.get("raw", reply.get("json"))
                    return self.send(reply.get("status", 200), data if data is not None else b"",
                                     reply.get("contentType", "application/json"), reply.get("headers"),
                                     reply.get("reason"))
            try:
                status, data, extra = self.serve(method, template, path, query, body, entry)
            except (ValueError, KeyError, TypeError) as e:
                # What the description allows but the service cannot use (a wrong key, a challenge
                # it never gave out) is a bad request, as at the real service.
                entry["problems"].append(f"{type(e).__name__}: {e}")
                return self.send(*problem(400, str(e)))
            self.send(status, data, headers=extra.get("headers"), content_type=extra.get("contentType", "application/json"))

    def bearer(self):
        value = self.headers.get("Authorization", "")
        return value[len("Bearer "):] if value.startswith("Bearer ") else ""

    def require(self, tokens):
        if self.bearer() not in tokens:
            raise PermissionError()

    def serve(self, method, template, path, query, body, entry):
        segments = path.split("/")
        try:
            return self.route(method, template, segments, query, body, entry)
        except PermissionError:
            return 401, {"detail": "unauthorized"}, {}

    def route(self, method, template, seg, query, body, entry):
        script = STATE.script
        if template == "auth/challenge":
            challenge = (now().strftime("%Y%m%d") + "-CR-" + secrets.token_hex(5).upper() + "-"
                         + secrets.token_hex(5).upper() + "-" + secrets.token_hex(1).upper())
            moment = now()
            ms = int(moment.timestamp() * 1000)
            STATE.challenges[challenge] = ms
            return 200, {"challenge": challenge, "timestamp": iso(moment), "timestampMs": ms,
                         "clientIp": "127.0.0.1"}, {}
        if template == "security/public-key-certificates":
            usage = script.get("usage", ["KsefTokenEncryption", "SymmetricKeyEncryption"])
            certificate = script.get("certificate", b64(KEYS.service_der))
            return 200, [{"certificate": certificate, "certificateId": "cert-1",
                          "publicKeyId": KEYS.public_key_id, "validFrom": iso(now() - datetime.timedelta(days=1)),
                          "validTo": iso(now() + datetime.timedelta(days=30)), "usage": usage}], {}
        if template == "auth/xades-signature":
            problems = XML.verify_signature(body)
            unsigned = strip_signature(body)
            problems += XML.validate(XML.auth_xsd, unsigned)
            challenge = re.search(rb"<Challenge>([^<]*)</Challenge>", unsigned)
            if not challenge or challenge.group(1).decode() not in STATE.challenges:
                problems.append("the challenge was not given out")
            if problems:
                raise ValueError("; ".join(problems))
            entry["verified"] = True
            return 202, self.start_auth(), {}
        if template == "auth/ksef-token":
            request = json.loads(body)
            plain = KEYS.rsa_decrypt(request["encryptedToken"]).decode("utf-8")
            token, _, stamp = plain.rpartition("|")
            expected = STATE.challenges.get(request["challenge"])
            if token != script.get("token", "ksef-token") or expected is None or stamp != str(expected):
                raise ValueError("the encrypted token does not match the token and the challenge")
            if request.get("publicKeyId") != KEYS.public_key_id:
                raise ValueError("unknown publicKeyId")
            entry["verified"] = True
            return 202, self.start_auth(), {}
        if template == "auth/{referenceNumber}":
            reference = STATE.auth.get(self.bearer())
            if reference != seg[1]:
                raise PermissionError()
            codes = STATE.auth_polls.setdefault(reference, list(script.get("authStatus", [200])))
            code = codes.pop(0) if len(codes) > 1 else codes[0]
            if code is None:
                return 200, {"startDate": iso(now())}, {}
            status = {"code": code, "description": {100: "Uwierzytelnianie w toku", 200: "Uwierzytelnianie zakończone sukcesem"}.get(code, script.get("authDescription", "Błąd"))}
            if script.get("authDetails"):
                status["details"] = script["authDetails"]
            return 200, {"startDate": iso(now()), "authenticationMethod": "Token",
                         "authenticationMethodInfo": {"category": "Token", "code": "token.ksef", "displayName": "Token KSeF"},
                         "status": status}, {}
        if template == "auth/token/redeem":
            self.require(STATE.auth)
            return 200, self.tokens(True), {}
        if template == "auth/token/refresh":
            self.require(STATE.refresh)
            return 200, {"accessToken": self.tokens(False)["accessToken"]}, {}
        if template == "auth/sessions/current":
            self.require(STATE.refresh | STATE.access)
            return 204, b"", {}
        # everything below needs the access token
        self.require(STATE.access)
        if template == "sessions/online":
            request = json.loads(body)
            key = KEYS.rsa_decrypt(request["encryption"]["encryptedSymmetricKey"])
            iv = base64.b64decode(request["encryption"]["initializationVector"])
            if len(key) != 32 or len(iv) != 16:
                raise ValueError("the key must have 32 bytes and the vector 16")
            reference = reference_number()
            STATE.sessions[reference] = {"key": key, "iv": iv, "form": request["formCode"], "open": True}
            return 201, {"referenceNumber": reference, "validUntil": iso(now() + datetime.timedelta(hours=12))}, {}
        if template == "sessions/online/{referenceNumber}/invoices":
            session = STATE.sessions.get(seg[2])
            if not session or not session["open"]:
                raise ValueError("no open session " + seg[2])
            request = json.loads(body)
            encrypted = base64.b64decode(request["encryptedInvoiceContent"])
            checks = [(len(encrypted) == request["encryptedInvoiceSize"], "encryptedInvoiceSize"),
                      (sha256_b64(encrypted) == request["encryptedInvoiceHash"], "encryptedInvoiceHash")]
            invoice = unpad(AES.new(session["key"], AES.MODE_CBC, session["iv"]).decrypt(encrypted), 16)
            checks += [(len(invoice) == request["invoiceSize"], "invoiceSize"),
                       (sha256_b64(invoice) == request["invoiceHash"], "invoiceHash")]
            wrong = [name for ok, name in checks if not ok]
            if wrong:
                raise ValueError("wrong " + ", ".join(wrong))
            xsd_problems = XML.validate(XML.fa3_xsd, invoice)
            entry["invoiceValid"] = not xsd_problems
            entry["problems"] += xsd_problems
            reference = reference_number()
            STATE.counter += 1
            number = re.search(rb"<P_2>([^<]*)</P_2>", invoice)
            STATE.invoices[(seg[2], reference)] = {
                "invoice": invoice, "valid": not xsd_problems, "problems": xsd_problems,
                "ksef": f"{NIP}-{now().strftime('%Y%m%d')}-{secrets.token_hex(6).upper()}-{secrets.token_hex(1).upper()}",
                "number": number.group(1).decode() if number else "", "hash": request["invoiceHash"],
                "ordinal": STATE.counter, "when": now()}
            return 202, {"referenceNumber": reference}, {}
        if template == "sessions/{referenceNumber}/invoices/{invoiceReferenceNumber}":
            record = STATE.invoices.get((seg[1], seg[3]))
            if not record:
                return 404, {"detail": "no such invoice"}, {}
            reply = {"ordinalNumber": record["ordinal"], "referenceNumber": seg[3], "invoiceHash": record["hash"],
                     "invoicingDate": iso(record["when"]), "invoiceNumber": record["number"]}
            if record["valid"]:
                reply["ksefNumber"] = record["ksef"]
                reply["status"] = {"code": 200, "description": "Sukces"}
            else:
                reply["status"] = {"code": 450, "description": "Błąd weryfikacji semantyki dokumentu faktury",
                                   "details": [p[:200] for p in record["problems"]]}
            return 200, reply, {}
        if template == "sessions/{referenceNumber}/invoices/ksef/{ksefNumber}/upo":
            record = next((r for (s, _), r in STATE.invoices.items() if s == seg[1] and r["ksef"] == seg[4]), None)
            if not record:
                return 404, {"detail": "no such invoice"}, {}
            upo = self.upo(seg[1], record)
            return 200, upo, {"contentType": "application/xml", "headers": {"x-ms-meta-hash": sha256_b64(upo)}}
        if template == "sessions/online/{referenceNumber}/close":
            session = STATE.sessions.get(seg[2])
            if session:
                session["open"] = False
            return 204, b"", {}
        if template == "invoices/ksef/{ksefNumber}":
            record = next((r for r in STATE.invoices.values() if r["ksef"] == seg[2]), None)
            if not record:
                return 404, {"detail": "no such invoice"}, {}
            return 200, record["invoice"], {"contentType": "application/xml",
                                            "headers": {"x-ms-meta-hash": sha256_b64(record["invoice"])}}
        if template == "invoices/query/metadata":
            pages = script.get("metadataPages", 1)
            offset = int(query.get("pageOffset", ["0"])[0])
            has_more = offset + 1 < pages
            truncated = script.get("truncateAt") == offset
            return 200, {"hasMore": has_more, "isTruncated": truncated, "invoices": []}, {}
        if template == "invoices/exports":
            request = json.loads(body)
            key = KEYS.rsa_decrypt(request["encryption"]["encryptedSymmetricKey"])
            iv = base64.b64decode(request["encryption"]["initializationVector"])
            if request["encryption"].get("publicKeyId") != KEYS.public_key_id:
                raise ValueError("unknown publicKeyId")
            reference = reference_number()
            STATE.exports[reference] = {"key": key, "iv": iv, "polls": list(script.get("exportStatus", [200]))}
            return 201, {"referenceNumber": reference}, {}
        if template == "invoices/exports/{referenceNumber}":
            record = STATE.exports.get(seg[2])
            if not record:
                return 404, {"detail": "no such export"}, {}
            polls = record["polls"]
            code = polls.pop(0) if len(polls) > 1 else polls[0]
            if code != 200:
                status = {"code": code, "description": "Eksport w toku" if code == 100 else script.get("exportDescription", "Błąd eksportu")}
                if script.get("exportDetails"):
                    status["details"] = script["exportDetails"]
                return 200, {"status": status}, {}
            return 200, self.package(seg[2], record), {}
        return 404, {"detail": "not served by the fake service"}, {}

    def start_auth(self):
        reference = reference_number()
        token = "auth-" + secrets.token_urlsafe(16)
        STATE.auth[token] = reference
        return {"referenceNumber": reference,
                "authenticationToken": {"token": token, "validUntil": iso(now() + datetime.timedelta(minutes=10))}}

    def tokens(self, both):
        access = "access-" + secrets.token_urlsafe(16)
        STATE.access.add(access)
        minutes = STATE.script.get("accessMinutes", 15)
        reply = {"accessToken": {"token": access, "validUntil": iso(now() + datetime.timedelta(minutes=minutes))}}
        if both:
            refresh = "refresh-" + secrets.token_urlsafe(16)
            STATE.refresh.add(refresh)
            reply["refreshToken"] = {"token": refresh, "validUntil": iso(now() + datetime.timedelta(days=7))}
        return reply

    def upo(self, session, record):
        moment = iso(record["when"])
        text = f"""<?xml version="1.0" encoding="utf-8"?>
<Potwierdzenie xmlns="http://upo.schematy.mf.gov.pl/KSeF/v4-3">
	<NazwaPodmiotuPrzyjmujacego>Ministerstwo Finansów</NazwaPodmiotuPrzyjmujacego>
	<NumerReferencyjnySesji>{session}</NumerReferencyjnySesji>
	<Uwierzytelnienie>
		<IdKontekstu>
			<Nip>{NIP}</Nip>
		</IdKontekstu>
		<SkrotDokumentuUwierzytelniajacego>{sha256_b64(b"auth")}</SkrotDokumentuUwierzytelniajacego>
	</Uwierzytelnienie>
	<NazwaStrukturyLogicznej>Schemat_FA(3)_v1-0E.xsd</NazwaStrukturyLogicznej>
	<KodFormularza>FA (3)</KodFormularza>
	<Dokument>
		<NipSprzedawcy>{NIP}</NipSprzedawcy>
		<NumerKSeFDokumentu>{record["ksef"]}</NumerKSeFDokumentu>
		<NumerFaktury>{record["number"]}</NumerFaktury>
		<DataWystawieniaFaktury>{record["when"].strftime("%Y-%m-%d")}</DataWystawieniaFaktury>
		<DataPrzeslaniaDokumentu>{moment}</DataPrzeslaniaDokumentu>
		<DataNadaniaNumeruKSeF>{moment}</DataNadaniaNumeruKSeF>
		<SkrotDokumentu>{record["hash"]}</SkrotDokumentu>
		<TrybWysylki>Online</TrybWysylki>
	</Dokument>
</Potwierdzenie>
""".encode("utf-8")
        problems = XML.validate(XML.upo_xsd, text)
        if problems:
            raise ValueError("the fake service built an invalid UPO: " + "; ".join(problems))
        return text

    def package(self, reference, record):
        script = STATE.script
        if "zip" not in record:
            size = script.get("partBytes", 0)
            if size:
                plain = bytes(size)  # a large part for the benchmark: zeros compress nothing here
                name = f"{reference}.zip"
            else:
                plain = make_zip(script.get("invoices", 2), script.get("invoiceFiles", []))
                name = f"{reference}.zip"
            encrypted = AES.new(record["key"], AES.MODE_CBC, record["iv"]).encrypt(pad(plain, 16))
            while script.get("wrongKey"):
                # Encrypted with another key: the export's key then finds no valid padding.
                encrypted = AES.new(secrets.token_bytes(32), AES.MODE_CBC, record["iv"]).encrypt(pad(plain, 16))
                try:
                    unpad(AES.new(record["key"], AES.MODE_CBC, record["iv"]).decrypt(encrypted), 16)
                except ValueError:
                    break
            record["zip"] = (name, plain, encrypted)
            STATE.parts[reference] = encrypted
        name, plain, encrypted = record["zip"]
        host = f"https://127.0.0.1:{self.server.server_address[1]}"
        url = script.get("partUrl", f"/parts/{reference}")
        if url.startswith("/"):
            url = host + url
        part = {"ordinalNumber": 1, "partName": name, "method": script.get("partMethod", "GET"), "url": url,
                "partSize": len(plain), "partHash": sha256_b64(plain), "encryptedPartSize": len(encrypted),
                "encryptedPartHash": script.get("encryptedPartHash", sha256_b64(encrypted)),
                "expirationDate": iso(now() + datetime.timedelta(hours=1))}
        return {"status": {"code": 200, "description": "Eksport zakończony"}, "completedDate": iso(now()),
                "package": {"invoiceCount": len(script.get("invoiceFiles", [])) or script.get("invoices", 2), "size": len(plain), "parts": [part],
                            "isTruncated": False, "lastPermanentStorageDate": iso(now()),
                            "permanentStorageHwmDate": iso(now())}}

    def part(self, method, path):
        data = STATE.parts.get(path.split("/")[2])
        if data is None:
            return self.send(404, {"detail": "no such part"})
        STATE.log.append({"method": method, "path": path.lstrip("/"), "problems": []})
        self.send(200, data, "application/octet-stream")

    def control(self, method, path, body):
        if path == "/_test/script" and method == "POST":
            STATE.reset(json.loads(body or b"{}"))
            return self.send(200, {"ok": True})
        if path == "/_test/log" and method == "GET":
            return self.send(200, STATE.log)
        return self.send(404, {"detail": "unknown control"})


INVOICE_TEMPLATE = None


def make_zip(count, files):
    """The template filled count times, or the given invoice files as they stand."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as z:
        metadata = []
        for i in range(len(files) or count):
            number = f"FA/{i + 1}/2026"
            ksef = f"{NIP}-20260105-{secrets.token_hex(6).upper()}-{secrets.token_hex(1).upper()}"
            if files:
                with open(files[i], "rb") as f:
                    z.writestr(f"{ksef}.xml", f.read())
            else:
                z.writestr(f"{ksef}.xml", INVOICE_TEMPLATE.replace("#nip#", NIP).replace("#invoice_number#", str(i + 1)))
            metadata.append({"ksefNumber": ksef, "invoiceNumber": number})
        z.writestr("_metadata.json", json.dumps({"invoices": metadata}))
    return buffer.getvalue()


def main():
    global KEYS, API, XML, INVOICE_TEMPLATE
    folder, schemas = sys.argv[1], sys.argv[2]
    KEYS = Keys(folder)
    API = OpenApi(os.path.join(schemas, "ksef/open-api.json"))
    XML = XmlChecks(schemas, folder, os.path.join(folder, "ca.pem"))
    with open(os.path.join(schemas, "fa3/samples/ksef-client-csharp/KSeF.Client.Tests.Core/invoice-template-fa-3.xml"),
              encoding="utf-8") as f:
        INVOICE_TEMPLATE = f.read()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.minimum_version = ssl.TLSVersion.TLSv1_2
    context.load_cert_chain(KEYS.server_cert, KEYS.server_key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    peerlib.announce(server.server_address[1])
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
