"""Shared start-up of the fake peers: bind loopback on a free port, announce it, serve."""
import http.server
import sys


def announce(port):
    print(f"PORT {port}", flush=True)


def serve_http(handler_class):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler_class)
    announce(server.server_address[1])
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    sys.exit(0)
