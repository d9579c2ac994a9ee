"""A fake cloud drive over TLS on loopback: files API, OAuth 2.0 endpoints and the maker's
remote-storage service, all kept in memory.

Usage: /usr/bin/python3 cloud_drive_server.py WORK_FOLDER

Makes a test CA (WORK_FOLDER/ca.pem) and a server certificate for 127.0.0.1, then announces
"PORT <n>". One server plays every host; the paths tell them apart:
  /drive/v3/...                 files API: files (list with pages, get, create folder, patch,
                                delete, alt=media with Range), about
  /upload/drive/v3/files        resumable upload: the session, then chunks with Content-Range
  /o/oauth2/auth                the browser's sign-in: answers 302 to the redirect URI with a
                                code and the state (PKCE S256 challenge kept with the code)
  /o/oauth2/token               code exchange (checks the verifier, redirect URI, client)
  /o/oauth2/revoke              revocation: the token in the POST body only
  /token                        refresh
  /programs/remotestorage/server.php   the maker's service (form posts, XML or FAIL replies)
Every request is checked; what a check finds is kept in the log's "violations". Test-only:
  POST /_test/config  JSON merged into CONFIG (see below); "reset": true empties the drive
  GET  /_test/log     {"requests": [...], "violations": [...]}; "?clear=1" empties it afterwards
  POST /_test/files   JSON list of items to put on the drive (id, name, mimeType, parents, ...)
  GET  /_test/file/<id>   the content of a file
"""
import base64
import hashlib
import io
import json
import secrets
import sys
import threading
import urllib.parse
import zipfile

import tls_echo

CLIENT_ID = "client-ąę.apps"
CLIENT_SECRET = "sekret/+&="
FOLDER = "application/vnd.google-apps.folder"

DEFAULT_CONFIG = {
    "page_size": 100,          # items per listing page
    "expires_in": 3600,        # seconds of a new access token
    "refresh_fails": False,    # the token endpoint refuses refreshes (400 invalid_grant)
    "invalid_token_once": False,  # the next files API request is answered 401 invalid_token
    "service_fail": 0,         # the service answers actions 4 with "FAIL <n>" (0: no failure)
    "agreement_accepted": True,
    "service_reply": None,     # a fixed reply body of the service (text), for reader tests
    "zip_replies": False,      # the service's replies come zip-packed
    "upload_short_range": 0,   # chunks whose 308 reports 1000 bytes fewer than received
    "upload_no_range": False,  # 308 replies without a Range header
    "upload_final_status": 200,
    "upload_location_host": None,  # the session address names this host instead
}

LOCK = threading.Lock()
CONFIG = dict(DEFAULT_CONFIG)
LOG = []
VIOLATIONS = []
FILES = {}          # id -> item (dict with "content": bytes for files)
CODES = {}          # code -> (challenge, redirect_uri, client_id)
ACCESS = set()
REFRESH = set()
SESSIONS = {}       # upload id -> {"name", "parents", "size", "data": bytearray}
ROOT_ID = "root-folder-id"


def violation(text):
    VIOLATIONS.append(text)


def new_id():
    return secrets.token_urlsafe(12)


def stamp():
    return "2026-01-15T10:20:30.000Z"


def public(item):
    out = {k: v for k, v in item.items() if k != "content"}
    if "content" in item:
        out["size"] = str(len(item["content"]))
    return out


def reset_drive():
    FILES.clear()
    SESSIONS.clear()


