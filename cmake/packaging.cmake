# The install layout of the program folder and the packages made from it:
#   <prefix>/velmorax, <prefix>/velmorax-start, <prefix>/bin/ (the helper programs),
#   <prefix>/README.md, <prefix>/share/applications/velmorax.desktop and the icon.
# velmorax.cfg is written beside the program, so the folder is the program's working directory.

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION .)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/packaging/velmorax-start DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/velmorax.svg
        DESTINATION share/icons/hicolor/scalable/apps)

# The desktop file names absolute paths, so it is written once the prefix is final.
set(VELMORAX_DESKTOP_FILE ${PROJECT_BINARY_DIR}/packaging/velmorax.desktop)
install(CODE "execute_process(COMMAND \${CMAKE_COMMAND}
    -DPREFIX=\${CMAKE_INSTALL_PREFIX}
    -DTEMPLATE=${PROJECT_SOURCE_DIR}/packaging/velmorax.desktop.in
    -DOUTPUT=${VELMORAX_DESKTOP_FILE}
    -P ${PROJECT_SOURCE_DIR}/cmake/desktop_file.cmake COMMAND_ERROR_IS_FATAL ANY)")
install(FILES ${VELMORAX_DESKTOP_FILE} DESTINATION share/applications)

# Both packages hold the same tree below /opt/velmorax; the .deb also adds a menu entry.
set(CPACK_PACKAGE_NAME velmorax)
set(CPACK_PACKAGE_VENDOR "Velmorax")
set(CPACK_PACKAGE_CONTACT "Velmorax <velmorax@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR TGZ DEB)
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /opt/velmorax)
set(CPACK_INSTALL_PREFIX /opt/velmorax)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so the library scan cannot see them: Qt's German texts and the SVG
# reader that draws the window icon.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${PROJECT_SOURCE_DIR}/packaging/postinst ${PROJECT_SOURCE_DIR}/packaging/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
