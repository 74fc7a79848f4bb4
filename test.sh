#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test, offscreen; then the
# same tests built with AddressSanitizer and UndefinedBehaviorSanitizer, unless --fast is given.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")" && pwd)
source "$ROOT/tools/setup.sh"
export QT_QPA_PLATFORM=offscreen
slucajnost_build "$ROOT/build"
ctest --test-dir "$ROOT/build" --output-on-failure -j "$(nproc)"
[[ " $* " == *" --fast "* ]] && exit 0

# A leak, a bad access or an undefined operation fails the run. The test discovery at build
# time runs the programs too, so the options hold for the build as well.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$ROOT/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
slucajnost_build "$ROOT/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSLUCAJNOST_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
ctest --test-dir "$ROOT/build-asan" --output-on-failure -j "$(nproc)"
