#!/usr/bin/env python3
"""A platform-server peer for the SDK's tests, on 127.0.0.1 and an ephemeral port.

  fakeplatform.py [--app APPID=KEY ...] [--body-key KEY] [--grant FUNCTION ...]

Prints "port N" once it listens, and serves until its standard input closes. Every command POST
is checked (the query's sig must be md5(app key + timestamp) of a known app id, else 403), its
"nexotea" body deciphered and recorded, and answered with the JSON scripted for its path (default
{"ret":0,"msg":"success"}), enciphered. Control paths:
  POST /_peer/script  {"path", "mode", "status", "reply", "hang"}; modes: json (default), hang,
                      close, garbage, undecipherable, plain (unmarked JSON)
  GET  /_peer/requests  the recorded requests as a JSON list
  POST /_peer/reset     forgets scripts, records and files
  POST /_peer/file    {"path", "hex"}: GET of path answers those bytes (an absent "hex" removes it)
The notice service's path "/notice/gather_data/" serves two commands: a body with "adVersion" is
the ad query (scripted under "/notice/gather_data/#ads", default: no ads), any other the device
information, answered with the notice list (default: none, sent now). The notice service's own app
"nexo_notice_game" is known by default. Any other path (the push server's) answers success.
Unscripted "/auth/" paths answer as the log-in server does: a chat code or refresh token gets an
open id, tokens ("expired" 7200), pf and pf key; a token check or the log-in info gets the pf, pf
key, register channel and pay-token validity; a guest registration deciphers its "reqid" with the
guest app's key (recorded as "reqidPlain") and gets one guest id per key hash and a token; a guest
log-in gets a new token for its guest id. A chat log-in's answer (a code, a refresh or a token
check) grants the functions named by --grant ("funcs", each 1), none by default.
"""
import binascii
import hashlib
import json
import os
import socket
import sys
import threading
import time
from urllib.parse import parse_qs, urlsplit

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "nexotea"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "peerbase"))
import nexo_tea  # noqa: E402
from peer_base import PeerHandler, serve  # noqa: E402

CIPHER = "nexotea"


class Peer:
    def __init__(self, apps, body_key, grants=()):
        self.apps = apps
        self.grants = {name: 1 for name in grants}
        self.body_key = body_key
        self.lock = threading.Lock()
        self.scripts = {}
        self.records = []
        self.guests = {}
        self.files = {}

    def auth_reply(self, path, query, body, record):
        """The unscripted answer of a log-in path; None for other paths."""
        body = body if isinstance(body, dict) else {}
        ok = {"ret": 0, "msg": "success"}
        if path in ("/auth/cpfirst_login/", "/auth/cpexpired_login/"):
            if self.grants:
                ok = dict(ok, funcs=dict(self.grants))
            if body.get("isCheckToken") == "1":
                return ok
            seed = body.get("code") or body.get("refreshToken") or ""
            if not seed:
                return {"ret": 1, "msg": "no code"}
            user = body.get("userid") or "cp" + hashlib.md5(seed.encode()).hexdigest()[:12]
            return dict(ok, openid=user, accessToken=os.urandom(8).hex(), refreshToken=os.urandom(8).hex(),
                        expired=7200, pf="chirpy_m_" + str(body.get("channel", "")), pfKey=os.urandom(8).hex(),
                        regChannel="10000")
        if path == "/notice/gather_data/":
            return {"ret": 0, "msg": "success", "sendTime": str(int(time.time())), "list": [], "invalidMsgid": []}
        if path == "/notice/gather_data/#ads":
            return {"ret": 0, "msg": "success", "adInfoList": [], "adPosList": []}
        if path == "/auth/getlogin_info/":
            return dict(ok, pf="desktop_m_" + str(body.get("channel", "")), pfKey=os.urandom(8).hex(),
                        regChannel="10000", **{"15004": 7200})
        if path == "/auth/guest_register/":
            key = self.apps.get(query.get("appid", ""))
            reqid = body.get("reqid", "")
            plain = None
            if key and reqid:
                try:
                    plain = nexo_tea.decrypt(binascii.unhexlify(reqid), key.encode())
                except (ValueError, binascii.Error):
                    plain = None
            if plain is None:
                return {"ret": 1, "msg": "bad reqid"}
            with self.lock:
                record["reqidPlain"] = plain.decode(errors="replace")
                guest = self.guests.setdefault(plain, "G%06d" % (len(self.guests) + 1))
            return dict(ok, guestid=guest, accessToken=os.urandom(8).hex(), expiration=int(time.time()) + 7 * 86400)
        if path == "/auth/guest_login/":
            if not body.get("guestid"):
                return {"ret": 1, "msg": "no guest"}
            return dict(ok, guestid=body["guestid"], accessToken=os.urandom(8).hex(),
                        expiration=int(time.time()) + 7 * 86400)
        return None

    def encipher(self, plain):
        rand = os.urandom(nexo_tea.pad_count(len(plain)) + 3)
        return nexo_tea.encrypt(plain, self.body_key, rand)


