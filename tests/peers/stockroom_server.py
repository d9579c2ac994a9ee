"""A fake sales-and-warehouse database server on loopback, over HTTP or HTTPS.

Usage: /usr/bin/python3 stockroom_server.py WORK_FOLDER [--plain]

With TLS (the default) makes a test CA (WORK_FOLDER/ca.pem) and a certificate for 127.0.0.1;
--plain serves plain HTTP. Announces "PORT <n>". Every request is one form post of name=value
fields; every reply is lines of text ending with the MD5 checksum line of the lines before it.

  action 1   login: user "jan" with password "tajne" gets the login lines of LOGIN (user "bez"
             with the same password gets them without "sessionid"); anyone else FAIL 3
  action 2   logout
  action 3   query: WORK_FOLDER/query-<query>.xml, or an empty result
  action 6   object: WORK_FOLDER/object-<objecttype>-<id>.xml, or FAIL 8
  action 7   discard: OK
  action 11  exists: YES when the object's file is there, else NO
Every action but the login needs the session id of a login (FAIL 1 otherwise).

WORK_FOLDER/control.json, read at every request, changes the next replies:
  {"checksum": "bad"}         a wrong checksum line
  {"zip": true}               the reply packed as the only entry of a zip archive
  {"meta": ["updatedicts"]}   a meta block with these elements before the checksum line
  {"fail": [code, "text"]}    FAIL with that code and message for every action
  {"stall": seconds}          waits before answering
  {"status": n}               answers with HTTP status n
Test-only resource: GET /_test/log gives the requests received (passwords masked) as JSON.
"""
import hashlib
import http.server
import io
import json
import os
import secrets
import sys
import threading
import time
import urllib.parse
import zipfile

import peerlib
import tls_echo

USERS = {"jan": "tajne", "bez": "tajne"}
LOGIN = ["name=Jan Kowalski", "privileges=0", "signature=JK", "id=7", "password_expired=0",
         "actions=2", "departments=6", "settingsscope=1", "provideobjectshistory=1",
         "customerassistant=3", "unknownoption=5"]
EMPTY_RESULT = ('<?xml version="1.0" encoding="UTF-8"?>\r\n<select>\r\n<columns>\r\n'
                '<column symbol="1792" alias="1792" type="3" />\r\n'
                '<column symbol="2701" alias="2701" type="3" />\r\n</columns>\r\n</select>')

FOLDER = sys.argv[1]
LOG = []
SESSIONS = set()
LOCK = threading.Lock()


def control():
    try:
        with open(os.path.join(FOLDER, "control.json"), encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


def checksum(lines):
    # The digest covers the lines joined by CR LF, without leading and trailing blanks and
    # control characters.
    text = b"\r\n".join(lines).strip(bytes(range(33)))
    return hashlib.md5(text).hexdigest().encode()


def read_file(name):
    try:
        with open(os.path.join(FOLDER, name), "rb") as f:
            return f.read()
    except OSError:
        return None


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # Small replies go out at once, not after the client's delayed acknowledgement.
    disable_nagle_algorithm = True

    def log_message(self, *args):
        pass

    def send_body(self, body, status=200):
        self.send_response(status)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        if self.path == "/_test/log":
            with LOCK:
                self.send_body(json.dumps(LOG).encode())
        else:
            self.send_body(b"not found", 404)

    def do_POST(self):
        length = int(self.headers.get("Content-Length") or 0)
        raw = self.rfile.read(length).decode("ascii", "replace")
        fields = urllib.parse.parse_qsl(raw, keep_blank_values=True)
        form = dict(fields)
        with LOCK:
            LOG.append({"path": self.path,
                        "content_type": self.headers.get("Content-Type", ""),
                        "fields": [[n, "***" if n == "password" else v] for n, v in fields]})
        ctl = control()
        if ctl.get("stall"):
            time.sleep(float(ctl["stall"]))
        if ctl.get("status"):
            self.send_body(b"error", int(ctl["status"]))
            return
        lines = self.answer(form, ctl)
        if ctl.get("meta"):
            lines += [b"<meta>", b"<actions>"] + [f"<{m}/>".encode() for m in ctl["meta"]] + \
                     [b"</actions>", b"</meta>"]
        lines.append(b"0" * 32 if ctl.get("checksum") == "bad" else checksum(lines))
        body = b"\r\n".join(lines)
        if ctl.get("zip"):
            packed = io.BytesIO()
            with zipfile.ZipFile(packed, "w", zipfile.ZIP_DEFLATED) as z:
                z.writestr("reply.txt", body)
            body = packed.getvalue()
        self.send_body(body)

    def answer(self, form, ctl):
        if ctl.get("fail"):
            code, text = ctl["fail"]
            return [b"FAIL", str(code).encode(), text.encode("utf-8")]
        action = form.get("action", "")
        if action == "1":
            user, password = form.get("login", ""), form.get("password", "")
            if USERS.get(user) != password:
                return [b"FAIL", b"3", "Nieprawidłowy login lub hasło.".encode()]
            lines = [line.encode("utf-8") for line in LOGIN]
            if user != "bez":
                session = secrets.token_hex(8)
                with LOCK:
                    SESSIONS.add(session)
                lines.append(b"sessionid=" + session.encode())
            return lines
        with LOCK:
            known = form.get("sessionid") in SESSIONS
        if not known:
            return [b"FAIL", b"1", "Użytkownik nie jest zalogowany.".encode()]
        if action == "2":
            with LOCK:
                SESSIONS.discard(form.get("sessionid"))
            return [b"OK"]
        if action == "3":
            text = read_file(f"query-{form.get('query', '')}.xml")
            return (text or EMPTY_RESULT.encode()).rstrip(b"\r\n").split(b"\r\n")
        if action == "6":
            text = read_file(f"object-{form.get('objecttype', '')}-{form.get('id', '')}.xml")
            if text is None:
                return [b"FAIL", b"8", "Obiekt nie istnieje.".encode()]
            return text.rstrip(b"\r\n").split(b"\r\n")
        if action == "7":
            return [b"OK"]
        if action == "11":
            name = f"object-{form.get('objecttype', '')}-{form.get('id', '')}.xml"
            return [b"YES" if read_file(name) is not None else b"NO"]
        return [b"FAIL", b"7", "Zapytanie do serwera jest nieprawidłowe.".encode()]


if __name__ == "__main__":
    if "--plain" in sys.argv[2:]:
        peerlib.serve_http(Handler)
    else:
        tls_echo.serve_tls(Handler, tls_echo.make_ca_and_server(FOLDER))
