# SPDX-License-Identifier: MIT
# Harness of the end-to-end window tests, sourced by e2e.sh.
#
# It gives each test a private X server (scripts/lib/virtual-x.sh: Xvfb on a
# free display), an optional window manager (openbox), the program under test,
# and the means to act and look as a person would: xdotool for keys and the
# mouse, the PRIMARY selection for a field's text, screen pixels and
# screenshots. Everything started here is ended when the test exits, whether it
# passes or fails. Needs PLINVOR (the executable) and ARTIFACTS (a directory for
# logs and screenshots) to be set, then harness_begin to be called.

# Where the window opens and how big it is, in screen pixels, and where the
# three amount fields lie in it (their top rows, and their rectangles as
# ImageMagick's crop geometry), as the form description states them: read by
# harness_begin.
declare -gA FIELD_TOP FIELD_CROP
WIN_X= WIN_Y= WIN_W= WIN_H=
# The desktop colour: the root window is painted with it, a green that the
# skin does not use, so that "the desktop shows here" is unambiguous.
readonly DESKTOP='#11EF03'
# A window pixel that the skin always paints opaque (inside the logo panel):
# once it no longer shows the desktop, the window has painted.
readonly PAINT_PROBE_X=180 PAINT_PROBE_Y=60

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/virtual-x.sh"

started=()    # pids of the processes started here, ended last first, then the X server
PLINVOR_PID=
WIN=          # Plinvor's X window
WX= WY= WW= WH=  # its place and size, as last read by window_geometry

