#!/usr/bin/env bash
# A private database that already runs (started by an older version with a smaller packet) gets
# the packet of the script's own start when it is started again: camera originals need it.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap '"$top/scripts/db.sh" stop "$work/db" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
export MIROL_ROOT_PASSWORD="pw-$RANDOM-$RANDOM-$$"
packet() { "$top/scripts/db.sh" client "$work/db" -N -e "SELECT @@GLOBAL.max_allowed_packet"; }
"$top/scripts/db.sh" start "$work/db"
"$top/scripts/db.sh" client "$work/db" -e "SET GLOBAL max_allowed_packet = 16777216"
[ "$(packet)" = 16777216 ] || { echo "the older packet was not set"; exit 1; }
"$top/scripts/db.sh" start "$work/db"
got=$(packet)
[ "$got" = 1073741824 ] || { echo "a running private database kept max_allowed_packet $got"; exit 1; }
echo "the running database's packet is $got again"
