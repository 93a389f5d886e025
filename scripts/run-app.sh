#!/bin/sh
# Builds Tiny Scholar and starts it.
set -eu
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec ./build/src/app/tinyscholar "$@"
