#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# wayland.sh CASE PLINVOR SKIN_BMP ARTIFACT_DIR
#
# One test of the Plinvor window on a real Wayland compositor, named by CASE
# (see the table below). weston runs with its X11 backend on the tests'
# private Xvfb: the compositor's output is an X window, so xdotool drives
# weston's own seat and a screenshot of the X screen is what the compositor
# shows. The program runs as a native Wayland client: WAYLAND_DISPLAY set to
# the test's private socket, DISPLAY and QT_QPA_PLATFORM unset, as in a
# Wayland session. Logs and screenshots go to ARTIFACT_DIR.
set -euo pipefail

source "$(dirname "$0")/../lib/cases.sh"
source "$(dirname "$0")/../e2e/lib.sh"

# The cases, one a line: case:NAME runs the case NAME (tests/lib/cases.sh).
case:platform()             { test_platform; }
case:look()                 { test_look; }
case:convert()              { test_convert; }
case:paste()                { test_paste; }
case:drag()                 { test_drag; }
case:click_through()        { test_click_through; }
case:hint.right_edge()      { test_hint_at_the_right_edge; }
case:hint.cursor()          { test_hint_keeps_the_cursor; }
case:hint.cursor.scale2()   { S=2 test_hint_keeps_the_cursor; }
case:drag.cursors()         { test_cursors_after_a_drag; }
case:drag.cursors.scale2()  { S=2 test_cursors_after_a_drag; }
case:look.scale2()          { test_look_scaled 2; }
case:look.scale3()          { test_look_scaled 3; }
case:click_through.scale2() { S=2 test_click_through; }
case:click_through.scale3() { S=3 test_click_through; }
case:close.hotspot()        { test_close_under_load hotspot; }
case:close.sigterm()        { test_close_under_load sigterm; }
case:no_display()           { test_no_display; }
case:display_lost()         { test_display_lost; }

# weston's output, at the top-left corner of the X screen, in logical pixels;
# its scale is S, and so many X pixels make one of them. 1 unless a case sets
# it for its test (S=2 test_...), which the functions it calls then see.
readonly OUT_W=1024 OUT_H=768
S=1