# harness_begin: sets the test up. Reads the form's geometry, empties the
# ARTIFACTS directory, makes the private TMP directory and the environment
# below, and ends everything started here when the shell exits (cleanup).
# Sourcing this file only defines; a script calls this once it knows it is
# to run a test, so that asking a script for its cases does none of it.
harness_begin() {
  local name x y w h
  while read -r name x y w h; do
    case $name in
      Form1) WIN_X=$x WIN_Y=$y WIN_W=$w WIN_H=$h ;;
      ed*) FIELD_TOP[$name]=$y FIELD_CROP[$name]="${w}x$h+$x+$y" ;;
    esac
  done < <(python3 "$(dirname "${BASH_SOURCE[0]}")/form_geometry.py")
  [[ -n $WIN_X ]] || { echo "lib.sh: the form description gave no window geometry" >&2; exit 1; }
  readonly WIN_X WIN_Y WIN_W WIN_H FIELD_TOP FIELD_CROP

  mkdir -p "${ARTIFACTS:?}"
  rm -f "$ARTIFACTS"/*
  TMP=$(mktemp -d)

  # Private home and runtime directories, so that no user setting (an openbox
  # configuration, Qt settings) reaches the test and nothing of it stays behind.
  export HOME=$TMP/home XDG_CONFIG_HOME=$TMP/home/.config XDG_STATE_HOME=$TMP/home/.local/state
  export XDG_RUNTIME_DIR=$TMP/run QT_QPA_PLATFORM=xcb
  mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset DISPLAY WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
  # The program's language comes from LANG and LC_ALL, which each test sets.
  unset LANGUAGE LC_MESSAGES

  trap cleanup EXIT
}

# cleanup: ends the processes started here, last first, then the X server,
# which they may need to end cleanly, and removes TMP.
cleanup() {
  local i
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do stop_process "${started[i]}"; done
  stop_virtual_x
  rm -rf "$TMP"
}

# fail MESSAGE: reports what the test saw, keeps a screenshot, ends the test.
fail() {
  echo "FAIL: $*" >&2
  if [[ -n ${DISPLAY:-} ]] && import -silent -window root "$ARTIFACTS/failure.png" 2>/dev/null; then
    echo "screenshot of the screen: $ARTIFACTS/failure.png" >&2
  fi
  if [[ -s $ARTIFACTS/plinvor.log ]]; then
    echo "--- Plinvor's standard output and error:" >&2
    tail -n 20 "$ARTIFACTS/plinvor.log" >&2
  fi
  exit 1
}

# wait_for SECONDS WHAT COMMAND...: runs COMMAND every 50 ms until it succeeds;
# fails the test ("timed out waiting for WHAT") after SECONDS, with what the
# command last saw if it put that in SEEN.
wait_for() {
  local seconds=$1 what=$2 deadline
  shift 2
  deadline=$((SECONDS + seconds))
  SEEN=
  until "$@"; do
    ((SECONDS < deadline)) || fail "timed out after ${seconds}s waiting for $what${SEEN:+; saw $SEEN}"
    sleep 0.05
  done
}

# start_x: the X server (a screen of SCREEN pixels, 1280x1024 unless set),
# with the desktop colour on its root window and the pointer out of the way;
# the programs started afterwards end before it.
start_x() {
  start_virtual_x "${SCREEN:-1280x1024}x24" "$ARTIFACTS/xvfb.log" -nolisten tcp -noreset ||
    fail "the X server did not start (see $ARTIFACTS/xvfb.log)"
  xsetroot -solid "$DESKTOP"
  [[ -z ${XRESOURCES:-} ]] || xrdb -nocpp -merge <<<"$XRESOURCES"
  xdotool mousemove 10 10   # well away from the window: nothing gets clicked by chance
}

start_openbox() {
  openbox --sm-disable >"$ARTIFACTS/openbox.log" 2>&1 &
  started+=($!)
  wait_for 10 "openbox to manage the screen" wm_running
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# start_accessibility_bus: a private D-Bus session bus, and on it the
# accessibility bus (AT-SPI), activated before any program starts: Qt
# registers with an accessibility bus that is already there, not with one
# that it is handed the address of. The bus launcher is stopped with the rest.
start_accessibility_bus() {
  local launcher
  dbus-daemon --session --nofork --print-address=3 3>"$TMP/bus" >"$ARTIFACTS/dbus.log" 2>&1 &
  started+=($!)
  wait_for 10 "the session bus to start" grep -qs 'guid=[0-9a-f]\{32\}$' "$TMP/bus"
  export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$TMP/bus")
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >>"$ARTIFACTS/dbus.log" 2>&1 || fail "the accessibility bus did not start (see $ARTIFACTS/dbus.log)"
  launcher=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.Bus 2>/dev/null | awk '/uint32/ {print $2}')
  [[ -z $launcher ]] || started+=("$launcher")
}

# start_plinvor [NAME=VALUE...]: starts the program (en_US.UTF-8 unless the
# arguments say otherwise) and waits until its window is mapped and painted.
start_plinvor() {
  env LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 "$@" "$PLINVOR" >"$ARTIFACTS/plinvor.log" 2>&1 &
  PLINVOR_PID=$!
  started+=("$PLINVOR_PID")
  wait_for 15 "Plinvor's window to be mapped" find_window
  wait_for 10 "Plinvor's window to paint (pixel at window $PAINT_PROBE_X,$PAINT_PROBE_Y)" painted
}
find_window() {
  process_ended "$PLINVOR_PID" && fail "Plinvor exited before showing its window"
  WIN=$(xdotool search --onlyvisible --pid "$PLINVOR_PID" 2>/dev/null | head -n 1)
  [[ -n $WIN ]]
}
painted() {
  window_geometry || return 1
  SEEN="the desktop colour there, window at $WX,$WY"
  # The same point of the skin at any scale.
  [[ $(pixel $((WX + PAINT_PROBE_X * WW / WIN_W)) $((WY + PAINT_PROBE_Y * WH / WIN_H))) != "$DESKTOP" ]]
}

# window_geometry: reads the window's place on the screen and its size into WX WY WW WH.
window_geometry() {
  local info
  info=$(xwininfo -id "$WIN" 2>/dev/null) || return 1
  WX=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  WY=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  WW=$(sed -n 's/^ *Width: *//p' <<<"$info")
  WH=$(sed -n 's/^ *Height: *//p' <<<"$info")
}
window_at() {
  window_geometry || return 1
  SEEN="the window at $WX,$WY"
  [[ $WX == "$1" && $WY == "$2" ]]
}

# wait_for_focus: the X input focus must reach the window by itself: no click.
wait_for_focus() { wait_for 5 "the keyboard focus to reach Plinvor's window" has_focus; }
has_focus() {
  local focus
  focus=$(xdotool getwindowfocus 2>/dev/null) || focus='none'
  SEEN="the focus on window $focus, Plinvor's window being $WIN"
  [[ $focus == "$WIN" ]]
}

