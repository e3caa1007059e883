#!/usr/bin/env bash
# The Windows toolchain: Debian's mingw-w64 compilers, Wine and NSIS, and Qt, libxml2 and
# googletest cross-built for x86_64-w64-mingw32 from Debian's own sources. The libraries are
# built once per machine into a cache folder outside the checkout, one folder per versions and
# options, and reused by every later run and every other checkout.
#
#   scripts/windows-toolchain.sh         builds what is missing and prints the prefix
#   source scripts/windows-toolchain.sh  defines velmora_windows_toolchain (prints the prefix)
#
# VELMORA_WINDOWS_CACHE  the cache folder (default ~/.cache/velmora-windows)
# VELMORA_WINDOWS_JOBS   parallel compile jobs of the first build (default: all cores)

# fonts-wine: Wine's own fonts, among them Tahoma (the interface font) and Marlett (the caption buttons).
VELMORA_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 wine fonts-wine nsis ninja-build cmake
                          dpkg-dev googletest qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
                          fonts-liberation2 xvfb xauth imagemagick file poppler-utils)

# Qt: the modules Velmora uses and the two platform plugins, everything else off. Debian's
# moc, rcc and uic (the same Qt version) serve as the host tools.
VELMORA_WINDOWS_QT_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
  # FEATURE_opengl alone leaves the dynamic OpenGL loader on.
  -DFEATURE_opengl=OFF -DINPUT_opengl=no
  # Debian's source leaves out the Windows tablet header.
  -DFEATURE_tabletevent=OFF
  -DFEATURE_testlib=ON -DFEATURE_widgets=ON -DFEATURE_printsupport=ON)

VELMORA_WINDOWS_LIBXML2_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DLIBXML2_WITH_ICONV=OFF -DLIBXML2_WITH_ICU=OFF -DLIBXML2_WITH_LZMA=OFF -DLIBXML2_WITH_ZLIB=OFF
  -DLIBXML2_WITH_PYTHON=OFF -DLIBXML2_WITH_HTTP=OFF -DLIBXML2_WITH_FTP=OFF
  -DLIBXML2_WITH_PROGRAMS=OFF -DLIBXML2_WITH_TESTS=OFF)

VELMORA_WINDOWS_GTEST_OPTIONS=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=ON)

