#!/bin/sh
# Writes the golden page files tests/golden/pages/*.txt anew from the built velmora-tool
# (the list of printouts is kGoldenPages in tests/app/tool/GoldenPagesTest.cpp). Build first:
#   velmora_build_targets build velmora_tests
# then look at the diff (git diff tests/golden/pages) before committing it.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
VELMORA_WRITE_GOLDEN_PAGES=1 QT_QPA_PLATFORM=offscreen \
  "$build/bin/velmora_tests" --gtest_filter='GoldenPagesTest.*'
