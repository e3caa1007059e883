#!/usr/bin/env bash
# Builds the Debian package velmora_VERSION_ARCH.deb in build-package/ (a release build for the
# prefix /usr, without tests and benchmarks) and prints its path.
# Usage: scripts/package.sh
set -euo pipefail
VELMORA_ROOT="$(cd "$(dirname "$0")/.." && pwd)"
source "$VELMORA_ROOT/scripts/setup.sh"
dir="$VELMORA_ROOT/build-package"
velmora_build "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF -DVELMORA_WERROR=OFF
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$dir"/velmora_*.deb
