#!/usr/bin/env bash
# The throwaway server of one test run: a fresh folder every start.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
case "${1:-}" in
  start) "$here/db.sh" stop "$2" || true; rm -rf "$2"; "$here/db.sh" start "$2" ;;
  stop) "$here/db.sh" stop "$2"; rm -rf "$2" ;;
  *) echo "usage: $0 start|stop DIR" >&2; exit 2 ;;
esac
