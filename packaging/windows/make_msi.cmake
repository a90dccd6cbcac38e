# SPDX-License-Identifier: MIT
# Makes the installer MSI from WXS with wixl, the same bytes from the same
# files (packaging/windows/CMakeLists.txt runs it, in the stage folder):
#   cmake -D WIXL=<wixl> -D PYTHON=<python3> -D ARCH=<x86|x64> -D WXS=<wxs>
#         -D MSI=<msi> -D NAMESPACE=<upgrade code> -D EPOCH=<seconds>
#         -D FILES=<staged files> -P make_msi.cmake
#
# wixl (msitools 0.101) leaves two things to chance and has no option for
# either: the package code (the summary's revision number), random whatever
# the Package element says, and the summary's creation and last-saved
# times, the time it runs. msi_summary.py sets them afterwards, in place,
# and checks what it wrote: the package code follows from the files that
# make the package (the .wxs and the staged files), so the same files give
# the same code and any change another, as Windows Installer wants; the
# times are EPOCH. The cabinet inside takes each file's modification time
# (the stage's are EPOCH) as local time: wixl runs in UTC.
foreach(variable WIXL PYTHON ARCH WXS MSI NAMESPACE EPOCH FILES)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "make_msi.cmake: ${variable} is not given")
  endif()
endforeach()

set(contents "")
foreach(file IN LISTS WXS FILES)
  get_filename_component(name ${file} NAME)
  file(SHA256 ${file} hash)
  string(APPEND contents "${hash}  ${name}\n")
endforeach()
string(UUID package_code NAMESPACE ${NAMESPACE} NAME "${contents}" TYPE SHA1 UPPER)

file(REMOVE ${MSI})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC
    ${WIXL} --arch ${ARCH} -D PlinvorExe=Plinvor.exe -D Licence=LICENSE.txt -D Icon=plinvor.ico
    -o ${MSI}.new ${WXS}
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/msi_summary.py ${MSI}.new {${package_code}} ${EPOCH}
  COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${MSI}.new ${MSI})
