#!/usr/bin/env python3
"""Starts the local peers the program talks to beside the fake game server, for run-game.sh.

  local-peers.py SOURCE_DIR BUILD_DIR ENV_FILE [DELIVERIES_FILE]

Starts the payment server (tools/fakepayment, its start-up key exchange answered with the keys
below, and the purchases it delivers appended to DELIVERIES_FILE for the fake game server), the
platform server (tools/fakeplatform, knowing the bundle's IM app and its guest app, and granting a
chat log-in its shares to the chat app), the statistics server (tools/fakestat) and the update server (BUILD_DIR's veygame-fakeupdate, which
offers no update), each on an ephemeral port of 127.0.0.1, then writes
the program's settings that point at them to ENV_FILE, one NAME=VALUE a line, and serves until its
standard input closes or it is sent SIGINT or SIGTERM; then it stops the peers. Exits with 1,
saying which, when a peer does not start.

With MESSENGER=ANSWERS in its environment a messenger app stands beside the run: the program's
messenger stand-in (platform/messenger, VEYGAME_MESSENGER) takes the platform SDK's log-in hand-off
and answers each in turn as ANSWERS says (comma-separated, the last for every later one):
"grant=OPEN_ID" a granted log-in, whose token the platform server takes; "refuse" an answer that
grants nothing; "silent" none, the player coming back to the game by himself.

With CHAT_APP=ANSWERS in its environment a chat app stands beside the run: the program's chat-app
stand-in (platform/chatapp, VEYGAME_CHAT_APP) takes the chat SDK's share hand-off and answers each
share in turn as ANSWERS says (comma-separated, the last for every later one): "accept" the share
sent (result 0), "refuse" the share cancelled in the chat app (result -2), "silent" none, the player
coming back to the game by himself.

With UPDATE_OFFER=package (or corrupt, or cut) the update server offers a resource package of its own
(one file, "UpdateNote.txt"), sent whole (or with one byte changed, or cut at its half); with
UPDATE_OFFER=application it announces a new application, to be had at the store's page STORE_PAGE.
"""
import json
import os
import plistlib
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import urllib.request
import zipfile

# The keys the local payment server hands out (16 characters each, as the payment SDK wants).
PAY_BASE_KEY = "LOCAL-BASEKEY-16"
PAY_SECRET_KEY = "LOCALSECRET-16CH"
PAY_KEY = "LOCALPAYKEY-16CH"
# The cipher key shared with the local statistics server.
STAT_KEY = "76657967616d652d6c6f63616c2d7374"
START_SECONDS = 20
# What the platform server grants a chat log-in, as the log-in server grants the game: its shares
# to the chat app (a link and a picture).
CHAT_GRANTS = ["JqSendToChirpix", "JqSendToChirpixWithPhoto"]
# The store's page of the new application that UPDATE_OFFER=application announces.
STORE_PAGE = "https://store.local/app/veygame"
# What UPDATE_OFFER names: the update server's options (after the package's, but for the application).
UPDATE_OFFERS = {"package": [], "corrupt": ["--corrupt"], "cut": ["--cut"],
                 "application": ["--application", STORE_PAGE]}


