# Shared by ./run and ./test: installs the Debian packages the build needs (when missing) and
# configures and builds into the given build folder.
# Usage: source scripts/setup.sh; velmora_build BUILD_DIR [cmake options...]

VELMORA_PACKAGES=(cmake g++ make dpkg-dev qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev
                  xvfb xauth poppler-utils clang-format clang-tidy fonts-liberation2
                  qt6-translations-l10n clang libclang-rt-14-dev libxml2-dev)

velmora_install_packages() {
  local missing=()
  for package in "${VELMORA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installiere: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

velmora_build() {
  local dir="$1"; shift
  velmora_build_targets "$dir" all "$@"
}

# Configures BUILD_DIR with the options and builds only TARGET.
# Usage: velmora_build_targets BUILD_DIR TARGET [cmake options...]
velmora_build_targets() {
  local dir="$1" target="$2"; shift 2
  velmora_install_packages || return 1
  local launcher=()
  # A compiler cache, when the machine has one, makes rebuilds of other checkouts cheap: paths
  # below the checkout count relative to it, so a fresh clone elsewhere finds what another built.
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="$VELMORA_ROOT" CCACHE_NOHASHDIR=1
    export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
  fi
  cmake -S "$VELMORA_ROOT" -B "$dir" "${launcher[@]}" "$@" >/dev/null || return 1
  cmake --build "$dir" -j "$(nproc)" --target "$target" || return 1
}
