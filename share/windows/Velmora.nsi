; The Windows installer Velmora-VERSION-Setup.exe, built by scripts/windows-installer.sh from the
; installed tree of the Windows build:
;   makensis -DVERSION=4.0 -DOUTFILE=... -DINSTALL_FILES=files.nsh -DREMOVE_FILES=remove.nsh Velmora.nsi
; INSTALL_FILES holds a SetOutPath/File line per folder and file of the tree, REMOVE_FILES a Delete
; per file and an RMDir per folder: the uninstaller removes exactly what was installed. The
; users' data (their program folders under %APPDATA%\Velmora, their cohort files) are never
; touched.

; 64-bit and Unicode: a 32-bit installer would write into the 32-bit views of folders and
; registry.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"

!define PRODUCT "Velmora"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora"
!define FILE_TYPE "Velmora.Abiturdaten"
!define UNINSTALLER "Velmora entfernen.exe"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "Software\${PRODUCT}" "Installationsordner"
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\bin\velmora.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Velmora starten"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Velmora"
  !include "${INSTALL_FILES}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  CreateDirectory "$SMPROGRAMS\${PRODUCT}"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\Velmora.lnk" "$INSTDIR\bin\velmora.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\Bedienungsanleitung.lnk" \
    "$INSTDIR\share\velmora\handbuch\Bedienungsanleitung.html"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\Velmora entfernen.lnk" "$INSTDIR\${UNINSTALLER}"

  ; Abiturdaten (*.ORK) open with Velmora.
  WriteRegStr HKLM "Software\Classes\.ORK" "" "${FILE_TYPE}"
  WriteRegStr HKLM "Software\Classes\${FILE_TYPE}" "" "Velmora-Abiturdaten"
  WriteRegStr HKLM "Software\Classes\${FILE_TYPE}\DefaultIcon" "" "$INSTDIR\bin\velmora.exe,0"
  WriteRegStr HKLM "Software\Classes\${FILE_TYPE}\shell\open\command" "" '"$INSTDIR\bin\velmora.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr HKLM "Software\${PRODUCT}" "Installationsordner" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} ${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Velmora"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\bin\velmora.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  !include "${REMOVE_FILES}"
  ; The uninstaller runs from a copy in the temporary folder; the one started here may still be
  ; closing and cannot be deleted before: a few tries, then at the next start of Windows.
  StrCpy $1 0
  remove_uninstaller:
    Delete "$INSTDIR\${UNINSTALLER}"
    IfFileExists "$INSTDIR\${UNINSTALLER}" 0 uninstaller_removed
    IntOp $1 $1 + 1
    IntCmp $1 40 0 +3 0
      Delete /REBOOTOK "$INSTDIR\${UNINSTALLER}"
      Goto uninstaller_removed
    Sleep 250
    Goto remove_uninstaller
  uninstaller_removed:
  ; Only when empty: whatever else was put into the folder stays.
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\${PRODUCT}\Velmora.lnk"
  Delete "$SMPROGRAMS\${PRODUCT}\Bedienungsanleitung.lnk"
  Delete "$SMPROGRAMS\${PRODUCT}\Velmora entfernen.lnk"
  RMDir "$SMPROGRAMS\${PRODUCT}"

  ; The file type, and .ORK only while it still points to it.
  ReadRegStr $0 HKLM "Software\Classes\.ORK" ""
  StrCmp $0 "${FILE_TYPE}" 0 +2
    DeleteRegKey HKLM "Software\Classes\.ORK"
  DeleteRegKey HKLM "Software\Classes\${FILE_TYPE}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  DeleteRegKey HKLM "Software\${PRODUCT}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
