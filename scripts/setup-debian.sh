#!/bin/sh
# Installs the Debian 12 packages the build needs, when any is missing, and the
# npm packages of package-lock.json (the icon sets), when they changed.
set -eu
cd "$(dirname "$0")/.."
PACKAGES="build-essential cmake pkg-config libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev
libsdl2-image-dev nlohmann-json3-dev espeak-ng flite fonts-noto-core
fonts-dejavu-core python3 libgtest-dev libgmock-dev libbenchmark-dev sox xvfb xauth
hyperfine xdotool"
# The fuzz targets: clang with its libFuzzer and sanitizer runtimes.
PACKAGES="$PACKAGES clang libclang-rt-14-dev"
# The rhymes are sung by Festival's diphone voice; aubio checks their pitch.
PACKAGES="$PACKAGES festival festvox-kallpc16k aubio-tools"
# A node from elsewhere may bring its own npm: install Debian's only when there is none.
command -v node >/dev/null 2>&1 || PACKAGES="$PACKAGES nodejs"
command -v npm >/dev/null 2>&1 || PACKAGES="$PACKAGES npm"
missing=""
for p in $PACKAGES; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "installing:$missing"
  if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  # shellcheck disable=SC2086
  $SUDO apt-get install -y --no-install-recommends $missing ||
    { $SUDO apt-get update && $SUDO apt-get install -y --no-install-recommends $missing; }
fi
# npm ci installs exactly the lockfile; the copy beside node_modules says it is done.
if ! cmp -s package-lock.json node_modules/.installed-lock.json; then
  npm ci --ignore-scripts --no-audit --no-fund
  cp package-lock.json node_modules/.installed-lock.json
fi
