"""What the test peers under tools/ share: the request handler's helpers and the serving loop.

A peer listens on 127.0.0.1 and an ephemeral port, prints "port N" once it listens, and serves until
its standard input closes.
"""
import json
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import urlsplit


class PeerHandler(BaseHTTPRequestHandler):
    """Set peer to an object with a lock and a list of records: GET /_peer/requests answers them."""

    protocol_version = "HTTP/1.1"
    # Whether every answer closes its connection.
    close_after_send = False
    peer = None

    def log_message(self, *args):
        pass

    def send(self, status, body, headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        if self.close_after_send:
            self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(body)
        if self.close_after_send:
            self.close_connection = True

    def body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length > 0 else b""

    def do_GET(self):
        if urlsplit(self.path).path != "/_peer/requests":
            self.send(404, b"")
            return
        with self.peer.lock:
            data = json.dumps(self.peer.records).encode()
        self.send(200, data, [("Content-Type", "application/json")])


def serve(handler):
    server = ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    # The shutdown below returns once the serving loop next wakes: at its default half second, each
    # test that starts a peer waited a quarter of a second on average for the peer to end.
    threading.Thread(target=server.serve_forever, kwargs={"poll_interval": 0.02}, daemon=True).start()
    sys.stdout.write("port %d\n" % server.server_address[1])
    sys.stdout.flush()
    sys.stdin.read()  # until the test closes the pipe or ends
    server.shutdown()
    return 0
