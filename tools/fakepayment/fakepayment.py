#!/usr/bin/env python3
"""A payment-server peer for the payment SDK's tests, on 127.0.0.1 and an ephemeral port.

  fakepayment.py [--base-key KEY] [--deliveries FILE]

Prints "port N" once it listens and serves until its standard input closes. Every form POST is
split into its fields (values URL-decoded); "encrypt_msg" is deciphered (AES-ECB, the fill cut by
"msg_len") under the pay key, or for the change-key path under the secret key ("type=crypto") or
the base key ("type=secret"), and recorded. Each command is answered from its script, found by
the form's "cmd", else its "action", else the last path segment; replies of a script are used in
order and the last one stays. A reply:
  {"mode": "json" (default) | "raw" | "close" | "hang", "status": 200, "reply": {...},
   "body": "raw text", "delay": seconds before answering,
   "keyInfo": {"key": .., "cryptkey": .., "cryptkeytime": ..}  -> "key_info"/"key_info_len" added,
                                                                   the peer's own keys follow,
   "keyInfoText": "raw key_info text",
   "config": {...} -> "encrypt_msg" = hex of the JSON enciphered under the pay key, "_", length}
Without a script the answer is {"ret": 0, "msg": "ok"}. With --deliveries, every delivery it
accepts (a "provide" answered as JSON with status 200 and "ret" 0) is appended to FILE before the
answer, as the payment server delivers to the game server: one JSON object a line, the player's
"openId" (the form's "uin"), the "productId" (of the enciphered part) and the "billno": the form's,
or, for a delivery of a store receipt, which names no bill, "store-" and the receipt's transaction id,
so that every store purchase is a bill of its own. Control paths:
  POST /_peer/script    {"key": KEY, "replies": [REPLY, ...]}
  POST /_peer/keys      {"secret": text, "pay": text, "payHex": hex}
  GET  /_peer/requests  the recorded requests as a JSON list
  POST /_peer/reset     forgets scripts and records
"""
import base64
import binascii
import json
import re
import socket
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import unquote_to_bytes, urlsplit

from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes


def aes_ecb(key, data, encrypt):
    cipher = Cipher(algorithms.AES(key), modes.ECB())
    worker = cipher.encryptor() if encrypt else cipher.decryptor()
    return worker.update(data) + worker.finalize()


def self_check():
    # FIPS-197 appendix C.1: a published key and block, written out here by hand.
    key = bytes(range(16))
    plain = bytes.fromhex("00112233445566778899aabbccddeeff")
    cipher = bytes.fromhex("69c4e0d86a7b0430d8cdb78070b4c55a")
    return aes_ecb(key, cipher, False) == plain and aes_ecb(key, plain, True) == cipher


def split_form(text):
    fields = []
    for item in text.split("&") if text else []:
        name, _, value = item.partition("=")
        fields.append([name, unquote_to_bytes(value).decode("utf-8", "replace")])
    return fields


def field(fields, name):
    for key, value in fields:
        if key == name:
            return value
    return None


def receipt_value(text, name):
    found = re.search(r'"%s" = "([^"]*)"' % re.escape(name), text)
    return found.group(1) if found else None


def store_transaction(receipt):
    """The transaction id of a store receipt (its text in Base64), or None."""
    try:
        text = base64.b64decode(receipt or "", validate=True).decode("utf-8")
        info = receipt_value(text, "purchase-info")
        return receipt_value(base64.b64decode(info, validate=True).decode("utf-8"), "transaction-id") if info else None
    except (binascii.Error, UnicodeDecodeError):
        return None


def delivered_bill(plain):
    """The bill a delivery pays: the form's bill number, else the store transaction of its receipt."""
    bill = field(plain, "billno")
    if bill:
        return bill
    transaction = store_transaction(field(plain, "receipt"))
    return "store-" + transaction if transaction else ""


class Peer:
    def __init__(self, base_key, deliveries=None):
        self.lock = threading.Lock()
        self.base = base_key
        self.deliveries = deliveries
        self.secret = b""
        self.pay = b""
        self.scripts = {}
        self.records = []

    def cipher_key(self, path, plain):
        if path.endswith("/mobile_get_key"):
            return ("secret", self.secret) if field(plain, "type") == "crypto" else ("base", self.base)
        return "pay", self.pay

    def next_reply(self, key):
        replies = self.scripts.get(key)
        if not replies:
            return {}
        return replies.pop(0) if len(replies) > 1 else replies[0]

    def deliver(self, script_key, reply, record):
        """Tells the game server of an accepted delivery (under the lock)."""
        if not self.deliveries or script_key != "provide" or reply.get("mode", "json") != "json":
            return
        answer = reply.get("reply", {"ret": 0})
        if int(reply.get("status", 200)) != 200 or answer.get("ret") != 0:
            return
        line = {"openId": field(record["plain"], "uin") or field(record["enc"] or [], "uin") or "",
                "productId": field(record["enc"] or [], "productid") or "",
                "billno": delivered_bill(record["plain"])}
        with open(self.deliveries, "a") as f:
            f.write(json.dumps(line) + "\n")


def fill16(data, filler):
    return data + filler * ((16 - len(data) % 16) % 16)


