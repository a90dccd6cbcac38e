#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# package_test.sh CASE ARCH MSI ZIP EXE PRODUCT_CODE CLOSE_WINDOW ARTIFACT_DIR [FIELD_READER]
#
# One check of the Windows packages MSI and ZIP of the program EXE as built
# for ARCH (i686 or x86_64), the installer having the product code
# PRODUCT_CODE, named by CASE:
#   zip       the portable archive holds Plinvor.exe, byte for byte the one
#             built, and the licence;
#   msi       the installer's tables: the product, its per-machine scope,
#             its platform, its folder, its shortcut and its icon;
#   install   installed with msiexec under Wine: the program in Program Files
#             (x86 for the 32-bit one), the Start menu shortcut, the entry in
#             the installed apps; the installed program shows its window and
#             ends with code 0 on WM_CLOSE (CLOSE_WINDOW asks it), as does the
#             one that the shortcut starts; then uninstalled, and every one
#             of these is gone.
# Under Wine: WINE (default: wine, else /usr/lib/wine/wine64) in the
# WINEPREFIX of the environment, on DISPLAY when it is set, else on a
# private X server with openbox, of its own.
set -euo pipefail

source "$(dirname "$0")/../../lib/cases.sh"

case:zip()     { test_zip; }
case:msi()     { test_msi; }
case:install() { test_install; }

fail() { echo "FAIL: $*" >&2; exit 1; }

test_zip() {
  local listing unpacked
  [[ -f $ZIP ]] || fail "no archive $ZIP"
  listing=$(unzip -Z1 "$ZIP" | sort)
  [[ $listing == $'LICENSE.txt\nPlinvor.exe' ]] || fail "the archive holds «$listing», not Plinvor.exe and LICENSE.txt"
  unpacked=$(mktemp)
  unzip -p "$ZIP" Plinvor.exe >"$unpacked"
  if ! cmp -s "$unpacked" "$EXE"; then
    rm -f "$unpacked"
    fail "the archive's Plinvor.exe differs from $EXE"
  fi
  rm -f "$unpacked"
  unzip -p "$ZIP" LICENSE.txt | tr -d '\r' | cmp -s - "$SRC/LICENSE" || fail "the archive's LICENSE.txt is not LICENSE"
}

# msi_table TABLE: the installer's table TABLE, tab-separated, one row a line
# (the first three lines are the column names, types and key).
msi_table() { msiinfo export "$MSI" "$1" | tr -d '\r' | tail -n +4; }

test_msi() {
  local properties template program_files shortcuts
  [[ -f $MSI ]] || fail "no installer $MSI"
  properties=$(msi_table Property)
  # The product code as the build derives it (upper or lower case alike).
  grep -qix "ProductCode	{$PRODUCT_CODE}" <<<"$properties" ||
    fail "the product code is not {$PRODUCT_CODE}: $(grep ProductCode <<<"$properties")"
  for want in "ProductName	Plinvor" "Manufacturer	Plinvor" \
    "ALLUSERS	1" "ARPPRODUCTICON	plinvor.ico"; do
    grep -qxF "$want" <<<"$properties" || fail "no property «${want/	/ = }» in: $properties"
  done
  # The platform: the summary's template, and where the program goes.
  template=$(msiinfo suminfo "$MSI" | sed -n 's/^Template: //p')
  case $ARCH in
    x86_64) [[ $template == x64\;* ]] || fail "template «$template»: not a 64-bit installer"; program_files=ProgramFiles64Folder ;;
    i686) [[ $template == Intel\;* ]] || fail "template «$template»: not a 32-bit installer"; program_files=ProgramFilesFolder ;;
  esac
  msi_table Directory | grep -qP "^INSTALLFOLDER\t$program_files\tPlinvor$" ||
    fail "the program's folder is not $program_files\\Plinvor: $(msi_table Directory)"
  shortcuts=$(msi_table Shortcut)
  [[ $(wc -l <<<"$shortcuts") -eq 1 ]] || fail "not one shortcut: $shortcuts"
  grep -qP "^StartMenuShortcut\tProgramMenuFolder\tPlinvor\tProgram\t\[#PlinvorExe\]\t" <<<"$shortcuts" ||
    fail "the shortcut is not Plinvor in the Start menu's Programs, to the installed Plinvor.exe: $shortcuts"
  msi_table Icon | grep -q '^plinvor\.ico' || fail "no icon in the installer"
}

# The state of an installation, as the tests look at it.
uninstall_key() {
  local key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{$PRODUCT_CODE}"
  [[ $ARCH == i686 ]] && key="HKLM\\Software\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{$PRODUCT_CODE}"
  echo "$key"
}
program_dir() {
  case $ARCH in
    x86_64) echo "$WINEPREFIX/drive_c/Program Files/Plinvor" ;;
    i686) echo "$WINEPREFIX/drive_c/Program Files (x86)/Plinvor" ;;
  esac
}
# The Start menu's Programs folder of all users, where Windows puts a
# per-machine package's shortcut; Wine 8 puts it in the installing user's
# (whose Start menu shows both). The one that holds it, or the first.
shortcut() {
  local all="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Plinvor.lnk"
  local user="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Plinvor.lnk"
  if [[ -e $user && ! -e $all ]]; then echo "$user"; else echo "$all"; fi
}
# In the registry's 64-bit view, whichever loader runs reg (the 32-bit one
# would see the 32-bit view, where the 64-bit package's entry is not).
registered_name() { "$WINE" reg query "$(uninstall_key)" /v DisplayName /reg:64 2>/dev/null | tr -d '\r' | sed -n 's/^ *DisplayName *REG_SZ *//p'; }
# Where a Plinvor entry is, for the failure messages.
all_entries() {
  local key
  for key in 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' \
    'HKLM\Software\WOW6432Node\Microsoft\Windows\CurrentVersion\Uninstall'; do
    "$WINE" reg query "$key" /s /reg:64 2>/dev/null | tr -d '\r' | grep -B2 -A2 Plinvor || true
  done
}

