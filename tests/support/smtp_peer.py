"""aiosmtpd handler for the mail tests: stores what it is told, as JSON lines.

Run as:  /usr/bin/python3 -u -m aiosmtpd -n -c smtp_peer.Handler -l 127.0.0.1:PORT \
             store=FILE [reject=ADDR ...] [fail=HELO|MAIL|RCPT|DATA] [mute=QUIT]

Every HELO, MAIL, RCPT and QUIT becomes {"command": ..., "arg": ...}; every
accepted message {"command": "MESSAGE", "mail_from", "rcpt_tos", "content"}
with the content after the server has undone the dot doubling, and "parsed":
what Python's email parser reads from it (subject, display names, body).
reject= makes
RCPT of that address answer 550; fail= makes that command answer 500 (for
DATA, the answer after the message text); mute=QUIT records QUIT and never
answers it.
"""
import asyncio
import email
import email.policy
import functools
import json
import socket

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
    def __init__(self, store, rejected, fail, mute):
        self.store = open(store, "a", encoding="utf-8")
        self.rejected = set(rejected)
        self.fail = fail
        self.mute = mute

    @classmethod
    def from_cli(cls, parser, *args):
        store, rejected, fail, mute = None, [], None, None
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
            else:
                parser.error("unknown handler argument " + arg)
        if not store:
            parser.error("store=FILE is required")
        return cls(store, rejected, fail, mute)

    def record(self, **entry):
        self.store.write(json.dumps(entry) + "\n")
        self.store.flush()

    async def handle_HELO(self, server, session, envelope, hostname):
        self.record(command="HELO", arg=hostname)
        if self.fail == "HELO":
            return "500 Error: refused by the test"
        session.host_name = hostname
        return "250 " + server.hostname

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
