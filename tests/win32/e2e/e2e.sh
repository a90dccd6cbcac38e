#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# e2e.sh ARCH [CASE...]    (ARCH: i686 or x86_64)
# e2e.sh --list
#
# End-to-end tests of the Windows program, build/windows-ARCH/Plinvor.exe,
# under Wine: each case starts it, uses it with the keyboard and the mouse as
# a person would (xdotool) and checks what that person would see, reading
# the fields with plinvor_champs and the screen with screenshots. Runs the
# cases named, or all of them, one after another in one Wine session: the
# one that the caller has started (session.sh, as scripts/test does), or one
# of its own for this run. Logs and screenshots go to
# build/windows-ARCH/tests/win32/e2e/artifacts/CASE/. Exit code 0 when every
# case passed. PLINVOR and SKIN_BMP may name another exe and skin picture.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
source "$root/tests/lib/cases.sh"
source "$here/lib.sh"

# The cases, one a line: case:NAME runs the case NAME.
case:size.dpi_96()         { test_size 96; }
case:size.dpi_192()        { test_size 192; }
case:see_through()         { test_see_through; }
case:text_centred()        { test_text_centred; }
case:convert.en_US()       { test_convert en_US.UTF-8 54.97 8.38 5,496.92 838.00; }
case:convert.fr_FR()       { test_convert fr_FR.UTF-8 54,97 8,38 $'5\u00a0496,92' 838,00; }
case:letter_rollback()     { test_letter_rollback; }
case:overflow_rollback()   { test_overflow_rollback; }
case:tab_order()           { test_tab_order; }
case:drag()                { test_drag; }
case:click_on_skin()       { test_click_on_skin; }
case:click_through()       { test_click_through; }
case:tooltip()             { test_tooltip; }
case:close_disc()          { test_close_disc; }
case:alt_f4()              { test_alt_f4; }
case:minimise_restore()    { test_minimise_restore; }
case:no_display()          { test_no_display; }
case:huge_paste()          { test_huge_paste; }
case:paste_convention.en_US() {
  test_paste_convention en_US.UTF-8 8,353 459.17 147,322 8,098.18 +1,234.56 -12,50 '-1 234,56' -,5 -1,5e3
}
case:paste_convention.de_DE() {
  test_paste_convention de_DE.UTF-8 8.353 459,17 147.322 8.098,18 +1.234,56 -12.50 -.5 '-1 234.56'
}
case:paste_convention.fr_FR() {
  test_paste_convention fr_FR.UTF-8 $'8\u00a0353' 459,17 $'147\u00a0322' $'8\u00a0098,18' \
    '+1 234,56' $'+1\u00a0234,56' $'+1\u202f234,56'
}
case:held_key()            { test_held_key; }

# At LogPixels DPI the form opens at its stored place, at its size scaled by
# DPI/96, with a client area of the same size (no frame), and Windows gives
# the same rectangle and DPI as X does; at 192 the scaled skin is see-through
# at its key colour and the fields still convert.
test_size() { # DPI
  local dpi=$1 w h
  w=$((WIN_W * dpi / 96)) h=$((WIN_H * dpi / 96))
  ((dpi == 96)) || set_logpixels "$dpi"
  start_plinvor
  window_geometry
  [[ "$WX,$WY ${WW}x$WH" == "$WIN_X,$WIN_Y ${w}x$h" ]] ||
    fail "at $dpi dpi the X window is at $WX,$WY, ${WW}x$WH; expected $WIN_X,$WIN_Y, ${w}x$h"
  read_rect || fail "plinvor_champs gave no rectangle"
  [[ "$RX,$RY ${RW}x$RH ${CW}x$CH $DPI" == "$WIN_X,$WIN_Y ${w}x$h ${w}x$h $dpi" ]] ||
    fail "at $dpi dpi Windows gives the form at $RX,$RY, ${RW}x$RH, client ${CW}x$CH, DPI $DPI;" \
         "expected $WIN_X,$WIN_Y, ${w}x$h, client ${w}x$h, DPI $dpi"
  ((dpi != 96)) || return 0
  xdotool mousemove 0 0
  screenshot screen
  convert "$ARTIFACTS/screen.png" -crop "${WW}x$WH+$WX+$WY" +repage "$ARTIFACTS/window.png"
  check_scaled_see_through "$ARTIFACTS/window.png" "$((dpi / 96))"
  xdotool key --delay 80 1 0 0 0
  expect_fields "1000 typed at $dpi dpi" 1000 54.97 8.38
}