def make_handler(peer):
    class Handler(PeerHandler):
        close_after_send = True

        def do_POST(self):
            parts = urlsplit(self.path)
            raw = self.body()
            if parts.path == "/_peer/script":
                script = json.loads(raw.decode())
                with peer.lock:
                    peer.scripts[script["path"]] = script
                self.send(200, b"{}")
                return
            if parts.path == "/_peer/file":
                file = json.loads(raw.decode())
                with peer.lock:
                    if "hex" in file:
                        peer.files[file["path"]] = binascii.unhexlify(file["hex"])
                    else:
                        peer.files.pop(file["path"], None)
                self.send(200, b"{}")
                return
            if parts.path == "/_peer/reset":
                with peer.lock:
                    peer.scripts.clear()
                    peer.records.clear()
                    peer.files.clear()
                self.send(200, b"{}")
                return
            self.handle_command(parts, raw)

        def do_GET(self):
            parts = urlsplit(self.path)
            if parts.path == "/_peer/requests":
                PeerHandler.do_GET(self)
                return
            with peer.lock:
                peer.records.append({"path": parts.path, "method": "GET"})
                data = peer.files.get(parts.path)
            if data is None:
                self.send(404, b"")
            else:
                self.send(200, data, [("Content-Type", "application/octet-stream")])

        def handle_command(self, parts, raw):
            query = {k: v[0] for k, v in parse_qs(parts.query, keep_blank_values=True).items()}
            sig_ok = None
            if "sig" in query:
                key = peer.apps.get(query.get("appid", ""))
                want = hashlib.md5((key + query.get("timestamp", "")).encode()).hexdigest() if key else None
                sig_ok = want is not None and want == query["sig"]
            plain = None
            if self.headers.get("Content-Encrypt") == CIPHER:
                plain = nexo_tea.decrypt(raw, peer.body_key) if raw else b""
            else:
                plain = raw
            body = None
            if plain:
                try:
                    body = json.loads(plain.decode())
                except ValueError:
                    body = None
            record = {
                "path": parts.path,
                "query": query,
                "rawQuery": parts.query,
                "headers": {k.lower(): v for k, v in self.headers.items()},
                "bodyLength": len(raw),
                "deciphered": plain is not None,
                "body": body,
                "sigOk": sig_ok,
            }
            path = parts.path
            if path == "/notice/gather_data/" and isinstance(body, dict) and "adVersion" in body:
                path += "#ads"
            with peer.lock:
                peer.records.append(record)
                script = dict(peer.scripts.get(path, {}))
            if sig_ok is False:
                self.send(403, b"")
                return
            mode = script.get("mode", "json")
            status = int(script.get("status", 200))
            default = None if "reply" in script else peer.auth_reply(path, query, body, record)
            reply = json.dumps(script.get("reply", default or {"ret": 0, "msg": "success"})).encode()
            if mode == "hang":
                time.sleep(float(script.get("hang", 30)))
                self.close_connection = True
            elif mode == "close":
                self.connection.shutdown(socket.SHUT_RDWR)
                self.close_connection = True
            elif mode == "garbage":
                self.wfile.write(b"\x00\xffNOT HTTP\r\n\r\n")
                self.close_connection = True
            elif mode == "undecipherable":
                self.send(status, bytes(range(24)), [("Content-Encrypt", CIPHER)])
            elif mode == "plain":
                self.send(status, reply, [("Content-Type", "application/json")])
            else:
                self.send(status, peer.encipher(reply), [("Content-Encrypt", CIPHER)])

    Handler.peer = peer
    return Handler


def main(argv):
    apps = {"nexo_notice_game": "nexonoticegather1"}
    body_key = b"qorvqorvqorvqorv"
    grants = []
    args = list(argv)
    while args:
        flag = args.pop(0)
        if flag == "--app" and args:
            app_id, _, key = args.pop(0).partition("=")
            apps[app_id] = key
        elif flag == "--body-key" and args:
            body_key = args.pop(0).encode()
        elif flag == "--grant" and args:
            grants.append(args.pop(0))
        else:
            sys.stderr.write(__doc__)
            return 2
    return serve(make_handler(Peer(apps, body_key, grants)))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
