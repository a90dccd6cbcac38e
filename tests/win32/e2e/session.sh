# SPDX-License-Identifier: MIT
# One Wine session for the Windows tests: a private X server (Xvfb with
# -noreset, so that it keeps its root background between programs), openbox
# on it, and a Wine prefix, shared by every Windows test of a run so that the
# prefix is made once (10 to 20 s). Sourced; needs bash.
#
#   wine_session_begin LOGDIR [PREFIX]
#
# starts the X server and openbox (their logs in LOGDIR), makes or updates
# the prefix PREFIX (a temporary one, removed at the end, when not given) and
# exports DISPLAY, WINEPREFIX, WINEDEBUG=-all, WINEDLLOVERRIDES (no Mono or
# Gecko installer prompt) and PLINVOR_WINE_SESSION (the display), by which a
# test script started inside the session knows that it need not make its own.
# WINE and WINESERVER name the commands. wine_session_end ends the Wine
# server, openbox and the X server, and removes a temporary prefix; the
# caller calls it in its own EXIT handling. Returns 1, having said why on
# standard error, when something does not start.

source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib/virtual-x.sh"

WINE=$(command -v wine || echo /usr/lib/wine/wine64)
WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver)
_wine_session_openbox=
_wine_session_own_prefix=

wine_session_begin() {
  local logdir=$1 prefix=${2:-} i
  mkdir -p "$logdir"
  start_virtual_x 1280x1024x24 "$logdir/xvfb.log" -nolisten tcp -noreset || return 1
  # Wine closes a window within milliseconds under a window manager, and
  # only after 2 s without one.
  openbox --sm-disable >"$logdir/openbox.log" 2>&1 &
  _wine_session_openbox=$!
  for ((i = 0; i < 200; i++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { echo "openbox did not start ($logdir/openbox.log)" >&2; return 1; }
  if [[ -z $prefix ]]; then
    _wine_session_own_prefix=$(mktemp -d)
    prefix=$_wine_session_own_prefix/prefix
  fi
  export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  "$WINE" wineboot --init >"$logdir/wineboot.log" 2>&1 ||
    { echo "wineboot failed ($logdir/wineboot.log)" >&2; return 1; }
  export PLINVOR_WINE_SESSION=$DISPLAY
}

wine_session_end() {
  [[ -z ${WINEPREFIX:-} ]] || "$WINESERVER" -k 2>/dev/null || true
  [[ -z $_wine_session_openbox ]] || stop_process "$_wine_session_openbox"
  _wine_session_openbox=
  stop_virtual_x
  [[ -z $_wine_session_own_prefix ]] || rm -rf "$_wine_session_own_prefix"
  _wine_session_own_prefix=
  unset PLINVOR_WINE_SESSION
}
