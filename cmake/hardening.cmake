# SPDX-License-Identifier: MIT
#
# The protections that a Debian package gets from dpkg-buildflags
# (DEB_BUILD_MAINT_OPTIONS=hardening=+all), for every target of the build:
# users run what the README, scripts/run and the package build, and each of
# them gets these flags from here rather than from the environment.
#
#   -fstack-protector-strong    canaries on frames with arrays or taken addresses
#   -D_FORTIFY_SOURCE=3         checked memcpy, read... (__*_chk) where sizes are known
#   -fstack-clash-protection    large frames probed page by page, never jumped over
#   -fcf-protection             CET landing pads and return checks on x86
#   -Wformat -Werror=format-security   no printf format that is not a literal
#   PIE                         the executable loaded at a random address
#   -Wl,-z,relro -Wl,-z,now     every symbol bound at start, then the GOT read-only
#
# The sanitizer and fuzzing builds keep all of them but _FORTIFY_SOURCE: the
# fortified functions bypass AddressSanitizer's own checks of the same calls.

function(plinvor_harden_build)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    message(FATAL_ERROR "The hardening flags are written for GCC and Clang, not ${CMAKE_CXX_COMPILER_ID}")
  endif()

  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)

  # Level 3 rather than dpkg-buildflags' 2: at level 2 the compiler checks a
  # call only when it knows the destination's size at compile time, and in
  # this program each such call is then provably safe, so nothing is left to
  # check when it runs. Level 3 (GCC 12, glibc 2.34) also checks sizes known
  # only at run time, such as the digits copied into a formatted amount;
  # older compilers and C libraries take it as 2.
  # glibc only fortifies an optimised build (and warns in every file of one
  # that is not), so the Debug build goes without.
  if(NOT PLINVOR_SANITIZE AND NOT PLINVOR_FUZZ)
    add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=3>)
  endif()

  if(WIN32)
    # MinGW's counterparts: address space layout randomisation (with the
    # whole 64-bit range where there is one) and a non-executable data
    # section. The stack protector's runtime, libssp, is linked in when the
    # flag is given at link time too.
    add_link_options(-fstack-protector-strong LINKER:--dynamicbase LINKER:--nxcompat)
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
      add_link_options(LINKER:--high-entropy-va)
    endif()
    return()
  endif()

  if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i[3-6]86")
    add_compile_options(-fcf-protection)
  endif()
  add_compile_options(-fstack-clash-protection)
  add_link_options(LINKER:-z,relro LINKER:-z,now)

  # PIE: position-independent code everywhere, and executables linked as
  # such. Targets that CMake compiles with -fPIC (those using Qt, which asks
  # for it) still get -fPIC, which CMake puts after these options.
  add_compile_options(-fPIE)
  add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-pie>)
endfunction()
