# SPDX-License-Identifier: MIT
# The names of the Windows packages and the codes of the installer, for the
# build that makes them (CMakeLists.txt here) and the tests that install them
# (tests/win32/package). Included; sets:
#   PLINVOR_MSI, PLINVOR_ZIP      the packages' paths, in the build folder
#   PLINVOR_MSI_ARCH              wixl's name of the platform: x86 or x64
#   PLINVOR_MSI_PRODUCT_NAME      the name in the installed apps and of the
#                                 Start menu shortcut
#   PLINVOR_MSI_PROGRAM_FILES     the installer's folder for programs
#   PLINVOR_MSI_UPGRADE_CODE, PLINVOR_MSI_COMPONENT_GUID, PLINVOR_MSI_PRODUCT_CODE
set(arch ${CMAKE_SYSTEM_PROCESSOR})
set(package_name Plinvor-${PROJECT_VERSION}-${arch})
set(PLINVOR_MSI ${CMAKE_BINARY_DIR}/${package_name}.msi)
set(PLINVOR_ZIP ${CMAKE_BINARY_DIR}/${package_name}.zip)

# Each architecture is a product of its own, with an upgrade code and a
# component of its own, so that a 32-bit and a 64-bit Plinvor never take
# each other for an older version. These codes never change. Both may be
# installed side by side: each has a name of its own, so that the installed
# apps tell them apart and each has a shortcut of its own, which removing
# the other leaves in place.
if(arch STREQUAL x86_64)
  set(PLINVOR_MSI_PRODUCT_NAME "Plinvor")
  set(PLINVOR_MSI_ARCH x64)
  set(PLINVOR_MSI_PROGRAM_FILES ProgramFiles64Folder)
  set(PLINVOR_MSI_UPGRADE_CODE 4768CB4A-1E2E-4ABE-930B-C3FC1818B54C)
  set(PLINVOR_MSI_COMPONENT_GUID 588E0A75-EDC0-43C9-B13D-678F9FADD11C)
elseif(arch STREQUAL i686)
  set(PLINVOR_MSI_PRODUCT_NAME "Plinvor (32 bits)")
  set(PLINVOR_MSI_ARCH x86)
  set(PLINVOR_MSI_PROGRAM_FILES ProgramFilesFolder)
  set(PLINVOR_MSI_UPGRADE_CODE 674FA16A-ABAD-442B-9419-59594DAA4068)
  set(PLINVOR_MSI_COMPONENT_GUID AA70C770-2E36-4956-981D-3353E0F1B13F)
else()
  message(FATAL_ERROR "No Windows installer is defined for the processor ${arch}")
endif()

# The product code follows from the upgrade code and the version: one code
# per release, the same in every build of it. A random one per build (wixl's
# Id="*") would make two builds of one version two products, which the
# major upgrade does not replace (same version) and Windows then lists twice.
string(UUID PLINVOR_MSI_PRODUCT_CODE NAMESPACE ${PLINVOR_MSI_UPGRADE_CODE}
  NAME "Plinvor ${PROJECT_VERSION}" TYPE SHA1 UPPER)
