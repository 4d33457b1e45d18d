# SPDX-License-Identifier: GPL-3.0-or-later
# Included from the top CMakeLists.txt. `cmake --install build --prefix P`
# lays Brontolex out as desktop programs are:
#
#   P/lib/brontolex/           the program folder: the executable, its audio
#                              module and every file it loads, side by side as
#                              in the build
#   P/bin/brontolex            a link to the executable; the program finds its
#                              files from /proc/self/exe, so the link is enough
#   P/share/applications/      the desktop entry
#   P/share/icons/hicolor/     the icon at each size, drawn by tools/design
#   P/share/metainfo/          the AppStream metadata for software centres
#   P/share/doc/brontolex/     the licence and the package's copyright file
#
# Nothing is built here: install from a build that is complete.

set(program_folder lib/brontolex)

install(TARGETS brontolex RUNTIME DESTINATION ${program_folder})
install(TARGETS brontolex_audio LIBRARY DESTINATION ${program_folder})
# Whatever else the generators put in the program folder goes beside them, so
# a new kind of file cannot be left behind.
install(DIRECTORY "${BRONTOLEX_PROGRAM_DIR}/" DESTINATION ${program_folder}
        PATTERN brontolex EXCLUDE
        PATTERN "${CMAKE_SHARED_MODULE_PREFIX}brontolex_audio${CMAKE_SHARED_MODULE_SUFFIX}" EXCLUDE)

set(packaging_dir "${CMAKE_CURRENT_BINARY_DIR}/packaging")
file(MAKE_DIRECTORY "${packaging_dir}/bin")
file(CREATE_LINK "../${program_folder}/brontolex" "${packaging_dir}/bin/brontolex" SYMBOLIC)
install(PROGRAMS "${packaging_dir}/bin/brontolex" DESTINATION bin)

configure_file("${CMAKE_CURRENT_LIST_DIR}/desktop-entry.desktop.in"
               "${packaging_dir}/${BRONTOLEX_DESKTOP_ID}.desktop" @ONLY)
install(FILES "${packaging_dir}/${BRONTOLEX_DESKTOP_ID}.desktop" DESTINATION share/applications)

configure_file("${CMAKE_CURRENT_LIST_DIR}/metainfo.xml.in"
               "${packaging_dir}/${BRONTOLEX_DESKTOP_ID}.metainfo.xml" @ONLY)
install(FILES "${packaging_dir}/${BRONTOLEX_DESKTOP_ID}.metainfo.xml" DESTINATION share/metainfo)

install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" "${CMAKE_CURRENT_LIST_DIR}/copyright"
        DESTINATION share/doc/brontolex)

get_property(icon_theme_dir GLOBAL PROPERTY BRONTOLEX_ICON_THEME_DIR)
install(DIRECTORY "${icon_theme_dir}" DESTINATION share/icons)

# `cpack -G DEB` in the build folder (or scripts/package.sh) makes
# brontolex_<version>-<release>_<arch>.deb. dpkg-shlibdeps works out the
# library packages it needs; the font is only recommended, since the program
# falls back to another when Comic Neue is missing.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brontolex)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION [[
A catalogue of 45 dinosaur species for children: a picture of each, its name
spoken aloud, its facts, and picture panels of its hip bones, family tree,
size, period and fossil sites. A memory game of eight pairs of dinosaurs
comes with it.]])
set(CPACK_PACKAGE_CONTACT "Brontolex maintainers <maintainers@users.noreply.c-seed-aa6a1aa2.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-comic-neue)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
