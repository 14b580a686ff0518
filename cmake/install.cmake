# Installation of the program beside its data files, its menu entry and
# icons, and the Debian package built from the same rules.
include(GNUInstallDirs)

# The program reads its data files from the directory of its real executable,
# so both go into one private directory; bin/ holds only a link to it.
set(PANUVO_INSTALL_APPDIR lib/panuvo)

install(TARGETS panuvo RUNTIME DESTINATION ${PANUVO_INSTALL_APPDIR})
install(FILES ${PANUVO_DATA_FILES} DESTINATION ${PANUVO_INSTALL_APPDIR})

# A relative link, so that the installed tree works under any prefix and
# when staged with DESTDIR.
file(RELATIVE_PATH panuvo_link_target /prefix/${CMAKE_INSTALL_BINDIR}
     /prefix/${PANUVO_INSTALL_APPDIR}/panuvo)
set(panuvo_link ${CMAKE_BINARY_DIR}/install/panuvo)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install)
file(CREATE_LINK ${panuvo_link_target} ${panuvo_link} SYMBOLIC)
install(FILES ${panuvo_link} DESTINATION ${CMAKE_INSTALL_BINDIR})

# The menu entry, written at install time for the prefix installed to.
set(panuvo_desktop_source ${CMAKE_SOURCE_DIR}/desktop/panuvo.desktop)
configure_file(${CMAKE_SOURCE_DIR}/desktop/install-entry.cmake.in
               ${CMAKE_BINARY_DIR}/install/install-entry.cmake @ONLY)
install(SCRIPT ${CMAKE_BINARY_DIR}/install/install-entry.cmake)

set(panuvo_icon_dir ${CMAKE_SOURCE_DIR}/desktop/icons)
set(PANUVO_ICON_SIZES 16 32 48 64 128 256)
install(FILES ${panuvo_icon_dir}/panuvo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS PANUVO_ICON_SIZES)
    install(FILES ${panuvo_icon_dir}/panuvo-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME panuvo.png)
endforeach()

include(cmake/package.cmake)