# pixel X Y: the colour on the screen at (X, Y), as #RRGGBB.
pixel() { import -silent -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1; }

screenshot() { import -silent -window root "$ARTIFACTS/$1.png"; }

# where COLOUR IN OUT: OUT is white where IN is exactly COLOUR, black elsewhere.
where() { convert "$2" -fill black +opaque "$1" -fill white -opaque "$1" "$3"; }
white_count() { convert "$1" -format '%[fx:round(mean*w*h)]' info:; }
# check_see_through WINDOW_PNG: wherever the skin (SKIN_BMP) is key-coloured,
# in its rows that the window shows, the picture of the window shows the
# desktop beneath; and no pixel of it is pure red.
check_see_through() {
  convert "$SKIN_BMP" -crop "${WIN_W}x$WIN_H+0+0" +repage "$TMP/skin.png"
  where '#FF0000' "$TMP/skin.png" "$TMP/key.png"
  (($(white_count "$TMP/key.png") > 30000)) || fail "the skin $SKIN_BMP has hardly any key colour"
  # Key-coloured skin pixels where the screen does not show the desktop.
  where "$DESKTOP" "$1" "$TMP/desktop.png"
  convert "$TMP/key.png" \( "$TMP/desktop.png" -negate \) -compose multiply -composite "$TMP/hidden.png"
  (($(white_count "$TMP/hidden.png") == 0)) ||
    fail "$(white_count "$TMP/hidden.png") key-coloured pixels do not show the desktop, e.g." \
         "$(white_places "$TMP/hidden.png")"
  where '#FF0000' "$1" "$TMP/red.png"
  (($(white_count "$TMP/red.png") == 0)) ||
    fail "$(white_count "$TMP/red.png") pure red pixels in the window, e.g. $(white_places "$TMP/red.png")"
}
white_places() { convert "$1" txt:- | grep -i '#FFFFFF' | head -n 5 | cut -d: -f1 | tr '\n' ' '; }
# check_scaled_see_through WINDOW_PNG SCALE: the window's device pixels at a
# desktop scale. No pixel is pure red; the desktop shows wherever the skin is
# key-coloured and the skin wherever it is not, one device pixel along the
# outline left out (the scaled drawings follow a curve a pixel either way).
check_scaled_see_through() {
  local window=$1 scale=$2 ww wh
  read -r ww wh < <(identify -format '%w %h\n' "$window")
  where '#FF0000' "$window" "$TMP/red.png"
  (($(white_count "$TMP/red.png") == 0)) ||
    fail "$(white_count "$TMP/red.png") pure red pixels in the window, e.g. $(white_places "$TMP/red.png")"
  # The 1x skin's key colour, enlarged to the window's device pixels, and its
  # opaque rest, each without its outermost device pixel (two at a fractional
  # scale, where the drawing is the next larger one scaled down and a logical
  # pixel's edge falls inside a device pixel).
  local margin=1
  [[ $scale == *.* ]] && margin=2
  convert "$SKIN_BMP" -crop "${WIN_W}x$WIN_H+0+0" +repage "$TMP/skin.png"
  where '#FF0000' "$TMP/skin.png" "$TMP/key1x.png"
  convert "$TMP/key1x.png" -sample "${ww}x$wh!" -virtual-pixel Black -morphology Erode "Square:$margin" "$TMP/key.png"
  convert "$TMP/key1x.png" -negate -sample "${ww}x$wh!" -virtual-pixel Black \
    -morphology Erode "Square:$margin" "$TMP/art.png"
  where "$DESKTOP" "$window" "$TMP/desktop.png"
  convert "$TMP/key.png" \( "$TMP/desktop.png" -negate \) -compose multiply -composite "$TMP/hidden.png"
  (($(white_count "$TMP/hidden.png") == 0)) ||
    fail "$(white_count "$TMP/hidden.png") key-coloured pixels do not show the desktop, e.g." \
         "$(white_places "$TMP/hidden.png")"
  convert "$TMP/art.png" "$TMP/desktop.png" -compose multiply -composite "$TMP/missing.png"
  (($(white_count "$TMP/missing.png") == 0)) ||
    fail "$(white_count "$TMP/missing.png") pixels of the skin show the desktop, e.g." \
         "$(white_places "$TMP/missing.png")"
}
# scaled N SCALE: N logical pixels in device pixels, rounded.
scaled() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%d", n * s + 0.5 }'; }
# middle N SCALE: the device pixel at the middle of logical pixel N.
middle() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%d", int((n + 0.5) * s) }'; }

