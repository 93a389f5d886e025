#!/bin/sh
# Installs the Debian 12 packages the build needs, when any is missing.
set -eu
PACKAGES="build-essential cmake pkg-config libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev
libsdl2-image-dev nlohmann-json3-dev espeak-ng fonts-noto-color-emoji fonts-noto-core
fonts-dejavu-core python3 libgtest-dev libgmock-dev libbenchmark-dev sox xvfb xauth"
missing=""
for p in $PACKAGES; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "installing:$missing"
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
# shellcheck disable=SC2086
$SUDO apt-get install -y --no-install-recommends $missing ||
  { $SUDO apt-get update && $SUDO apt-get install -y --no-install-recommends $missing; }
