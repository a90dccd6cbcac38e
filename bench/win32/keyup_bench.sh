#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the key-up benchmark (win32_keyup_bench) of both Windows builds under
# Wine, on the display in DISPLAY (an Xvfb with a window manager will do) and
# in WINEPREFIX, which the caller provides. Arguments go to the benchmark:
# the rounds for the short text and for the text at the length bound.
#   DISPLAY=:74 WINEPREFIX=$PWD/build/wine-dev bench/win32/keyup_bench.sh 2000 20
set -euo pipefail
cd "$(dirname "$0")/../.."
: "${DISPLAY:?a display is needed: the benchmark shows the window}"
: "${WINEPREFIX:?a Wine prefix of your own is needed}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=wine
for arch in x86_64 i686; do
  exe="build/windows-$arch/tests/win32/window/win32_keyup_bench.exe"
  if [ ! -f "$exe" ]; then
    echo "$exe is missing: build it first (scripts/build-windows)" >&2
    exit 1
  fi
  echo "== $arch"
  "$wine" "$exe" "$@"
done
