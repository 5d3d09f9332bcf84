#!/bin/bash
# Runs the program against the fake game server as the sample player: stores the player's platform
# log-in record (the chat service's, or the service the sample's login.json names) in a fresh data root (RUN_DATA, BUILD_DIR/run-data by default) for the automatic
# log-in, starts veygame-fakeserver on an ephemeral port of 127.0.0.1 serving the sample
# (SAMPLE_DIR, tools/fakeserver/sample by default: the player the page tests see), runs the program
# against it with --server and the options given, then stops the server however the run ends and
# shows the packages it received (kept in RUN_LOG, BUILD_DIR/run-server.log by default). Exits
# with the program's status. With KEEP_DATA=1 the data root of an earlier run is used again.
# The game server also serves the sample's head pictures (--pictures), and the other peers the
# program talks to run beside it (tools/run/local-peers.py: payment, platform, statistics and update
# servers), each on an ephemeral port of 127.0.0.1 and stopped with the game server; the purchases
# the payment server delivers reach the game server's ledger through a file of the two.
#
# With HOLD_REPLY=COMMAND:MS the game server holds each reply to COMMAND that long (--hold).
#
#   [SAMPLE_DIR=DIR] [RUN_DATA=DIR] [RUN_LOG=FILE] [KEEP_DATA=1] [HOLD_REPLY=COMMAND:MS] run-game.sh BUILD_DIR [veygame options...]
set -u
if [ $# -lt 1 ]; then
    echo "usage: run-game.sh BUILD_DIR [veygame options...]" >&2
    exit 2
fi
build=$1
shift
data=${RUN_DATA:-$build/run-data}
log=${RUN_LOG:-$build/run-server.log}
sample=${SAMPLE_DIR:-tools/fakeserver/sample}
openid=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1])).get("openId", "PLAYER0001"))' \
         "$sample/player.json") || exit 1
# The service the player logged in with: the chat service's, unless the sample's login.json names another.
service=chat
if [ -f "$sample/login.json" ]; then
    service=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1])).get("service", "chat"))' \
              "$sample/login.json") || exit 1
fi
if [ "${KEEP_DATA:-0}" != 1 ] || [ ! -d "$data" ]; then
    rm -rf "$data"
    "$build/tools/fakeserver/veygame-seedlogin" "$data" "$openid" "$service" || exit 1
fi
portfile=$(mktemp)
peerdir=$(mktemp -d)
server=""
peers=""
stop_server() {
    if [ -n "$server" ]; then
        kill "$server" 2> /dev/null
        wait "$server" 2> /dev/null
        server=""
    fi
    if [ -n "$peers" ]; then
        exec 8>&-
        kill "$peers" 2> /dev/null
        wait "$peers" 2> /dev/null
        peers=""
    fi
}
trap 'stop_server; rm -rf "$portfile" "$peerdir"' EXIT
# The peers serve while their standard input, a pipe this script holds open, stays open.
mkfifo "$peerdir/input"
python3 tools/run/local-peers.py . "$build" "$peerdir/settings" "$peerdir/deliveries" < "$peerdir/input" &
peers=$!
exec 8> "$peerdir/input"
"$build/tools/fakeserver/veygame-fakeserver" --sample "$sample" --pictures --deliveries "$peerdir/deliveries" \
    ${HOLD_REPLY:+--hold "$HOLD_REPLY"} > "$portfile" 2> "$log" &
server=$!
port=""
for _ in $(seq 100); do
    port=$(head -n 1 "$portfile")
    [ -n "$port" ] && break
    kill -0 "$server" 2> /dev/null || break
    sleep 0.1
done
if [ -z "$port" ]; then
    echo "run-game: the fake game server did not start:" >&2
    cat "$log" >&2
    exit 1
fi
for _ in $(seq 200); do
    [ -s "$peerdir/settings" ] && break
    kill -0 "$peers" 2> /dev/null || break
    sleep 0.1
done
if [ ! -s "$peerdir/settings" ]; then
    echo "run-game: the local peers did not start" >&2
    exit 1
fi
settings=()
while IFS= read -r line; do settings+=("$line"); done < "$peerdir/settings"
# The program runs beside this script, which hands it SIGINT and SIGTERM (it ends its run cleanly
# on either), so that the server is stopped and its record shown however the run ends.
env "${settings[@]}" "$build/client/project/linux/veygame" --resources resources --data "$data" --server "127.0.0.1:$port" "$@" &
game=$!
trap 'kill -INT "$game" 2> /dev/null' INT
trap 'kill -TERM "$game" 2> /dev/null' TERM
status=0
while :; do
    wait "$game"
    status=$?
    kill -0 "$game" 2> /dev/null || break
done
trap - INT TERM
stop_server
echo "The fake game server received:"
cat "$log"
exit $status
