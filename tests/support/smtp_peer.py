"""aiosmtpd handler for the mail tests: stores what it is told, as JSON lines.

Run as:  /usr/bin/python3 -u -m aiosmtpd -n -c smtp_peer.Handler -l 127.0.0.1:PORT \
             store=FILE [reject=ADDR ...] [fail=HELO|MAIL|RCPT|DATA] [mute=QUIT]
             [auth=USER:PASSWORD] [mechanisms=PLAIN,LOGIN]

Every HELO, MAIL, RCPT and QUIT becomes {"command": ..., "arg": ...}; every
accepted message {"command": "MESSAGE", "mail_from", "rcpt_tos", "content"}
with the content after the server has undone the dot doubling, and "parsed":
what Python's email parser reads from it (subject, display names, body).
reject= makes
RCPT of that address answer 550; fail= makes that command answer 500 (for
DATA, the answer after the message text); mute=QUIT records QUIT and never
answers it. auth= makes the server require that login before MAIL (aiosmtpd
offers AUTH only once the session is secured); every AUTH becomes
{"command": "AUTH", "arg": "MECHANISM login"}, the password never stored.
mechanisms= limits what EHLO offers. Without auth= every AUTH is refused.
"""
import asyncio
import email
import email.policy
import functools
import json
import socket

from aiosmtpd.smtp import AuthResult

# aiosmtpd asks the resolver for its own name on every connection; once is
# enough for a test server and keeps the measured sends about the client.
socket.getfqdn = functools.lru_cache(maxsize=None)(socket.getfqdn)


def parse(content):
    """The message as a receiving program sees it, or the parser's complaint."""
    try:
        message = email.message_from_bytes(content, policy=email.policy.default)

        def names(field):
            value = message[field]
            return [a.display_name for a in value.addresses] if value is not None else []

        return {"subject": str(message["subject"]), "from": names("from"),
                "to": names("to"), "cc": names("cc"), "body": message.get_content()}
    except Exception as error:  # the test shows what went wrong
        return {"error": repr(error)}


class Handler:
    def __init__(self, store, rejected, fail, mute, login=None, mechanisms=None):
        self.store = open(store, "a", encoding="utf-8")
        self.rejected = set(rejected)
        self.fail = fail
        self.mute = mute
        self.login = login
        self.mechanisms = mechanisms

    @classmethod
    def from_cli(cls, parser, *args):
        store, rejected, fail, mute, login, mechanisms = None, [], None, None, None, None
        for arg in args:
            key, _, value = arg.partition("=")
            if key == "store":
                store = value
            elif key == "reject":
                rejected.append(value)
            elif key == "fail":
                fail = value.upper()
            elif key == "mute":
                mute = value.upper()
            elif key == "auth":
                user, _, password = value.partition(":")
                login = (user.encode(), password.encode())
            elif key == "mechanisms":
                mechanisms = value.upper().split(",")
            else:
                parser.error("unknown handler argument " + arg)
        if not store:
            parser.error("store=FILE is required")
        return cls(store, rejected, fail, mute, login, mechanisms)

    def record(self, **entry):
        self.store.write(json.dumps(entry) + "\n")
        self.store.flush()

    async def handle_HELO(self, server, session, envelope, hostname):
        self.record(command="HELO", arg=hostname)
        if self.fail == "HELO":
            return "500 Error: refused by the test"
        session.host_name = hostname
        return "250 " + server.hostname

    def authenticate(self, server, session, envelope, mechanism, auth_data):
        self.record(command="AUTH", arg=mechanism + " " + auth_data.login.decode("utf-8", "replace"))
        accepted = self.login is not None and (auth_data.login, auth_data.password) == self.login
        return AuthResult(success=accepted, handled=False)

    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        self.record(command="EHLO", arg=hostname)
        session.host_name = hostname
        # aiosmtpd takes its authenticator per connection; the handler is the
        # one place the command line lets a test reach it.
        server._authenticator = self.authenticate
        server._auth_required = self.login is not None
        # Over TLS from the first byte aiosmtpd does not see the session as
        # secured and offers no AUTH; a real server on port 465 does.
        if server.transport.get_extra_info("ssl_object") is not None and server._tls_protocol is None:
            server._auth_require_tls = False
            responses.insert(-1, "250-AUTH " + " ".join(sorted(server._auth_methods)))
        if self.mechanisms is not None and any(line.startswith("250-AUTH") for line in responses):
            for name in list(server._auth_methods):
                if name not in self.mechanisms:
                    server._auth_methods.pop(name)
            responses = [line for line in responses if not line.startswith("250-AUTH")]
            responses.insert(-1, "250-AUTH " + " ".join(self.mechanisms))
        return responses

    async def handle_MAIL(self, server, session, envelope, address, options):
        self.record(command="MAIL", arg=address)
        if self.fail == "MAIL":
            return "500 Error: refused by the test"
        envelope.mail_from = address
        envelope.mail_options.extend(options)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, options):
        self.record(command="RCPT", arg=address)
        if self.fail == "RCPT":
            return "500 Error: refused by the test"
        if address in self.rejected:
            return "550 5.1.1 No such user here"
        envelope.rcpt_tos.append(address)
        envelope.rcpt_options.extend(options)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if self.fail == "DATA":
            return "500 Error: refused by the test"
        self.record(command="MESSAGE", mail_from=envelope.mail_from,
                    rcpt_tos=envelope.rcpt_tos,
                    content=envelope.original_content.decode("utf-8", "replace"),
                    parsed=parse(envelope.original_content))
        return "250 Message accepted for delivery"

    async def handle_QUIT(self, server, session, envelope):
        self.record(command="QUIT", arg="")
        if self.mute == "QUIT":
            await asyncio.sleep(3600)
        return "221 Bye"
