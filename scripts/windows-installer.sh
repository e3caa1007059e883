# The Windows installer: Velmora-VERSION-Setup.exe from the installed tree of the Windows build
# (share/windows/Velmora.nsi), and its round trip under Wine in a fresh prefix.
# Usage: source scripts/windows-installer.sh
#        velmora_windows_installer BUILD_DIR             builds BUILD_DIR/Velmora-VERSION-Setup.exe
#        velmora_windows_installer_round_trip BUILD_DIR  installs, uses and removes it under Wine

VELMORA_WINDOWS_VERSION=4.0

velmora_windows_installer_file() {
  echo "$1/Velmora-$VELMORA_WINDOWS_VERSION-Setup.exe"
}

# The NSIS lines that install the tree ROOT (SetOutPath per folder, File per file) and remove
# exactly those files and folders again (deepest folder first; a folder is removed only when
# empty).
velmora_windows_file_lists() {
  local root="$1" install="$2" remove="$3"
  : >"$install"
  : >"$remove"
  local folder file
  while IFS= read -r folder; do
    local windows="${folder#.}"
    windows="${windows//\//\\}"
    echo "SetOutPath \"\$INSTDIR$windows\"" >>"$install"
    while IFS= read -r file; do
      echo "File \"$root/${folder#./}/$file\"" >>"$install"
      echo "Delete \"\$INSTDIR$windows\\$file\"" >>"$remove"
    done < <(find "$root/$folder" -maxdepth 1 -type f -printf '%f\n' | sort)
  done < <(cd "$root" && find . -type d | sort)
  while IFS= read -r folder; do
    local windows="${folder#.}"
    echo "RMDir \"\$INSTDIR${windows//\//\\}\"" >>"$remove"
  done < <(cd "$root" && find . -mindepth 1 -type d | sort -r)
}

velmora_windows_installer() {
  local dir="$1"
  local root="$dir/installer-root"
  rm -rf "$root"
  cmake --install "$dir" --prefix "$root" >/dev/null || return 1
  # Only the programs: the test programs stay in the build folder.
  velmora_windows_file_lists "$root" "$dir/installer-files.nsh" "$dir/installer-remove.nsh"
  local output
  output="$(velmora_windows_installer_file "$dir")"
  rm -f "$output"
  makensis -V2 -DVERSION="$VELMORA_WINDOWS_VERSION" -DOUTFILE="$output" \
    -DINSTALL_FILES="$dir/installer-files.nsh" -DREMOVE_FILES="$dir/installer-remove.nsh" \
    "$VELMORA_ROOT/share/windows/Velmora.nsi" || return 1
  # makensis builds a 32-bit installer as well without complaint: the header says which it is.
  file "$output" | grep -q "PE32 executable" && ! file "$output" | grep -q "PE32+" &&
    { echo "$output ist kein 64-Bit-Installer" >&2; return 1; }
  echo "Installer: $output ($(du -h "$output" | cut -f1))"
}

velmora_windows_check() {
  if ! eval "$1"; then
    echo "Installer-Probe gescheitert: $2" >&2
    return 1
  fi
}

