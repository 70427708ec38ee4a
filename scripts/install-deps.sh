#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need, and only those missing.
# With the argument "fuzz": also what make fuzz needs (clang and its libFuzzer runtime).
set -euo pipefail

packages=(
  build-essential cmake ninja-build python3 pkg-config
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libmysql++-dev libmariadb-dev mariadb-server mariadb-client
  libarchive-dev libevdev-dev zlib1g-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev valgrind
  xvfb util-linux
)
if [ "${1:-}" = fuzz ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
