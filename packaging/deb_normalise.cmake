# SPDX-License-Identifier: MIT
# CPack's post-build script (CPACK_POST_BUILD_SCRIPTS): writes each Debian
# package it made again with deb_normalise.py, without what the umask and
# the build folder left in it, before CPack copies them beside the build.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(
    COMMAND ${CPACK_PLINVOR_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/deb_normalise.py ${package} $ENV{SOURCE_DATE_EPOCH}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
