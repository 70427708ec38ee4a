#!/usr/bin/env bash
# Settings store shared with the client (QSettings, user scope, organisation "Mirol").
#   settings.sh file            path of the user's settings file
#   settings.sh ensure          copy the defaults of scripts/settings.ini that the file lacks
#   settings.sh get GROUP/KEY   print a value
#   settings.sh claim GROUP/KEY VALUE
#                               write VALUE where the file lacks the key or still holds the default
#                               of scripts/settings.ini; print the value in force afterwards
#   settings.sh root-password   MIROL_ROOT_PASSWORD, else CommandLine/rootPassword
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
file="${XDG_CONFIG_HOME:-$HOME/.config}/Mirol/Mirol.conf"

ini() { # ini FILE GROUP KEY
  python3 - "$@" <<'PY'
import configparser, sys
c = configparser.RawConfigParser(); c.optionxform = str
c.read(sys.argv[1], encoding="utf-8")
try:
    print(c.get(sys.argv[2], sys.argv[3]))
except (configparser.Error, KeyError):
    sys.exit(1)
PY
}

case "${1:-}" in
  file) echo "$file" ;;
  ensure)
    mkdir -p "$(dirname "$file")"
    python3 - "$here/settings.ini" "$file" <<'PY'
import configparser, sys
defaults = configparser.RawConfigParser(); defaults.optionxform = str
defaults.read(sys.argv[1], encoding="utf-8")
user = configparser.RawConfigParser(); user.optionxform = str
user.read(sys.argv[2], encoding="utf-8")
changed = False
for s in defaults.sections():
    if not user.has_section(s):
        user.add_section(s)
    for k, v in defaults.items(s):
        if not user.has_option(s, k):
            user.set(s, k, v); changed = True
if changed:
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        user.write(f, space_around_delimiters=False)
PY
    chmod 600 "$file" ;;
  get) ini "$file" "${2%%/*}" "${2#*/}" ;;
  claim)
    [ $# -eq 3 ] || { echo "usage: $0 claim GROUP/KEY VALUE" >&2; exit 2; }
    mkdir -p "$(dirname "$file")"
    python3 - "$here/settings.ini" "$file" "${2%%/*}" "${2#*/}" "$3" <<'PY'
import configparser, sys
ini, path, section, key, value = sys.argv[1:]
defaults = configparser.RawConfigParser(); defaults.optionxform = str
defaults.read(ini, encoding="utf-8")
user = configparser.RawConfigParser(); user.optionxform = str
user.read(path, encoding="utf-8")
default = defaults.get(section, key, fallback=None)
current = user.get(section, key, fallback=None)
if current is None or current == default:
    if not user.has_section(section):
        user.add_section(section)
    user.set(section, key, value)
    with open(path, "w", encoding="utf-8") as f:
        user.write(f, space_around_delimiters=False)
    current = value
print(current)
PY
    chmod 600 "$file" ;;
  root-password)
    if [ -n "${MIROL_ROOT_PASSWORD:-}" ]; then echo "$MIROL_ROOT_PASSWORD"; else ini "$file" CommandLine rootPassword; fi ;;
  *) echo "usage: $0 file|ensure|get GROUP/KEY|root-password" >&2; exit 2 ;;
esac