class Peer:
    def __init__(self, name, command):
        self.name = name
        self.port = None
        try:
            self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        except OSError as error:
            # A program that is not there (a build without it) is a peer that did not start.
            sys.stderr.write("local-peers: %s: %s\n" % (command[0], error))
            self.process = None
            return
        line = []
        reader = threading.Thread(target=lambda: line.append(self.process.stdout.readline()), daemon=True)
        reader.start()
        reader.join(START_SECONDS)
        if line and line[0].startswith("port "):
            self.port = int(line[0].split()[1])

    def url(self):
        return "http://127.0.0.1:%d" % self.port

    def post(self, path, body):
        request = urllib.request.Request(self.url() + path, data=json.dumps(body).encode(),
                                         headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(request, timeout=START_SECONDS) as answer:
            answer.read()

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            try:
                self.process.stdin.close()
                self.process.wait(5)
            except (OSError, subprocess.TimeoutExpired):
                self.process.kill()
                self.process.wait()


def main():
    if len(sys.argv) not in (4, 5):
        sys.stderr.write("usage: local-peers.py SOURCE_DIR BUILD_DIR ENV_FILE [DELIVERIES_FILE]\n")
        return 2
    source, build, env_file = sys.argv[1], sys.argv[2], sys.argv[3]
    deliveries = ["--deliveries", sys.argv[4]] if len(sys.argv) == 5 else []
    with open(os.path.join(source, "resources", "Info.plist"), "rb") as f:
        info = plistlib.load(f)
    app_id, app_key = info["KoAppID"], info["KoAppKey"]
    tools = os.path.join(source, "tools")
    update = [os.path.join(build, "tools", "fakeserver", "veygame-fakeupdate")]
    offer = os.environ.get("UPDATE_OFFER")
    folder = None
    if offer:
        if offer not in UPDATE_OFFERS:
            sys.stderr.write("local-peers: UPDATE_OFFER %s is none of %s\n" % (offer, ", ".join(sorted(UPDATE_OFFERS))))
            return 2
    if offer == "application":
        update += UPDATE_OFFERS[offer]
    elif offer:
        folder = tempfile.mkdtemp(prefix="veygame-update-")
        package = os.path.join(folder, "resources-1.0.1.0.zip")
        with zipfile.ZipFile(package, "w", zipfile.ZIP_DEFLATED) as z:
            z.writestr("UpdateNote.txt", "The resources of version 1.0.1.0.\n")
        update += ["--offer", package] + UPDATE_OFFERS[offer]
    peers = []
    stopping = threading.Event()
    # A signal only marks the stop: a handler that set the event could run while this thread holds the
    # event's own lock (waking from its wait as standard input closes, which run-game.sh does just before
    # it sends SIGTERM) and would wait on that lock for ever.
    signalled = []
    signal.signal(signal.SIGINT, lambda *_: signalled.append(True))
    signal.signal(signal.SIGTERM, lambda *_: signalled.append(True))
    try:
        for name, command in (
                ("payment", [sys.executable, os.path.join(tools, "fakepayment", "fakepayment.py"),
                             "--base-key", PAY_BASE_KEY] + deliveries),
                ("platform", [sys.executable, os.path.join(tools, "fakeplatform", "fakeplatform.py"),
                              "--app", "%s=%s" % (app_id, app_key), "--app", "G_%s=%s" % (app_id, app_key)]
                 + [arg for grant in CHAT_GRANTS for arg in ("--grant", grant)]),
                ("statistics", [sys.executable, os.path.join(tools, "fakestat", "fakestat.py"), "--key", STAT_KEY]),
                ("update", update)):
            peer = Peer(name, command)
            peers.append(peer)
            if peer.port is None:
                sys.stderr.write("local-peers: the %s server did not start\n" % name)
                return 1
        payment, platform, statistics, update = peers
        payment.post("/_peer/script", {"key": "mobile_get_key", "replies": [
            {"keyInfo": {"key": PAY_SECRET_KEY, "cryptkey": PAY_KEY, "cryptkeytime": "17000000000000"}}]})
        # A purchase: its configuration (one of the product), its order and its delivery.
        payment.post("/_peer/script", {"key": "pay_get_config", "replies": [{"config": {"quantity": 1}}]})
        payment.post("/_peer/script", {"key": "order", "replies": [{"reply": {"ret": 0, "msg": "ok", "billno": "B1"}}]})
        payment.post("/_peer/script", {"key": "provide", "replies": [{"reply": {"ret": 0, "msg": "ok"}}]})
        settings = {
            "VEYGAME_PAY_SERVER": payment.url(),
            "VEYGAME_PAY_BASE_KEY": PAY_BASE_KEY,
            "VEYGAME_NEXO_URL": platform.url(),
            "VEYGAME_STAT_URL": statistics.url() + "/mstat/report",
            "VEYGAME_STAT_RC4_KEY": STAT_KEY,
            "VEYGAME_UPDATE_SERVER": "127.0.0.1:%d" % update.port,
        }
        if os.environ.get("MESSENGER"):
            settings["VEYGAME_MESSENGER"] = os.environ["MESSENGER"]
        if os.environ.get("CHAT_APP"):
            settings["VEYGAME_CHAT_APP"] = os.environ["CHAT_APP"]
        with open(env_file + ".part", "w") as f:
            for name, value in settings.items():
                f.write("%s=%s\n" % (name, value))
        os.replace(env_file + ".part", env_file)
        threading.Thread(target=lambda: (sys.stdin.read(), stopping.set()), daemon=True).start()
        while not signalled and not stopping.wait(0.1):
            pass
        return 0
    finally:
        for peer in peers:
            peer.stop()
        if folder:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
