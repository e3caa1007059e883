# Runs clang-tidy with the checked-in .clang-tidy over every source file of src/.
# Usage: source scripts/lint.sh; velmora_lint BUILD_DIR (a configured build with compile commands)
velmora_lint() {
  local dir="$1" files status=0
  # clang-tidy reads each file on its own, without the compiler's precompiled headers (so a
  # missing include shows up here as well).
  mkdir -p "$dir/lint"
  sed -E 's# -Winvalid-pch -include [^ ]*/cmake_pch\.hxx##' "$dir/compile_commands.json" >"$dir/lint/compile_commands.json"
  mapfile -t files < <(git -C "$VELMORA_ROOT" ls-files 'src/*.cpp' | sed "s#^#$VELMORA_ROOT/#")
  run-clang-tidy-14 -p "$dir/lint" -quiet -j "$(nproc)" "${files[@]}" >"$dir/clang-tidy.log" 2>&1 || status=$?
  grep -E '(warning|error): ' "$dir/clang-tidy.log" | sed -E 's/\x1b\[[0-9;]*m//g' | sort -u || true
  if [ "$status" -ne 0 ]; then
    echo "clang-tidy meldet Befunde (Protokoll: $dir/clang-tidy.log)" >&2
  fi
  return $status
}
