#!/bin/bash
# Logs in to the fake game server as the sample player: stores the player's platform log-in record
# in a fresh data root (BUILD_DIR/login-data) for the automatic log-in, starts veygame-fakeserver on
# an ephemeral port of 127.0.0.1 serving the sample (SAMPLE_DIR, tools/fakeserver/sample by default:
# the player the page tests see), runs the program against it with the options given, then stops
# the server and shows the packages it received (also kept in BUILD_DIR/login-server.log).
#
#   [SAMPLE_DIR=DIR] login-run.sh BUILD_DIR [veygame options...]
set -u
build=$1
shift
data="$build/login-data"
sample=${SAMPLE_DIR:-tools/fakeserver/sample}
openid=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1])).get("openId", "PLAYER0001"))' \
         "$sample/player.json") || exit 1
rm -rf "$data"
"$build/tools/fakeserver/veygame-seedlogin" "$data" "$openid" || exit 1
portfile=$(mktemp)
"$build/tools/fakeserver/veygame-fakeserver" --sample "$sample" > "$portfile" 2> "$build/login-server.log" &
server=$!
trap 'kill $server 2> /dev/null; wait $server 2> /dev/null; rm -f "$portfile"' EXIT
port=""
for _ in $(seq 100); do
    port=$(head -n 1 "$portfile")
    [ -n "$port" ] && break
    sleep 0.1
done
if [ -z "$port" ]; then
    echo "login-run: the fake game server did not start" >&2
    exit 1
fi
"$build/client/project/linux/veygame" --resources resources --data "$data" --server "127.0.0.1:$port" "$@"
status=$?
kill $server 2> /dev/null
wait $server 2> /dev/null
echo "The fake game server received:"
cat "$build/login-server.log"
exit $status
