#!/bin/bash
# Runs the program against the fake game server as the sample player: stores the player's platform
# log-in record in a fresh data root (RUN_DATA, BUILD_DIR/run-data by default) for the automatic
# log-in, starts veygame-fakeserver on an ephemeral port of 127.0.0.1 serving the sample
# (SAMPLE_DIR, tools/fakeserver/sample by default: the player the page tests see), runs the program
# against it with --server and the options given, then stops the server however the run ends and
# shows the packages it received (kept in RUN_LOG, BUILD_DIR/run-server.log by default). Exits
# with the program's status. With KEEP_DATA=1 the data root of an earlier run is used again.
# There is no payment server: the payment SDK's session-key update at log-in fails as a network
# error and the game shows its purchase failure box, as it would offline.
#
#   [SAMPLE_DIR=DIR] [RUN_DATA=DIR] [RUN_LOG=FILE] [KEEP_DATA=1] run-game.sh BUILD_DIR [veygame options...]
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
if [ "${KEEP_DATA:-0}" != 1 ] || [ ! -d "$data" ]; then
    rm -rf "$data"
    "$build/tools/fakeserver/veygame-seedlogin" "$data" "$openid" || exit 1
fi
portfile=$(mktemp)
server=""
stop_server() {
    if [ -n "$server" ]; then
        kill "$server" 2> /dev/null
        wait "$server" 2> /dev/null
        server=""
    fi
}
trap 'stop_server; rm -f "$portfile"' EXIT
# Ctrl-C reaches the program too, which ends its run cleanly; the record is shown after it.
trap ':' INT
trap 'exit 143' TERM
"$build/tools/fakeserver/veygame-fakeserver" --sample "$sample" > "$portfile" 2> "$log" &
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
"$build/client/project/linux/veygame" --resources resources --data "$data" --server "127.0.0.1:$port" "$@"
status=$?
stop_server
echo "The fake game server received:"
cat "$log"
exit $status
