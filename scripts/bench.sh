#!/usr/bin/env bash
# Runs every benchmark of a bench build against a throwaway database of its own, then counts the
# client instructions of a save and of a live-judging key press under callgrind, and ends with one
# table of ratios.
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
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
row() { # row PROGRAM CASE PLAIN-VARIANT OPS OURS PLAIN: a line now and a row of the table
  printf "%-40s %6d ops  %9d Ir / %9d Ir = %5.2f   (plain: %s)\n" "$2" "$4" "$5" "$6" "$(ratio "$5" "$6")" "$3"
  printf "%s (callgrind)\t%s\t%s\t%d\tIr\t%d\t%d\t%s\t-\t-\t-\n" "$1" "$2" "$3" "$4" "$5" "$6" "$(ratio "$5" "$6")" \
    >> "$MIROL_BENCH_RESULTS"
}
saves=200
ir() { # ir ours|plain: instructions per save
  local out=$build/callgrind.$1.out
  valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out" \
    "$build/bench/bench_keypress" --callgrind "$1" "$saves" >/dev/null 2>"$build/callgrind.$1.log"
  awk -v n="$saves" '/^totals:/ { printf "%.0f", $2 / n }' "$out"
}
# A juror's key press in live judging: callgrind collects inside the named functions only (the
# press to its commit; the screen after it), not in the operator's confirmation between pictures.
presses=150
live() { # live ours|plain NAME FUNCTION...: instructions per key press, three jurors
  local variant=$1 name=$2 out=$build/callgrind.live-$2.out collect=()
  shift 2
  for f in "$@"; do collect+=("--toggle-collect=*LiveJurierung::$f"); done
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --instr-atstart=no "${collect[@]}" --callgrind-out-file="$out" \
    "$build/bench/bench_live_judging" --callgrind "$variant" "$presses" 3 >/dev/null 2>"$build/callgrind.live-$name.log"
  awk -v n="$presses" '/^totals:/ { printf "%.0f", $2 / n }' "$out"
}
if command -v valgrind >/dev/null; then
  ours=$(ir ours); plain=$(ir plain)
  row bench_keypress "EinzelWertung save, seeded query log" "same UPDATE + same QueryLog INSERT" "$saves" "$ours" "$plain"
  press=$(live ours press 'druecke(int)')
  screen=$(live ours screen 'druecke(int)' 'zeigeDruck()')
  plain=$(live plain plain 'drueckePlain(int)')
  row bench_live_judging "key press to commit, client instructions" "same statements, one transaction" "$presses" \
    "$press" "$plain"
  row bench_live_judging "key press with its screen, client instr." "same statements, one transaction" "$presses" \
    "$screen" "$plain"
else
  echo "valgrind is missing: no instruction count"
fi

echo
echo "Ratios, ours / plain (p50 and p99 of the time per operation; Ir: instructions per operation)"
awk -F'\t' '
  BEGIN { printf "%-31s %-41s %-37s %6s %4s %10s %10s %6s %10s %10s %6s\n", "program", "case", "plain variant", "ops", "unit", "ours p50", "plain p50", "ratio", "ours p99", "plain p99", "ratio" }
  { printf "%-31s %-41s %-37s %6s %4s %10s %10s %6s %10s %10s %6s\n", $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11 }
' "$MIROL_BENCH_RESULTS"
