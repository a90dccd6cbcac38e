# SPDX-License-Identifier: MIT
# Harness of the end-to-end tests of the Windows program under Wine, sourced
# by e2e.sh. It takes the means of looking and acting from the Linux window
# tests' harness (tests/e2e/lib.sh: wait_for, fail, pixels, screenshots,
# the see-through checks, mouse actions at window points) and adds what
# differs under Wine: the program runs as `wine Plinvor.exe` inside one Wine
# session (session.sh) that all cases share, and the fields are read by
# plinvor_champs, a Windows program that asks the edit controls for their
# text by window messages, as an assistive tool does: no key, no click.
#
# Each case runs in a subshell of its own (case_begin), so that a failing
# case ends only itself; everything it started is ended when it exits.
# Needs PLINVOR (the exe), CHAMPS (plinvor_champs.exe), SKIN_BMP (the skin
# picture at 1x) and ARTIFACTS (the case's folder) to be set.

source "$(dirname "${BASH_SOURCE[0]}")/../../e2e/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
# The fields' left edges and heights, beside FIELD_TOP.
declare -gA FIELD_LEFT FIELD_HEIGHT

# Where the form and its fields lie, in logical pixels, from the form
# description (as the Linux harness reads them).
read_form_geometry() {
  local name x y w h
  while read -r name x y w h; do
    case $name in
      Form1) WIN_X=$x WIN_Y=$y WIN_W=$w WIN_H=$h ;;
      ed*) FIELD_TOP[$name]=$y FIELD_LEFT[$name]=$x FIELD_HEIGHT[$name]=$h ;;
    esac
  done < <(python3 "$(dirname "${BASH_SOURCE[0]}")/../../e2e/form_geometry.py")
  [[ -n $WIN_X ]] || { echo "lib.sh: the form description gave no window geometry" >&2; exit 1; }
  readonly WIN_X WIN_Y WIN_W WIN_H
}

# case_begin: the case's artifacts folder, emptied, a TMP folder of its own,
# and the end of all it starts when the case's subshell exits.
case_begin() {
  mkdir -p "${ARTIFACTS:?}"
  rm -f "$ARTIFACTS"/*
  TMP=$(mktemp -d)
  started=()
  LOGPIXELS_SET=
  trap case_end EXIT
}

# case_end: ends what the case started, last first, the program included,
# puts the desktop scale back, and waits until no form is left on the
# screen, so that the next case starts on a clean desktop.
case_end() {
  local i
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do stop_process "${started[i]}"; done
  [[ -z $LOGPIXELS_SET ]] || set_logpixels ''
  for ((i = 0; i < 100; i++)); do
    xdotool search --onlyvisible --name '^Plinvor Euro$' >/dev/null 2>&1 || break
    sleep 0.05
  done
  rm -rf "$TMP"
}

# champs [OPTION...]: what plinvor_champs prints (see its header).
champs() { "$WINE" "$CHAMPS" "$@" 2>>"$ARTIFACTS/champs.log"; }

# start_plinvor [NAME=VALUE...]: starts the program (en_US.UTF-8 unless the
# arguments say otherwise), waits until its form is mapped, painted and has
# the focus in edcfp. PLINVOR_PID is the Wine process; WIN its X window.
start_plinvor() {
  env LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 "$@" "$WINE" "$PLINVOR" >"$ARTIFACTS/plinvor.log" 2>&1 &
  PLINVOR_PID=$!
  started+=("$PLINVOR_PID")
  wait_for 30 "Plinvor's form to be mapped" find_window
  wait_for 10 "Plinvor's form to paint (pixel at window $PAINT_PROBE_X,$PAINT_PROBE_Y)" painted
  wait_for 5 "the focus to be in edcfp" focus_in edcfp
}
find_window() {
  process_ended "$PLINVOR_PID" && fail "Plinvor exited before showing its form"
  WIN=$(xdotool search --onlyvisible --name '^Plinvor Euro$' 2>/dev/null | head -n 1)
  [[ -n $WIN ]]
}
focus_in() {
  local focus
  focus=$(champs --focus) || focus='no form'
  SEEN="the focus in «$focus»"
  [[ $focus == "$1" ]]
}

# fields_are CFP FF EURO: the three fields hold these texts now.
fields_are() {
  local got
  got=$(champs | paste -sd'|') || got='(no form)'
  SEEN="«$got»"
  ((${#got} <= 200)) || SEEN="«${got:0:200}…» (${#got} characters)"
  [[ $got == "$1|$2|$3" ]]
}
# expect_fields WHEN CFP FF EURO: the fields come to show these texts.
expect_fields() {
  local when=$1
  shift
  wait_for 5 "$when: the fields to show «$1|$2|$3»" fields_are "$@"
}
# hold_fields WHEN CFP FF EURO: the fields show these texts and keep them for
# a second, as keys still on their way could change them.
hold_fields() {
  local when=$1 deadline
  shift
  expect_fields "$when" "$@"
  deadline=$((SECONDS + 2))
  while ((SECONDS < deadline)); do
    fields_are "$@" || fail "$when: the fields showed «$1|$2|$3», then $SEEN"
    sleep 0.1
  done
}

# fields_after_tab WHEN NEXT CFP FF EURO: a Tab sent behind the keys so far,
# as the sign that they have been handled: one input queue, so once the Tab
# has moved the focus to NEXT, every key sent before it has been handled,
# its key-up (which converts) included. The fields must then show CFP, FF
# and EURO (a Tab's key-up converts nothing).
fields_after_tab() {
  local when=$1 next=$2
  shift 2
  xdotool key Tab
  wait_for 5 "$when: a Tab behind it to move the focus to $next" focus_in "$next"
  fields_are "$@" || fail "$when: the fields show $SEEN, expected «$1|$2|$3»"
}

# set_logpixels DPI: the desktop scale of the programs started from now on
# (HKCU\Control Panel\Desktop LogPixels, as winecfg writes it); '' puts the
# default back. The Wine server is restarted, since a running one keeps
# handing out the DPI that it started with.
set_logpixels() {
  if [[ -n $1 ]]; then
    "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    LOGPIXELS_SET=$1
  else
    "$WINE" reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 || true
    LOGPIXELS_SET=
  fi
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w
}

# wait_exit SECONDS: waits for the program to end; its exit code in EXIT_CODE.
wait_exit() {
  wait_for "$1" "Plinvor to exit" process_ended "$PLINVOR_PID"
  EXIT_CODE=0
  wait "$PLINVOR_PID" || EXIT_CODE=$?
}

# The rectangle on the screen, in device pixels, as Windows gives it:
# RX RY RW RH, the client size CW CH and the DPI.
read_rect() {
  read -r RX RY RW RH CW CH DPI < <(champs --rect) || return 1
}
