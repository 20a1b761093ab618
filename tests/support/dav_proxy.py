"""A proxy on 127.0.0.1 between the sync and a CalDAV/CardDAV server of the
test's, for the sync tests: every request goes on to the server as it came
and its answer comes back, except the query for every item of a collection
(calendar-query, addressbook-query), which it can refuse or spoil as a
server or a proxy on the way might.

dav_proxy.py PORT SERVER_PORT LOG [--refuse-query STATUS] [--leave-out MARK]
             [--break-query] [--stall-first-query]

  --refuse-query STATUS  answers the query with STATUS itself
  --leave-out MARK       leaves every item whose text holds MARK out of the
                         query's answer
  --break-query          puts a byte no XML takes half-way into the query's
                         answer
  --stall-first-query    sends the first query's answer up to half-way, then
                         nothing more until the client goes

Every request is written to LOG as it is passed on, one a line: the method
and, for a REPORT, the report's name and the number of hrefs it names
("REPORT calendar-multiget 100").
"""
import http.client
import http.server
import select
import sys
import threading
import xml.etree.ElementTree as ET

QUERIES = ("calendar-query", "addressbook-query")
# Not passed on: they are this connection's, or the proxy writes its own;
# answers come uncompressed, so the proxy can read them.
HOP_BY_HOP = {"connection", "keep-alive", "transfer-encoding", "content-length", "host", "server", "date",
              "accept-encoding"}


def option(name):
    return sys.argv[sys.argv.index(name) + 1] if name in sys.argv else None


def report_name(body):
    try:
        root = ET.fromstring(body)
    except ET.ParseError:
        return "unreadable", 0
    return root.tag.rsplit("}", 1)[-1], len(root.findall(".//{DAV:}href"))


def without_items(body, mark):
    ET.register_namespace("d", "DAV:")
    root = ET.fromstring(body)
    for response in root.findall("{DAV:}response"):
        if mark in "".join(response.itertext()):
            root.remove(response)
    return ET.tostring(root, encoding="utf-8", xml_declaration=True)


class Proxy(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_port = 0
    log_path = ""
    lock = threading.Lock()
    stalled = False

    def __getattr__(self, name):
        if name.startswith("do_"):
            return self.relay
        raise AttributeError(name)

    def log_message(self, *args):
        pass

    def record(self, line):
        with Proxy.lock, open(Proxy.log_path, "a") as f:
            f.write(line + "\n")

    def relay(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        name = ""
        if self.command == "REPORT":
            name, hrefs = report_name(body)
            self.record(f"REPORT {name} {hrefs}")
        else:
            self.record(self.command)
        query = name in QUERIES
        refusal = option("--refuse-query")
        if query and refusal:
            self.answer(int(refusal), [("Content-Type", "text/plain")], b"no such report here\n")
            return
        upstream = http.client.HTTPConnection("127.0.0.1", Proxy.server_port, timeout=600)
        headers = {k: v for k, v in self.headers.items() if k.lower() not in HOP_BY_HOP}
        upstream.request(self.command, self.path, body, headers)
        reply = upstream.getresponse()
        data = reply.read()
        headers = [(k, v) for k, v in reply.getheaders() if k.lower() not in HOP_BY_HOP]
        upstream.close()
        if query and reply.status == 207:
            if option("--leave-out"):
                data = without_items(data, option("--leave-out"))
            if "--break-query" in sys.argv:
                data = data[:len(data) // 2] + b"\x01" + data[len(data) // 2:]
            if "--stall-first-query" in sys.argv and not Proxy.stalled:
                Proxy.stalled = True
                self.stall(reply.status, headers, data)
                return
        self.answer(reply.status, headers, data)

    def answer(self, status, headers, data, sent=None):
        self.send_response(status)
        for k, v in headers:
            self.send_header(k, v)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data[:sent])

    def stall(self, status, headers, data):
        self.answer(status, headers, data, len(data) // 2)
        self.wfile.flush()
        select.select([self.connection], [], [], 600)  # until the client closes the connection
        self.close_connection = True


def main():
    port, Proxy.server_port, Proxy.log_path = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    open(Proxy.log_path, "w").close()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Proxy)
    server.daemon_threads = True
    server.serve_forever()


if __name__ == "__main__":
    main()
