# The files that describe this release to the system beside the program: the
# AppStream metainfo and the manual page, written from their sources with the
# version and date of the release, and the package's changelog. Debian keeps
# manual pages and changelogs gzipped; -n leaves the name and time out, so
# every build writes the same bytes.
set(PANUVO_APP_ID org.panuvo.Panuvo)
set(PANUVO_MAINTAINER "Panuvo maintainers <maintainers@users.noreply.c-seed-e2a53d6b.example>")
set(PANUVO_RELEASE_DIR ${CMAKE_BINARY_DIR}/release)

configure_file(${CMAKE_SOURCE_DIR}/desktop/${PANUVO_APP_ID}.metainfo.xml.in
               ${PANUVO_RELEASE_DIR}/${PANUVO_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/panuvo.1.in ${PANUVO_RELEASE_DIR}/panuvo.1 @ONLY)
# The package's changelog is the Debian one, which holds every release.
configure_file(${CMAKE_SOURCE_DIR}/debian/changelog ${PANUVO_RELEASE_DIR}/changelog COPYONLY)

find_program(GZIP gzip REQUIRED)
set(PANUVO_RELEASE_GZIPPED)
foreach(name panuvo.1 changelog)
    set(plain ${PANUVO_RELEASE_DIR}/${name})
    add_custom_command(
        OUTPUT ${plain}.gz
        COMMAND ${GZIP} -9nkf ${plain}
        DEPENDS ${plain}
        COMMENT "Compressing ${name}"
        VERBATIM)
    list(APPEND PANUVO_RELEASE_GZIPPED ${plain}.gz)
endforeach()
add_custom_target(panuvo_release_files ALL DEPENDS ${PANUVO_RELEASE_GZIPPED})
