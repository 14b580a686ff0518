# The version and date of this release, read from the newest entry of
# debian/changelog, the one place they are written: the program's
# --version, both Debian packages, the metainfo and the manual page take them
# from here. Included before project(), which takes the version.
set(panuvo_changelog ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${panuvo_changelog})

file(STRINGS ${panuvo_changelog} panuvo_changelog_head LIMIT_COUNT 1)
if(NOT panuvo_changelog_head MATCHES "^panuvo \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\) ")
    message(FATAL_ERROR "debian/changelog does not begin with \"panuvo (X.Y.Z) \": "
                        "${panuvo_changelog_head}")
endif()
set(PANUVO_VERSION ${CMAKE_MATCH_1})

# The entry's closing line: " -- Name <address>  Day, DD Mon YYYY HH:MM:SS +ZZZZ".
file(STRINGS ${panuvo_changelog} panuvo_changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT panuvo_changelog_trailer MATCHES "^ -- .+ <.+>  (.+)$")
    message(FATAL_ERROR "debian/changelog's newest entry has no closing line with a date")
endif()
execute_process(COMMAND date -u -d "${CMAKE_MATCH_1}" +%F
                OUTPUT_VARIABLE PANUVO_RELEASE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE panuvo_date_result)
if(NOT panuvo_date_result EQUAL 0)
    message(FATAL_ERROR "date cannot read debian/changelog's date ${CMAKE_MATCH_1}")
endif()
