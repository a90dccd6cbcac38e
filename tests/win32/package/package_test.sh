#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# package_test.sh CASE ARCH MSI ZIP EXE PRODUCT_CODE CLOSE_WINDOW ARTIFACT_DIR FIELD_READER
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
#             of these is gone;
#   side_by_side  installed beside OTHER_MSI, the other platform's installer:
#             two entries in the installed apps and two shortcuts, each of
#             its own name; removing the other leaves this one's program,
#             shortcut and entry in place.
# PRODUCT_NAME (environment) is the name the installer must give the product
# and its shortcut.
# Under Wine: WINE (default: wine, else /usr/lib/wine/wine64) in the
# WINEPREFIX of the environment, on DISPLAY when it is set, else on a
# private X server with openbox, of its own.
set -euo pipefail

source "$(dirname "$0")/../../lib/cases.sh"

case:zip()     { test_zip; }
case:msi()     { test_msi; }
case:install() { test_install; }
case:side_by_side() { test_side_by_side; }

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
msi_table() { msi_table_of "$MSI" "$1"; }
msi_table_of() { msiinfo export "$1" "$2" | tr -d '\r' | tail -n +4; }
# msi_property MSI NAME: the value of the property NAME in the installer MSI.
msi_property() { msi_table_of "$1" Property | awk -F'\t' -v n="$2" '$1 == n { print $2 }'; }

test_msi() {
  local properties template program_files shortcuts
  [[ -f $MSI ]] || fail "no installer $MSI"
  properties=$(msi_table Property)
  # The product code as the build derives it (upper or lower case alike).
  grep -qix "ProductCode	{$PRODUCT_CODE}" <<<"$properties" ||
    fail "the product code is not {$PRODUCT_CODE}: $(grep ProductCode <<<"$properties")"
  for want in "ProductName	$PRODUCT_NAME" "Manufacturer	Plinvor" \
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
  awk -F'\t' -v n="$PRODUCT_NAME" '$1 == "StartMenuShortcut" && $2 == "ProgramMenuFolder" &&
    ($3 == n || substr($3, length($3) - length(n)) == "|" n) && $4 == "Program" && $5 == "[#PlinvorExe]" { found = 1 } END { exit !found }' \
    <<<"$shortcuts" ||
    fail "the shortcut is not $PRODUCT_NAME in the Start menu's Programs, to the installed Plinvor.exe: $shortcuts"
  msi_table Icon | grep -q '^plinvor\.ico' || fail "no icon in the installer"
}

