#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# e2e.sh CASE PLINVOR SKIN_BMP ARTIFACT_DIR
#
# One end-to-end test of the Plinvor window, named by CASE (see the table
# below): on a private X server it starts the executable PLINVOR, uses it
# with the keyboard and the mouse as a person would and checks what that
# person would see. SKIN_BMP is the skin picture the window must show; logs
# and screenshots go to ARTIFACT_DIR.
set -euo pipefail

source "$(dirname "$0")/../lib/cases.sh"
source "$(dirname "$0")/lib.sh"

# The cases, one a line: case:NAME runs the case NAME (tests/lib/cases.sh).
case:convert.en_US()             { test_convert en_US.UTF-8 54.97 8.38; }
case:convert.fr_FR()             { test_convert fr_FR.UTF-8 54,97 8,38; }
case:tab_order()                 { test_tab_order; }
case:edit_grouped()              { test_edit_grouped; }
case:no_drift()                  { test_no_drift; }
case:middle_paste()              { test_middle_paste; }
case:click_through()             { test_click_through; }
case:drag.nowm()                 { test_drag none 1 20 180; }
case:drag.openbox()              { test_drag openbox 1 20 180; }
case:drag.close_rim()            { test_drag none 1 359 80; }
case:drag.right_button()         { test_drag none 3 20 180; }
case:drag.xft_dpi_192()          { XRESOURCES='Xft.dpi: 192' test_drag none 1 40 360; }
case:drag.quick_click.openbox()  { test_quick_click; }
case:hotspot.close()             { test_hotspot_close; }
case:hotspot.close.xft_dpi_192() { XRESOURCES='Xft.dpi: 192' test_hotspot_close 2; }
case:hotspot.release_outside()   { test_hotspot_release_outside; }
case:alt_f4.nowm()               { test_alt_f4 none; }
case:alt_f4.openbox()            { test_alt_f4 openbox; }
case:display_lost.en_US()        { test_display_lost en_US.UTF-8 'Plinvor: the connection to the display was lost:'; }
case:display_lost.fr_FR()        { test_display_lost fr_FR.UTF-8 "Plinvor : la connexion à l'affichage a été perdue :"; }
case:screenshot.plain()          { test_screenshot; }
case:scaled.xft_dpi_192()        { XRESOURCES='Xft.dpi: 192' test_scaled 2; }
case:scaled.xft_dpi_288()        { SCREEN=1440x1080 XRESOURCES='Xft.dpi: 288' test_scaled 3; }
case:scaled.factor_1.25()        { test_scaled 1.25 QT_SCALE_FACTOR=1.25; }
case:scaled.factor_1.5()         { test_scaled 1.5 QT_SCALE_FACTOR=1.5; }
case:scaled.factor_1.75()        { test_scaled 1.75 QT_SCALE_FACTOR=1.75; }
case:small_screen.800x600()      { SCREEN=800x600 test_small_screen; }
case:small_screen.portrait()     { SCREEN=768x1024 test_small_screen; }
case:huge_paste()                { test_huge_paste; }
case:paste_convention.en_US()    { test_paste_convention en_US.UTF-8 8,353 459.17 147,322 8,098.18 \
                                     +1,234.56 -12,50 '-1 234,56' -,5 -1,5e3; }
case:paste_convention.de_DE()    { test_paste_convention de_DE.UTF-8 8.353 459,17 147.322 8.098,18 \
                                     +1.234,56 -12.50 -.5 '-1 234.56'; }
case:paste_convention.fr_FR()    { test_paste_convention fr_FR.UTF-8 $'8\u202f353' 459,17 $'147\u202f322' \
                                     $'8\u202f098,18' '+1 234,56' $'+1\u00a0234,56' $'+1\u202f234,56'; }
case:accessibility.en_US()       { test_accessibility en en_US.UTF-8; }
case:accessibility.fr_FR()       { test_accessibility fr fr_FR.UTF-8; }
case:no_display.language()       { test_no_display_language; }
case:no_display.unknown_platform() { test_no_display_unknown_platform; }

