# The Debian package (scripts/package.sh), made by CPack from the install rules above.
#
# Debian's archive has a terminal game in a package named sudoku (its command is
# /usr/games/sudoku). A package of ours with that name would be taken by apt for an older version
# of that game and replaced by it on the next upgrade, and both would own
# /usr/share/doc/sudoku; under its own name ours installs beside the game.
set(SUDOKU_PACKAGE_NAME quenbrel-sudoku)
set(SUDOKU_PACKAGE_MAINTAINER "The SuDoKu developers <sudoku@quenbrel.org>"
    CACHE STRING "Maintainer field of the Debian package: name <address>")

# Debian wants the licence and a changelog in the package's documentation folder; a plain install
# leaves them out (EXCLUDE_FROM_ALL) and CPack installs them as a second project. The changelog's
# date is the release date of this version in the metainfo.
set(metainfo "${PROJECT_SOURCE_DIR}/resources/desktop/org.quenbrel.Sudoku.metainfo.xml")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${metainfo}")
file(STRINGS "${metainfo}" release REGEX "<release version=\"${PROJECT_VERSION}\" date=\"")
if(NOT release MATCHES "date=\"([0-9-]+)\"")
  message(FATAL_ERROR "${metainfo} has no release ${PROJECT_VERSION} with its date")
endif()
execute_process(COMMAND date -R -u -d "${CMAKE_MATCH_1} 12:00" OUTPUT_VARIABLE release_date
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(changelog "${PROJECT_BINARY_DIR}/debian/changelog")
configure_file("${CMAKE_CURRENT_LIST_DIR}/changelog.in" "${changelog}" @ONLY)
execute_process(COMMAND gzip -9 -n -f "${changelog}" COMMAND_ERROR_IS_FATAL ANY)
set(doc_dir "${CMAKE_INSTALL_DATADIR}/doc/${SUDOKU_PACKAGE_NAME}")
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION "${doc_dir}" RENAME copyright
        COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES "${changelog}.gz" DESTINATION "${doc_dir}" COMPONENT debian EXCLUDE_FROM_ALL)
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};sudoku;ALL;/"
                                 "${PROJECT_BINARY_DIR};sudoku;debian;/")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${SUDOKU_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "The SuDoKu developers")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SUDOKU_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sudoku puzzles with step-by-step hints")
set(CPACK_PACKAGE_DESCRIPTION [[
A Sudoku program for one player. It makes new puzzles at five levels,
checks every entry, and gives step-by-step hints from a fixed chain of
deduction techniques that always ends in a naked or hidden single, with a
candidate grid beside the playing grid. It solves grids, saves and opens
them as .sdk text files, keeps games in progress in .sdx files, opens the
grids other programs write, prints them, and speaks French and English.

The package also holds sudoku-cli, the same hint engine and solver on the
command line, for batch work and benchmarks.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian's section games is for programs in /usr/games, where the other sudoku lives.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the programs' own links; Qt's platform plugins are only recommended by
# its libraries, yet the window cannot open without them.  Liberation gives the printed pages
# their face; DejaVu the arrows and signs of the hint log and the walkthroughs (no Liberation
# face has them), drawn otherwise as empty boxes.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
