#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows crash reporter end to end: runs crash_probe_win32.exe under
# Wine, on the X display in $DISPLAY (with a window manager on it), in one
# mode per case, and checks the exit code, the message box (it appears with
# the application title, and Return dismisses it), and the report file that
# standard error names.
#   crash_test.sh --list                 the cases
#   crash_test.sh CASE PROBE.exe [WINE]  runs one; WINE defaults to `wine`
# Wine runs in $WINEPREFIX (default ~/.wine). Wine sets LOCALAPPDATA from
# the prefix's user profile whatever the Unix environment says, so the
# reports go to the prefix's AppData\Local\Plinvor; the test removes the
# report it checked.
set -euo pipefail
source "$(dirname "$0")/../../lib/cases.sh"

# The cases, one a line: case:NAME runs the case NAME (tests/lib/cases.sh).
#                                   mode                 exit box  what the report holds (extended regular expressions, one a line)
case:access_violation()     { check access-violation    1 yes "^Exception: EXCEPTION_ACCESS_VIOLATION \(0xC0000005\)$
^Message: .* at address 0x[0-9a-f]+, reading address 0x0$
^Where: an unhandled structured exception \(the program ends\)$
$(fault_frame ProbeReadThroughNull)"; }
case:write_violation()      { check write-violation     1 yes "^Exception: EXCEPTION_ACCESS_VIOLATION \(0xC0000005\)$
, writing address 0x0$
$(fault_frame ProbeWriteThroughNull)"; }
case:divide_by_zero()       { check divide-by-zero      1 yes "^Exception: EXCEPTION_INT_DIVIDE_BY_ZERO \(0xC0000094\)$
$(fault_frame ProbeDivideByZero)"; }
case:illegal_instruction()  { check illegal-instruction 1 yes "^Exception: EXCEPTION_ILLEGAL_INSTRUCTION \(0xC000001D\)$
$(fault_frame ProbeIllegalInstruction)"; }
# The overflow faults in ___chkstk_ms (libgcc's stack probe), which has no
# unwind data or debug information: the trace has that frame only.
case:stack_overflow()       { check stack-overflow      1 yes "^Exception: EXCEPTION_STACK_OVERFLOW \(0xC00000FD\)$
^  #0  crash_probe_win32\.exe\+0x[0-9a-f]+"; }
case:terminate()            { check terminate           1 yes "^Where: std::terminate \(the program ends\)$
^Exception: std::runtime_error$
^Message: probe: thrown through a noexcept function$
  #[0-9]+ +crash_probe_win32\.exe\+0x[0-9a-f]+  ProbeThrowThroughNoexcept"; }
case:throw_from_body()      { check throw-from-body     1 yes "^Where: the program body \(the program ends\)$
^Exception: std::runtime_error$
^Message: probe: thrown from the body$"; }
case:throw_int_from_body()  { check throw-int-from-body 1 yes "^Exception: int$
^Message: Unknown exception$"; }
case:report_current()       { check report-current      0 no  "^Where: the probe \(it goes on\)$
^Exception: std::invalid_argument$
^Message: probe: reported and caught$"; }
case:access_violation.fr()  { LANG=fr_FR.UTF-8 check access-violation 1 yes "^=== Rapport de plantage de Plinvor ===$
^Où : une exception structurée non traitée \(le programme se termine\)$
^Message : .* à l'adresse 0x[0-9a-f]+, en lisant l'adresse 0x0$
^Trace de la pile
$(fault_frame ProbeReadThroughNull)"; }
case:restore()              { check_restore; }

list_cases_if_asked "$@"
[[ $# -ge 2 ]] || { echo "usage: $0 CASE PROBE.exe [WINE]" >&2; exit 2; }
case_name=$1
probe=$2
wine=${3:-wine}
: "${DISPLAY:?the test needs an X display with a window manager (DISPLAY)}"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=${LANG:-en_US.UTF-8}
unset LC_ALL
prefix=${WINEPREFIX:-$HOME/.wine}
title=$(basename "$probe" .exe)  # the application title of crash_probe_win32.exe

work=$(mktemp -d)
probe_pid=
report=
cleanup() {
  [[ -z $probe_pid ]] || kill "$probe_pid" 2>/dev/null || true
  [[ -z $report ]] || rm -f "$report"
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL ($case_name): $*" >&2
  for f in "$work"/stdout "$work"/stderr; do [[ -s $f ]] && { echo "--- $f" >&2; cat "$f" >&2; }; done
  [[ -z ${report:-} || ! -f ${report:-} ]] || { echo "--- report" >&2; cat "$report" >&2; }
  exit 1
}

# A frame of the faulting function in the probe, with its offset in the
# exe, and main's callers below it: the walk went through the whole stack.
fault_frame() {
  echo "^  #0  crash_probe_win32\.exe\+0x[0-9a-f]+  $1\+0x[0-9a-f]+ \(.*crash_probe\.cpp:[0-9]+\)"
}

# The window of the message box, once it is there (at most 60 s).
wait_for_box() {
  local i id
  for ((i = 0; i < 600; i++)); do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1) || true
    [[ -n $id ]] && { echo "$id"; return 0; }
    kill -0 "$probe_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Waits (at most 30 s) for the probe to end; its exit code in `status`.
wait_for_probe() {
  local i
  for ((i = 0; i < 300; i++)); do
    kill -0 "$probe_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$probe_pid" 2>/dev/null && fail "the probe did not end"
  status=0
  wait "$probe_pid" || status=$?
  probe_pid=
}

# The Unix path of a Windows path of Wine's drives.
unix_path() {
  local windows=$1 drive rest
  drive=$(tr '[:upper:]' '[:lower:]' <<<"${windows:0:2}")
  rest=${windows:2}
  echo "$(readlink -f "$prefix/dosdevices/$drive")${rest//\\//}"
}

check() {
  local mode=$1 want_status=$2 want_box=$3 patterns=$4 id written line
  "$wine" "$probe" "$mode" >"$work/stdout" 2>"$work/stderr" &
  probe_pid=$!
  if [[ $want_box == yes ]]; then
    id=$(wait_for_box) || fail "no message box titled \"$title\" appeared"
    # The report is written before the box shows.
    grep -q '^Crash report written to \|^Rapport de plantage écrit dans ' "$work/stderr" ||
      fail "the box came before the report"
    xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers Return
  fi
  wait_for_probe
  [[ $status -eq $want_status ]] || fail "exit code $status, expected $want_status"
  written=$(sed -n 's/^\(Crash report written to \|Rapport de plantage écrit dans \)//p' "$work/stderr" | tr -d '\r')
  [[ -n $written ]] || fail "standard error names no report"
  [[ $written == [A-Z]:\\*\\AppData\\Local\\Plinvor\\crash-*.txt ]] ||
    fail "the report is not in the user's AppData\\Local\\Plinvor: $written"
  report=$(unix_path "$written")
  [[ -f $report ]] || fail "no report file at $report"
  if [[ $mode == report-current ]]; then
    grep -qxF "returned: $written" <(tr -d '\r' <"$work/stdout") || fail "ReportCurrentException returned another path"
  fi
  tr -d '\r' <"$report" | sed '1s/^\xEF\xBB\xBF//' >"$work/report"
  while IFS= read -r line; do
    grep -qE -- "$line" "$work/report" || fail "the report has no line matching: $line"
  done <<<"$patterns"
  grep -qE '^(Program|Programme) ?: Plinvor [0-9]+\.[0-9]+\.[0-9]+, process' "$work/report" ||
    fail "the report does not name the program's version"
  grep -qE '^(Time|Heure) ?: [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} UTC$' "$work/report" ||
    fail "the report has no time"
  # Below main, the frames of its callers (the C runtime's start-up, the
  # system's thread start): the walk went through the whole stack.
  [[ $mode == stack-overflow ]] || awk '/  main\+0x/ { seen = 1; next } seen && /^  #[0-9]/ { below++ } END { exit !(below >= 1) }' \
    "$work/report" || fail "the trace stops at main or misses it"
  [[ $(tail -n1 "$work/report") =~ ^===\ (end\ of\ report|fin\ du\ rapport)\ ===$ ]] ||
    fail "the report does not end with its last line"
  echo "ok: $case_name (exit $status, report $written)"
}

check_restore() {
  "$wine" "$probe" restore >"$work/stdout" 2>"$work/stderr" &
  probe_pid=$!
  wait_for_probe
  [[ $status -eq 0 ]] || fail "exit code $status: $(cat "$work/stdout")"
  [[ ! -s $work/stderr ]] || fail "the reporter said something: $(cat "$work/stderr")"
  echo "ok: $case_name"
}

run_case "$case_name"
