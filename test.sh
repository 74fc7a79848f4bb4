#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test, offscreen.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")" && pwd)
source "$ROOT/tools/setup.sh"
export QT_QPA_PLATFORM=offscreen
slucajnost_build "$ROOT/build"
ctest --test-dir "$ROOT/build" --output-on-failure -j "$(nproc)"