# Typing 1000 without a click first lands in the CFP field, which has the
# focus from the start, and the two other fields show its conversion with the
# locale's decimal separator.
test_convert() { # LOCALE FF EURO
  local want=(1000 "$2" "$3") got=() field
  start_x
  start_plinvor LANG="$1" LC_ALL="$1"
  wait_for_focus
  xdotool key --delay 80 1 0 0 0
  for field in edcfp edff edeuro; do got+=("$(field_text $field)"); done
  screenshot fields
  [[ ${got[*]} == "${want[*]}" ]] ||
    fail "typed 1000 under $1: edcfp, edff, edeuro show «${got[0]}» «${got[1]}» «${got[2]}»," \
         "expected «${want[0]}» «${want[1]}» «${want[2]}»"
}

# Tab walks edcfp -> edff -> edeuro -> edcfp and Shift+Tab walks back. Tab
# selects the whole text of the field it enters, so Ctrl+C then copies that
# field's text; after 100 is typed in CFP the three texts tell the fields apart
# (and stay as they are: neither Tab nor Ctrl+C changes a text, so neither
# converts).
test_tab_order() {
  local step key want
  start_x
  start_plinvor
  wait_for_focus
  xdotool key --delay 80 1 0 0
  for step in Tab:edff Tab:edeuro Tab:edcfp shift+Tab:edeuro shift+Tab:edff shift+Tab:edcfp; do
    key=${step%%:*} want=${step#*:}
    xdotool key --delay 80 "$key" ctrl+c
    wait_for 3 "$key to reach $want" copied_from "$want"
  done
}
copied_from() {
  local text field
  text=$(xclip -o -selection clipboard 2>/dev/null) || text=
  case $text in
    100) field=edcfp ;;
    5.50) field=edff ;;
    0.84) field=edeuro ;;
    *) field='no field' ;;
  esac
  SEEN="Ctrl+C copied «$text», the text of $field"
  [[ $field == "$1" ]]
}

# A grouped amount that the window shows can be edited like any text: 10
# euros show 1,193 CFP francs; BackSpace at its end leaves 1,19, which is 119
# CFP francs, and 5 typed before its last digit makes 1,159.
test_edit_grouped() {
  start_x
  start_plinvor
  click_in edeuro
  xdotool key --delay 80 1 0
  expect_fields "after 10 in the euro field" 1,193 65.60 10
  click_in edcfp
  xdotool key --delay 80 End BackSpace
  expect_fields "after End and BackSpace in the CFP field" 1,19 6.54 1.00
  click_in edcfp
  xdotool key --delay 80 End Left 5
  expect_fields "after Left and 5 in the CFP field" 1,159 63.71 9.71
}

# Moving about and copying change no figure: 5 euros are 32.80 French francs
# and 597 CFP francs, and stay so after Tab, Tab and Ctrl+C (the 597 shown is
# never converted back into 5.00 euros and 32.82 French francs).
test_no_drift() {
  start_x
  start_plinvor
  click_in edeuro
  xdotool key 5
  xdotool key --delay 80 Tab Tab ctrl+c
  wait_for 3 "Ctrl+C to copy edff's text" copied 32.80
  expect_fields "after 5 euros, Tab, Tab and Ctrl+C" 597 32.80 5
}
copied() {
  SEEN="«$(xclip -o -selection clipboard 2>/dev/null)» on the clipboard"
  [[ $(xclip -o -selection clipboard 2>/dev/null) == "$1" ]]
}

# A middle-button paste converts at once, without the line break that came
# with the text: 1000 typed and erased, then 5000 pasted into the CFP field.
test_middle_paste() {
  start_x
  start_plinvor
  wait_for_focus
  xdotool key --delay 80 1 0 0 0 BackSpace BackSpace BackSpace BackSpace
  printf '5000\n' | xclip -selection primary -i 2>/dev/null
  click_in edcfp 2
  expect_fields "after the middle-button paste of 5000" 5000 274.85 41.90
}

