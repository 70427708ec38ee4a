#!/usr/bin/env bash
# The root password never stands on a command line of the database scripts (every local user
# can read command lines in the process list). Each server and client program the scripts call
# is wrapped to record its arguments, over a first start (install), a stop and a second start.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap '"$top/scripts/db.sh" stop "$work/db" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
mkdir -p "$work/bin"
for program in mariadb mariadb-admin mariadbd mariadb-install-db; do
  real=$(command -v "$program")
  printf '#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s/arguments"\nexec "%s" "$@"\n' "$work" "$real" \
    > "$work/bin/$program"
  chmod +x "$work/bin/$program"
done
export MIROL_ROOT_PASSWORD="pw-$RANDOM-$RANDOM-$$"
export PATH="$work/bin:$PATH"
"$top/scripts/db.sh" start "$work/db"
"$top/scripts/db.sh" client "$work/db" -e "SELECT 1" >/dev/null
"$top/scripts/db.sh" stop "$work/db"
"$top/scripts/db.sh" start "$work/db"
"$top/scripts/db.sh" stop "$work/db"
calls=$(wc -l < "$work/arguments")
if grep -qF -- "$MIROL_ROOT_PASSWORD" "$work/arguments"; then
  echo "the root password stands on a command line:"
  grep -F -- "$MIROL_ROOT_PASSWORD" "$work/arguments" | sed "s/$MIROL_ROOT_PASSWORD/<password>/g"
  exit 1
fi
[ "$calls" -ge 4 ] || { echo "only $calls program calls seen"; exit 1; }
echo "$calls calls, none with the password"
