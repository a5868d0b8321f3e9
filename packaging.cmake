# Install rules and the Debian package: the programs in bin/, the man pages in
# share/man/man1 and man5, the README in share/doc/zelko-golfer. Included after app/, so
# every program target it names is defined. zelkoinf and zelkoprg stand side by side, where
# zelkoinf looks first for the score keeper it starts.
include(GNUInstallDirs)

install(TARGETS zelkoprg zelkoinf zelko RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

add_subdirectory(man)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/zelko-golfer)

# cpack -G DEB in the build folder: zelko-golfer_VERSION_ARCH.deb.
set(CPACK_PACKAGE_NAME zelko-golfer)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ZELKO GOLFER")
set(CPACK_PACKAGE_CONTACT "ZELKO GOLFER maintainers <maintainers@users.noreply.c-seed-3e54f4ad.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personal golf score keeper for the terminal")
set(CPACK_PACKAGE_DESCRIPTION
    "Records golf rounds hole by hole, lists them by course, shows a round as a scorecard\n\
against par, prints scorecards and year-to-date reports (also as PDF) and switches between\n\
years, full screen in an 80 x 25 terminal (zelkoprg, with the help pages of zelkoinf).\n\
The command zelko exports and imports rounds as CSV or JSON, checks and undeletes, and\n\
gives statistics and an estimated handicap index, also as a web dashboard in the browser\n\
(zelko serve).")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries the programs link, found by dpkg-shlibdeps; the terminal descriptions
# that ncurses reads at run time and the font that PDF printouts embed for the characters
# beyond Latin-1 are data, not libraries, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ncurses-base, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ncurses-term")
# zelko serve --open starts the desktop's browser with xdg-open when it is there.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xdg-utils")
set(CPACK_GENERATOR DEB)
include(CPack)