# A pasted amount is judged whole: written with the locale's own grouping
# it converts, grouped otherwise it was written in another convention (12,50
# for 12.50 in en_US) and is refused, never read 100 times too large.
# test_paste_convention LOCALE CFP FF CFP FF TEXT...: the first CFP and FF
# are the conversion of 70 euros, the second that of 1,234.56 euros; each
# TEXT after + must convert as 1,234.56 euros, each after - be refused. A
# refused paste leaves 7 in the euro field, so that the 0 typed after it
# makes 70: a sign to read rather than an absence to wait for. The first
# refused text is also pasted with the middle button.
test_paste_convention() {
  local locale=$1 cfp70=$2 ff70=$3 cfp=$4 ff=$5 text middle=
  shift 5
  start_x
  start_plinvor LANG="$locale" LC_ALL="$locale"
  click_in edeuro
  for text in "$@"; do
    xdotool key --delay 80 ctrl+a 7
    printf '%s' "${text:1}" | xclip -selection clipboard -i 2>/dev/null
    xdotool key --delay 80 ctrl+a ctrl+v
    if [[ $text == +* ]]; then
      expect_fields "after Ctrl+V of «${text:1}» under $locale" "$cfp" "$ff" "${text:1}"
    else
      xdotool key --delay 80 End 0
      expect_fields "after Ctrl+V of «${text:1}» under $locale, then End and 0" "$cfp70" "$ff70" 70
      [[ -n $middle ]] || middle=${text:1}
    fi
  done
  [[ -n $middle ]] || return 0
  xdotool key --delay 80 ctrl+a 7
  printf '%s' "$middle" | xclip -selection primary -i 2>/dev/null
  click_in edeuro 2
  xdotool key --delay 80 End 0
  expect_fields "after a middle-button paste of «$middle» under $locale, then End and 0" "$cfp70" "$ff70" 70
}

# A press on a key-coloured pixel, (180, 163) in the gap between the first two
# frames, goes to the window beneath, and the window does not move; a press
# on the opaque skin does not reach the window beneath.
test_click_through() {
  local log=$ARTIFACTS/beneath.log x0 y0
  start_x
  xev -geometry 600x450+400+120 -event button >"$log" 2>&1 &
  started+=($!)
  wait_for 5 "the window beneath to be mapped" window_named 'Event Tester'
  start_plinvor
  x0=$WX y0=$WY
  click_at 20 180
  click_at 180 163
  wait_for 3 "the press at (180, 163) to reach the window beneath" \
    grep -q "root:($((x0 + 180)),$((y0 + 163)))" "$log"
  # The window beneath gets its events in order: had the press on the skin
  # reached it, it would be logged before the one through the gap.
  (($(grep -c ButtonPress "$log") == 1)) ||
    fail "a press on the opaque skin at (20, 180) reached the window beneath: $(grep -A2 ButtonPress "$log" | grep root)"
  window_at "$x0" "$y0" || fail "the press at (180, 163) moved the window from $x0,$y0 to $WX,$WY"
}

# A left press on the skin, the close disc's rim outside the hotspot included,
# moves the window with the pointer until the release; a right press does not.
# X, Y and the drag are in screen pixels, whatever the desktop's scale.
test_drag() { # WINDOW_MANAGER(none|openbox) BUTTON X Y: drags by (+100, +60) from (X, Y)
  local x0 y0
  start_x
  [[ $1 == none ]] || start_openbox
  start_plinvor
  x0=$WX y0=$WY
  press_at "$3" "$4" "$2"
  sleep 0.1
  glide_to $(($3 + 100)) $(($4 + 60))
  release "$2"
  if (($2 == 1)); then
    wait_for 3 "a drag by (+100, +60) from $x0,$y0 to move the window to $((x0 + 100)),$((y0 + 60))" \
      window_at $((x0 + 100)) $((y0 + 60))
  else
    events_handled "a drag with button $2"
    window_at "$x0" "$y0" || fail "a drag with button $2 moved the window from $x0,$y0 to $WX,$WY"
  fi
}

# A click on the skin is no drag, however quick: press and release 0 or 5 ms
# apart, the release come and gone before the program handles the press.
# Under a window manager the window then stays where it is when the pointer
# moves on, and the next key reaches the field that has the focus. Each
# round types a digit, which the next round's reading (a triple click in the
# field) leaves selected, to be replaced.
test_quick_click() {
  local x0 y0 gap got digit=1
  start_x
  start_openbox
  start_plinvor
  wait_for_focus
  x0=$WX y0=$WY
  for gap in 0 0 0 0.005 0.005 0.005; do
    # On the logo panel; one xdotool for the press and the release, so that
    # the gap between them is the one asked for.
    if [[ $gap == 0 ]]; then
      click_at 135 52
    else
      xdotool mousemove --sync $((WX + 135)) $((WY + 52)) mousedown 1 sleep $gap mouseup 1
    fi
    sleep 0.4
    xdotool mousemove $((WX + 185)) $((WY + 82))
    xdotool type $digit
    # Reading the field is the round trip: the program has handled the
    # click, the move and the key, and asked the window manager for any
    # move, before it offers the field's text.
    got=$(field_text edcfp)
    window_at "$x0" "$y0" ||
      fail "after a click on the skin (press and release ${gap}s apart) and a move of the pointer," \
           "the window went from $x0,$y0 to $WX,$WY"
    [[ $got == "$digit" ]] ||
      fail "after a click on the skin (press and release ${gap}s apart), the key $digit:" \
           "the CFP field shows «$got»"
    digit=$((digit + 1))
  done
}