# The state of an installation, as the tests look at it.
# uninstall_key [ARCH CODE]: the entry of the product CODE built for ARCH
# (this installer's when not given) in the installed apps.
uninstall_key() {
  local arch=${1:-$ARCH} code=${2:-$PRODUCT_CODE}
  local key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{$code}"
  [[ $arch == i686 ]] && key="HKLM\\Software\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{$code}"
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
# shortcut [NAME]: the shortcut of that name (this installer's when not given).
shortcut() {
  local name=${1:-$PRODUCT_NAME}
  local all="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$name.lnk"
  local user="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$name.lnk"
  if [[ -e $user && ! -e $all ]]; then echo "$user"; else echo "$all"; fi
}
# In the registry's 64-bit view, whichever loader runs reg (the 32-bit one
# would see the 32-bit view, where the 64-bit package's entry is not).
# registered_name [ARCH CODE]
registered_name() { "$WINE" reg query "$(uninstall_key "$@")" /v DisplayName /reg:64 2>/dev/null | tr -d '\r' | sed -n 's/^ *DisplayName *REG_SZ *//p'; }
# Where a Plinvor entry is, for the failure messages.
all_entries() {
  local key
  for key in 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' \
    'HKLM\Software\WOW6432Node\Microsoft\Windows\CurrentVersion\Uninstall'; do
    "$WINE" reg query "$key" /s /reg:64 2>/dev/null | tr -d '\r' | grep -B2 -A2 Plinvor || true
  done
}

msiexec() { # /i or /x [MSI], this installer when not given
  local status=0 msi=${2:-$MSI} log
  log="$ARTIFACTS/msiexec$1-$(basename "$msi").log"
  "$WINE" msiexec "$1" "$(winepath_w "$msi")" /qn /l*v "$(winepath_w "$log")" || status=$?
  ((status == 0)) || fail "msiexec $1 $(basename "$msi") exited with $status (log: $log)"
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
  [[ $(registered_name) == "$PRODUCT_NAME" ]] || fail "no entry «$PRODUCT_NAME» under $(uninstall_key); entries: $(all_entries)"

  run_until_closed "the installed Plinvor.exe" "$WINE" "$(winepath_w "$exe")"
  FIELD_READER='' run_until_closed "the Start menu shortcut" "$WINE" start /wait /unix "$lnk"

  msiexec /x
  [[ ! -e $exe ]] || fail "$exe is left after uninstalling"
  [[ ! -e "$(program_dir)" ]] || fail "$(program_dir) is left after uninstalling: $(ls -A "$(program_dir)")"
  [[ ! -e $lnk ]] || fail "the shortcut $lnk is left after uninstalling"
  [[ -z $(registered_name) ]] || fail "the entry under $(uninstall_key) is left after uninstalling"
}

test_side_by_side() {
  [[ -f $MSI ]] || fail "no installer $MSI"
  [[ -f $OTHER_MSI ]] || fail "no installer $OTHER_MSI for the other platform (scripts/build-windows builds both)"
  local other_arch other_name other_code
  case $ARCH in x86_64) other_arch=i686 ;; i686) other_arch=x86_64 ;; esac
  other_name=$(msi_property "$OTHER_MSI" ProductName)
  other_code=$(msi_property "$OTHER_MSI" ProductCode | tr -d '{}')
  [[ $other_name != "$PRODUCT_NAME" ]] ||
    fail "both installers name the product «$PRODUCT_NAME»: the installed apps would not tell them apart"
  for msi in "$MSI" "$OTHER_MSI"; do "$WINE" msiexec /x "$(winepath_w "$msi")" /qn >/dev/null 2>&1 || true; done

  msiexec /i
  msiexec /i "$OTHER_MSI"
  [[ $(registered_name) == "$PRODUCT_NAME" ]] || fail "no entry «$PRODUCT_NAME» with both installed; entries: $(all_entries)"
  [[ $(registered_name "$other_arch" "$other_code") == "$other_name" ]] ||
    fail "no entry «$other_name» with both installed; entries: $(all_entries)"
  [[ -f $(shortcut) && -f $(shortcut "$other_name") ]] ||
    fail "not two shortcuts, «$PRODUCT_NAME» and «$other_name», with both installed"

  msiexec /x "$OTHER_MSI"
  [[ -f "$(program_dir)/Plinvor.exe" ]] || fail "removing «$other_name» removed $(program_dir)/Plinvor.exe"
  [[ -f $(shortcut) ]] || fail "removing «$other_name» removed the shortcut «$PRODUCT_NAME»"
  [[ ! -e $(shortcut "$other_name") ]] || fail "the shortcut «$other_name» is left after removing it"
  [[ $(registered_name) == "$PRODUCT_NAME" ]] || fail "removing «$other_name» removed the entry «$PRODUCT_NAME»"
  FIELD_READER='' run_until_closed "the shortcut «$PRODUCT_NAME» left" "$WINE" start /wait /unix "$(shortcut)"
  msiexec /x
  [[ ! -e $(shortcut) ]] || fail "the shortcut «$PRODUCT_NAME» is left after removing both"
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
CASE=$1 ARCH=$2 MSI=$3 ZIP=$4 EXE=$5 PRODUCT_CODE=$6 CLOSE_WINDOW=$7 ARTIFACTS=$8 FIELD_READER=$9
SRC=$(cd "$(dirname "$0")/../../.." && pwd)
WINE=${WINE:-$(command -v wine || echo /usr/lib/wine/wine64)}
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
mkdir -p "$ARTIFACTS"
[[ $CASE != install && $CASE != side_by_side ]] || ensure_display
run_case "$CASE"
echo "PASS: $CASE"