def make_handler(peer):
    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def send(self, status, body):
            self.send_response(status)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(body)
            self.close_connection = True

        def body(self):
            length = int(self.headers.get("Content-Length") or 0)
            return self.rfile.read(length) if length > 0 else b""

        def do_GET(self):
            if urlsplit(self.path).path == "/_peer/requests":
                with peer.lock:
                    data = json.dumps(peer.records).encode()
                self.send(200, data)
            else:
                self.send(404, b"")

        def do_POST(self):
            path = urlsplit(self.path).path
            raw = self.body()
            if path.startswith("/_peer/"):
                self.control(path, raw)
            else:
                self.serve_command(path, raw)

        def control(self, path, raw):
            message = json.loads(raw.decode() or "{}")
            with peer.lock:
                if path == "/_peer/script":
                    peer.scripts[message["key"]] = list(message["replies"])
                elif path == "/_peer/keys":
                    if "secret" in message:
                        peer.secret = message["secret"].encode()
                    if "pay" in message:
                        peer.pay = message["pay"].encode()
                    if "payHex" in message:
                        peer.pay = bytes.fromhex(message["payHex"])
                elif path == "/_peer/reset":
                    peer.scripts.clear()
                    peer.records.clear()
            self.send(200, b"{}")

        def serve_command(self, path, raw):
            text = raw.decode("latin-1")
            cut = text.find("&msg_len=")
            plain = split_form(text[:cut] if cut >= 0 else text)
            tail = split_form(text[cut + 1:]) if cut >= 0 else []
            record = {"path": path, "raw": text, "plain": plain, "enc": None, "encHex": None, "cipher": None}
            with peer.lock:
                kind, key = peer.cipher_key(path, plain)
                msg = field(tail, "encrypt_msg")
                if msg:
                    record["cipher"] = kind
                    try:
                        data = aes_ecb(key, binascii.unhexlify(msg), False)
                        record["encHex"] = data.hex()
                        length = int(field(tail, "msg_len") or "0")
                        record["encText"] = data[:length].decode("ascii")
                        record["enc"] = split_form(record["encText"])
                    except (ValueError, UnicodeDecodeError) as error:
                        record["encError"] = str(error)
                script_key = field(plain, "cmd") or field(plain, "action") or path.rsplit("/", 1)[-1]
                record["key"] = script_key
                peer.records.append(record)
                reply = dict(peer.next_reply(script_key))
                answer = self.build(reply, kind, key, plain)
                peer.deliver(script_key, reply, record)
            mode = reply.get("mode", "json")
            if reply.get("delay"):
                time.sleep(float(reply["delay"]))
            if mode == "hang":
                time.sleep(30)
                self.close_connection = True
            elif mode == "close":
                self.connection.shutdown(socket.SHUT_RDWR)
                self.close_connection = True
            else:
                self.send(int(reply.get("status", 200)), answer)

        def build(self, reply, kind, key, plain):
            if reply.get("mode") == "raw":
                return reply.get("body", "").encode()
            answer = dict(reply.get("reply", {"ret": 0, "msg": "ok"}))
            info = reply.get("keyInfoText")
            if "keyInfo" in reply:
                items = reply["keyInfo"]
                info = "&".join("%s=%s" % (name, items[name]) for name in ("key", "cryptkey", "cryptkeytime")
                                if name in items)
                # The server's own keys follow what it hands out.
                if kind == "secret":
                    peer.pay = items.get("key", "").encode() or peer.pay
                else:
                    peer.secret = items.get("key", "").encode() or peer.secret
                    peer.pay = items.get("cryptkey", "").encode() or peer.pay
            if info is not None:
                data = aes_ecb(key, fill16(info.encode(), b"a"), True)
                answer["key_info"] = data.hex().upper()
                answer["key_info_len"] = len(info)
            if "config" in reply:
                settings = json.dumps(reply["config"]).encode()
                data = aes_ecb(peer.pay, fill16(settings, b" "), True)
                answer["encrypt_msg"] = "%s_%d" % (data.hex().upper(), len(settings))
            return json.dumps(answer, ensure_ascii=False).encode()

    return Handler


def main(argv):
    base_key = b""
    deliveries = None
    args = list(argv)
    while args:
        flag = args.pop(0)
        if flag == "--base-key" and args:
            base_key = args.pop(0).encode()
        elif flag == "--deliveries" and args:
            deliveries = args.pop(0)
        else:
            sys.stderr.write(__doc__)
            return 2
    if not self_check():
        sys.stderr.write("fakepayment: the AES step fails its published vector\n")
        return 3
    server = ThreadingHTTPServer(("127.0.0.1", 0), make_handler(Peer(base_key, deliveries)))
    server.daemon_threads = True
    # The shutdown below returns once the serving loop next wakes: at its default half second, each
    # test that starts a peer waited a quarter of a second on average for the peer to end.
    threading.Thread(target=server.serve_forever, kwargs={"poll_interval": 0.02}, daemon=True).start()
    sys.stdout.write("port %d\n" % server.server_address[1])
    sys.stdout.flush()
    sys.stdin.read()  # until the test closes the pipe or ends
    server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