# Mouse actions at window-relative points.
click_at() { xdotool mousemove --sync $((WX + $1)) $((WY + $2)) click 1; }
# press_at X Y [BUTTON] and release [BUTTON]: the left button unless told.
press_at() { xdotool mousemove --sync $((WX + $1)) $((WY + $2)) mousedown "${3:-1}"; }
release() { xdotool mouseup "${1:-1}"; }
# glide_to X Y: moves the pointer there in small steps, as a hand would.
glide_to() {
  local x0 y0 x1=$((WX + $1)) y1=$((WY + $2)) i steps=10 name value
  # Where the pointer is: "X=...", "Y=..." among the lines of --shell.
  while IFS='=' read -r name value; do
    case $name in
      X) x0=$value ;;
      Y) y0=$value ;;
    esac
  done < <(xdotool getmouselocation --shell)
  for ((i = 1; i <= steps; i++)); do
    xdotool mousemove --sync $((x0 + (x1 - x0) * i / steps)) $((y0 + (y1 - y0) * i / steps))
    sleep 0.02
  done
}

# field_text FIELD: the text of an amount field, read with the mouse alone
# (a triple click selects it all, which sets the PRIMARY selection), so that
# reading raises no key event and runs none of the fields' key handling.
# An empty field selects nothing: its text reads as "<nothing selected>".
field_text() {
  local sentinel='<nothing selected>' text i
  printf '%s' "$sentinel" | xclip -selection primary -i >/dev/null 2>&1
  xdotool mousemove --sync $((WX + 180)) $((WY + FIELD_TOP[$1] + 10)) click --repeat 3 --delay 80 1
  for ((i = 0; i < 20; i++)); do
    text=$(xclip -o -selection primary 2>/dev/null) || true
    [[ $text != "$sentinel" ]] && break
    sleep 0.05
  done
  printf '%s' "$text"
}

# events_handled WHAT: a round trip through the program, for a check that
# something did not happen after WHAT: the key 1 typed into the CFP field
# (empty, with the keyboard focus), then read back with the mouse
# (field_text). The program handles the events of its X connection in order
# and sends its requests in order: once the 1 shows, it has handled every
# event sent before the key, and the X server has done every request that it
# made for them (a move of its window, an unmap). Fails the test when the
# program ends or the 1 never shows.
events_handled() {
  HANDLED_AFTER=$1
  wait_for_focus
  xdotool type 1
  wait_for 3 "a key typed after $1 to show in the CFP field" typed_key_shows
}
typed_key_shows() {
  local got
  process_ended "$PLINVOR_PID" && fail "Plinvor ended after $HANDLED_AFTER"
  window_geometry || return 1  # read where the window is, moved or not
  got=$(field_text edcfp)
  SEEN="«$got» in the CFP field"
  [[ $got == 1 ]]
}

# click_in FIELD [BUTTON]: a click into an amount field, beside the point
# where field_text reads (xdotool's mousemove --sync waits for a move, so it
# must never be asked to go where the pointer already is).
click_in() { xdotool mousemove --sync $((WX + 170)) $((WY + FIELD_TOP[$1] + 10)) click "${2:-1}"; }

# expect_fields WHEN CFP FF EURO: the three fields show these texts.
expect_fields() {
  local when=$1 got
  shift
  got="$(field_text edcfp) $(field_text edff) $(field_text edeuro)"
  [[ $got == "$*" ]] || fail "$when the fields show «$got», expected «$*»"
}

# wait_exit SECONDS: waits for Plinvor to end and puts its exit status in EXIT_CODE.
wait_exit() {
  wait_for "$1" "Plinvor to exit" process_ended "$PLINVOR_PID"
  EXIT_CODE=0
  wait "$PLINVOR_PID" || EXIT_CODE=$?
}
