# SPDX-License-Identifier: MIT
# A private X server (Xvfb) for the scripts and the window tests, so that they
# never draw on the user's display and never take a display number that is in
# use. Sourced; needs bash.
#
#   start_virtual_x SCREEN LOG [XVFB_OPTION...]
#
# starts Xvfb with one screen of SCREEN (WIDTHxHEIGHTxDEPTH) on the first free
# display number, which the server picks and reports itself (-displayfd), its
# output going to LOG; waits until it takes clients (at most 10 s) and exports
# DISPLAY. If it does not start, it says so with the log on standard error and
# returns 1. VIRTUAL_X_PID is the server's process. stop_virtual_x ends it:
# the caller calls it in its own EXIT handling, after it has ended the
# programs that use the display (a program whose display goes first may end
# with an error of its own). Sourcing this file only defines functions.

VIRTUAL_X_PID=
_virtual_x_display_file=

start_virtual_x() {
  local screen=$1 log=$2 i
  shift 2
  _virtual_x_display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$screen" "$@" 3>"$_virtual_x_display_file" >"$log" 2>&1 &
  VIRTUAL_X_PID=$!
  for ((i = 0; i < 200; i++)); do
    grep -qsx '[0-9]\+' "$_virtual_x_display_file" && break
    ! process_ended "$VIRTUAL_X_PID" || break
    sleep 0.05
  done
  if ! grep -qsx '[0-9]\+' "$_virtual_x_display_file"; then
    stop_virtual_x
    echo "The virtual X server did not start ($log):" >&2
    cat "$log" >&2
    return 1
  fi
  DISPLAY=:$(<"$_virtual_x_display_file")
  export DISPLAY
  rm -f "$_virtual_x_display_file"
  _virtual_x_display_file=
}

# stop_virtual_x: ends the server (stop_process) and forgets it. Does nothing
# when no server runs.
stop_virtual_x() {
  local pid=$VIRTUAL_X_PID
  VIRTUAL_X_PID=
  [[ -z $_virtual_x_display_file ]] || rm -f "$_virtual_x_display_file"
  _virtual_x_display_file=
  [[ -z $pid ]] || stop_process "$pid"
}

# stop_process PID: ends a process started by this shell (SIGTERM, then
# SIGKILL after 2 s) and waits for it.
stop_process() {
  local pid=$1 i
  kill "$pid" 2>/dev/null || return 0
  for ((i = 0; i < 40; i++)); do
    ! process_ended "$pid" || break
    sleep 0.05
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# process_ended PID: true once the process has exited (gone, or a zombie not
# yet reaped).
process_ended() {
  local state
  state=$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null) || return 0
  [[ $state == Z ]]
}
