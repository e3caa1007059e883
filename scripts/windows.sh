# The Windows build, for ./test --windows: cross-compiled with the toolchain of
# scripts/windows-toolchain.sh into build-windows/, every test program run under Wine in a fresh
# Wine prefix, and the installer built and tried in a prefix of its own.
# Usage: source scripts/windows.sh; velmora_windows_gate

source "$VELMORA_ROOT/scripts/windows-toolchain.sh"

# A fresh Wine prefix in FOLDER, made before anything runs in it (the first start takes a while).
velmora_windows_new_prefix() {
  local folder="$1"
  rm -rf "$folder"
  WINEPREFIX="$folder" "$VELMORA_ROOT/scripts/wine-run.sh" wineboot -i >/dev/null 2>&1
  WINEPREFIX="$folder" wineserver -w
  [ -d "$folder/drive_c/windows" ] || { echo "Wine-Präfix $folder nicht angelegt" >&2; return 1; }
  # Wine's own fonts (Debian's fonts-wine) are not found by Debian's Wine: a prefix knows only the
  # Linux fonts. The interface font Windows names (Tahoma, behind "MS Shell Dlg") then falls back
  # to the first family of the list, DejaVu Math TeX Gyre, whose line height pushes the text of
  # every line edit out of sight and makes list rows 50 pixels high; the caption buttons of the
  # windows platform plugin need Marlett. Real Windows has them all: the prefix gets them too.
  local fonts=/usr/share/wine/fonts
  local font
  for font in tahoma.ttf tahomabd.ttf marlett.ttf; do
    [ -f "$fonts/$font" ] || { echo "$fonts/$font fehlt (Debian-Paket fonts-wine)" >&2; return 1; }
  done
  cp "$fonts"/*.ttf "$folder/drive_c/windows/Fonts/"
}

# Configures and builds the Windows programs, the test programs and the installer into DIR.
velmora_windows_build() {
  local dir="$1" prefix="$2"
  local launcher=()
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="$VELMORA_ROOT" CCACHE_NOHASHDIR=1
    export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
  fi
  cmake -S "$VELMORA_ROOT" -B "$dir" -G Ninja "${launcher[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$VELMORA_ROOT/cmake/mingw-w64-x86_64.cmake" \
    -DVELMORA_WINDOWS_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$VELMORA_ROOT/scripts/wine-run.sh" \
    -DVELMORA_WERROR=ON -DVELMORA_BENCH=OFF >/dev/null || return 1
  cmake --build "$dir" -j "$(nproc)" || return 1
}

velmora_windows_gate() {
  local dir="$VELMORA_ROOT/build-windows"
  local prefix
  prefix="$(velmora_windows_toolchain "$VELMORA_ROOT")" || return 1
  export WINEPREFIX="$dir/wine"
  local started=$SECONDS
  mkdir -p "$dir"
  velmora_windows_new_prefix "$WINEPREFIX" || return 1
  echo "Wine-Präfix angelegt nach $((SECONDS - started)) s"
  velmora_windows_build "$dir" "$prefix" || return 1
  echo "Windows-Build fertig nach $((SECONDS - started)) s"
  (cd "$dir" && ctest --output-on-failure -j "$(nproc)") || return 1
  echo "Tests unter Wine fertig nach $((SECONDS - started)) s"
  source "$VELMORA_ROOT/scripts/windows-installer.sh"
  velmora_windows_installer "$dir" || return 1
  velmora_windows_installer_round_trip "$dir" || return 1
  echo "Installer geprüft nach $((SECONDS - started)) s"
}

# A look at the program as Windows shows it: velmora.exe with the sample cohort, on the windows
# platform plugin, in a Wine virtual desktop of 1024 x 768 on an Xvfb display; PICTURE.png is the
# screen, FOLDER/ gets the pictures of the screenshot test (every window and dialog) beside it.
# Usage: source scripts/windows.sh; velmora_windows_screenshot PICTURE.png [FOLDER]
velmora_windows_screenshot() {
  local picture="$1" folder="${2:-}"
  local dir="$VELMORA_ROOT/build-windows"
  export WINEPREFIX="$dir/wine"
  local run="$VELMORA_ROOT/scripts/wine-run.sh"
  # A virtual desktop set in the registry keeps the program's exit code (explorer /desktop does not).
  "$run" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null
  "$run" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null
  wineserver -k 2>/dev/null || true
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    run="$1"; dir="$2"; picture="$3"; folder="$4"
    "$run" "$dir/bin/velmora.exe" "$dir/shared/Musterjahrgang.ORK" &
    sleep "${VELMORA_SCREENSHOT_WAIT:-25}"
    import -window root "$picture"
    if [ -n "$folder" ]; then
      VELMORA_SCREENSHOTS="$folder" WINEQT_QPA_PLATFORM=windows "$run" "$dir/bin/velmora_gui_tests.exe" \
        --gtest_filter="Screenshot*" >/dev/null
    fi
    wineserver -k' _ "$run" "$dir" "$picture" "$folder"
}
