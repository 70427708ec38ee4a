#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build tree for the given seconds (make fuzz). Target fuzz_<name>
# starts from the seeds in tests/fuzz/<name>/ and the inputs that once failed in
# tests/fuzz/<name>-crashes/; new inputs go to a working corpus in the build tree, failing ones to
# <tree>/artifacts/<name>/. Exits non-zero when a target found a failing input.
set -uo pipefail
tree=${1:?fuzz build tree}
seconds=${2:-1800}
src=$(cd "$(dirname "$0")/.." && pwd)
status=0
for target in "$tree"/tests/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=$(basename "$target"); name=${name#fuzz_}
  work="$tree/corpus/$name"; artifacts="$tree/artifacts/$name"
  mkdir -p "$work" "$artifacts"
  echo "== fuzz_$name for $seconds s"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$artifacts/" "$work" "$src/tests/fuzz/$name" "$src/tests/fuzz/$name-crashes" \
    || status=1
  found=$(ls "$artifacts" 2>/dev/null | wc -l)
  echo "== fuzz_$name: $found failing input(s) in $artifacts"
  [ "$found" -eq 0 ] || status=1
done
exit $status
