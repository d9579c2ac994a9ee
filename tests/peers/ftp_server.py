"""A real FTP server (pyftpdlib) on loopback for the FTP client's tests.

Usage: /usr/bin/python3 ftp_server.py WORK_FOLDER

Serves WORK_FOLDER/root to the user "user" with the password "secret ą" (read and write) and
announces "PORT <n>". The tree holds a directory, a link to it, a link to a file, a FIFO and a
socket. An upload named as a key of AFTER_DATA takes its data and is then answered with that
key's reply instead of 226, as a server whose disk or data connection failed would. (The TLS tests
use vsftpd: pyftpdlib 1.5 resets a TLS data connection whose handshake
starts before the transfer command, as libcurl's does.)
"""
import os
import socket
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.log import logger
from pyftpdlib.servers import FTPServer

import peerlib


AFTER_DATA = {
    "reply-451.bin": "451 Local error in processing.",
    "reply-426.bin": "426 Connection closed; transfer aborted.",
}


class FailingAfterData(DTPHandler):
    def handle_close(self):
        name = os.path.basename(self.file_obj.name) if self.file_obj else ""
        if not self._closed and self.receive and name in AFTER_DATA:
            self.transfer_finished = False
            self._resp = (AFTER_DATA[name], logger.debug)
            self.close()
            return
        super().handle_close()


def make_tree(root):
    os.makedirs(os.path.join(root, "backup", "data"), exist_ok=True)
    with open(os.path.join(root, "notes.txt"), "wb") as f:
        f.write(b"x" * 1536)
    os.symlink("backup", os.path.join(root, "backup-link"))
    os.symlink("notes.txt", os.path.join(root, "notes-link"))
    os.mkfifo(os.path.join(root, "queue"))
    sock = socket.socket(socket.AF_UNIX)
    sock.bind(os.path.join(root, "socket"))
    return sock


def main():
    work = sys.argv[1]
    root = os.path.join(work, "root")
    os.makedirs(root, exist_ok=True)
    keep = make_tree(root)
    authorizer = DummyAuthorizer()
    authorizer.add_user("user", "secret ą", root, perm="elradfmwMT")
    handler = FTPHandler
    handler.authorizer = authorizer
    handler.use_sendfile = False
    handler.permit_foreign_addresses = False
    handler.passive_ports = None
    handler.dtp_handler = FailingAfterData
    server = FTPServer(("127.0.0.1", 0), handler)
    server.max_cons = 16
    peerlib.announce(server.address[1])
    try:
        server.serve_forever(handle_exit=True)
    finally:
        keep.close()
        server.close_all()


if __name__ == "__main__":
    main()