# A press and release at (358, 80), inside the close hotspot, ends the program
# with 0; at a desktop scale SCALE, on the first device pixel of that logical
# pixel (Qt rounds a pointer position to the nearest logical pixel when it
# picks the widget under it, so the pixel's right half already counts as 359).
test_hotspot_close() { # [SCALE]
  local scale=${1:-1}
  start_x
  start_plinvor
  click_at "$(scaled 358 "$scale")" "$(scaled 80 "$scale")"
  wait_exit 5
  ((EXIT_CODE == 0)) || fail "closing by the hotspot gave exit code $EXIT_CODE"
}

# A press on the hotspot released outside it neither closes nor moves the window.
test_hotspot_release_outside() {
  local x0 y0
  start_x
  start_plinvor
  x0=$WX y0=$WY
  press_at 340 80
  sleep 0.1
  glide_to 180 60
  release
  events_handled "a press on the hotspot released outside it"
  ! process_ended "$PLINVOR_PID" || fail "a press on the hotspot released outside it ended the program"
  find_window || fail "a press on the hotspot released outside it unmapped the window"
  window_at "$x0" "$y0" || fail "a press on the hotspot released outside it moved the window from $x0,$y0 to $WX,$WY"
}

# Alt+F4 closes the window and ends the program with 0, with or without a window manager.
test_alt_f4() { # WINDOW_MANAGER: none or openbox
  start_x
  [[ $1 == none ]] || start_openbox
  start_plinvor
  wait_for_focus
  xdotool key alt+F4
  wait_exit 5
  ((EXIT_CODE == 0)) || fail "Alt+F4 gave exit code $EXIT_CODE"
}

# When the X server goes away under the program, it ends with 1 after one
# line of its own, in the user's language, that names the display lost (no
# line of Qt's or Xlib's), and writes no crash report: nothing went wrong in
# the program itself.
test_display_lost() { # LOCALE LINE_START
  local want out reports=
  start_x
  want="$2 xcb (DISPLAY=$DISPLAY)"
  start_plinvor LANG="$1" LC_ALL="$1"
  stop_virtual_x
  wait_exit 10
  ((EXIT_CODE == 1)) || fail "losing the X server gave exit code $EXIT_CODE"
  out=$(<"$ARTIFACTS/plinvor.log")
  [[ $out == "$want" ]] || fail "on losing the X server Plinvor said «$out», expected «$want»"
  [[ ! -d $XDG_STATE_HOME ]] || reports=$(find "$XDG_STATE_HOME" -type f)
  [[ -z $reports ]] || fail "losing the X server wrote a crash report: $reports"
}

