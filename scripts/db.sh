#!/usr/bin/env bash
# A private MariaDB instance in a folder of its own: own socket, own port on 127.0.0.1.
#   db.sh start DIR   create (schema, seed, local "root" account) on first use, then start; reuses data
#   db.sh stop DIR    stop cleanly
#   db.sh port DIR    print the TCP port
#   db.sh client DIR  run the mariadb client as "root" on the instance (extra arguments passed on)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
cmd=${1:-}; dir=${2:-}
[ -n "$cmd" ] && [ -n "$dir" ] || { echo "usage: $0 start|stop|port|client DIR" >&2; exit 2; }
mkdir -p "$dir"; dir=$(cd "$dir" && pwd)
data=$dir/data sock=$dir/sock pidf=$dir/pid log=$dir/server.log

running() { [ -f "$pidf" ] && kill -0 "$(cat "$pidf")" 2>/dev/null; }

free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'
}

password() { "$here/settings.sh" root-password; }

# Seconds a client waits for the server's greeting: a server that is stopped (kill -STOP) or hangs
# accepts on its socket and never answers.
connect_timeout=5

# The root password reaches a client through its environment, never its command line (which
# every local user can read in the process list).
client() { # as root over the socket
  MYSQL_PWD=$(password) mariadb --no-defaults --socket="$sock" --user=root --connect-timeout=$connect_timeout \
    --default-character-set=utf8mb4 "$@"
}

# True while the server answers, even when it refuses the login.
answers() {
  mariadb-admin --no-defaults --socket="$sock" --user=root --connect-timeout=$connect_timeout ping >/dev/null 2>&1
}

# max_allowed_packet at the server's maximum: a picture is stored in one statement, and camera
# originals pass the default of 16 MiB.
packet=1073741824

# A server started by an older version of this script may run with a smaller packet: every
# connection made after SET GLOBAL has the new one. Returns non-zero only when the server does not
# answer.
adopt_packet() {
  local current
  if ! answers; then
    echo "The private database in $dir (pid $(cat "$pidf")) runs but does not answer: stop it ($0 stop $dir) and start it again." >&2
    return 1
  fi
  if ! current=$(client -N -e "SELECT @@GLOBAL.max_allowed_packet" 2>/dev/null); then
    echo "The private database in $dir refuses the login of \"root\" with the password of the settings ($here/settings.sh root-password): its max_allowed_packet was not checked." >&2
    return 0
  fi
  [ "$current" -lt "$packet" ] || return 0
  client -e "SET GLOBAL max_allowed_packet = $packet" 2>/dev/null ||
    echo "The private database in $dir keeps its max_allowed_packet: stop it ($0 stop $dir) and start it again." >&2
}

start_server() {
  [ -f "$dir/port" ] || free_port > "$dir/port"
  mkdir -p "$dir/tmp"
  mariadbd --no-defaults --datadir="$data" --tmpdir="$dir/tmp" --socket="$sock" --port="$(cat "$dir/port")" \
    --bind-address=127.0.0.1 --user="$(id -un)" --pid-file="$pidf" --log-error="$log" \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_unicode_ci \
    --skip-log-bin --innodb-buffer-pool-size=64M --innodb-log-file-size=16M \
    --innodb-flush-log-at-trx-commit=2 --max-allowed-packet=$packet >/dev/null 2>&1 &
  for _ in $(seq 1 300); do
    if [ -S "$sock" ] && answers; then return 0; fi
    sleep 0.1
  done
  echo "MariaDB did not start; see $log" >&2; tail -20 "$log" >&2 || true; return 1
}

initialise() {
  rm -rf "$data"
  # Temporary files in the instance's own folder: servers of other runs share /tmp.
  mkdir -p "$dir/tmp"
  mariadb-install-db --no-defaults --datadir="$data" --tmpdir="$dir/tmp" --auth-root-authentication-method=normal \
    --user="$(id -un)" --skip-test-db >"$dir/install.log" 2>&1 || { cat "$dir/install.log" >&2; return 1; }
  start_server
  local pw; pw=$(password)
  local q="'${pw//\'/\'\'}'"
  # Anonymous accounts would shadow named accounts over TCP; "root" is kept for the
  # loopback addresses only, each with the password.
  mariadb --no-defaults --socket="$sock" --user=root --connect-timeout=$connect_timeout <<SQL
DELETE FROM mysql.global_priv WHERE User='' OR (User='root' AND Host NOT IN ('localhost','127.0.0.1','::1'));
FLUSH PRIVILEGES;
ALTER USER 'root'@'localhost' IDENTIFIED BY $q;
ALTER USER 'root'@'127.0.0.1' IDENTIFIED BY $q;
ALTER USER 'root'@'::1' IDENTIFIED BY $q;
SQL
  client -e "CREATE DATABASE mdb CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci"
  python3 "$top/tools/codegen/generate.py" --model "$top/model" --print db/schema.sql | client mdb
  client mdb < "$top/db/seed.sql"
  touch "$dir/initialised"
}

case "$cmd" in
  start)
    "$here/settings.sh" ensure
    if running; then adopt_packet; exit; fi
    if [ -f "$dir/initialised" ]; then start_server; else initialise; fi ;;
  stop)
    if running; then
      pid=$(cat "$pidf")
      kill "$pid"
      for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      if kill -0 "$pid" 2>/dev/null; then kill -9 "$pid"; fi
    fi ;;
  port) cat "$dir/port" ;;
  client) shift 2; client "$@" ;;
  *) echo "usage: $0 start|stop|port|client DIR" >&2; exit 2 ;;
esac
