#!/usr/bin/env bash
# Starts (or reuses) the private database in var/ and the client against it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
build=$(cd "${1:-$top/build}" && pwd)
"$here/db.sh" start "$top/var"
port=$("$here/db.sh" port "$top/var")
url="127.0.0.1:$port"
# The command line's log context (mirol import) finds this database too, unless the user pointed
# it elsewhere on purpose.
rootURL=$("$here/settings.sh" claim CommandLine/rootURL "$url")
if [ "$rootURL" = "$url" ]; then
  echo "Private database: $url; mirol import logs there too (CommandLine/rootURL in $("$here/settings.sh" file)); stop it with 'make db-stop'"
else
  echo "Private database: $url (stop it with 'make db-stop'); mirol import logs to $rootURL (CommandLine/rootURL in $("$here/settings.sh" file))"
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi
export MIROL_DEFAULT_URL="$url"
# The client finds its translations in "translations" under the working directory.
cd "$build"
exec ./src/mirol
