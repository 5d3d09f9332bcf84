#!/usr/bin/env python3
"""A statistics-server peer for the statistics client's tests, on 127.0.0.1 and an ephemeral port.

  fakestat.py --key KEY        (the shared RC4 key, its characters used as the key bytes)
  fakestat.py --key-hex HEX    (raw key bytes, for checking the peer against published vectors)

Prints "port N" once it listens, and serves until its standard input closes. Every POST to
/mstat/report is deciphered with the key; a body marked "gzip" in its Content-Encoding must start
with the big-endian length of the plain body, then a gzip stream of it. The plain body (a JSON list
of events) is recorded, and the request answered from the script. Control paths:
  POST /_peer/script    {"mode", "status", "reply", "delay"}; modes: rc4 (default; the reply
                        enciphered and marked "rc4"), plain, notjson, empty
  GET  /_peer/requests  the recorded requests as a JSON list of
                        {"encoding", "head" (hex of the first 4 plain bytes), "lengthOk",
                         "plainLength", "events" (null when not JSON), "error"}
  POST /_peer/reset     forgets the script and the records
"""
import gzip
import json
import os
import sys
import threading
import time
from urllib.parse import urlsplit

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "peerbase"))
from peer_base import PeerHandler, serve  # noqa: E402


def rc4(key, data):
    s = list(range(256))
    j = 0
    for i in range(256):
        j = (j + s[i] + key[i % len(key)]) % 256
        s[i], s[j] = s[j], s[i]
    out = bytearray()
    i = j = 0
    for byte in data:
        i = (i + 1) % 256
        j = (j + s[i]) % 256
        s[i], s[j] = s[j], s[i]
        out.append(byte ^ s[(s[i] + s[j]) % 256])
    return bytes(out)


class Peer:
    def __init__(self, key):
        self.key = key
        self.lock = threading.Lock()
        self.script = {}
        self.records = []


def decode_request(peer, encoding, raw):
    record = {"encoding": encoding, "head": "", "lengthOk": None, "plainLength": 0, "events": None, "error": ""}
    plain = rc4(peer.key, raw) if "rc4" in encoding.lower() else raw
    record["head"] = plain[:4].hex()
    if "gzip" in encoding.lower():
        if len(plain) < 4:
            record["error"] = "short body"
            return record
        length = int.from_bytes(plain[:4], "big")
        try:
            plain = gzip.decompress(plain[4:])
        except (OSError, EOFError) as error:
            record["error"] = "gunzip: %s" % error
            return record
        record["lengthOk"] = length == len(plain)
    record["plainLength"] = len(plain)
    try:
        record["events"] = json.loads(plain.decode("utf-8"))
    except ValueError as error:
        record["error"] = "json: %s" % error
    return record


def make_handler(peer):
    class Handler(PeerHandler):
        def do_POST(self):
            path = urlsplit(self.path).path
            raw = self.body()
            if path == "/_peer/script":
                with peer.lock:
                    peer.script = json.loads(raw.decode())
                self.send(200, b"{}")
            elif path == "/_peer/reset":
                with peer.lock:
                    peer.script = {}
                    peer.records = []
                self.send(200, b"{}")
            elif path == "/mstat/report":
                record = decode_request(peer, self.headers.get("Content-Encoding", ""), raw)
                with peer.lock:
                    peer.records.append(record)
                    script = dict(peer.script)
                self.answer(script)
            else:
                self.send(404, b"")

        def answer(self, script):
            delay = float(script.get("delay", 0))
            if delay > 0:
                time.sleep(delay)
            mode = script.get("mode", "rc4")
            status = int(script.get("status", 200))
            reply = json.dumps(script.get("reply", {"ret": 0})).encode()
            if mode == "empty":
                self.send(status, b"")
            elif mode == "notjson":
                self.send(status, b"not json at all")
            elif mode == "plain":
                self.send(status, reply, [("Content-Type", "application/json")])
            else:
                self.send(status, rc4(peer.key, reply), [("Content-Encoding", "RC4")])

    Handler.peer = peer
    return Handler


def main(argv):
    key = None
    args = list(argv)
    while args:
        flag = args.pop(0)
        if flag == "--key" and args:
            key = args.pop(0).encode()
        elif flag == "--key-hex" and args:
            key = bytes.fromhex(args.pop(0))
        else:
            sys.stderr.write(__doc__)
            return 2
    if not key:
        sys.stderr.write(__doc__)
        return 2
    return serve(make_handler(Peer(key)))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
