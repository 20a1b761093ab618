"""Debian's Radicale on 127.0.0.1 for the sync tests.

radicale_peer.py FOLDER PORT [--no-sync-collection] [--close-on-whole-put]
                 [--latin1 MARK]

Storage, users (htpasswd, plain) and configuration live in FOLDER. With
--no-sync-collection the server neither offers nor runs the sync-collection
report, as servers without RFC 6578 behave, so clients compare ETags; nor
does it take a whole collection in one PUT, which most servers refuse once
they have read it. With --close-on-whole-put the connection of such a PUT
is reset the moment its headers are read, the body still coming, as some
servers and proxies drop a request too large for them. With --latin1 an
item whose text holds MARK is kept as a server that stores the bytes it
was given keeps a card written in Latin-1: GET sends it so, and a multiget
naming it or a query over its collection fails with 500. Every PUT's path is written to FOLDER/puts, one
a line.
"""
import os
import socket
import struct
import sys

import radicale
import radicale.server
from radicale import config, xmlutils
from radicale import httputils
from radicale.app import get, propfind, put, report
from http import client
from urllib.parse import unquote


def without_sync_collection():
    class Tags:
        def __getattr__(self, name):
            return getattr(xmlutils, name)

        @staticmethod
        def make_clark(human_tag):
            if human_tag == "D:sync-collection":
                human_tag = "D:expand-property"  # one it lists anyway
            return xmlutils.make_clark(human_tag)

    propfind.xmlutils = Tags()
    original = report.xml_report

    def refusing(base_prefix, path, xml_request, collection, encoding, unlock_storage_fn):
        if xml_request is not None and xml_request.tag == xmlutils.make_clark("D:sync-collection"):
            return client.FORBIDDEN, xmlutils.webdav_error("D:supported-report")
        return original(base_prefix, path, xml_request, collection, encoding, unlock_storage_fn)

    report.xml_report = refusing


def record_put(folder, path):
    with open(os.path.join(folder, "puts"), "a") as f:
        f.write(path + "\n")


def record_puts(folder, whole_collection):
    original = put.ApplicationPartPut.do_PUT

    def recording(self, environ, base_prefix, path, user):
        record_put(folder, path)
        if not whole_collection and path.endswith("/"):
            httputils.read_raw_request_body(self.configuration, environ)
            return httputils.METHOD_NOT_ALLOWED
        return original(self, environ, base_prefix, path, user)

    put.ApplicationPartPut.do_PUT = recording


def close_on_whole_put(folder):
    handler = radicale.server.RequestHandler
    original = handler.parse_request

    def parsing(self):
        if not original(self):
            return False
        path = self.path.split("?", 1)[0]
        if self.command != "PUT" or not path.endswith("/"):
            return True
        record_put(folder, path)
        # Closed at once on the body still coming, which resets the connection.
        self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        self.connection.close()
        self.close_connection = True
        return False

    handler.parse_request = parsing


def latin1_items(mark):
    original_get = get.ApplicationPartGet.do_GET

    def getting(self, environ, base_prefix, path, user):
        status, headers, answer = original_get(self, environ, base_prefix, path, user)
        if isinstance(answer, str) and mark in answer:
            answer = answer.encode("latin-1")
        return status, headers, answer

    get.ApplicationPartGet.do_GET = getting
    original_report = report.xml_report

    def reporting(base_prefix, path, xml_request, collection, encoding, unlock_storage_fn):
        if xml_request is not None and xml_request.tag.endswith("-multiget"):
            names = [unquote(href.text).rstrip("/").rsplit("/", 1)[-1]
                     for href in xml_request.iter(xmlutils.make_clark("D:href"))]
            items = [item for _, item in collection.get_multi(names)]
        elif xml_request is not None and xml_request.tag.endswith("-query"):
            items = list(collection.get_all())
        else:
            items = []
        if any(item is not None and mark in item.serialize() for item in items):
            return client.INTERNAL_SERVER_ERROR, xmlutils.webdav_error("D:internal")
        return original_report(base_prefix, path, xml_request, collection, encoding, unlock_storage_fn)

    report.xml_report = reporting


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    plain = "--no-sync-collection" in sys.argv[3:]
    if plain:
        without_sync_collection()
    record_puts(folder, whole_collection=not plain)
    if "--close-on-whole-put" in sys.argv[3:]:
        close_on_whole_put(folder)
    if "--latin1" in sys.argv[3:]:
        latin1_items(sys.argv[sys.argv.index("--latin1") + 1])
    conf = os.path.join(folder, "config")
    with open(conf, "w") as f:
        f.write(f"""[server]
hosts = 127.0.0.1:{port}
[auth]
type = htpasswd
htpasswd_filename = {folder}/users
htpasswd_encryption = plain
[rights]
type = owner_only
[storage]
filesystem_folder = {folder}/collections
[web]
type = none
[logging]
level = warning
mask_passwords = True
""")
    configuration = config.load([(conf, False)])
    # Throw-away data: no waiting for the disk after every write.
    configuration.update({"storage": {"_filesystem_fsync": "False"}}, "radicale_peer.py", privileged=True)
    radicale.server.serve(configuration)


if __name__ == "__main__":
    main()
