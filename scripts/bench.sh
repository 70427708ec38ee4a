#!/usr/bin/env bash
# Runs every benchmark of a bench build against a throwaway database of its own.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: bench.sh BUILD_DIR}
db=$build/benchdb
"$here/test-db.sh" start "$db"
trap '"$here/test-db.sh" stop "$db"' EXIT
export MIROL_TEST_DB_DIR=$db
for b in "$build"/bench/bench_*; do
  if [ -f "$b" ] && [ -x "$b" ]; then "$b"; fi
done
