# SPDX-License-Identifier: MIT
# What both Windows toolchain files share; they set PLINVOR_MINGW_TRIPLET.
set(CMAKE_SYSTEM_NAME Windows)
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR "${PLINVOR_MINGW_TRIPLET}")

# The POSIX-threads flavour of the compiler: its libstdc++ has std::thread
# and std::mutex, which the win32 flavour of GCC 12 lacks.
set(CMAKE_C_COMPILER ${PLINVOR_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PLINVOR_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${PLINVOR_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${PLINVOR_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthread linked in: an exe then imports only
# system DLLs, and runs wherever it is copied.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# ctest runs the test programs under Wine. Debian's wine64 package has no
# command on the PATH (that is the `wine` package's wrapper); its loader
# starts 32-bit programs too when wine32 is installed.
find_program(PLINVOR_WINE NAMES wine wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(PLINVOR_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PLINVOR_WINE})
endif()
