"""A real SMTP server (aiosmtpd) on loopback for the mail tests.

Usage: /usr/bin/python3 smtp_server.py WORK_FOLDER MAILDIR CERT KEY

Listens on two ports of 127.0.0.1: one plain with STARTTLS, one in TLS from the first byte, and
announces "PORT <starttls> <implicit>". Both require AUTH (PLAIN or LOGIN) with the user "user"
and the password "secret ą", only after TLS, and deliver every message into MAILDIR. A client
that asks for no TLS may still log in on the plain port only when WORK_FOLDER/allow-plain exists.
"""
import mailbox
import os
import signal
import socket
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword, SMTP


class MaildirHandler:
    """Refuses, as a real server's policy would, the recipient "pelna@..." (a full mailbox) and,
    after its text, a message to "odrzucona@...", to "przepelniona@..." (a full mailbox found
    only as the message is stored), to "zaduza@..." (over its size limit) and, for now, to
    "pozniej@..." (a passing local error)."""

    # What a message's first recipient's name gets after DATA instead of being delivered.
    REPLIES_AFTER_DATA = {
        "odrzucona@": "554 5.6.0 Message rejected",
        "przepelniona@": "552 5.2.2 Mailbox full",
        "zaduza@": "552 5.3.4 Message size exceeds fixed limit",
        "pozniej@": "451 4.3.0 Temporary local problem, try again later",
    }

    def __init__(self, path):
        self.path = path

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith("pelna@"):
            return "552 5.2.2 Mailbox full"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        for prefix, reply in self.REPLIES_AFTER_DATA.items():
            if any(to.startswith(prefix) for to in envelope.rcpt_tos):
                return reply
        box = mailbox.Maildir(self.path, create=True)
        box.add(envelope.original_content)
        box.close()
        return "250 OK"


def authenticate(server, session, envelope, mechanism, auth_data):
    if isinstance(auth_data, LoginPassword) and auth_data.login == b"user" \
            and auth_data.password == "secret ą".encode():
        return AuthResult(success=True)
    # The login "chwilowo" meets the server's passing failure to check it, as a real server
    # reports one when its password store does not answer.
    if isinstance(auth_data, LoginPassword) and auth_data.login == b"chwilowo":
        return AuthResult(success=False, handled=False,
                          message="454 4.7.0 Temporary authentication failure")
    # The login "przegladarka" meets a refusal that says nothing of the password, as a server
    # that wants another way to log in sends.
    if isinstance(auth_data, LoginPassword) and auth_data.login == b"przegladarka":
        return AuthResult(success=False, handled=False,
                          message="534 5.7.9 Please log in with your web browser")
    return AuthResult(success=False, handled=False)


def free_port():
    probe = socket.socket()
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()
    return port


class TlsController(Controller):
    def __init__(self, handler, tls, **kwargs):
        self.tls = tls
        # aiosmtpd does not count TLS from the first byte as TLS: that port is TLS anyway.
        self.require_tls = tls is not None and not self.allow_plain
        super().__init__(handler, hostname="127.0.0.1", port=free_port(), **kwargs)

    def factory(self):
        return SMTP(self.handler, tls_context=self.tls, require_starttls=False,
                    authenticator=authenticate, auth_require_tls=self.require_tls,
                    auth_required=True, hostname="mail.test")


def main():
    work, maildir, cert, key = sys.argv[1:5]
    tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    tls.load_cert_chain(cert, key)
    handler = MaildirHandler(maildir)
    TlsController.allow_plain = os.path.exists(os.path.join(work, "allow-plain"))
    starttls = TlsController(handler, tls)
    starttls.start()
    implicit = TlsController(handler, None, ssl_context=tls)
    implicit.start()
    print(f"PORT {starttls.port} {implicit.port}", flush=True)
    try:
        signal.sigwait({signal.SIGTERM, signal.SIGINT})
    finally:
        starttls.stop()
        implicit.stop()


if __name__ == "__main__":
    main()