# A field's line of text sits in the middle of its height, as on Linux: the
# ink of "10" in edcfp leaves as many rows above it as below, give or take
# the odd row (the control's own line hugs the top: 3 rows above, 9
# below).
test_text_centred() {
  local rows top bottom h=${FIELD_HEIGHT[edcfp]}
  start_plinvor
  xdotool key --delay 80 1 0
  expect_fields "10 typed" 10 0.55 0.08
  xdotool mousemove 0 0
  screenshot screen
  # The left 14 pixels: the two digits, not the caret after them.
  rows=$(convert "$ARTIFACTS/screen.png" -crop "14x$h+$((WX + FIELD_LEFT[edcfp]))+$((WY + FIELD_TOP[edcfp]))" \
    +repage -threshold 60% txt:- | awk -F'[,:]' '/#000000/ { print $2 }' | sort -n | uniq)
  [[ -n $rows ]] || fail "no ink in edcfp after 10 was typed"
  top=$(head -n 1 <<<"$rows") bottom=$((h - 1 - $(tail -n 1 <<<"$rows")))
  ((top - bottom <= 1 && bottom - top <= 1)) ||
    fail "the text in edcfp has $top rows above it and $bottom below, in a field $h rows high"
}

# The form shows its skin with no pure red pixel; wherever the skin is
# key-coloured the desktop shows, (10, 10) in the surround and (180, 163) in
# the gap between the first two frames among them.
test_see_through() {
  local x y
  start_plinvor
  xdotool mousemove 0 0
  screenshot screen
  convert "$ARTIFACTS/screen.png" -crop "${WIN_W}x$WIN_H+$WX+$WY" +repage "$ARTIFACTS/window.png"
  for x_y in 10,10 180,163; do
    x=${x_y%,*} y=${x_y#*,}
    [[ $(pixel $((WX + x)) $((WY + y))) == "$DESKTOP" ]] ||
      fail "the desktop does not show at window pixel ($x, $y)"
  done
  check_see_through "$ARTIFACTS/window.png"
}

# Typing 1000 without a click lands in the CFP field, and the two others
# show its conversion with the locale's separators; two more zeros make
# 100000, whose French francs take a grouping separator.
test_convert() { # LOCALE FF EURO FF_100000 EURO_100000
  locale -a | grep -qix "${1/UTF-8/utf8}" ||
    fail "the locale $1 is not generated (scripts/install-deps generates it)"
  start_plinvor LANG="$1" LC_ALL="$1"
  xdotool key --delay 80 1 0 0 0
  expect_fields "1000 typed under $1" 1000 "$2" "$3"
  screenshot fields
  xdotool key --delay 80 0 0
  expect_fields "100000 typed under $1" 100000 "$4" "$5"
}

# A letter after 12 is rolled back, the caret left at the end: a 3 typed
# next makes 123.
test_letter_rollback() {
  start_plinvor
  xdotool key --delay 80 1 2
  expect_fields "12 typed" 12 0.66 0.10
  xdotool key x
  hold_fields "x typed after 12" 12 0.66 0.10
  xdotool key 3
  expect_fields "3 typed after the rolled-back x" 123 6.76 1.03
}

# 1E4931 euros overflow: the euro field goes back to 1E493 and the two others
# keep what they showed for 1E493.
test_overflow_rollback() {
  local cfp ff
  start_plinvor
  click_at 180 $((FIELD_TOP[edeuro] + 10))
  wait_for 5 "the click to put the focus in edeuro" focus_in edeuro
  xdotool key --delay 80 1 E 4 9 3
  wait_for 5 "1E493 in edeuro to convert" converted_from 1E493
  read -r cfp ff < <(champs | head -n 2 | paste -sd' ')
  xdotool key 1
  fields_after_tab "1E4931 typed" edcfp "$cfp" "$ff" 1E493
}
converted_from() {
  local fields
  mapfile -t fields < <(champs)
  SEEN="«${fields[*]}»"
  [[ ${fields[2]:-} == "$1" && -n ${fields[0]:-} && -n ${fields[1]:-} ]]
}

# Tab walks edcfp -> edff -> edeuro -> edcfp, Shift+Tab back, and the key-up
# of each Tab, in the field entered, converts nothing (its text is the one
# the last conversion showed).
test_tab_order() {
  local step key want
  start_plinvor
  xdotool key --delay 80 1 0 0 0
  expect_fields "1000 typed" 1000 54.97 8.38
  for step in Tab:edff Tab:edeuro Tab:edcfp shift+Tab:edeuro shift+Tab:edff shift+Tab:edcfp; do
    key=${step%%:*} want=${step#*:}
    xdotool key "$key"
    wait_for 3 "$key to move the focus to $want" focus_in "$want"
    # Moving between the fields converts nothing: the three keep showing
    # one amount, with no drift of the rounded figures. The focus moved by
    # this key is the sign that the one before, its key-up included, has
    # been handled (one input queue).
    fields_are 1000 54.97 8.38 || fail "after $key into $want: the fields show $SEEN, expected «1000|54.97|8.38»"
  done
  # A field entered by Tab has its whole text selected: what is typed
  # replaces it.
  xdotool key shift+Tab
  wait_for 3 "shift+Tab to move the focus to edeuro" focus_in edeuro
  fields_are 1000 54.97 8.38 || fail "after the last Tab: the fields show $SEEN, expected «1000|54.97|8.38»"
  xdotool key --delay 80 2
  expect_fields "2 typed over the euros entered by Tab" 239 13.12 2
}

# A left press on the skin drags the form with the pointer: by (+100, +60).
test_drag() {
  local x0 y0
  start_plinvor
  x0=$WX y0=$WY
  press_at 20 180
  glide_to 120 240
  release
  wait_for 3 "the drag to move the form to $((x0 + 100)),$((y0 + 60))" window_at $((x0 + 100)) $((y0 + 60))
  read_rect && [[ "$RX,$RY" == "$((x0 + 100)),$((y0 + 60))" ]] ||
    fail "after the drag Windows places the form at $RX,$RY, X at $WX,$WY"
}

# A click on the skin (press and release at once) moves nothing: the pointer
# then goes its way without the form. (Under Wine the move is the window
# manager's, which would wait for a release that has already come.)
test_click_on_skin() {
  local x0 y0
  start_plinvor
  x0=$WX y0=$WY
  xdotool mousemove --sync $((WX + 20)) $((WY + 180)) click 1
  glide_to 120 240
  glide_to 160 300
  window_geometry
  [[ "$WX,$WY" == "$x0,$y0" ]] || fail "a click on the skin let the form follow the pointer to $WX,$WY"
  xdotool key --delay 80 1 0 0 0
  expect_fields "1000 typed after the click" 1000 54.97 8.38
}

# A press on the key-coloured gap at (180, 163) reaches the window beneath,
# and the form does not move; a click into edff before it, on the opaque
# form, did not.
test_click_through() {
  local log=$ARTIFACTS/beneath.log x0 y0 fx=180 fy=$((FIELD_TOP[edff] + 10))
  xev -geometry "500x400+$((WIN_X - 40))+$((WIN_Y - 20))" -event button >"$log" 2>&1 &
  started+=($!)
  wait_for 5 "the window beneath to be mapped" window_named 'Event Tester'
  start_plinvor
  x0=$WX y0=$WY
  click_at "$fx" "$fy"
  click_at 180 163
  wait_for 3 "the press at (180, 163) to reach the window beneath" \
    grep -q "root:($((x0 + 180)),$((y0 + 163)))" "$log"
  ! grep -q "root:($((x0 + fx)),$((y0 + fy)))" "$log" ||
    fail "the click into edff at ($fx, $fy) reached the window beneath"
  window_at "$x0" "$y0" || fail "the press at (180, 163) moved the form from $x0,$y0 to $WX,$WY"
}
window_named() { xdotool search --onlyvisible --name "^$1\$" >/dev/null; }

# The pointer resting on the close disc brings the tooltip "Quitter", which
# goes away by itself (2.5 s) while the pointer stays.
test_tooltip() {
  start_plinvor
  glide_to 340 80
  wait_for 3 "the tooltip «Quitter»" tooltip_shows Quitter
  screenshot tooltip
  wait_for 6 "the tooltip to go away" tooltip_gone Quitter
}
tooltip_gone() { ! tooltip_shows "$1"; }
tooltip_shows() {
  local texts
  texts=$(champs --class tooltips_class32 | paste -sd'|') || texts=
  SEEN="tooltips «$texts»"
  [[ "|$texts|" == *"|$1|"* ]]
}

# A click on the close disc ends the program with 0.
test_close_disc() {
  start_plinvor
  click_at 342 80
  wait_exit 10
  ((EXIT_CODE == 0)) || fail "the close disc gave exit code $EXIT_CODE"
}

# Alt+F4 ends the program with 0.
test_alt_f4() {
  start_plinvor
  xdotool key alt+F4
  wait_exit 10
  ((EXIT_CODE == 0)) || fail "Alt+F4 gave exit code $EXIT_CODE"
}

# Without an X display Wine can make no window: the program ends with 1 and
# says why. The session's Wine server knows the display, so this case runs
# under a Wine server of its own, ended again before the next case.
test_no_display() {
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w
  EXIT_CODE=0
  env -u DISPLAY timeout 30 "$WINE" "$PLINVOR" >"$ARTIFACTS/plinvor.log" 2>&1 || EXIT_CODE=$?
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w
  ((EXIT_CODE == 1)) || fail "with no display the program ended with $EXIT_CODE (124: still running after 30 s)"
  [[ -s $ARTIFACTS/plinvor.log ]] || fail "with no display the program ended with 1 and said nothing"
}

# 200,000 digits pasted with Ctrl+V into the CFP field that holds 12 are
# refused whole: the field keeps 12, the others its conversion.
test_huge_paste() {
  start_plinvor
  xdotool key --delay 80 1 2
  expect_fields "12 typed" 12 0.66 0.10
  head -c 200000 /dev/zero | tr '\0' '7' >"$TMP/clip"
  # In the foreground (-quiet), so that it is ours to end with the case.
  xclip -quiet -selection clipboard -i "$TMP/clip" >/dev/null 2>&1 &
  started+=($!)
  wait_for 5 "the digits to be on the clipboard" clipboard_holds 200000
  xdotool key ctrl+v
  fields_after_tab "200,000 digits pasted" edff 12 0.66 0.10
  ! process_ended "$PLINVOR_PID" || fail "Plinvor ended after the paste"
}

# A pasted amount is judged whole: written with the locale's own grouping
# it converts, grouped otherwise it was written in another convention (12,50
# for 12.50 in en_US) and is refused, never read 100 times too large.
# test_paste_convention LOCALE CFP FF CFP FF TEXT...: the first CFP and FF
# are the conversion of 70 euros, the second that of 1,234.56 euros; each
# TEXT after + must convert as 1,234.56 euros, each after - be refused. A
# refused paste leaves 7 in the euro field, so that the 0 typed after it
# makes 70: a sign to wait for rather than an absence.
test_paste_convention() {
  local locale=$1 cfp70=$2 ff70=$3 cfp=$4 ff=$5 text
  shift 5
  start_plinvor LANG="$locale" LC_ALL="$locale"
  xdotool key --delay 80 Tab Tab
  wait_for 5 "the focus to be in edeuro" focus_in edeuro
  for text in "$@"; do
    xdotool key --delay 80 ctrl+a 7
    printf '%s' "${text:1}" >"$TMP/clip"
    xclip -quiet -selection clipboard -i "$TMP/clip" >/dev/null 2>&1 &
    started+=($!)
    wait_for 5 "«${text:1}» to be on the clipboard" clipboard_is "${text:1}"
    xdotool key --delay 80 ctrl+a ctrl+v
    if [[ $text == +* ]]; then
      expect_fields "Ctrl+V of «${text:1}» under $locale" "$cfp" "$ff" "${text:1}"
    else
      xdotool key --delay 80 End 0
      expect_fields "Ctrl+V of «${text:1}» under $locale, then End and 0" "$cfp70" "$ff70" 70
    fi
  done
}

# The form is the window the user minimises and restores through the window
# manager: minimised, it stays listed (iconic, not withdrawn), and
# activating it brings it back with the focus where it was and its amounts.
test_minimise_restore() {
  start_plinvor
  xdotool key --delay 80 1 2
  expect_fields "12 typed" 12 0.66 0.10
  xdotool windowminimize "$WIN"
  wait_for 5 "the form to be minimised (iconic)" wm_state_is "$WIN" Iconic
  xdotool windowactivate "$WIN"
  wait_for 5 "the form to be restored" wm_state_is "$WIN" Normal
  wait_for 5 "the focus to be back in edcfp" focus_in edcfp
  xdotool key 3
  expect_fields "3 typed after the restore" 123 6.76 1.03
}

# wm_state_is WINDOW STATE: the window's ICCCM state (Normal, Iconic; none
# for a withdrawn window).
wm_state_is() {
  local state
  state=$(xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p')
  SEEN="state «${state:-withdrawn}»"
  [[ $state == "$2" ]]
}

clipboard_is() {
  local text
  text=$(xclip -o -selection clipboard 2>/dev/null) || text=
  SEEN="«$text»"
  [[ $text == "$1" ]]
}

clipboard_holds() {
  local n
  n=$(xclip -o -selection clipboard 2>/dev/null | wc -c)
  SEEN="$n characters"
  ((n == $1))
}

# A letter held down after 12 until it repeats: the one key-up rolls the
# field back to its text before the last repeat, which does not read either,
# and the others keep the results for 12; the field can then be emptied, and
# with it the others.
test_held_key() {
  local n
  start_plinvor
  xdotool key --delay 80 1 2
  expect_fields "12 typed" 12 0.66 0.10
  xdotool keydown x
  sleep 1.5 # held for a second and a half: the key repeats
  xdotool keyup x
  wait_for 5 "the held x to end in 12x..., 0.66, 0.10" held_x_rolled_back
  fields_after_tab "after the held x" edff "$HELD" 0.66 0.10
  xdotool key shift+Tab
  wait_for 3 "shift+Tab to move the focus back to edcfp" focus_in edcfp
  n=${#HELD}
  xdotool key End $(printf 'BackSpace %.0s' $(seq "$n"))
  expect_fields "the field erased" '' '' ''
}
held_x_rolled_back() {
  local fields
  mapfile -t fields < <(champs)
  HELD=${fields[0]:-}
  SEEN="«${fields[*]}»"
  [[ $HELD =~ ^12x*$ && ${fields[1]:-} == 0.66 && ${fields[2]:-} == 0.10 ]]
}

list_cases_if_asked "$@"
(($# >= 1)) || { echo "usage: e2e.sh ARCH [CASE...] | e2e.sh --list" >&2; exit 2; }
arch=$1
shift
PLINVOR=${PLINVOR:-$root/build/windows-$arch/Plinvor.exe}
CHAMPS=$root/build/windows-$arch/tests/win32/tools/plinvor_champs.exe
SKIN_BMP=${SKIN_BMP:-$root/assets/skin.bmp}
artifacts=$root/build/windows-$arch/tests/win32/e2e/artifacts
for f in "$PLINVOR" "$CHAMPS" "$SKIN_BMP"; do
  [[ -f $f ]] || { echo "e2e.sh: $f is missing (scripts/build-windows builds it)" >&2; exit 2; }
done
read_form_geometry
cases=("$@")
((${#cases[@]})) || mapfile -t cases < <("$0" --list)

mkdir -p "$artifacts"
if [[ ${PLINVOR_WINE_SESSION:-} != "${DISPLAY:-none}" ]]; then
  trap wine_session_end EXIT
  wine_session_begin "$artifacts/session" || exit 1
fi
xsetroot -solid "$DESKTOP"
xdotool mousemove 0 0

failed=()
for name in "${cases[@]}"; do
  declare -F "case:$name" >/dev/null || { echo "unknown case: $name" >&2; exit 2; }
  start=$SECONDS
  if (ARTIFACTS=$artifacts/$name && case_begin && run_case "$name"); then
    echo "PASS: $arch $name ($((SECONDS - start)) s)"
  else
    echo "FAIL: $arch $name ($((SECONDS - start)) s; see $artifacts/$name)"
    failed+=("$name")
  fi
done
((${#failed[@]} == 0)) || { echo "e2e $arch: ${#failed[@]} of ${#cases[@]} cases failed: ${failed[*]}" >&2; exit 1; }
echo "e2e $arch: all ${#cases[@]} cases passed"
