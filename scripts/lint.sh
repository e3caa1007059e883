# Runs clang-tidy with the checked-in .clang-tidy over every source file of src/.
# Usage: source scripts/lint.sh; velmora_lint BUILD_DIR (a configured build with compile commands)
velmora_lint() {
  local dir="$1" files status=0
  mapfile -t files < <(git -C "$VELMORA_ROOT" ls-files 'src/*.cpp' | sed "s#^#$VELMORA_ROOT/#")
  run-clang-tidy-14 -p "$dir" -quiet -j "$(nproc)" "${files[@]}" >"$dir/clang-tidy.log" 2>&1 || status=$?
  grep -E '(warning|error): ' "$dir/clang-tidy.log" | sed -E 's/\x1b\[[0-9;]*m//g' | sort -u || true
  if [ "$status" -ne 0 ]; then
    echo "clang-tidy meldet Befunde (Protokoll: $dir/clang-tidy.log)" >&2
  fi
  return $status
}
