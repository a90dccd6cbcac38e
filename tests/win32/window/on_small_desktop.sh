#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows test program on a desktop of the given size: a virtual
# desktop of Wine's own, which the program gets by its file name
# (HKCU\Software\Wine\AppDefaults\NAME.exe\Explorer, Desktop). Inside it the
# one monitor and its work area have that size, and no window manager moves
# a window: where a window is, is where the program asked for it.
#
#   on_small_desktop.sh WIDTHxHEIGHT PROGRAM.exe WINE [ARGUMENTS...]
#
# Runs inside the Wine session of the tests (WINEPREFIX set); the program
# is copied beside itself under a name of its own for the size, and told the
# size in PLINVOR_WORK_AREA (to tell a desktop that Wine did not make from
# the session's screen). Exits with the program's code, once the session's
# Wine server has been restarted (see below).
set -euo pipefail
size=$1 program=$2 wine=$3
shift 3
[[ $size =~ ^[0-9]+x[0-9]+$ ]] || { echo "not a size: $size" >&2; exit 2; }
copy=${program%.exe}_$size.exe
cp "$program" "$copy"
desktop=plinvor_$size
# Wine makes the desktop only for a first program of it that the loader of
# its own width starts (wine64 for a 64-bit program): the width is read from
# the program's PE header (its machine field: 8664 for x86-64).
pe=$(od -An -tu4 -j60 -N4 "$copy" | tr -d ' ')
machine=$(od -An -tx2 -j$((pe + 4)) -N2 "$copy" | tr -d ' ')
loader=$wine
if [[ $machine == 8664 && -x ${wine%64}64 ]]; then
  loader=${wine%64}64
elif [[ $machine != 8664 && -x ${wine%64} ]]; then
  loader=${wine%64}
fi
"$loader" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v "$desktop" /d "$size" /f >/dev/null
"$loader" reg add "HKCU\\Software\\Wine\\AppDefaults\\$(basename "$copy")\\Explorer" /v Desktop /d "$desktop" /f >/dev/null
status=0
PLINVOR_WORK_AREA=$size "$loader" "$copy" "$@" || status=$?
# The virtual desktop leaves its one monitor of this size in the session's
# display settings, where the Wine server keeps them: a program started later
# in the session, outside the desktop, would take the session's screen for
# one of this size. A Wine server started afresh reads the screen again.
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w 2>/dev/null || true
exit "$status"
