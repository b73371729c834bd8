# SPDX-License-Identifier: MIT
# `cpack -G DEB` in the build folder builds a Debian package of what `cmake --install` installs.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

set(CPACK_PACKAGE_NAME gusset)
set(CPACK_PACKAGE_VENDOR "The gusset developers")
set(CPACK_PACKAGE_CONTACT "The gusset developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Gives the gusset plate thickness and the weld sizes and lengths of bracing\nconnections on a column face, in a beam-column corner and where two braces\ncross. The interface is in Persian.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
if(GUSSET_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${GUSSET_HOMEPAGE})
endif()
# dpkg-shlibdeps adds the Qt 6 libraries the program links; the platform plugins and the fonts
# that stand in for the windows' faces are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-noto-core, fonts-liberation, fonts-dejavu-core")

include(CPack)
