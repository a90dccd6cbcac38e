# SPDX-License-Identifier: MIT
# The cases of a test script, sourced by it. The script defines one function
# for each case, named case:NAME, that runs it, e.g.
#   case:convert.en_US() { test_convert en_US.UTF-8 54.97 8.38; }
# Then:
#   list_cases_if_asked "$@"   with --list, prints the names in the order the
#                              script defines them and exits (the build
#                              registers one test for each);
#   run_case NAME              runs that case; an unknown name exits with 2.

list_cases_if_asked() {
  [[ ${1:-} == --list ]] || return 0
  # declare -F alone sorts by name; with extdebug it gives each function's
  # line, so the list keeps the script's order.
  (
    shopt -s extdebug
    for name in $(compgen -A function case:); do declare -F "$name"; done
  ) | sort -k2,2n | cut -d' ' -f1 | sed 's/^case://'
  exit 0
}

run_case() {
  declare -F "case:$1" >/dev/null || { echo "unknown case: $1" >&2; exit 2; }
  "case:$1"
}
