# Installation of the program beside its data files, its menu entry, icons,
# metainfo, manual page and copyright, and the Debian package built from the
# same rules.
include(GNUInstallDirs)
include(cmake/release_files.cmake)

# Folders readable by everyone whatever the umask of the user installing.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The program reads its data files from the directory of its real executable,
# so both go into one private directory; bin/ holds only a link to it.
set(PANUVO_INSTALL_APPDIR lib/panuvo)

install(TARGETS panuvo RUNTIME DESTINATION ${PANUVO_INSTALL_APPDIR})
# A stripped install (`--strip`, and the package) also drops the compilers'
# version notes, as Debian's own packages do.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${PANUVO_INSTALL_APPDIR}/panuvo\"
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()")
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
set(panuvo_desktop_source ${CMAKE_SOURCE_DIR}/desktop/${PANUVO_APP_ID}.desktop)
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

install(FILES ${PANUVO_RELEASE_DIR}/${PANUVO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PANUVO_RELEASE_DIR}/panuvo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright ${PANUVO_RELEASE_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/panuvo)

include(cmake/package.cmake)
