#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build tree for the given seconds (make fuzz). Target fuzz_<name>
# starts from the seeds in tests/fuzz/<name>/ and the inputs that once failed in
# tests/fuzz/<name>-crashes/; new inputs go to a working corpus in the build tree, failing ones to
# <tree>/artifacts/<name>/. Exits non-zero when a target found a failing input.
# A target whose name has generated inputs (fuzz-inputs.py: the import's) also starts from large
# seeds (about 1 MB, too large for the repository), takes inputs of that size from the start and
# mutates with the words of the format, so that work growing faster than the file is searched for.
set -uo pipefail
tree=${1:?fuzz build tree}
seconds=${2:-1800}
src=$(cd "$(dirname "$0")/.." && pwd)
status=0
# The import's target writes to a database: a throwaway server for the whole run. Without it the
# target would fail on its first input and record that input as a crash: no target runs then.
export MIROL_TEST_DB_DIR="$(cd "$tree" && pwd)/fuzz-db"
trap '"$src/scripts/test-db.sh" stop "$MIROL_TEST_DB_DIR" >/dev/null' EXIT
if ! "$src/scripts/test-db.sh" start "$MIROL_TEST_DB_DIR" >/dev/null; then
  echo "fuzz: the throwaway database server in $MIROL_TEST_DB_DIR did not start (its messages are" \
    "above); no fuzz target was run." >&2
  exit 1
fi
generated="$(cd "$tree" && pwd)/fuzz-inputs"
python3 "$src/scripts/fuzz-inputs.py" "$generated"
for target in "$tree"/tests/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=$(basename "$target"); name=${name#fuzz_}
  work="$tree/corpus/$name"; artifacts="$tree/artifacts/$name"
  mkdir -p "$work" "$artifacts"
  flags=(-timeout=10); seeds=()
  # A realistic 1 MB import takes some seconds under the sanitizers: more time per input; a hostile
  # input whose work grows with its square still takes far longer.
  if [ -d "$generated/$name" ]; then
    flags=(-timeout=30 -max_len=1200000 -len_control=0); seeds=("$generated/$name")
  fi
  if [ -f "$generated/$name.dict" ]; then flags+=(-dict="$generated/$name.dict"); fi
  echo "== fuzz_$name for $seconds s"
  # New inputs go to the first folder, the working corpus.
  "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 \
    "${flags[@]}" -artifact_prefix="$artifacts/" \
    "$work" "$src/tests/fuzz/$name" "$src/tests/fuzz/$name-crashes" "${seeds[@]}" \
    || status=1
  # Inputs slower than libFuzzer's report limit (10 s) are kept beside the failing ones, to look at.
  found=$(ls "$artifacts" 2>/dev/null | grep -vc '^slow-unit-')
  slow=$(ls "$artifacts" 2>/dev/null | grep -c '^slow-unit-')
  echo "== fuzz_$name: $found failing input(s), $slow slow one(s) in $artifacts"
  [ "$found" -eq 0 ] || status=1
done
exit $status
