#!/usr/bin/env bash
# Runs every benchmark of a bench build against a throwaway database of its own, then counts the
# client instructions of one keypress under callgrind, and ends with one table of ratios.
#   bench.sh BUILD_DIR             all of it
#   bench.sh BUILD_DIR callgrind   the instruction count only
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: bench.sh BUILD_DIR [callgrind]}
only=${2:-}
db=$build/benchdb
"$here/test-db.sh" start "$db"
trap '"$here/test-db.sh" stop "$db"' EXIT
export MIROL_TEST_DB_DIR=$db
export MIROL_BENCH_RESULTS=$build/bench-results.tsv
: > "$MIROL_BENCH_RESULTS"

if [ "$only" != callgrind ]; then
  for b in "$build"/bench/bench_*; do
    if [ -f "$b" ] && [ -x "$b" ]; then "$b"; fi
  done
fi

# Instructions of the client process only (the server is another process), counted around the
# measured loop alone: the program switches the instrumentation on and off itself.
saves=200
ir() { # ir ours|plain: instructions per save
  local out=$build/callgrind.$1.out
  valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out" \
    "$build/bench/bench_keypress" --callgrind "$1" "$saves" >/dev/null 2>"$build/callgrind.$1.log"
  awk -v n="$saves" '/^totals:/ { printf "%.0f", $2 / n }' "$out"
}
if command -v valgrind >/dev/null; then
  ours=$(ir ours); plain=$(ir plain)
  printf "%-40s %6d ops  %9d Ir / %9d Ir = %5.2f   (plain: same UPDATE + same QueryLog INSERT)\n" \
    "EinzelWertung save, client instructions" "$saves" "$ours" "$plain" "$(awk -v a="$ours" -v b="$plain" 'BEGIN { printf "%.2f", a / b }')"
  printf "bench_keypress (callgrind)\tEinzelWertung save, seeded query log\tsame UPDATE + same QueryLog INSERT\t%d\tIr\t%d\t%d\t%s\t-\t-\t-\n" \
    "$saves" "$ours" "$plain" "$(awk -v a="$ours" -v b="$plain" 'BEGIN { printf "%.2f", a / b }')" >> "$MIROL_BENCH_RESULTS"
else
  echo "valgrind is missing: no instruction count"
fi

echo
echo "Ratios, ours / plain (p50 and p99 of the time per operation; Ir: instructions per operation)"
awk -F'\t' '
  BEGIN { printf "%-27s %-41s %-37s %6s %4s %10s %10s %6s %10s %10s %6s\n", "program", "case", "plain variant", "ops", "unit", "ours p50", "plain p50", "ratio", "ours p99", "plain p99", "ratio" }
  { printf "%-27s %-41s %-37s %6s %4s %10s %10s %6s %10s %10s %6s\n", $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11 }
' "$MIROL_BENCH_RESULTS"
