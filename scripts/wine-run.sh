#!/bin/sh
# Runs a Windows program under Wine, quietly: the cross-built test programs (CMake's emulator)
# and the scripts of the Windows build use it. The Wine prefix is $WINEPREFIX (./test --windows
# makes a fresh one in build-windows/wine). Wine hands no QT_* variables to a Windows program:
# set WINEQT_QPA_PLATFORM to give it QT_QPA_PLATFORM.
export WINEPREFIX="${WINEPREFIX:-$HOME/.cache/velmora-windows/wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No offer to download Wine's .NET and HTML engines when the prefix is made.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
exec wine "$@"