velmora_windows_install_packages() {
  local missing=()
  for package in "${VELMORA_WINDOWS_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installiere: ${missing[*]}" >&2
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Debian's source packages come from the archive the binary packages come from: a deb-src twin
# of every Debian entry (deb822 or one-line format) is added once.
velmora_windows_enable_sources() {
  local list=/etc/apt/sources.list.d/velmora-deb-src.sources
  [ -f "$list" ] && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  {
    for file in /etc/apt/sources.list.d/*.sources; do
      [ -f "$file" ] || continue
      awk -v RS= -v ORS='\n\n' '/Types:[^\n]*deb/ && /debian/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$file"
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ -f "$file" ] || continue
      awk '$1 == "deb" && /debian/ {
             sub(/^deb /, ""); opts = ""
             if ($1 ~ /^\[/) { opts = $1; sub(/^\[[^]]*\] /, "") }
             printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:", $1, $2
             for (i = 3; i <= NF; i++) printf " %s", $i
             printf "\n\n" }' "$file"
    done
  } | $sudo tee "$list" >/dev/null
  $sudo apt-get update -qq >&2
}

velmora_windows_source_version() {
  dpkg-query -W -f='${source:Version}' "$1"
}

# The cache folder of the libraries for the installed versions and the options above.
velmora_windows_prefix() {
  local root="$1"
  local qt xml gtest
  qt="$(velmora_windows_source_version qt6-base-dev)"
  xml="$(velmora_windows_source_version libxml2-dev)"
  gtest="$(velmora_windows_source_version googletest)"
  local fingerprint
  fingerprint="$({
    printf '%s\n' "${VELMORA_WINDOWS_QT_OPTIONS[@]}" "${VELMORA_WINDOWS_LIBXML2_OPTIONS[@]}" \
      "${VELMORA_WINDOWS_GTEST_OPTIONS[@]}"
    cat "$root/cmake/mingw-w64-x86_64.cmake"
    x86_64-w64-mingw32-g++-posix --version | head -1
  } | sha256sum | cut -c1-12)"
  echo "${VELMORA_WINDOWS_CACHE:-$HOME/.cache/velmora-windows}/qt${qt}-xml${xml}-gtest${gtest}-${fingerprint}"
}

# Builds the libraries into PREFIX: everything is built and installed into a staging folder
# beside it, and the finished tree is renamed into place, so a broken run leaves no half prefix.
velmora_windows_build_libraries() {
  local root="$1" prefix="$2"
  local work="$prefix.work" stage="$prefix.stage"
  local jobs="${VELMORA_WINDOWS_JOBS:-$(nproc)}"
  local toolchain="$root/cmake/mingw-w64-x86_64.cmake"
  rm -rf "$work" "$stage"
  mkdir -p "$work"
  local started=$SECONDS

  velmora_windows_enable_sources
  (
    set -e
    cd "$work"
    echo "Hole die Quellen von qt6-base, libxml2 (Debian) ..." >&2
    apt-get source -qq "qt6-base=$(velmora_windows_source_version qt6-base-dev)" >&2
    apt-get source -qq "libxml2=$(velmora_windows_source_version libxml2-dev)" >&2
  ) || return 1
  local qt_source xml_source
  qt_source="$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)"
  xml_source="$(find "$work" -maxdepth 1 -type d -name 'libxml2-*' | head -1)"
  [ -n "$qt_source" ] && [ -n "$xml_source" ] || { echo "Quellen nicht gefunden in $work" >&2; return 1; }

  local common=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix"
                -DVELMORA_WINDOWS_PREFIX="$prefix")
  local name source options
  for name in googletest libxml2 qt; do
    case "$name" in
    googletest) source=/usr/src/googletest options=("${VELMORA_WINDOWS_GTEST_OPTIONS[@]}") ;;
    libxml2) source="$xml_source" options=("${VELMORA_WINDOWS_LIBXML2_OPTIONS[@]}") ;;
    qt) source="$qt_source" options=("${VELMORA_WINDOWS_QT_OPTIONS[@]}") ;;
    esac
    echo "Baue $name für Windows ($jobs Jobs) ..." >&2
    cmake -S "$source" -B "$work/build-$name" "${common[@]}" "${options[@]}" >"$work/$name-configure.log" 2>&1 ||
      { tail -30 "$work/$name-configure.log" >&2; return 1; }
    cmake --build "$work/build-$name" -j "$jobs" >"$work/$name-build.log" 2>&1 ||
      { grep -B2 -A10 -m5 -E 'error|FAILED' "$work/$name-build.log" >&2; return 1; }
    DESTDIR="$stage" cmake --install "$work/build-$name" >"$work/$name-install.log" 2>&1 ||
      { tail -30 "$work/$name-install.log" >&2; return 1; }
  done
  mv "$stage$prefix" "$prefix"
  rm -rf "$stage" "$work"
  echo "Windows-Bibliotheken gebaut in $((SECONDS - started)) s: $prefix" >&2
}

# Installs the packages, builds the libraries when this machine has not yet, prints the prefix.
velmora_windows_toolchain() {
  local root="$1"
  velmora_windows_install_packages || return 1
  local prefix
  prefix="$(velmora_windows_prefix "$root")"
  if [ ! -d "$prefix" ]; then
    mkdir -p "$(dirname "$prefix")"
    # One build at a time: a second checkout waits for the first and then uses its result.
    exec {lock}>"$prefix.lock"
    flock "$lock"
    [ -d "$prefix" ] || velmora_windows_build_libraries "$root" "$prefix" || { flock -u "$lock"; return 1; }
    flock -u "$lock"
  fi
  echo "$prefix"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  velmora_windows_toolchain "$(cd "$(dirname "$0")/.." && pwd)"
fi
