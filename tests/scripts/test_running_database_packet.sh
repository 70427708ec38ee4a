#!/usr/bin/env bash
# Starting a private database that already runs: one started by an older version with a smaller
# packet gets the script's own (camera originals need it); one that has it is left alone, without a
# word; a login the server refuses is named as such and the start goes on; a server that does not
# answer ends the start within seconds with one line and a non-zero exit.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
db=$work/db
# Settings of the test's own: the user's stay untouched.
export XDG_CONFIG_HOME=$work/config
export MIROL_ROOT_PASSWORD="pw-$RANDOM-$RANDOM-$$"
cleanup() {
  [ -f "$db/pid" ] && kill -CONT "$(cat "$db/pid")" 2>/dev/null || true
  "$top/scripts/db.sh" stop "$db" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "$*"; exit 1; }
packet() { "$top/scripts/db.sh" client "$db" -N -e "SELECT @@GLOBAL.max_allowed_packet"; }
# start [ENV...]: runs db.sh start, its standard error in $work/err, its exit code in $rc.
start() {
  rc=0
  env "$@" timeout 60 "$top/scripts/db.sh" start "$db" 2>"$work/err" >/dev/null || rc=$?
}
"$top/scripts/db.sh" start "$db"

# An older start's packet.
"$top/scripts/db.sh" client "$db" -e "SET GLOBAL max_allowed_packet = 16777216"
[ "$(packet)" = 16777216 ] || fail "the older packet was not set"
start
[ "$rc" = 0 ] || fail "start on a running database ended with $rc: $(cat "$work/err")"
got=$(packet)
[ "$got" = 1073741824 ] || fail "a running private database kept max_allowed_packet $got"
echo "the running database's packet is $got again"

# The packet in place: nothing to say.
start
[ "$rc" = 0 ] && [ ! -s "$work/err" ] || fail "a database with its packet in place: exit $rc, said: $(cat "$work/err")"

# The root password only in the settings, which hold another: the login is named, not the packet.
start -u MIROL_ROOT_PASSWORD
[ "$rc" = 0 ] || fail "a refused login ended the start with $rc"
[ "$(wc -l <"$work/err")" = 1 ] && grep -q 'refuses the login of "root"' "$work/err" ||
  fail "a refused login was told as: $(cat "$work/err")"
! grep -q 'keeps its max_allowed_packet' "$work/err" || fail "a refused login was told as a packet kept"
echo "a refused login: $(cat "$work/err")"

# A server that does not answer (stopped).
kill -STOP "$(cat "$db/pid")"
before=$SECONDS
start
kill -CONT "$(cat "$db/pid")"
[ "$rc" != 0 ] && [ "$rc" != 124 ] || fail "a server that does not answer: exit $rc after $((SECONDS - before)) s"
[ "$(wc -l <"$work/err")" = 1 ] && grep -q 'does not answer' "$work/err" ||
  fail "a server that does not answer was told as: $(cat "$work/err")"
echo "a stopped server: exit $rc after $((SECONDS - before)) s: $(cat "$work/err")"
