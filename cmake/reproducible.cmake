# SPDX-License-Identifier: MIT
#
# Reproducible builds: one commit, built in any folder, at any time, by any
# user with any umask, gives the same bytes in every artifact (the Debian
# packages, and for Windows Plinvor.exe, its debug file, the MSI and the
# zip). scripts/check-reproducible builds twice and compares.
#
#   PLINVOR_SOURCE_DATE_EPOCH  the one time stamp that artifacts carry:
#                              SOURCE_DATE_EPOCH from the environment when it
#                              is set, else the commit's time, else (a tree
#                              without Git) the release date
#   PLINVOR_SOURCE_PREFIX      the folder that debug information and
#                              __FILE__ name instead of the source tree
#
# What it sets for every target: build paths mapped to PLINVOR_SOURCE_PREFIX,
# and on Windows no link time in the PE header. CPack, rcc, and Debian's
# mingw-w64 objcopy and strip (which rewrite the PE header's time) read
# SOURCE_DATE_EPOCH from the environment: the Debian package's configuration
# sets it for CPack, and every custom command and build event runs with it.

function(plinvor_reproducible_build)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch $ENV{SOURCE_DATE_EPOCH})
  else()
    # The commit's time; a new commit or another checkout configures again.
    set(epoch "")
    find_package(Git QUIET)
    if(GIT_FOUND)
      execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      execute_process(COMMAND ${GIT_EXECUTABLE} symbolic-ref -q HEAD
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE branch OUTPUT_STRIP_TRAILING_WHITESPACE)
      set(refs --git-path HEAD --git-path packed-refs)
      if(branch)
        list(APPEND refs --git-path ${branch})
      endif()
      execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse ${refs}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE refs OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      string(REPLACE "\n" ";" refs "${refs}")
      foreach(file IN LISTS refs)
        cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        if(EXISTS ${file} AND NOT IS_DIRECTORY ${file})
          set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
        endif()
      endforeach()
    endif()
    if(epoch STREQUAL "")
      # No Git: a tree unpacked from an archive takes the release date.
      execute_process(COMMAND date -u -d "${PLINVOR_RELEASE_DATE} 12:00" +%s
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is «${epoch}», not a number of seconds")
  endif()
  set(PLINVOR_SOURCE_DATE_EPOCH ${epoch} PARENT_SCOPE)

  # Debug information, __FILE__ and assertions name the source tree as
  # /usr/src/plinvor, wherever it was checked out; a build folder outside it
  # as /usr/src/plinvor/build. A debugger finds the files again with, in
  # gdb, `set substitute-path /usr/src/plinvor <your checkout>`. The last
  # map that matches wins.
  set(prefix /usr/src/plinvor)
  set(PLINVOR_SOURCE_PREFIX ${prefix} PARENT_SCOPE)
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=${prefix})
  cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${PROJECT_BINARY_DIR} NORMALIZE binary_inside)
  if(NOT binary_inside)
    add_compile_options(-ffile-prefix-map=${PROJECT_BINARY_DIR}=${prefix}/build)
  endif()

  if(WIN32)
    # GNU ld writes the link's time into the PE header unless told not to;
    # without it the field is 0, which Windows does not read.
    add_link_options(LINKER:--no-insert-timestamp)
  endif()

  # Every custom command and build event runs with SOURCE_DATE_EPOCH: the Qt
  # resource compiler, which otherwise writes each file's modification time
  # into the program, and the Windows program's objcopy and strip, which
  # otherwise write the time they run into its PE header.
  set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}")
endfunction()
