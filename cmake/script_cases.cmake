# SPDX-License-Identifier: MIT
# script_cases(SCRIPT VAR): the cases that the test script SCRIPT lists with
# `SCRIPT --list` (one name a line), into VAR; the build is configured again
# when the script changes. Each script keeps its list of cases in one place.
function(script_cases script var)
  execute_process(COMMAND bash ${script} --list
    OUTPUT_VARIABLE cases OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" cases "${cases}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
  set(${var} ${cases} PARENT_SCOPE)
endfunction()
