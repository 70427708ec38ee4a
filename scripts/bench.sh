#!/usr/bin/env bash
# Runs the benchmarks of a build tree against a throwaway server of their own.
#   bench.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
db=$build/benchdb
"$here/test-db.sh" start "$db"
trap '"$here/test-db.sh" stop "$db"' EXIT
export MIROL_TEST_DB_DIR=$db
status=0
for b in "$build"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" || status=1
done
exit $status
