# The Debian package, made by CPack: "bash scripts/package.sh" configures a
# build for it (installation in /usr, DORNAVO_DEBIAN_PACKAGE=ON) and runs
# "cpack -G DEB".
include(GNUInstallDirs)

option(DORNAVO_DEBIAN_PACKAGE "Install the Debian package's copyright and changelog files" OFF)
set(DORNAVO_PACKAGE_MAINTAINER "Dornavo! maintainers <maintainers@dornavo.org>"
    CACHE STRING "Maintainer field of the Debian package")
set(DORNAVO_PACKAGE_RELEASE 1 CACHE STRING "Debian revision of the package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dornavo)
set(CPACK_PACKAGE_VENDOR "Dornavo!-TJ/KVL")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sample sizes for epidemiological surveys")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${DORNAVO_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${DORNAVO_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://dornavo.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The synopsis is the summary above; this is the long description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Dornavo! is a desktop calculator for the design of epidemiological surveys:
type a few planning parameters (an expected proportion, a precision, an
error risk, a power, a population size) and it answers with the number of
subjects to survey. Beside the sample-size calculators it runs Pearson's
chi-square test on a table of up to 6 x 6 counts and gives confidence
intervals.
.
The package holds the desktop program, dornavo, and dornavo-calc, which
runs the same calculator pages from the command line for scripts.")

# The help server setting in /etc is a configuration file: an upgrade keeps
# the administrator's version.
set(DORNAVO_CONFFILES)
if(DORNAVO_BUILD_GUI AND CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  string(APPEND DORNAVO_CONFFILES "${CMAKE_INSTALL_FULL_SYSCONFDIR}/dornavo/help-host\n")
endif()
if(DORNAVO_CONFFILES)
  file(WRITE ${CMAKE_BINARY_DIR}/debian/conffiles "${DORNAVO_CONFFILES}")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/debian/conffiles)
endif()

if(DORNAVO_DEBIAN_PACKAGE)
  set(doc ${CMAKE_BINARY_DIR}/debian/doc)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/copyright.in ${doc}/copyright @ONLY)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.Debian.in ${doc}/changelog.Debian @ONLY)
  add_custom_command(
    OUTPUT ${doc}/changelog.Debian.gz
    COMMAND ${DORNAVO_GZIP} -9nkf ${doc}/changelog.Debian
    DEPENDS ${doc}/changelog.Debian
    VERBATIM)
  add_custom_target(dornavo_debian_changelog ALL DEPENDS ${doc}/changelog.Debian.gz)
  install(FILES ${doc}/copyright ${doc}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dornavo)
endif()

include(CPack)