class Handler(tls_echo.Handler):
    # Requests are kept in LOG, not written out: a launcher that reads standard error only on
    # failure would otherwise fill the pipe and stall the peer after some hundred requests.
    def log_message(self, fmt, *args):
        pass

    def log_error(self, fmt, *args):
        sys.stderr.write("cloud_drive_server: " + (fmt % args) + "\n")

    # --- plumbing ---------------------------------------------------------------------------
    def body(self):
        length = int(self.headers.get("Content-Length", "0") or 0)
        return self.rfile.read(length) if length else b""

    def json_reply(self, status, obj, headers=()):
        return self.reply(status, json.dumps(obj).encode(), "application/json; charset=UTF-8",
                          headers)

    def record(self, url, data):
        entry = {"method": self.command, "path": url.path, "query": url.query,
                 "headers": {k.lower(): v for k, v in self.headers.items()
                             if k.lower() in ("authorization", "content-range", "range",
                                              "content-type", "x-upload-content-type",
                                              "x-upload-content-length", "accept-charset",
                                              "user-agent", "content-length")},
                 "bodyLength": len(data)}
        if len(data) <= 4096:
            entry["body"] = data.decode("utf-8", "replace")
        LOG.append(entry)

    def handle_any(self):
        data = self.body()
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query, keep_blank_values=True)
        with LOCK:
            if url.path.startswith("/_test/"):
                return self.test_resource(url, query, data)
            self.record(url, data)
            try:
                if url.path.startswith("/drive/v3/"):
                    return self.files_api(url.path[len("/drive/v3"):], query, data)
                if url.path.startswith("/upload/drive/v3/files"):
                    return self.upload(query, data)
                if url.path == "/o/oauth2/auth":
                    return self.authorize(query)
                if url.path == "/o/oauth2/token":
                    return self.exchange(url, data)
                if url.path == "/o/oauth2/revoke":
                    return self.revoke(url, data)
                if url.path == "/token":
                    return self.refresh(url, data)
                if url.path == "/programs/remotestorage/server.php":
                    return self.service(data)
            except Exception as e:  # a fault of the peer shows in the test's log
                violation(f"peer error on {self.command} {url.path}: {e!r}")
                return self.json_reply(500, {"error": "peer"})
            violation(f"unknown resource {self.command} {url.path}")
            return self.json_reply(404, {"error": "not found"})

    do_GET = do_POST = do_PUT = do_PATCH = do_DELETE = handle_any

    def test_resource(self, url, query, data):
        if url.path == "/_test/config":
            changes = json.loads(data or b"{}")
            if changes.pop("reset", False):
                CONFIG.clear()
                CONFIG.update(DEFAULT_CONFIG)
                reset_drive()
            CONFIG.update(changes)
            return self.json_reply(200, CONFIG)
        if url.path == "/_test/log":
            answer = {"requests": list(LOG), "violations": list(VIOLATIONS)}
            if query.get("clear"):
                LOG.clear()
                VIOLATIONS.clear()
            return self.json_reply(200, answer)
        if url.path == "/_test/files":
            for item in json.loads(data):
                item.setdefault("id", new_id())
                item.setdefault("parents", [ROOT_ID])
                item.setdefault("createdTime", stamp())
                item.setdefault("modifiedTime", stamp())
                if "content" in item:
                    item["content"] = item["content"].encode("utf-8")
                FILES[item["id"]] = item
            return self.json_reply(200, {})
        if url.path.startswith("/_test/file/"):
            item = FILES.get(url.path.split("/")[-1])
            if not item or "content" not in item:
                return self.json_reply(404, {})
            return self.reply(200, bytes(item["content"]), "application/octet-stream")
        return self.json_reply(404, {})

    # --- the files API ------------------------------------------------------------------------
    def authorized(self):
        header = self.headers.get("Authorization", "")
        if CONFIG["invalid_token_once"]:
            CONFIG["invalid_token_once"] = False
            ACCESS.discard(header[len("Bearer "):])
            return False
        return header.startswith("Bearer ") and header[len("Bearer "):] in ACCESS

    def files_api(self, path, query, data):
        if not self.authorized():
            return self.json_reply(401, {"error": "invalid_token"},
                                   [("WWW-Authenticate", 'Bearer error="invalid_token"')])
        if self.headers.get("Accept-Charset") != "UTF-8":
            violation(f"Accept-Charset missing on {self.command} {path}")
        one = lambda name: query.get(name, [None])[0]
        if path == "/about" and self.command == "GET":
            if one("fields") != "user":
                violation("about without fields=user")
            return self.json_reply(200, {"user": {"displayName": "Jan Kowalski",
                                                  "emailAddress": "jan@example.com"}})
        if path == "/files" and self.command == "GET":
            return self.list_files(query)
        if path == "/files" and self.command == "POST":
            if one("supportsAllDrives") != "true":
                violation("create without supportsAllDrives")
            if not self.headers.get("Content-Type", "").startswith("application/json"):
                violation("create without a JSON content type")
            body = json.loads(data)
            if body.get("mimeType") != FOLDER or not isinstance(body.get("parents"), list):
                violation(f"create body {body}")
            parent = body["parents"][0]
            item = {"id": new_id(), "name": body["name"], "mimeType": FOLDER,
                    "parents": [ROOT_ID if parent == "root" else parent],
                    "createdTime": stamp(), "modifiedTime": stamp()}
            FILES[item["id"]] = item
            return self.json_reply(200, public(item))
        if path == "/files/root" and self.command == "GET":
            if one("fields") != "id,name":
                violation("root without fields=id,name")
            return self.json_reply(200, {"id": ROOT_ID, "name": "Mój dysk"})
        if not path.startswith("/files/"):
            violation(f"unknown files path {path}")
            return self.json_reply(404, {"error": {"code": 404}})
        item = FILES.get(path[len("/files/"):])
        if item is None:
            return self.json_reply(404, {"error": {"code": 404, "message": "File not found"}})
        if self.command == "GET" and one("alt") == "media":
            return self.media(item, query)
        if self.command == "GET":
            if one("fields") not in ("*", "id,size"):
                violation(f"get with fields {one('fields')}")
            return self.json_reply(200, public(item))
        if one("supportsAllDrives") != "true":
            violation(f"{self.command} without supportsAllDrives")
        if self.command == "DELETE":
            del FILES[item["id"]]
            return self.reply(204, b"", "text/plain")
        if self.command == "PATCH":
            body = json.loads(data)
            if len(body) != 1:
                violation(f"patch body {body}")
            for key, value in body.items():
                if key in ("name", "description"):
                    item[key] = value
                elif key == "starred":
                    if value not in ("true", "false"):
                        violation(f"starred {value!r}")
                    item["starred"] = value == "true"
                elif key == "contentRestrictions":
                    flag = value[0]["readOnly"]
                    if flag not in ("true", "false"):
                        violation(f"readOnly {flag!r}")
                    item["contentRestrictions"] = [{"readOnly": flag == "true"}]
                else:
                    violation(f"patch of {key}")
            return self.json_reply(200, public(item))
        violation(f"method {self.command} on an item")
        return self.json_reply(405, {})

    def list_files(self, query):
        if query.get("fields", [None])[0] != "*":
            violation("listing without fields=*")
        q = query.get("q", [None])[0]
        items = sorted(FILES.values(), key=lambda i: i["id"])
        if q is not None:
            parent = q.split("'")[1] if q.count("'") == 2 and q.endswith("' in parents") else None
            if parent is None:
                violation(f"filter {q}")
            parent = ROOT_ID if parent == "root" else parent
            items = [i for i in items if parent in i.get("parents", [])]
        start = int(query.get("pageToken", ["0"])[0] or 0)
        size = CONFIG["page_size"]
        page = items[start:start + size]
        answer = {"kind": "drive#fileList", "files": [public(i) for i in page]}
        if start + size < len(items):
            answer["nextPageToken"] = str(start + size)
        return self.json_reply(200, answer)

    def media(self, item, query):
        if query.get("supportsAllDrives", [None])[0] != "true":
            violation("media without supportsAllDrives")
        content = item.get("content", b"")
        header = self.headers.get("Range", "")
        if not header.startswith("bytes=") or "-" not in header:
            violation(f"media without a Range: {header!r}")
            return self.reply(200, bytes(content), "application/octet-stream")
        first, last = (int(x) for x in header[6:].split("-"))
        part = bytes(content[first:last + 1])
        return self.reply(206, part, "application/octet-stream",
                          [("Content-Range", f"bytes {first}-{last}/{len(content)}")])

    # --- resumable upload -----------------------------------------------------------------
    def upload(self, query, data):
        if not self.authorized():
            return self.json_reply(401, {"error": "invalid_token"})
        upload_id = query.get("upload_id", [None])[0]
        if self.command == "POST":
            if query.get("uploadType", [None])[0] != "resumable":
                violation("upload without uploadType=resumable")
            if self.headers.get("X-Upload-Content-Type") != "application/octet-stream":
                violation("upload without X-Upload-Content-Type")
            size = int(self.headers.get("X-Upload-Content-Length", "-1"))
            body = json.loads(data)
            if not isinstance(body.get("parents"), list) or not body.get("name"):
                violation(f"upload body {body}")
            upload_id = new_id()
            SESSIONS[upload_id] = {"name": body["name"], "parents": body["parents"], "size": size,
                                   "data": bytearray(), "chunks": 0}
            host = CONFIG["upload_location_host"] or f"127.0.0.1:{self.server.server_address[1]}"
            location = f"https://{host}/upload/drive/v3/files?uploadType=resumable&upload_id={upload_id}"
            return self.reply(200, b"", "text/plain", [("Location", location)])
        session = SESSIONS.get(upload_id)
        if self.command != "PUT" or session is None:
            violation(f"chunk {self.command} for {upload_id}")
            return self.json_reply(404, {})
        header = self.headers.get("Content-Range", "")
        try:
            span, total = header[len("bytes "):].split("/")
            first, last = (int(x) for x in span.split("-"))
        except ValueError:
            violation(f"Content-Range {header!r}")
            return self.json_reply(400, {})
        if int(total) != session["size"] or last - first + 1 != len(data):
            violation(f"Content-Range {header} for {len(data)} bytes of {session['size']}")
        if first > len(session["data"]):
            violation(f"chunk at {first} after {len(session['data'])} bytes")
            return self.json_reply(400, {})
        del session["data"][first:]
        session["data"] += data
        session["chunks"] += 1
        received = len(session["data"])
        if received >= session["size"]:
            parent = session["parents"][0]
            item = {"id": new_id(), "name": session["name"], "mimeType": "application/octet-stream",
                    "parents": [ROOT_ID if parent == "root" else parent],
                    "createdTime": stamp(), "modifiedTime": stamp(),
                    "content": bytes(session["data"])}
            FILES[item["id"]] = item
            del SESSIONS[upload_id]
            return self.json_reply(CONFIG["upload_final_status"], public(item))
        headers = []
        if CONFIG["upload_short_range"] > 0:
            CONFIG["upload_short_range"] -= 1
            received -= 1000
            del session["data"][received:]
        if not CONFIG["upload_no_range"]:
            headers.append(("Range", f"bytes=0-{received - 1}"))
        return self.reply(308, b"", "text/plain", headers)

    # --- OAuth 2.0 ------------------------------------------------------------------------
    def authorize(self, query):
        one = lambda name: query.get(name, [None])[0]
        for name, expected in (("response_type", "code"), ("client_id", CLIENT_ID),
                               ("scope", "https://www.googleapis.com/auth/drive.file"),
                               ("code_challenge_method", "S256")):
            if one(name) != expected:
                violation(f"auth {name}={one(name)!r}")
        redirect = one("redirect_uri") or ""
        if not redirect.startswith("http://127.0.0.1:"):
            violation(f"redirect_uri {redirect}")
        code = "4/" + secrets.token_urlsafe(16)
        CODES[code] = (one("code_challenge"), redirect, one("client_id"))
        target = redirect + "?" + urllib.parse.urlencode(
            {"state": one("state"), "code": code,
             "scope": "https://www.googleapis.com/auth/drive.file"})
        return self.reply(302, b"", "text/plain", [("Location", target)])

    def form(self, url, data):
        if url.query:
            violation(f"{url.path} with a query: {url.query}")
        return {k: v[0] for k, v in urllib.parse.parse_qs(data.decode(), keep_blank_values=True).items()}

    def issue(self, refresh=None):
        access = "ya29." + secrets.token_urlsafe(12)
        ACCESS.add(access)
        answer = {"access_token": access, "expires_in": CONFIG["expires_in"], "token_type": "Bearer",
                  "scope": "https://www.googleapis.com/auth/drive.file"}
        if refresh is None:
            refresh = "1//" + secrets.token_urlsafe(12)
            REFRESH.add(refresh)
            answer["refresh_token"] = refresh
        return answer

    def exchange(self, url, data):
        form = self.form(url, data)
        entry = CODES.pop(form.get("code"), None)
        if entry is None:
            return self.json_reply(400, {"error": "invalid_grant"})
        challenge, redirect, client = entry
        verifier = form.get("code_verifier", "")
        computed = base64.urlsafe_b64encode(hashlib.sha256(verifier.encode()).digest()).rstrip(b"=").decode()
        if (form.get("grant_type") != "authorization_code" or computed != challenge
                or form.get("redirect_uri") != redirect or form.get("client_id") != CLIENT_ID
                or form.get("client_secret") != CLIENT_SECRET):
            violation(f"code exchange {sorted(form)}")
            return self.json_reply(400, {"error": "invalid_grant"})
        return self.json_reply(200, self.issue())

    def refresh(self, url, data):
        form = self.form(url, data)
        if "authorization" in {k.lower() for k in self.headers.keys()}:
            violation("a bearer token went to the token host")
        if (form.get("grant_type") != "refresh_token" or form.get("client_id") != CLIENT_ID
                or form.get("client_secret") != CLIENT_SECRET):
            violation(f"refresh {sorted(form)}")
        if CONFIG["refresh_fails"] or form.get("refresh_token") not in REFRESH:
            return self.json_reply(400, {"error": "invalid_grant",
                                         "error_description": "Token has been expired or revoked."})
        return self.json_reply(200, self.issue(form["refresh_token"]))

    def revoke(self, url, data):
        form = self.form(url, data)
        token = form.get("token")
        if token not in ACCESS:
            return self.json_reply(400, {"error": "invalid_token"})
        ACCESS.clear()
        REFRESH.clear()
        return self.json_reply(200, {})

    # --- the maker's service --------------------------------------------------------------
    def service(self, data):
        form = {k: v[0] for k, v in urllib.parse.parse_qs(data.decode("utf-8"), keep_blank_values=True).items()}
        for field in ("remotestorage_userlogin", "remotestorage_clientver", "remotestorage_action",
                      "remotestorage_clientlang", "remotestorage_service"):
            if field not in form:
                violation(f"service request without {field}")
        if form.get("remotestorage_service") != "1":
            violation("service request for another service")
        action = form.get("remotestorage_action")
        if CONFIG["service_reply"] is not None:
            text = CONFIG["service_reply"]
        elif action == "4" and (CONFIG["service_fail"] or not CONFIG["agreement_accepted"]):
            code = CONFIG["service_fail"] or 2
            text = f"FAIL\n{code}\nNajpierw zaakceptuj regulamin usługi"
        elif action == "4":
            text = ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<googledrive_credentials>"
                    f"<client_id>{CLIENT_ID}</client_id><client_secret>{CLIENT_SECRET.replace('&', '&amp;')}"
                    "</client_secret></googledrive_credentials>")
        elif action == "2":
            text = ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<googledrive_agreement>"
                    "<title>Regulamin usługi</title><notice>Przeczytaj uważnie</notice>"
                    "<acceptance>Akceptuję regulamin</acceptance>"
                    "<content>&lt;html&gt;&lt;body&gt;&lt;p&gt;Treść regulaminu: zażółć&lt;/p&gt;"
                    "&lt;script&gt;document.title='x'&lt;/script&gt;&lt;/body&gt;&lt;/html&gt;</content>"
                    "</googledrive_agreement>")
        elif action == "3":
            CONFIG["agreement_accepted"] = True
            text = "OK"
        elif action == "1":
            text = ("<googledrive_servicestatus><status>1</status><agreement>"
                    f"{1 if CONFIG['agreement_accepted'] else 0}</agreement>"
                    "<agreementtime>2026-01-15 10:20:30</agreementtime></googledrive_servicestatus>")
        else:
            violation(f"service action {action}")
            text = "FAIL\n99\nunknown action"
        body = text.encode("utf-8")
        if CONFIG["zip_replies"]:
            packed = io.BytesIO()
            with zipfile.ZipFile(packed, "w", zipfile.ZIP_DEFLATED) as z:
                z.writestr("reply.xml", body)
            body = packed.getvalue()
        return self.reply(200, body, "text/plain; charset=utf-8")


if __name__ == "__main__":
    tls_echo.serve_tls(Handler, tls_echo.make_ca_and_server(sys.argv[1]))
