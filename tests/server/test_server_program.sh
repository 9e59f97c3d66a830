#!/usr/bin/env bash
# The server program as an operator meets it: its help, a refused option, a damaged database that
# stops it at start without being touched, and a stop signal that ends it cleanly.
set -euo pipefail
server=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$server" --help | grep -q -- '--database FILE'

status=0
"$server" --verbose 2>"$dir/err" || status=$?
[ "$status" = 2 ] || { echo "unknown option: exit $status"; exit 1; }
grep -q 'unknown option --verbose' "$dir/err"

head -c 4096 /dev/urandom >"$dir/damaged.db"
cp "$dir/damaged.db" "$dir/original"
status=0
"$server" --port 0 --database "$dir/damaged.db" 2>"$dir/err" || status=$?
[ "$status" = 1 ] || { echo "damaged database: exit $status"; exit 1; }
grep -q 'not a database' "$dir/err"
cmp -s "$dir/damaged.db" "$dir/original" || { echo "the damaged database was changed"; exit 1; }

for signal in INT TERM; do
    coproc SERVER { exec "$server" --port 0 --database "$dir/scores.db"; }
    pid=$SERVER_PID
    read -t 10 -r line <&"${SERVER[0]}"
    case $line in *"listening on 127.0.0.1 port "*) ;; *) echo "no start: $line"; exit 1 ;; esac
    kill -"$signal" "$pid"
    status=0
    wait "$pid" || status=$?
    [ "$status" = 0 ] || { echo "SIG$signal: exit $status"; exit 1; }
done
[ -f "$dir/scores.db" ]
echo "server program ok"
