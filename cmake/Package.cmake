# The Debian package, zelmo_<version>_<architecture>.deb with the project's version, made by
# "cpack -G DEB" in a build directory (scripts/package.sh). Its dependencies are those of the
# shared libraries the program links, found by dpkg-shlibdeps, the sound libraries it opens,
# and the font that the window's look is drawn with.
if(NOT TARGET zelmo)
  return()
endif()

# The package's documents: its copyright, and its changelog compressed as Debian keeps it.
add_custom_command(OUTPUT changelog.gz
                   COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/changelog > changelog.gz
                   DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog)
add_custom_target(zelmo_changelog ALL DEPENDS changelog.gz)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The package's directories have the usual modes, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelmo)
set(CPACK_PACKAGE_VENDOR Dudazo-Zazoz)
set(CPACK_PACKAGE_CONTACT "Dudazo-Zazoz <zelmo@dudazo-zazoz.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "wake-up alarm that plays a melody at the set time")
# Lines of at most 80 characters, as terminals show them.
set(CPACK_PACKAGE_DESCRIPTION
    "Zelmo is a small desktop wake-up alarm with a Russian user interface.
Its window shows the current time, as text or on seven-segment digits, and
counts down the time left to the alarm in Russian words. At the set moment
the chosen melody plays as square-wave tones, the timbre of a PC speaker,
over and over, until it is stopped.

Melodies are read from a plain text file, one melody per line; the choice is
remembered from one run to the next.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.dudazo-zazoz.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# "MS Sans Serif" is drawn with DejaVu Sans, which holds every Cyrillic letter; the toolkit's
# own menus and buttons speak Russian with its translations. The sound server's client
# library and ALSA's are opened at the first ringing rather than linked, so dpkg-shlibdeps
# does not see them: named here, with the versions their shlibs files ask.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-core, qt6-translations-l10n, libasound2 (>= 1.2.8), libpulse0 (>= 16.1+dfsg1)")
# The toolkit's Wayland plugin: on a Wayland desktop without XWayland the program runs there.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/PackageStage.cmake)
include(CPack)

# Where the tests make the package of that build, and its name.
set(ZELMO_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE ZELMO_PACKAGE_ARCHITECTURE
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
set(ZELMO_PACKAGE_FILE zelmo_${PROJECT_VERSION}_${ZELMO_PACKAGE_ARCHITECTURE}.deb)
