#!/bin/bash
# Logs in to the fake game server as the sample player: stores the player's platform log-in record
# in a fresh data root (BUILD_DIR/login-data) for the automatic log-in, starts veygame-fakeserver on
# an ephemeral port of 127.0.0.1 serving the sample (SAMPLE_DIR, tools/fakeserver/sample by default:
# the player the page tests see), runs the program against it with the options given, then stops
# the server and shows the packages it received (also kept in BUILD_DIR/login-server.log).
# The payment SDK, which updates its session key and uploads the device record at log-in, is
# pointed at a local payment-server peer (tools/fakepayment) that hands it a key; without one that
# update fails as a network error and the game shows its purchase failure box, as it would offline.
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
paykey=LOCAL-BASEKEY-16
coproc PAYPEER { exec python3 tools/fakepayment/fakepayment.py --base-key "$paykey" 2> "$build/login-payment.log"; }
trap 'kill $server $PAYPEER_PID 2> /dev/null; wait $server 2> /dev/null; rm -f "$portfile"' EXIT
payport=""
read -r -t 10 _ payport <&"${PAYPEER[0]}"
if [ -z "$payport" ] || ! python3 - "$payport" <<'PEER'
import json, sys, urllib.request
keys = {"key": "LOCALSECRET-16CH", "cryptkey": "LOCALPAYKEY-16CH", "cryptkeytime": "17000000000000"}
script = {"key": "mobile_get_key", "replies": [{"keyInfo": keys}]}
urllib.request.urlopen(urllib.request.Request("http://127.0.0.1:%s/_peer/script" % sys.argv[1],
                                              json.dumps(script).encode(), method="POST"), timeout=5)
PEER
then
    echo "login-run: the payment-server peer did not start" >&2
    exit 1
fi
VEYGAME_PAY_SERVER="http://127.0.0.1:$payport" VEYGAME_PAY_BASE_KEY="$paykey" \
    "$build/client/project/linux/veygame" --resources resources --data "$data" --server "127.0.0.1:$port" "$@"
status=$?
echo "The payment-server peer received:" \
    $(python3 -c 'import json, sys, urllib.request
print(" ".join(r["key"] for r in json.load(urllib.request.urlopen(
    "http://127.0.0.1:%s/_peer/requests" % sys.argv[1], timeout=5))))' "$payport")
kill $server 2> /dev/null
wait $server 2> /dev/null
echo "The fake game server received:"
cat "$build/login-server.log"
exit $status