# start_weston: the X server, then weston on it, with the desktop colour as
# its background and no panel, animation or screen lock.
start_weston() {
  SCREEN=$((OUT_W * S))x$((OUT_H * S)) start_x
  write_weston_ini
  weston --config="$TMP/weston.ini" --backend=x11-backend.so --debug --socket=plinvor-test \
    --width=$OUT_W --height=$OUT_H --scale="$S" >"$ARTIFACTS/weston.log" 2>&1 &
  started+=($!)
  export WAYLAND_DISPLAY=plinvor-test
  wait_for 15 "weston to paint its background" weston_ready
  # The backend takes relative motion: the pointer enters through 0,0.
  xdotool mousemove 0 0 && sleep 0.1 && xdotool mousemove 5 5
}
weston_ready() {
  [[ -S $XDG_RUNTIME_DIR/plinvor-test ]] && [[ $(pixel 900 700) == "$DESKTOP" ]]
}
write_weston_ini() {
  cat >"$TMP/weston.ini" <<EOF
[core]
idle-time=0
[shell]
background-color=0xff${DESKTOP#\#}
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
[input-method]
path=
EOF
}

# start_weston_headless SCALE: weston with no X server at all, one output of
# OUT_W x OUT_H logical pixels at SCALE, seen through its own screenshots.
start_weston_headless() {
  write_weston_ini
  weston --config="$TMP/weston.ini" --backend=headless-backend.so --use-pixman --debug \
    --socket=plinvor-test --width=$OUT_W --height=$OUT_H --scale="$1" >"$ARTIFACTS/weston.log" 2>&1 &
  started+=($!)
  export WAYLAND_DISPLAY=plinvor-test
  mkdir -p "$TMP/shots"
  wait_for 15 "weston to paint its background" shot_pixel_is "$DESKTOP" $((OUT_W * $1 - 10)) $((OUT_H * $1 - 10))
}
# compositor_shot OUT: what weston's output shows, in its device pixels.
compositor_shot() {
  rm -f "$TMP"/shots/*.png
  (cd "$TMP/shots" && timeout 10 weston-screenshooter) >/dev/null 2>&1 || return 1
  mv "$TMP"/shots/wayland-screenshot-*.png "$1" 2>/dev/null
}
shot_pixel_is() { # COLOUR X Y (device pixels of the output)
  compositor_shot "$TMP/shot.png" || return 1
  local seen
  seen=$(convert "$TMP/shot.png" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1)
  SEEN="$seen at $2,$3"
  [[ $seen == "$1" ]]
}
shot_pixel_is_not() { ! shot_pixel_is "$@"; }

# scene_view PID ROLE: the place of that client's view of ROLE in weston's
# scene graph, as "X Y W H", or nothing.
scene_view() {
  timeout 5 weston-debug scene-graph 2>/dev/null |
    awk -v pid="PID $1," -v role="role $2," '
      index($0, pid) && index($0, role) { found = 1; next }
      found && /position:/ { gsub(/[(),>-]/, " "); print $2, $3, $4 - $2, $5 - $3; exit }'
}

# pointer_away_at X Y: weston has put the pointer at output point (X, Y),
# and there it shows another client's cursor than Plinvor's: the pointer has
# left Plinvor's window (or its input region: a see-through point counts as
# outside). The sign that a move of the pointer off the window has been
# handled, where waiting a while would only hope so.
pointer_away_at() {
  local pid cx cy cw ch
  read -r pid cx cy cw ch < <(timeout 5 weston-debug scene-graph 2>/dev/null |
    awk 'index($0, "role wl_pointer-cursor,") { match($0, /PID [0-9]+/); pid = substr($0, RSTART + 4, RLENGTH - 4); found = 1; next }
         found && /position:/ { gsub(/[(),>-]/, " "); print pid, $2, $3, $4 - $2, $5 - $3; exit }') || return 1
  SEEN="the cursor of PID $pid at $cx,$cy ${cw}x$ch, Plinvor being $PLINVOR_PID"
  [[ $pid != "$PLINVOR_PID" ]] && (($1 >= cx && $1 < cx + cw && $2 >= cy && $2 < cy + ch))
}

# has_view PID ROLE: that client has a view of ROLE; its place, as
# scene_view gives it, goes into VIEW.
has_view() {
  VIEW=$(scene_view "$1" "$2")
  [[ -n $VIEW ]]
}

# start_wayland_plinvor: starts the program as a Wayland client and waits for
# its top-level to show and paint; its place goes into WX WY.
start_wayland_plinvor() {
  env -u DISPLAY -u QT_QPA_PLATFORM LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 "$@" "$PLINVOR" \
    >"$ARTIFACTS/plinvor.log" 2>&1 &
  PLINVOR_PID=$!
  started+=("$PLINVOR_PID")
  wait_for 15 "Plinvor's xdg_toplevel in weston's scene graph" wayland_window
  wait_for 10 "Plinvor's window to paint" painted_at
}
wayland_window() {
  process_ended "$PLINVOR_PID" && fail "Plinvor exited before showing its window"
  local view
  view=$(scene_view "$PLINVOR_PID" xdg_toplevel)
  [[ -n $view ]] || return 1
  read -r WX WY WW WH <<<"$view"
}
painted_at() {
  wayland_window || return 1
  SEEN="the desktop colour there, window at $WX,$WY"
  [[ $(pixel $(((WX + PAINT_PROBE_X) * S)) $(((WY + PAINT_PROBE_Y) * S))) != "$DESKTOP" ]]
}

# window_shot NAME: the window's pixels as the compositor shows them.
window_shot() {
  import -silent -window root "$ARTIFACTS/$1-screen.png"
  convert "$ARTIFACTS/$1-screen.png" -crop "$((WIN_W * S))x$((WIN_H * S))+$((WX * S))+$((WY * S))" +repage \
    "$ARTIFACTS/$1.png"
}

# The program runs on Qt's wayland plugin (a native xdg_toplevel of its own
# process: this weston runs no Xwayland), at the skin's size.
test_platform() {
  start_weston
  start_wayland_plinvor
  ((WW == WIN_W && WH == WIN_H)) || fail "the window is ${WW}x$WH, expected ${WIN_W}x$WIN_H"
}

# No window pixel is red, and every key-coloured pixel of the skin shows the
# compositor's background.
test_look() {
  start_weston
  start_wayland_plinvor
  xdotool mousemove 1000 760   # the pointer away from the window
  wait_for 3 "the pointer to leave for 1000,760" pointer_away_at 1000 760
  window_shot look
  check_see_through "$ARTIFACTS/look.png"
  # And the skin itself is there: the logo panel is not see-through.
  [[ $(pixel $((WX + PAINT_PROBE_X)) $((WY + PAINT_PROBE_Y))) != "$DESKTOP" ]] ||
    fail "the logo panel shows the background"
}

# At an output scale of 2 or 3 (weston headless) the window keeps its logical
# size and is drawn whole at the scale: no red pixel, the background at every
# key-coloured pixel of the skin, the skin everywhere else (see
# check_scaled_see_through).
test_look_scaled() { # SCALE
  local scale=$1
  start_weston_headless "$scale"
  env -u DISPLAY -u QT_QPA_PLATFORM LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 "$PLINVOR" \
    >"$ARTIFACTS/plinvor.log" 2>&1 &
  PLINVOR_PID=$!
  started+=("$PLINVOR_PID")
  wait_for 15 "Plinvor's xdg_toplevel in weston's scene graph" wayland_window
  ((WW == WIN_W && WH == WIN_H)) || fail "at scale $scale the window is ${WW}x$WH, expected ${WIN_W}x$WIN_H"
  ((WX >= 0 && WY >= 0 && WX + WW <= OUT_W && WY + WH <= OUT_H)) ||
    fail "weston placed the window at $WX,$WY, not wholly on its output"
  wait_for 10 "Plinvor's window to paint" \
    shot_pixel_is_not "$DESKTOP" $(((WX + PAINT_PROBE_X) * scale)) $(((WY + PAINT_PROBE_Y) * scale))
  sleep 0.5
  compositor_shot "$ARTIFACTS/look-screen.png" || fail "weston-screenshooter took no screenshot"
  convert "$ARTIFACTS/look-screen.png" -crop "$((WIN_W * scale))x$((WIN_H * scale))+$((WX * scale))+$((WY * scale))" \
    +repage "$ARTIFACTS/look.png"
  check_scaled_see_through "$ARTIFACTS/look.png" "$scale"
}

# field_crop IMAGE FIELD OUT: the white of an amount field (no caret: only
# fields without the focus are compared).
field_crop() { convert "$1" -crop "${FIELD_CROP[$2]}" +repage "$3"; }

# same_as_x11 ACTION FF EURO: ACTION (a function) uses the Wayland window;
# the same program on the X server itself then gets the same ACTION. Its edff
# and edeuro must then be pixel for pixel those of the X11 window, which
# shows FF and EURO.
same_as_x11() {
  local action=$1 ff=$2 euro=$3 field diff
  start_weston
  start_wayland_plinvor
  xdotool mousemove 1000 760
  wait_for 3 "the pointer to leave for 1000,760" pointer_away_at 1000 760
  $action
  sleep 0.5
  window_shot wayland
  env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 "$PLINVOR" \
    >"$ARTIFACTS/plinvor-x11.log" 2>&1 &
  local x11=$!
  started+=("$x11")
  local wayland_pid=$PLINVOR_PID
  PLINVOR_PID=$x11
  wait_for 15 "the X11 reference window" find_window
  wait_for 10 "the X11 reference window to paint" painted
  wait_for_focus
  $action
  sleep 0.5
  import -silent -window root -crop "${WIN_W}x$WIN_H+$WX+$WY" +repage "$ARTIFACTS/x11.png"
  PLINVOR_PID=$wayland_pid
  for field in edff edeuro; do
    field_crop "$ARTIFACTS/wayland.png" $field "$TMP/w-$field.png"
    field_crop "$ARTIFACTS/x11.png" $field "$TMP/x-$field.png"
    diff=$(compare -metric AE "$TMP/w-$field.png" "$TMP/x-$field.png" null: 2>&1) || true
    [[ $diff == 0 ]] || fail "after $action, $field differs from the X11 window's in $diff pixels" \
      "(see wayland.png and x11.png)"
  done
  # The X11 reference itself shows the expected texts.
  WIN=$(xdotool search --onlyvisible --pid "$x11" | head -n 1)
  window_geometry
  [[ $(field_text edff) == "$ff" && $(field_text edeuro) == "$euro" ]] ||
    fail "the X11 reference does not show $ff and $euro after $action"
}

# Typing 1000 with no click lands in the CFP field; the two others then show
# 54.97 and 8.38.
test_convert() { same_as_x11 type_1000 54.97 8.38; }
type_1000() { xdotool key --delay 80 1 0 0 0; }

# A paste with the mouse converts at once: 1000 typed, Tab into edff (54.97,
# all selected), Ctrl+C, then the context menu of the CFP field and its Paste
# clicked (this weston offers no primary selection for the middle button).
# The paste lands after 1000: 100054.97 CFP francs.
test_paste() { same_as_x11 paste_from_menu 5,499.94 838.46; }
paste_from_menu() {
  local x=$((WX + 170)) y=$((WY + FIELD_TOP[edcfp] + 10))
  xdotool key --delay 80 1 0 0 0 Tab ctrl+c
  sleep 0.3
  xdotool mousemove $x $y click 3
  sleep 0.5
  # The menu opens below and right of the pointer: Undo, Redo, Cut, Copy,
  # then Paste, the fifth item.
  xdotool mousemove $((x + 30)) $((y + 100))
  sleep 0.2
  xdotool click 1
  sleep 0.2
  xdotool mousemove 1000 760  # the pointer off the fields
}

# drag_by X Y DX DY: a left drag from window point (X, Y) by (DX, DY), in
# logical pixels (the X screen has S of its pixels to one of them).
drag_by() {
  local x=$(((WX + $1) * S)) y=$(((WY + $2) * S)) i
  xdotool mousemove $x $y
  sleep 0.2
  xdotool mousedown 1
  sleep 0.2
  for ((i = 1; i <= 10; i++)); do
    xdotool mousemove $((x + $3 * S * i / 10)) $((y + $4 * S * i / 10))
    sleep 0.03
  done
  sleep 0.2
  xdotool mouseup 1
  sleep 0.3
}

# A left drag on the skin moves the window by the drag.
test_drag() {
  local x0 y0
  start_weston
  start_wayland_plinvor
  x0=$WX y0=$WY
  local dx=$((x0 > OUT_W / 2 ? -150 : 150)) dy=$((y0 > OUT_H / 2 ? -100 : 100))
  drag_by 20 180 $dx $dy
  wait_for 5 "the window to move by $dx,$dy from $x0,$y0" moved_to $((x0 + dx)) $((y0 + dy))
}
moved_to() {
  wayland_window || return 1
  SEEN="the window at $WX,$WY"
  [[ $WX == "$1" && $WY == "$2" ]]
}

# A press on a key-coloured pixel (180, 163), between two field frames,
# reaches the window beneath: weston-eventdemo, under Plinvor, logs it. At
# the output scale S the press lands in the middle of that logical pixel.
test_click_through() {
  start_weston
  # Line-buffered: its log is read while it runs.
  stdbuf -oL weston-eventdemo --log-button --width=$((OUT_W - 100)) --height=$((OUT_H - 100)) \
    >"$ARTIFACTS/eventdemo.log" 2>&1 &
  local demo=$!
  started+=("$demo")
  wait_for 10 "weston-eventdemo's window" has_view "$demo" xdg_toplevel
  local DX DY DW DH view=$VIEW
  read -r DX DY DW DH <<<"$view"
  start_wayland_plinvor
  # Bring the key-coloured point over the middle of eventdemo's window.
  local tx=$((DX + DW / 2)) ty=$((DY + DH / 2))
  drag_by 20 180 $((tx - (WX + 180))) $((ty - (WY + 163)))
  wayland_window
  local px=$((WX + 180)) py=$((WY + 163))
  ((px > DX + 20 && px < DX + DW - 20 && py > DY + 40 && py < DY + DH - 20)) ||
    fail "could not bring the key-coloured point ($px,$py) over eventdemo at $view"
  : >"$ARTIFACTS/eventdemo.log"
  xdotool mousemove $((px * S + S / 2)) $((py * S + S / 2))
  wait_for 3 "the pointer to pass through the see-through point ($px,$py)" pointer_away_at "$px" "$py"
  xdotool click 1
  wait_for 5 "eventdemo to log the press" grep -q 'button' "$ARTIFACTS/eventdemo.log"
  window_shot click_through
  wayland_window
  ((WX == px - 180 && WY == py - 163)) || fail "the press through the window moved it"
}

# With the window against the output's right edge, the "Quitter" hint of the
# close disc shows whole on the output (the compositor, not Qt, knows where
# the window is).
test_hint_at_the_right_edge() {
  local HX HY HW HH
  start_weston
  start_wayland_plinvor
  drag_by 20 180 $((OUT_W - (WX + WW))) 0
  wait_for 5 "the window to reach the output's right edge" moved_to $((OUT_W - WW)) "$WY"
  point_at 300 80   # see-through: the close disc is then entered from outside
  wait_for 3 "the pointer to leave the window at its point 300,80" pointer_away_at $((WX + 300)) $((WY + 80))
  point_at 340 80
  wait_for 3 "the hint to show" has_view "$PLINVOR_PID" xdg_popup
  read -r HX HY HW HH <<<"$VIEW"
  window_shot hint
  ((HX >= 0 && HY >= 0 && HX + HW <= OUT_W && HY + HH <= OUT_H)) ||
    fail "the hint at $HX,$HY ${HW}x$HH is not wholly on the ${OUT_W}x$OUT_H output"
}

# The pointer's cursor, as weston shows it. Each cursor of the theme has its
# own hot spot, and weston places the cursor's view at the pointer less that
# hot spot: the view's offset from the pointer and its size tell the cursors
# apart without knowing the theme. learn_cursors reads the three that the
# window shows into CURSOR[arrow], CURSOR[ibeam] and CURSOR[hand] where
# nothing has happened yet to change them: the skin, a field, and the close
# disc entered from outside the window, before its hint shows.
declare -A CURSOR
PX= PY=  # the pointer, in window points

# point_at X Y: the pointer to window point (X, Y) in one move.
point_at() {
  PX=$1 PY=$2
  xdotool mousemove $(((WX + PX) * S)) $(((WY + PY) * S))
}
# slide_to X Y: the pointer from where it is to window point (X, Y) in
# steps of 2 points along a straight line, as a hand moves it: every step
# lands in the window when the line runs over the skin.
slide_to() {
  local x0=$PX y0=$PY dx=$(($1 - PX)) dy=$(($2 - PY)) n i
  n=$(((${dx#-} > ${dy#-} ? ${dx#-} : ${dy#-}) / 2))
  for ((i = 1; i <= n; i++)); do
    point_at $((x0 + dx * i / n)) $((y0 + dy * i / n))
    sleep 0.01
  done
}
# cursor_shape: the cursor of Plinvor's pointer as "DX DY W H" in SHAPE;
# fails while the pointer shows none of Plinvor's, or while weston has not
# yet placed it at the pointer (the hot spot lies in the cursor).
cursor_shape() {
  local view cx cy cw ch
  view=$(scene_view "$PLINVOR_PID" wl_pointer-cursor)
  [[ -n $view ]] || return 1
  read -r cx cy cw ch <<<"$view"
  SHAPE="$((WX + PX - cx)) $((WY + PY - cy)) $cw $ch"
  ((WX + PX >= cx && WX + PX < cx + cw && WY + PY >= cy && WY + PY < cy + ch))
}
# shape_is NAME: the pointer shows the cursor CURSOR[NAME].
shape_is() {
  cursor_shape || return 1
  SEEN="the cursor «$SHAPE» ($(shape_name "$SHAPE")) at window point $PX,$PY"
  [[ $SHAPE == "${CURSOR[$1]}" ]]
}
shape_name() {
  local name
  for name in "${!CURSOR[@]}"; do [[ $1 != "${CURSOR[$name]}" ]] || { echo "$name"; return; }; done
  echo "unknown"
}
# settled_shape: the cursor, the same in two readings in a row (0.1 s
# apart: a cursor staying is the only sign that it has settled).
settled_shape() {
  local first
  cursor_shape && first=$SHAPE && sleep 0.1 && cursor_shape && [[ $SHAPE == "$first" ]]
}
# settled_shape_is_not SHAPE: the settled cursor is another than SHAPE.
settled_shape_is_not() { settled_shape && [[ $SHAPE != "$1" ]]; }
learn_cursors() {
  point_at 180 60   # the logo panel
  wait_for 5 "Plinvor's cursor over its skin" settled_shape
  CURSOR[arrow]=$SHAPE
  point_at 200 142  # the CFP field
  wait_for 3 "the cursor to change over the CFP field from the skin's «${CURSOR[arrow]}»" \
    settled_shape_is_not "${CURSOR[arrow]}"
  CURSOR[ibeam]=$SHAPE
  point_at 300 80   # see-through: outside the window
  wait_for 3 "the pointer to leave the window at its point 300,80" pointer_away_at $((WX + 300)) $((WY + 80))
  point_at 340 80   # the close disc
  wait_for 3 "the cursor to change over the close disc from the skin's «${CURSOR[arrow]}»" \
    settled_shape_is_not "${CURSOR[arrow]}"
  CURSOR[hand]=$SHAPE
  [[ ${CURSOR[hand]} != "${CURSOR[ibeam]}" ]] ||
    fail "the close disc and the field show the same cursor «${CURSOR[hand]}»"
  echo "cursors: arrow «${CURSOR[arrow]}», I-beam «${CURSOR[ibeam]}», hand «${CURSOR[hand]}»"
}
hint_shows() { [[ -n $(scene_view "$PLINVOR_PID" xdg_popup) ]]; }
hint_hidden() { ! hint_shows; }

# key_round_trip: a round trip through the program, for a check that
# something did not happen: a digit typed into the CFP field, which has the
# keyboard focus, and the French franc field's pixels waited for until they
# change (it shows the conversion). weston sends the pointer's and the
# keyboard's events on one connection, in order, and takes the program's
# requests (its cursor among them) in order: once the conversion shows, the
# program has handled every event sent before the key, and weston every
# request that the program made for them.
key_round_trip() {
  local before
  before=$(field_pixels edff)
  xdotool key 1
  wait_for 3 "the key 1 to show its conversion in edff" field_pixels_differ edff "$before"
}
# field_pixels FIELD: a digest of the field's pixels on the screen.
field_pixels() {
  local w h x y
  IFS='x+' read -r w h x y <<<"${FIELD_CROP[$1]}"
  import -silent -window root -crop "$((w * S))x$((h * S))+$(((WX + x) * S))+$(((WY + y) * S))" -depth 8 rgb:- |
    md5sum
}
field_pixels_differ() { [[ $(field_pixels "$1") != "$2" ]]; }

# The close disc keeps its pointing hand while its "Quitter" hint shows, and
# after the hint has gone by time-out with the pointer still on the disc.
test_hint_keeps_the_cursor() {
  start_weston
  start_wayland_plinvor
  learn_cursors   # the pointer rests on the close disc
  wait_for 3 "the hint to show" hint_shows
  sleep 0.2
  shape_is hand || fail "with the hint shown, $SEEN, not the hand"
  wait_for 5 "the hint to hide by time-out" hint_hidden
  key_round_trip
  shape_is hand || fail "after the hint hid, $SEEN, not the hand"
}

# After a drag by the CALCULATOR panel, the pointer moved on over the skin
# as a hand moves it, never leaving the window, shows the I-beam over a
# field; then over the close disc (reached over the see-through gap around
# it in one move) the hand, and the disc's hint shows.
test_cursors_after_a_drag() {
  local dx dy x0 y0
  start_weston
  start_wayland_plinvor
  learn_cursors
  point_at 300 80
  wait_for 3 "the pointer to leave the window at its point 300,80" pointer_away_at $((WX + 300)) $((WY + 80))
  x0=$WX y0=$WY
  dx=$((x0 > OUT_W / 2 ? -100 : 100)) dy=$((y0 > OUT_H / 2 ? -60 : 60))
  drag_by 20 180 $dx $dy
  wait_for 5 "the window to move by $dx,$dy from $x0,$y0" moved_to $((x0 + dx)) $((y0 + dy))
  PX=20 PY=180  # the pointer went with the window
  slide_to 20 142
  slide_to 200 142
  wait_for 3 "the I-beam over the CFP field after the drag" shape_is ibeam
  slide_to 200 128
  slide_to 343 128
  slide_to 343 104
  point_at 343 92
  slide_to 343 80
  wait_for 3 "the hand over the close disc after the drag" shape_is hand
  wait_for 3 "the hint to show after the drag" hint_shows
}

# ROUNDS closes under load: the program shares one CPU with a busy loop, and
# each run must end with 0 within 3 s, by the close hotspot or by SIGTERM.
readonly ROUNDS=20
test_close_under_load() { # hotspot|sigterm
  local way=$1 i busy
  start_weston
  taskset -c 0 sh -c 'while :; do :; done' &
  busy=$!
  started+=("$busy")
  for ((i = 1; i <= ROUNDS; i++)); do
    start_wayland_plinvor taskset -c 0
    if [[ $way == hotspot ]]; then
      xdotool mousemove $((WX + 340)) $((WY + 80))
      sleep 0.2
      xdotool click 1
    else
      sleep 0.3
      kill -TERM "$PLINVOR_PID"
    fi
    wait_for 3 "run $i of $ROUNDS to end after the $way" process_ended "$PLINVOR_PID"
    EXIT_CODE=0
    wait "$PLINVOR_PID" || EXIT_CODE=$?
    ((EXIT_CODE == 0)) || fail "run $i of $ROUNDS: the $way ended the program with $EXIT_CODE"
  done
  echo "$ROUNDS of $ROUNDS runs ended with 0 after the $way"
}

# No display to open: one line on standard error that names what was tried,
# exit code 1, no crash report.
test_no_display() {
  local setting out code
  for setting in "" "DISPLAY=:99" "WAYLAND_DISPLAY=nothing-here DISPLAY=:98" "QT_QPA_PLATFORM=wayland"; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 $setting \
      "$PLINVOR" 2>&1 </dev/null) && code=0 || code=$?
    ((code == 1)) || fail "with «$setting» the program ended with $code: $out"
    [[ $(wc -l <<<"$out") == 1 && $out == "Plinvor: cannot open a display: tried "* ]] ||
      fail "with «$setting» the program said: $out"
  done
  [[ -z $(find "$XDG_STATE_HOME" -name 'crash-*' 2>/dev/null) ]] || fail "a crash report was written"
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 \
    WAYLAND_DISPLAY=nothing-here DISPLAY=:98 "$PLINVOR" 2>&1) || true
  [[ $out == *"wayland (WAYLAND_DISPLAY=nothing-here), then xcb (DISPLAY=:98)"* ]] ||
    fail "the error line does not name both displays: $out"
}

# When the compositor goes away under the program, it ends with 1 after one
# line of its own, in the user's language, that names the display lost, and
# writes no crash report.
test_display_lost() {
  local weston out want="Plinvor : la connexion à l'affichage a été perdue : wayland (WAYLAND_DISPLAY=plinvor-test)"
  start_weston
  weston=${started[-1]}
  start_wayland_plinvor LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8
  stop_process "$weston"
  wait_exit 10
  ((EXIT_CODE == 1)) || fail "losing the compositor gave exit code $EXIT_CODE"
  out=$(<"$ARTIFACTS/plinvor.log")
  [[ $out == "$want" ]] || fail "on losing the compositor Plinvor said «$out», expected «$want»"
  [[ -z $(find "$XDG_STATE_HOME" -name 'crash-*' 2>/dev/null) ]] || fail "a crash report was written"
}

list_cases_if_asked "$@"
CASE=$1 PLINVOR=$2 SKIN_BMP=$3 ARTIFACTS=$4
harness_begin
run_case "$CASE"
echo "PASS: $CASE"
