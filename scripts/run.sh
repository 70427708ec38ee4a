#!/usr/bin/env bash
# Starts (or reuses) the private database in var/ and the client against it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
build=$(cd "${1:-$top/build}" && pwd)
"$here/db.sh" start "$top/var"
port=$("$here/db.sh" port "$top/var")
echo "Private database: 127.0.0.1:$port (stop it with 'make db-stop')"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi
export MIROL_DEFAULT_URL="127.0.0.1:$port"
# The client finds its translations in "translations" under the working directory.
cd "$build"
exec ./src/mirol
