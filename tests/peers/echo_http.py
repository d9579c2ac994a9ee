"""Answers every GET and POST with the method, the path and the body it received."""
import http.server

import peerlib


class Echo(http.server.BaseHTTPRequestHandler):
    def _answer(self, body):
        reply = f"{self.command} {self.path}\n".encode() + body
        self.send_response(200)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)

    def do_GET(self):
        self._answer(b"")

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        self._answer(self.rfile.read(length))


if __name__ == "__main__":
    peerlib.serve_http(Echo)