# Silent install into a fresh prefix, the installed tool writes the sample cohort and a
# student's Abitur certificate as PDF, silent uninstall: the programs are gone, the user's data
# are not. Every step is checked by its files: neither an installer's nor Wine's exit code is
# trusted alone.
velmora_windows_installer_round_trip() {
  local dir="$1"
  local installer
  installer="$(velmora_windows_installer_file "$dir")"
  local prefix="$dir/wine-installer"
  velmora_windows_new_prefix "$prefix" || return 1
  local run=(env WINEPREFIX="$prefix" "$VELMORA_ROOT/scripts/wine-run.sh")
  local programs="$prefix/drive_c/Program Files/Velmora"
  local menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Velmora"
  local user="$prefix/drive_c/users/$(id -un)"
  local data="$user/AppData/Roaming/Velmora"
  local documents="$user/Documents"

  "${run[@]}" "$installer" /S || echo "Der Installer endete mit $?" >&2
  WINEPREFIX="$prefix" wineserver -w
  local file
  for file in bin/velmora.exe bin/velmora-tool.exe bin/Qt6Core.dll bin/Qt6Widgets.dll bin/Qt6PrintSupport.dll \
      bin/libxml2.dll bin/libstdc++-6.dll bin/platforms/qwindows.dll bin/styles/qwindowsvistastyle.dll \
      bin/translations/qtbase_de.qm bin/qt.conf share/velmora/Musterjahrgang.ORK \
      share/velmora/fonts/LiberationSans-Regular.ttf share/velmora/fonts/LIZENZ.txt \
      share/velmora/xschule/catalog.xml share/velmora/handbuch/Bedienungsanleitung.html \
      "Velmora entfernen.exe"; do
    velmora_windows_check '[ -f "$programs/$file" ]' "nicht installiert: $file" || return 1
  done
  for file in Velmora.lnk Bedienungsanleitung.lnk "Velmora entfernen.lnk"; do
    velmora_windows_check '[ -f "$menu/$file" ]' "Startmenü-Eintrag fehlt: $file" || return 1
  done
  velmora_windows_check \
    '"${run[@]}" reg query "HKLM\\Software\\Classes\\Velmora.Abiturdaten\\shell\\open\\command" | grep -q "velmora.exe"' \
    ".ORK wird nicht mit Velmora geöffnet" || return 1
  velmora_windows_check '"${run[@]}" reg query "HKLM\\Software\\Classes\\.ORK" | grep -q Velmora.Abiturdaten' \
    ".ORK ist nicht eingetragen" || return 1

  # The installed tool at work: its program folder is made under %APPDATA%, the files it writes
  # land where it is told.
  local tool='C:\Program Files\Velmora\bin\velmora-tool.exe'
  local documents_windows='C:\users\'"$(id -un)"'\Documents'
  "${run[@]}" "$tool" sample "$documents_windows\Muster.ORK" >/dev/null || echo "sample endete mit $?" >&2
  velmora_windows_check '[ -s "$documents/Muster.ORK" ]' "velmora-tool sample schrieb nichts" || return 1
  velmora_windows_check '[ -f "$data/Musterjahrgang.ORK" ]' "kein Programmordner unter %APPDATA%" || return 1
  # A certificate needs the school's values (Zeugnisname, Schulort, Zeugnisdatum), which the
  # settings dialogs would write into the program folder.
  cp "$VELMORA_ROOT"/tests/install/school/*.DAT "$data/"
  # The tool answers its page questions on the error channel: shown only when the print failed.
  local printed
  printed="$("${run[@]}" "$tool" print --form abiturzeugnis --index 3 "$documents_windows\Muster.ORK" \
    "$documents_windows\Abiturzeugnis.pdf" 2>&1 >/dev/null)" || echo "print endete mit $?: $printed" >&2
  local certificate="$documents/Abiturzeugnis.pdf"
  velmora_windows_check 'head -c 5 "$certificate" | grep -q "%PDF-"' "kein PDF des Abiturzeugnisses" || return 1
  if command -v pdftotext >/dev/null; then
    velmora_windows_check 'pdftotext "$certificate" - | grep -q "Rostock, 27.06.2025"' \
      "das Abiturzeugnis trägt nicht Schulort und Zeugnisdatum der Schule" || return 1
  fi
  if command -v pdffonts >/dev/null; then
    velmora_windows_check 'pdffonts "$certificate" | grep -q "LiberationS"' \
      "das PDF ist nicht in den Liberation-Schriften gesetzt" || return 1
  fi

  "${run[@]}" 'C:\Program Files\Velmora\Velmora entfernen.exe' /S || echo "Die Deinstallation endete mit $?" >&2
  WINEPREFIX="$prefix" wineserver -w
  # The uninstaller copies itself to the temporary folder and removes the programs from there.
  local waited=0
  while [ -e "$programs/bin/velmora.exe" ] && [ $waited -lt 30 ]; do
    sleep 1
    waited=$((waited + 1))
  done
  velmora_windows_check '[ ! -e "$programs" ]' "der Programmordner blieb: $(find "$programs" 2>/dev/null | head -5)" || return 1
  velmora_windows_check '[ ! -e "$menu" ]' "die Startmenü-Einträge blieben" || return 1
  velmora_windows_check '! "${run[@]}" reg query "HKLM\\Software\\Classes\\Velmora.Abiturdaten" >/dev/null 2>&1' \
    "der Dateityp blieb eingetragen" || return 1
  velmora_windows_check '[ -f "$data/Musterjahrgang.ORK" ] && [ -f "$data/Schule.DAT" ] && [ -s "$documents/Muster.ORK" ] && [ -s "$certificate" ]' \
    "die Daten des Benutzers wurden entfernt" || return 1
  WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
  rm -rf "$prefix"
  echo "Installer unter Wine: installiert, benutzt, entfernt; die Daten des Benutzers blieben."
}
