# SPDX-License-Identifier: MIT
# `cpack -G DEB` in the build folder builds a Debian package of what `cmake --install` installs.
set(CPACK_PACKAGE_NAME gusset)
set(CPACK_PACKAGE_VENDOR "${GUSSET_PUBLISHER}")
set(CPACK_PACKAGE_CONTACT "gusset developers <gusset@users.noreply.github.com>")
# A Debian synopsis doesn't repeat the package's name.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator of gusset plates and welds for steel bracing")
set(CPACK_PACKAGE_DESCRIPTION
    "Gives the gusset plate thickness and the weld sizes and lengths of bracing\nconnections on a column face, in a beam-column corner and where two braces\ncross. The interface is in Persian.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${GUSSET_PACKAGE_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# dpkg-shlibdeps adds the Qt 6 libraries the program links; the platform plugins and the fonts
# that stand in for the windows' faces are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, fonts-noto-core, fonts-liberation, fonts-dejavu-core")
# Qt's Wayland platform, so that the windows run natively on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

# The copyright file in Debian's machine-readable form and the changelog in Debian's form,
# compressed as dpkg expects: at the highest level, without a name or time stamp. The package is
# built by the program's own developers and its version has no Debian revision, so the package
# is native and its one changelog is changelog.gz.
set(debian_dir ${PROJECT_BINARY_DIR}/debian)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${debian_dir}/copyright @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${debian_dir}/changelog @ONLY)
execute_process(COMMAND gzip -9n -c ${debian_dir}/changelog
                OUTPUT_FILE ${debian_dir}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${debian_dir}/copyright ${debian_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)
