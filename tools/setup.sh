#!/usr/bin/env bash
# Installs what the build needs (Debian 12) and builds into the given folder.
# Sourced by run.sh and test.sh; a warm machine skips apt-get entirely.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/install.sh"
install_missing g++ cmake ninja-build pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev \
  libxkbcommon-dev libgl-dev libgtest-dev libbenchmark-dev libboost-dev qt6-svg-dev \
  desktop-file-utils libfftw3-dev libquazip1-qt6-dev qt6-tools-dev qt6-l10n-tools \
  lintian appstream help2man dpkg-dev file man-db ccache

# Compiler results are kept between builds (a second clone or a sanitized tree recompiles only
# what differs); paths below the root are hashed relative to it, so another checkout hits too.
export CCACHE_BASEDIR=$ROOT CCACHE_NOHASHDIR=1

slucajnost_build() {
  local dir=$1; shift
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" >/dev/null
  cmake --build "$dir"
}
