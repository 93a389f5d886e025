#!/bin/sh
# Builds everything and runs every test.
set -eu
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
cmake --preset default >/dev/null
cmake --build --preset default
ctest --preset default
