#!/usr/bin/env bash
# make fuzz stops with a message when its throwaway database server does not start, before any
# fuzz target runs: the import's target would fail on its first input and record it as a crash.
# The server's installation is made to fail; the one target of the tree only records that it ran.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/tree/tests/fuzz"
printf '#!/bin/sh\necho "cannot install here" >&2\nexit 1\n' > "$work/bin/mariadb-install-db"
printf '#!/bin/sh\ntouch "%s/ran"\n' "$work" > "$work/tree/tests/fuzz/fuzz_import"
chmod +x "$work/bin/mariadb-install-db" "$work/tree/tests/fuzz/fuzz_import"
export PATH="$work/bin:$PATH" XDG_CONFIG_HOME="$work/config" MIROL_ROOT_PASSWORD="pw-$$"
status=0
"$top/scripts/fuzz.sh" "$work/tree" 1 > "$work/out" 2> "$work/err" || status=$?
fail() {
  echo "$1"; echo "--- standard output:"; cat "$work/out"; echo "--- standard error:"; cat "$work/err"; exit 1
}
[ "$status" -ne 0 ] || fail "fuzz.sh ended with 0"
[ ! -e "$work/ran" ] || fail "a fuzz target ran without its server"
grep -q "^fuzz: the throwaway database server in $work/tree/fuzz-db did not start" "$work/err" \
  || fail "no message naming the server"
echo "stopped with: $(grep '^fuzz:' "$work/err")"
