"""An HTTPS peer on loopback for transport tests.

Usage: /usr/bin/python3 tls_echo.py WORK_FOLDER

Makes a test CA (WORK_FOLDER/ca.pem) and a server certificate for 127.0.0.1 signed by it, then
announces "PORT <n>". Resources:
  /echo            the method, path, query, headers and body received, as JSON
  /redirect        302 to /echo
  /stall           waits 5 s before answering (for read time-outs)
  /status/<n>      status n with a JSON body
  /text?charset=c  Polish letters as text/plain with that charset (UTF-8 bytes)
  /empty           200 without a body
"""
import datetime
import http.server
import ipaddress
import json
import os
import ssl
import sys
import time
import urllib.parse

from cryptography import x509
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import rsa
from cryptography.x509.oid import NameOID

import peerlib


def make_ca_and_server(folder):
    now = datetime.datetime.now(datetime.timezone.utc)

    def cert(name, key, issuer=None, issuer_key=None, ca=False):
        subject = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, name)])
        builder = (x509.CertificateBuilder().subject_name(subject)
                   .issuer_name(issuer.subject if issuer else subject).public_key(key.public_key())
                   .serial_number(x509.random_serial_number())
                   .not_valid_before(now - datetime.timedelta(days=1))
                   .not_valid_after(now + datetime.timedelta(days=30))
                   .add_extension(x509.BasicConstraints(ca=ca, path_length=None), critical=True))
        if not ca:
            builder = builder.add_extension(x509.SubjectAlternativeName(
                [x509.DNSName("localhost"), x509.IPAddress(ipaddress.ip_address("127.0.0.1"))]), critical=False)
        return builder.sign(issuer_key or key, hashes.SHA256())

    ca_key = rsa.generate_private_key(public_exponent=65537, key_size=2048)
    ca = cert("Transport test CA", ca_key, ca=True)
    key = rsa.generate_private_key(public_exponent=65537, key_size=2048)
    server = cert("127.0.0.1", key, ca, ca_key)
    paths = {}
    for name, data in (("ca.pem", ca.public_bytes(serialization.Encoding.PEM)),
                       ("server.pem", server.public_bytes(serialization.Encoding.PEM)),
                       ("server-key.pem", key.private_bytes(serialization.Encoding.PEM,
                                                            serialization.PrivateFormat.PKCS8,
                                                            serialization.NoEncryption()))):
        paths[name] = os.path.join(folder, name)
        with open(paths[name], "wb") as f:
            f.write(data)
    return paths


def serve_tls(handler_class, paths):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler_class)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.minimum_version = ssl.TLSVersion.TLSv1_2
    context.load_cert_chain(paths["server.pem"], paths["server-key.pem"])
    server.socket = context.wrap_socket(server.socket, server_side=True)
    peerlib.announce(server.server_address[1])
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        sys.stderr.write("tls_echo: " + (fmt % args) + "\n")

    def reply(self, status, data, content_type="application/json", headers=()):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(data)

    def handle_any(self):
        length = int(self.headers.get("Content-Length", "0") or 0)
        body = self.rfile.read(length) if length else b""
        url = urllib.parse.urlsplit(self.path)
        if url.path == "/echo":
            answer = {"method": self.command, "path": url.path, "query": url.query,
                      "headers": [[k, v] for k, v in self.headers.items()],
                      "body": body.decode("latin-1")}
            return self.reply(200, json.dumps(answer).encode())
        if url.path == "/redirect":
            return self.reply(302, b"", headers=[("Location", "/echo")])
        if url.path == "/stall":
            time.sleep(5)
            return self.reply(200, b"{}")
        if url.path.startswith("/status/"):
            return self.reply(int(url.path.split("/")[2]), b'{"status": "as asked"}')
        if url.path == "/text":
            charset = urllib.parse.parse_qs(url.query).get("charset", ["UTF-8"])[0]
            return self.reply(200, "Zażółć gęślą jaźń\n".encode("utf-8"), f"text/plain; charset={charset}")
        if url.path == "/empty":
            return self.reply(200, b"", "text/plain")
        return self.reply(404, b"{}")

    do_GET = do_POST = do_PUT = do_PATCH = do_DELETE = handle_any


class LoggingHandler(Handler):
    """A peer that keeps an entry per request it takes and gives them back on GET /_test/log."""
    name = "peer"
    # Set by each peer: the list of entries and the lock that guards it.
    log = None
    lock = None

    def log_message(self, fmt, *args):
        sys.stderr.write(f"{self.name}: " + (fmt % args) + "\n")

    def do_GET(self):
        if urllib.parse.urlsplit(self.path).path == "/_test/log":
            with self.lock:
                return self.reply(200, json.dumps(self.log).encode())
        return self.reply(404, b"")

    def take_request(self, encoding, **headers):
        """The body, logged with the path, the content type, the named headers (entry key to
        header name) and the body as text."""
        length = int(self.headers.get("Content-Length", "0") or 0)
        body = self.rfile.read(length)
        entry = {"path": self.path, "contentType": self.headers.get("Content-Type")}
        entry.update({key: self.headers.get(header) for key, header in headers.items()})
        entry["body"] = body.decode(encoding, "replace")
        with self.lock:
            self.log.append(entry)
        return body, entry


if __name__ == "__main__":
    serve_tls(Handler, make_ca_and_server(sys.argv[1]))
