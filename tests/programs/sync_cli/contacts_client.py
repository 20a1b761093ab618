"""A second CardDAV client for the address book sync tests (plain HTTP
through urllib, cards read with Debian's python3-vobject).

contacts_client.py URL USER PASSWORD COMMAND [ARGS...]

  list                      every card as "NICK|EMAIL,EMAIL|YYYY-MM-DD",
                            sorted, one a line (the birthday empty when none)
  add NICK EMAIL [BDAY]     a new vCard 3.0 card (BDAY "YYYY-MM-DD")
  rename NICK NEW           gives the card called NICK the nick name NEW
  delete NICK               deletes the card called NICK
  put-raw FILE              puts the vCard text of FILE on the server as it
                            stands, named after its UID
  props [UID...]            the properties of every card (or of those with the
                            UIDs) as lines, as dav_props.py writes them
"""
import base64
import sys
import urllib.parse
import urllib.request
import uuid
import xml.etree.ElementTree as ET

import vobject

import dav_props

DAV = "{DAV:}"
CARDDAV = "{urn:ietf:params:xml:ns:carddav}"


class Client:
    def __init__(self, url, user, password):
        self.base = url.rstrip("/")
        self.user = user
        self.auth = "Basic " + base64.b64encode(f"{user}:{password}".encode()).decode()

    def request(self, method, path, body=None, headers=None):
        req = urllib.request.Request(self.base + path, data=body, method=method)
        req.add_header("Authorization", self.auth)
        for k, v in (headers or {}).items():
            req.add_header(k, v)
        with urllib.request.urlopen(req) as r:
            return r.read(), r.headers

    def propfind(self, path, props, depth="1"):
        body = ('<?xml version="1.0"?><d:propfind xmlns:d="DAV:" xmlns:r="urn:ietf:params:xml:ns:carddav">'
                "<d:prop>" + props + "</d:prop></d:propfind>").encode()
        data, _ = self.request("PROPFIND", path, body, {"Depth": depth, "Content-Type": "application/xml"})
        return ET.fromstring(data).findall(DAV + "response")

    def href_in(self, path, prop):
        found = self.propfind(path, prop, "0")[0].find(f".//{DAV}prop//{DAV}href")
        if found is None:
            sys.exit(f"{path} names no {prop}")
        return urllib.parse.unquote(found.text)

    def book(self):
        """The first address book of the user's home, as a client finds it."""
        principal = self.href_in("/", "<d:current-user-principal/>")
        home = self.href_in(principal, "<r:addressbook-home-set/>")
        books = [urllib.parse.unquote(r.find(DAV + "href").text) for r in self.propfind(home, "<d:resourcetype/>")
                 if r.find(f".//{DAV}resourcetype/{CARDDAV}addressbook") is not None]
        if not books:
            sys.exit("no address book")
        return sorted(books)[0]

    def texts(self):
        """Every card's (href, ETag, text) as the server sends it."""
        book = self.book()
        out = []
        for r in self.propfind(book, "<d:getetag/>"):
            href = urllib.parse.unquote(r.find(DAV + "href").text)
            if href.rstrip("/") == book.rstrip("/"):
                continue
            data, headers = self.request("GET", href)
            out.append((href, headers["ETag"], data.decode()))
        return out

    def cards(self):
        return [(href, etag, vobject.readOne(text)) for href, etag, text in self.texts()]

    def find(self, nick):
        for href, etag, card in self.cards():
            if nick_of(card) == nick:
                return href, etag, card
        sys.exit("no card " + nick)


def nick_of(card):
    return card.nickname.value if hasattr(card, "nickname") else card.fn.value


def line_of(card):
    emails = ",".join(e.value for e in card.contents.get("email", []))
    bday = card.bday.value if hasattr(card, "bday") else ""
    if len(bday) == 8:
        bday = f"{bday[:4]}-{bday[4:6]}-{bday[6:]}"
    return f"{nick_of(card)}|{emails}|{bday}"


def main():
    url, user, password, command, *args = sys.argv[1:]
    client = Client(url, user, password)
    if command == "list":
        print("\n".join(sorted(line_of(card) for _, _, card in client.cards())))
    elif command == "add":
        uid = str(uuid.uuid4())
        lines = ["BEGIN:VCARD", "VERSION:3.0", f"UID:{uid}", f"FN:{args[0]}", f"N:{args[0]};;;;",
                 f"NICKNAME:{args[0]}", f"EMAIL;TYPE=INTERNET:{args[1]}"]
        if len(args) > 2:
            lines.append(f"BDAY:{args[2]}")
        lines.append("END:VCARD")
        client.request("PUT", client.book() + uid + ".vcf", ("\r\n".join(lines) + "\r\n").encode(),
                       {"Content-Type": "text/vcard", "If-None-Match": "*"})
    elif command == "rename":
        href, etag, card = client.find(args[0])
        if hasattr(card, "nickname"):
            card.nickname.value = args[1]
        else:
            card.add("nickname").value = args[1]
        client.request("PUT", href, card.serialize().encode(), {"Content-Type": "text/vcard", "If-Match": etag})
    elif command == "delete":
        href, etag, _ = client.find(args[0])
        client.request("DELETE", href, None, {"If-Match": etag})
    elif command == "put-raw":
        with open(args[0], encoding="utf-8", newline="") as f:
            text = f.read()
        client.request("PUT", client.book() + dav_props.parse(text).uid() + ".vcf", text.encode(),
                       {"Content-Type": "text/vcard", "If-None-Match": "*"})
    elif command == "props":
        print("\n".join(dav_props.items_lines((text for _, _, text in client.texts()), args)))
    else:
        sys.exit("unknown command " + command)


if __name__ == "__main__":
    main()
