# The files that describe this release to the system beside the program: the
# AppStream metainfo, the manual page and the package's changelog and
# copyright, written from their sources with the version and date of the
# release. Debian keeps manual pages and changelogs gzipped; -n leaves the
# name and time out, so every build writes the same bytes.
set(PANUVO_APP_ID org.panuvo.Panuvo)
set(PANUVO_MAINTAINER "Panuvo maintainers <maintainers@users.noreply.c-seed-e2a53d6b.example>")
set(PANUVO_RELEASE_DIR ${CMAKE_BINARY_DIR}/release)

execute_process(COMMAND date -u -R -d "${PANUVO_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE PANUVO_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE date_result)
if(NOT date_result EQUAL 0)
    message(FATAL_ERROR "date cannot read the release date ${PANUVO_RELEASE_DATE}")
endif()

# The licence's text below its copyright line, as a paragraph of the
# machine-readable copyright file: every line indented, empty lines as " .".
file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSE license_lines)
list(FIND license_lines "Permission is hereby granted, free of charge, to any person obtaining a copy"
     license_start)
list(SUBLIST license_lines ${license_start} -1 license_lines)
list(TRANSFORM license_lines PREPEND " ")
list(TRANSFORM license_lines REPLACE "^ $" " .")
list(JOIN license_lines "\n" PANUVO_LICENSE_TEXT)

configure_file(${CMAKE_SOURCE_DIR}/desktop/${PANUVO_APP_ID}.metainfo.xml.in
               ${PANUVO_RELEASE_DIR}/${PANUVO_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${PANUVO_RELEASE_DIR}/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/panuvo.1.in ${PANUVO_RELEASE_DIR}/panuvo.1 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${PANUVO_RELEASE_DIR}/changelog @ONLY)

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
