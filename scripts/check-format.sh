# Fails when a C++ file under version control differs from what clang-format makes of it.
# Usage: source scripts/check-format.sh; velmora_check_format
velmora_check_format() {
  local files
  mapfile -t files < <(git -C "$VELMORA_ROOT" ls-files '*.cpp' '*.h')
  [ ${#files[@]} -eq 0 ] && return 0
  (cd "$VELMORA_ROOT" && clang-format --dry-run --Werror "${files[@]}") || {
    echo "Formatierung weicht ab: clang-format -i auf die genannten Dateien anwenden." >&2
    return 1
  }
}
