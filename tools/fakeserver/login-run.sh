#!/bin/bash
# Logs in to the fake game server: stores a platform log-in record in a fresh data root
# (BUILD_DIR/login-data) for the automatic log-in, starts veygame-fakeserver on an ephemeral port of
# 127.0.0.1, runs the program against it with the options given, then stops the server and shows
# the packages it received (also kept in BUILD_DIR/login-server.log).
#
#   login-run.sh BUILD_DIR [veygame options...]
set -u
build=$1
shift
data="$build/login-data"
rm -rf "$data"
"$build/tools/fakeserver/veygame-seedlogin" "$data" || exit 1
portfile=$(mktemp)
"$build/tools/fakeserver/veygame-fakeserver" > "$portfile" 2> "$build/login-server.log" &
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
