# Builds the readers' fuzz harnesses with clang, libFuzzer and the address and undefined-behaviour
# sanitizers into build-fuzz/ and runs each for VELMORA_FUZZ_SECONDS (default 60) over a copy of
# its seed corpus. A crash stops the run; its input is kept in build-fuzz/findings/<harness>/ and
# belongs, with the fix and a unit test, into tests/fuzz/corpus/<harness>/.
# Usage: source scripts/fuzz.sh; velmora_fuzz
velmora_fuzz() {
  local dir="$VELMORA_ROOT/build-fuzz" seconds="${VELMORA_FUZZ_SECONDS:-60}" harness status=0
  velmora_build_targets "$dir" velmora_fuzzers -DCMAKE_CXX_COMPILER=clang++ \
    -DVELMORA_FUZZ=ON -DVELMORA_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo || return 1
  for program in "$dir"/bin/fuzz_*; do
    harness="${program##*/fuzz_}"
    rm -rf "$dir/corpus/$harness" "$dir/findings/$harness"
    mkdir -p "$dir/corpus/$harness" "$dir/findings/$harness"
    cp "$VELMORA_ROOT/tests/fuzz/corpus/$harness/"* "$dir/corpus/$harness/"
    echo "Fuzzing $harness for $seconds s"
    ASAN_OPTIONS="detect_leaks=1" "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$dir/findings/$harness/" -print_final_stats=1 \
      "$dir/corpus/$harness" >"$dir/findings/$harness.log" 2>&1 || {
      status=1
      echo "Befund in $harness (Protokoll: $dir/findings/$harness.log, Eingabe in $dir/findings/$harness/)" >&2
      tail -n 40 "$dir/findings/$harness.log" >&2
    }
    grep -E '^stat::number_of_executed_units' "$dir/findings/$harness.log" | sed "s/^/  /" || true
  done
  return $status
}