# The window opens where the form description places it, at its size; wherever its skin is
# key-coloured the screen shows the desktop beneath, and no pixel in its
# rectangle is pure red. The arguments go to the program's environment.
test_screenshot() {
  local window=$ARTIFACTS/window.png
  start_x
  start_plinvor "$@"
  window_geometry
  [[ "$WX,$WY ${WW}x$WH" == "$WIN_X,$WIN_Y ${WIN_W}x$WIN_H" ]] ||
    fail "the window is at $WX,$WY, ${WW}x$WH; expected $WIN_X,$WIN_Y, ${WIN_W}x$WIN_H"
  screenshot screen
  convert "$ARTIFACTS/screen.png" -crop "${WIN_W}x$WIN_H+$WX+$WY" +repage "$window"
  check_see_through "$window"
}
# At a desktop scale (Xft.dpi or QT_SCALE_FACTOR) the window is its logical
# size times the scale, wholly on the screen, it looks as check_scaled_see_through
# says, and a press on a key-coloured pixel reaches the window beneath. The arguments after SCALE go to the program's
# environment. (A screen whose size the scale does not divide is one logical
# pixel wider than its device pixels, as Qt rounds it: the 3x case runs on
# 1440x1080.)
test_scaled() { # SCALE [NAME=VALUE...]
  local scale=$1 log=$ARTIFACTS/beneath.log w h px py
  shift
  w=$(scaled "$WIN_W" "$scale") h=$(scaled "$WIN_H" "$scale")
  start_x
  start_plinvor "$@"
  window_geometry
  [[ "${WW}x$WH" == "${w}x$h" ]] || fail "at scale $scale the window is ${WW}x$WH, expected ${w}x$h"
  on_screen || fail "at scale $scale the window at $WX,$WY ${WW}x$WH is not wholly on the ${SCREEN:-1280x1024} screen"
  xdotool mousemove 0 0 # the pointer off the window, and no hint
  sleep 0.3
  screenshot screen
  convert "$ARTIFACTS/screen.png" -crop "${WW}x$WH+$WX+$WY" +repage "$ARTIFACTS/window.png"
  check_scaled_see_through "$ARTIFACTS/window.png" "$scale"
  # A window beneath (mapped over it, then Plinvor raised over that: there
  # is no window manager), and a press in the gap between the first two
  # frames, at the middle of its logical pixel.
  xev -geometry "${WW}x$WH+$WX+$WY" -event button >"$log" 2>&1 &
  started+=($!)
  wait_for 5 "the window beneath to be mapped" window_named 'Event Tester'
  xdotool windowraise "$WIN"
  sleep 0.2
  px=$(middle 180 "$scale") py=$(middle 163 "$scale")
  xdotool mousemove --sync $((WX + px)) $((WY + py)) click 1
  wait_for 3 "the press at window pixel ($px, $py) to reach the window beneath" \
    grep -q "root:($((WX + px)),$((WY + py)))" "$log"
}
on_screen() {
  local sw=${SCREEN:-1280x1024}
  ((WX >= 0 && WY >= 0 && WX + WW <= ${sw%x*} && WY + WH <= ${sw#*x}))
}

# On a screen too small for the stored place (465, 178), the window opens
# just inside it, its close disc on the screen and working.
test_small_screen() {
  local sw=${SCREEN%x*} sh=${SCREEN#*x}
  start_x
  start_plinvor
  on_screen || fail "on a ${SCREEN} screen the window is at $WX,$WY ${WW}x$WH"
  local want_x=$((WIN_X + WIN_W > sw ? sw - WIN_W : WIN_X)) want_y=$((WIN_Y + WIN_H > sh ? sh - WIN_H : WIN_Y))
  window_at "$want_x" "$want_y" || fail "on a ${SCREEN} screen the window is at $WX,$WY, expected $want_x,$want_y"
  [[ $(pixel $((WX + 342)) $((WY + 69))) == '#FFFFFF' ]] || fail "the close disc's face is not on the screen"
  click_at 358 80
  wait_exit 5
  ((EXIT_CODE == 0)) || fail "closing by the hotspot gave exit code $EXIT_CODE"
}

# 10 MB on the clipboard: Ctrl+V, Ctrl+V held down (auto-repeat), and the
# same text as the X selection pasted with the middle button, into the CFP
# field that holds 12: each is refused whole, the field still shows 12 and
# the others its conversion, the program lives on and stays under 100 MB.
test_huge_paste() {
  local peak
  start_x
  start_plinvor
  wait_for_focus
  xdotool key --delay 80 1 2
  head -c 10000000 /dev/zero | tr '\0' '7' >"$TMP/clip"
  xclip -selection clipboard -i "$TMP/clip" 2>/dev/null
  xdotool key ctrl+v
  xdotool keydown ctrl keydown v
  sleep 3
  xdotool keyup v keyup ctrl
  xclip -selection primary -i "$TMP/clip" 2>/dev/null
  xdotool mousemove --sync $((WX + 270)) $((WY + FIELD_TOP[edcfp] + 10)) click 2
  ! process_ended "$PLINVOR_PID" || fail "Plinvor ended during the pastes"
  expect_fields "after the pastes" 12 0.66 0.10
  peak=$(awk '/VmHWM/ { print int($2 / 1024) }' "/proc/$PLINVOR_PID/status")
  ((peak < 100)) || fail "Plinvor's peak memory reached $peak MB"
}

# Through the real accessibility bus a screen reader finds the three fields
# under their currency names, with their descriptions, in the language of the
# user's locale, their texts as they change, the focus where it is (and a
# focus event naming the field that Tab enters), and the close hotspot as a
# push button named in that language, whose press action ends the program
# with 0. See accessibility.py.
test_accessibility() { # LANGUAGE LOCALE
  start_x
  start_accessibility_bus
  start_plinvor QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG="$2" LC_ALL="$2"
  wait_for_focus
  # Debian's interpreter: pyatspi and gi are its packages.
  /usr/bin/python3 "$(dirname "$0")/accessibility.py" "$PLINVOR_PID" "$1" ||
    fail "the accessibility checks failed (above)"
  wait_exit 5
  ((EXIT_CODE == 0)) || fail "the close button's Press action gave exit code $EXIT_CODE"
}

# With no display, the one line on standard error is in the first of the
# user's message languages that the program has (LANGUAGE's list first, then
# LC_ALL, LC_MESSAGES, LANG), English when it has none of them.
test_no_display_language() {
  local settings want out code
  local fr="Plinvor : impossible d'ouvrir un affichage : essayé xcb (DISPLAY=(non défini))"
  local en="Plinvor: cannot open a display: tried xcb (DISPLAY=(unset))"
  while IFS='|' read -r settings want; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM -u LANGUAGE \
      -u LC_ALL -u LC_MESSAGES -u LANG $settings "$PLINVOR" 2>&1 </dev/null) && code=0 || code=$?
    ((code == 1)) || fail "with «$settings» the program ended with $code: $out"
    [[ $out == "${!want}" ]] || fail "with «$settings» the program said «$out», expected «${!want}»"
  done <<'CASES'
LANG=fr_FR.UTF-8|fr
LANG=en_US.UTF-8|en
LC_ALL=fr_CA.UTF-8|fr
LANG=en_US.UTF-8 LC_MESSAGES=fr_FR.UTF-8|fr
LANG=fr_FR.UTF-8 LC_MESSAGES=en_US.UTF-8|en
LC_ALL=en_US.UTF-8 LC_MESSAGES=fr_FR.UTF-8|en
LANG=fr_FR.UTF-8 LANGUAGE=en:fr|en
LANG=de_DE.UTF-8 LANGUAGE=de:fr|fr
LANG=de_DE.UTF-8|en
LANG=C|en
|en
CASES
}

# A platform that QT_QPA_PLATFORM names and Qt does not have is said not to
# exist, in the user's language; one that it has (Qt reads names in any case)
# is named with its setting, options and all.
test_no_display_unknown_platform() {
  local locale platforms want out code
  while IFS='|' read -r locale platforms want; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u LANGUAGE -u LC_MESSAGES LANG="$locale" \
      LC_ALL="$locale" QT_QPA_PLATFORM="$platforms" "$PLINVOR" 2>&1 </dev/null) && code=0 || code=$?
    ((code == 1)) || fail "with QT_QPA_PLATFORM=$platforms the program ended with $code: $out"
    [[ $out == "$want" ]] || fail "with QT_QPA_PLATFORM=$platforms the program said «$out», expected «$want»"
  done <<'CASES'
en_US.UTF-8|x11|Plinvor: cannot open a display: tried x11 (no such platform)
fr_FR.UTF-8|x11|Plinvor : impossible d'ouvrir un affichage : essayé x11 (aucune plateforme de ce nom)
en_US.UTF-8|foo:size=2;XCB|Plinvor: cannot open a display: tried foo:size=2 (no such platform), then XCB (DISPLAY=(unset))
fr_FR.UTF-8|xcb:nograb;foo|Plinvor : impossible d'ouvrir un affichage : essayé xcb:nograb (DISPLAY=(non défini)), puis foo (aucune plateforme de ce nom)
CASES
}

window_named() { xdotool search --onlyvisible --name "^$1\$" >/dev/null; }

list_cases_if_asked "$@"
CASE=$1 PLINVOR=$2 SKIN_BMP=$3 ARTIFACTS=$4
harness_begin
run_case "$CASE"
echo "PASS: $CASE"
