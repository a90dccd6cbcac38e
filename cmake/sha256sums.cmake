# SPDX-License-Identifier: MIT
# Writes SHA256SUMS beside the artifacts that a build publishes: one line
# per file, "<sha-256>  <name>" sorted by name, the format that
# `sha256sum -c SHA256SUMS` checks in that folder.
#
#   cmake -D SUMS=<folder>/SHA256SUMS -D FILES="<file>;<file>" -P sha256sums.cmake
#       the Windows build, after its packages
#   CPACK_POST_BUILD_SCRIPTS
#       CPack, after it made the Debian packages: it runs the script before
#       it copies them from CPACK_PACKAGE_FILES, in its own folders, to
#       CPACK_OUTPUT_FILE_PREFIX, where SHA256SUMS goes
if(NOT DEFINED SUMS AND DEFINED CPACK_PACKAGE_FILES)
  set(SUMS ${CPACK_OUTPUT_FILE_PREFIX}/SHA256SUMS)
  set(FILES ${CPACK_PACKAGE_FILES})
endif()
if(NOT SUMS OR NOT FILES)
  message(FATAL_ERROR "sha256sums.cmake: SUMS and FILES (or CPack's CPACK_PACKAGE_FILES) are needed")
endif()

set(entries "")
foreach(file IN LISTS FILES)
  get_filename_component(name ${file} NAME)
  list(APPEND entries "${name}|${file}")
endforeach()
list(SORT entries)
set(text "")
foreach(entry IN LISTS entries)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 file)
  file(SHA256 ${file} hash)
  string(APPEND text "${hash}  ${name}\n")
endforeach()
file(WRITE ${SUMS} "${text}")