msiexec() { # /i or /x
  local status=0
  "$WINE" msiexec "$1" "$MSI_W" /qn /l*v "$(winepath_w "$ARTIFACTS/msiexec$1.log")" || status=$?
  ((status == 0)) || fail "msiexec $1 exited with $status (log: $ARTIFACTS/msiexec${1}.log)"
}
winepath_w() { "$WINE" winepath -w "$1" 2>/dev/null | tr -d '\r'; }

# run_until_closed WHAT COMMAND...: starts COMMAND, waits for the window
# "Plinvor Euro" to be mapped on the X server, closes it with WM_CLOSE and
# fails unless COMMAND ends with code 0.
run_until_closed() {
  local what=$1 pid status=0
  shift
  "$@" >"$ARTIFACTS/program.out" 2>&1 &
  pid=$!
  if ! timeout 20 xdotool search --sync --onlyvisible --name '^Plinvor Euro$' >/dev/null; then
    kill "$pid" 2>/dev/null || true
    fail "$what: no window «Plinvor Euro» shows within 20 s"
  fi
  check_installed_program_converts
  "$WINE" "$CLOSE_WINDOW" 'Plinvor Euro' 10000 || fail "$what: the window did not close on WM_CLOSE"
  wait "$pid" || status=$?
  ((status == 0)) || fail "$what: exit code $status after WM_CLOSE (output: $ARTIFACTS/program.out)"
}

# --- The installed program converts: wired to the field reader ---
# FIELD_READER prints the three amount fields' texts of the running
# window, one a line (CFP francs, French francs, euros). Typed 1000 into the
# CFP franc field, which has the focus at start, the installed program must
# show its conversion, as the Linux window tests check it.
check_installed_program_converts() {
  if [[ -z $FIELD_READER ]]; then
    echo "NOTE: no field reader given: the installed program's conversion is not checked"
    return 0
  fi
  [[ -f $FIELD_READER ]] || fail "no field reader $FIELD_READER"
  local window fields
  window=$(xdotool search --onlyvisible --name '^Plinvor Euro$' | head -n 1)
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  xdotool type --delay 50 1000
  local i
  for ((i = 0; i < 50; i++)); do
    fields=$("$WINE" "$FIELD_READER" | tr -d '\r')
    [[ $fields != $'1000\n54.97\n8.38' ]] || break
    sleep 0.1
  done
  [[ $fields == $'1000\n54.97\n8.38' ]] || fail "the installed program shows «${fields//$'\n'/ | }» for 1000 CFP francs, not 1000 | 54.97 | 8.38"
}

test_install() {
  [[ -f $MSI ]] || fail "no installer $MSI"
  [[ -n ${WINEPREFIX:-} ]] || fail "no WINEPREFIX: the test installs into a prefix of its own, never ~/.wine"
  MSI_W=$(winepath_w "$MSI")
  # What an interrupted earlier run may have left installed.
  "$WINE" msiexec /x "$MSI_W" /qn >/dev/null 2>&1 || true

  msiexec /i
  local exe lnk
  exe="$(program_dir)/Plinvor.exe" lnk=$(shortcut)
  [[ -f $exe ]] || fail "no $exe after installing (Program Files holds: $(ls "$(dirname "$(program_dir)")"))"
  cmp -s "$exe" "$EXE" || fail "the installed Plinvor.exe differs from the one built"
  [[ -f "$(program_dir)/LICENSE.txt" ]] || fail "no LICENSE.txt beside the installed program"
  [[ -f $lnk ]] || fail "no shortcut $lnk after installing"
  [[ $(registered_name) == Plinvor ]] || fail "no entry «Plinvor» under $(uninstall_key); entries: $(all_entries)"

  run_until_closed "the installed Plinvor.exe" "$WINE" "$(winepath_w "$exe")"
  FIELD_READER='' run_until_closed "the Start menu shortcut" "$WINE" start /wait /unix "$lnk"

  msiexec /x
  [[ ! -e $exe ]] || fail "$exe is left after uninstalling"
  [[ ! -e "$(program_dir)" ]] || fail "$(program_dir) is left after uninstalling: $(ls -A "$(program_dir)")"
  [[ ! -e $lnk ]] || fail "the shortcut $lnk is left after uninstalling"
  [[ -z $(registered_name) ]] || fail "the entry under $(uninstall_key) is left after uninstalling"
}

# A display for the window: the caller's, or the Windows tests' Wine session
# (a private X server with openbox, in the caller's prefix) of its own.
ensure_display() {
  [[ -z ${DISPLAY:-} ]] || return 0
  [[ -n ${WINEPREFIX:-} ]] || return 0  # test_install says what is missing
  local wine=$WINE
  source "$SRC/tests/win32/e2e/session.sh"
  WINE=$wine
  trap wine_session_end EXIT
  wine_session_begin "$ARTIFACTS/session" "$WINEPREFIX"
}

list_cases_if_asked "$@"
CASE=$1 ARCH=$2 MSI=$3 ZIP=$4 EXE=$5 PRODUCT_CODE=$6 CLOSE_WINDOW=$7 ARTIFACTS=$8 FIELD_READER=${9:-}
SRC=$(cd "$(dirname "$0")/../../.." && pwd)
WINE=${WINE:-$(command -v wine || echo /usr/lib/wine/wine64)}
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
mkdir -p "$ARTIFACTS"
[[ $CASE != install ]] || ensure_display
run_case "$CASE"
echo "PASS: $CASE"
