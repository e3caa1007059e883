#!/usr/bin/env bash
# Writes the seed corpus of the fuzz harnesses into tests/fuzz/corpus/<harness>/ from the
# program's own writers and the test data (see tests/fuzz/MakeFuzzCorpus.cpp). Files already
# there are overwritten, others (inputs of past findings) are kept. Run it again after a file
# format changes and check the result in.
set -euo pipefail
VELMORA_ROOT="$(cd "$(dirname "$0")/.." && pwd)"
source "$VELMORA_ROOT/scripts/setup.sh"
velmora_build_targets "$VELMORA_ROOT/build" velmora_fuzz_corpus
"$VELMORA_ROOT/build/bin/velmora_fuzz_corpus" "$VELMORA_ROOT/tests/fuzz/corpus"
