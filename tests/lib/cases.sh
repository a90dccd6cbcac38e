# The table of cases of a test script, sourced by it. The script defines
# cases(), which prints one case a line: its name, then the command that runs
# it. Then:
#   list_cases_if_asked "$@"   with --list, prints the names and exits (the
#                              build registers one test for each);
#   run_case NAME              runs that case; an unknown name exits with 2.

list_cases_if_asked() {
  [[ ${1:-} == --list ]] || return 0
  cases | cut -d' ' -f1
  exit 0
}

run_case() {
  local command
  command=$(cases | awk -v name="$1" '$1 == name { sub(/^[^ ]+ +/, ""); print }')
  [[ -n $command ]] || { echo "unknown case: $1" >&2; exit 2; }
  eval "$command"
}
