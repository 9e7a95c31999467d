# What `cmake --install` and `cpack -G DEB` put under the prefix: the program, the library of every
# layer a binding builds on with its headers, the docs, and the CMake package through which a
# project outside the tree finds them (find_package(campaign CONFIG), targets campaign::<layer>).
# examples/consumer is such a project; scripts/check-install.sh builds it against an installed prefix.
include(CMakePackageConfigHelpers)

# The program's own layer is built into the program: no binding links it, so it is not exported.
set(CAMPAIGN_EXPORTED_LIBRARIES ${CAMPAIGN_LAYER_LIBRARIES})
list(REMOVE_ITEM CAMPAIGN_EXPORTED_LIBRARIES campaign_app)

# Each header goes with its layer's library, sorted by the same table as the sources; a header no
# exported layer claims stops the configure rather than go missing from the package.
set(header_patterns)
foreach(folder IN LISTS CAMPAIGN_LAYERED_FOLDERS)
  if(NOT folder MATCHES "^(app|tests)$")
    list(APPEND header_patterns ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  endif()
endforeach()
file(GLOB_RECURSE CAMPAIGN_HEADERS CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${header_patterns})
# A header under an internal/ folder is its library's own (cmake/Layers.cmake): never installed.
list(FILTER CAMPAIGN_HEADERS EXCLUDE REGEX "(^|/)internal/")
foreach(header IN LISTS CAMPAIGN_HEADERS)
  campaign_layer_of(${header} layer)
  campaign_layer_built(${layer} built)
  if(NOT built)
    continue()
  endif()
  if(NOT campaign_${layer} IN_LIST CAMPAIGN_EXPORTED_LIBRARIES)
    message(FATAL_ERROR "${header} belongs to no installed layer of cmake/Layers.cmake")
  endif()
  list(APPEND headers_of_${layer} ${header})
endforeach()
foreach(library IN LISTS CAMPAIGN_EXPORTED_LIBRARIES)
  string(REGEX REPLACE "^campaign_" "" layer ${library})
  target_sources(${library} PUBLIC FILE_SET HEADERS BASE_DIRS ${CMAKE_SOURCE_DIR} FILES ${headers_of_${layer}})
endforeach()

set(CAMPAIGN_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/campaign)
# Two packages: the program (component "program": campaign, its manual, the docs) for players,
# testers and CI; the development files (component "development": the libraries, headers and the
# CMake package) for a project that binds the game.
set(CAMPAIGN_DEV_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/libcampaign-dev)
install(TARGETS campaign RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
# The SQLite store alone links SQLite (and a thread, its writer): its target has an export file of
# its own, which the package reads only when SQLite is there or the store is asked for.
set(CAMPAIGN_STORE_LIBRARIES ${CAMPAIGN_EXPORTED_LIBRARIES})
list(FILTER CAMPAIGN_STORE_LIBRARIES INCLUDE REGEX "^campaign_sqlite_store$")
set(CAMPAIGN_CORE_LIBRARIES ${CAMPAIGN_EXPORTED_LIBRARIES})
list(REMOVE_ITEM CAMPAIGN_CORE_LIBRARIES campaign_sqlite_store)
install(TARGETS ${CAMPAIGN_CORE_LIBRARIES} EXPORT campaignTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
        FILE_SET HEADERS DESTINATION ${CAMPAIGN_INSTALL_INCLUDEDIR} COMPONENT development)
install(EXPORT campaignTargets NAMESPACE campaign:: DESTINATION ${CAMPAIGN_INSTALL_CMAKEDIR} COMPONENT development)
if(CAMPAIGN_STORE_LIBRARIES)
  install(TARGETS ${CAMPAIGN_STORE_LIBRARIES} EXPORT campaignSqliteStoreTargets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
          FILE_SET HEADERS DESTINATION ${CAMPAIGN_INSTALL_INCLUDEDIR} COMPONENT development)
  install(EXPORT campaignSqliteStoreTargets NAMESPACE campaign:: DESTINATION ${CAMPAIGN_INSTALL_CMAKEDIR}
          COMPONENT development)
endif()
configure_package_config_file(cmake/campaignConfig.cmake.in ${CMAKE_BINARY_DIR}/campaignConfig.cmake
                              INSTALL_DESTINATION ${CAMPAIGN_INSTALL_CMAKEDIR})
# A new major version may change the binding surface; within one, a newer package serves older requests.
write_basic_package_version_file(${CMAKE_BINARY_DIR}/campaignConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/campaignConfig.cmake ${CMAKE_BINARY_DIR}/campaignConfigVersion.cmake
        DESTINATION ${CAMPAIGN_INSTALL_CMAKEDIR} COMPONENT development)

# The manual, made from the program's help after each build of it (cmake/ManPage.cmake).
set(CAMPAIGN_MAN_PAGE ${CMAKE_BINARY_DIR}/man/campaign.1.gz)
add_custom_command(TARGET campaign POST_BUILD
                   COMMAND ${CMAKE_COMMAND} -DCAMPAIGN=$<TARGET_FILE:campaign> -DVERSION=${PROJECT_VERSION}
                           -DOUTPUT=${CAMPAIGN_MAN_PAGE} -P ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
                   BYPRODUCTS ${CAMPAIGN_MAN_PAGE}
                   COMMENT "campaign.1 from campaign --help")
install(FILES ${CAMPAIGN_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)

# Each package's copyright (machine-readable) and changelog, as Debian keeps them.
set(CAMPAIGN_DEB_MAINTAINER "Seed 5708b701 maintainers <maintainers@users.noreply.c-seed-5708b701.example>"
    CACHE STRING "The Maintainer field of the .deb")
configure_file(cmake/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.gz
                   COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/debian/changelog
                   DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog)
add_custom_target(campaign_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.gz)
foreach(pair "program;${CMAKE_INSTALL_DOCDIR}" "development;${CAMPAIGN_DEV_DOCDIR}")
  list(GET pair 0 component)
  list(GET pair 1 docdir)
  install(FILES cmake/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz DESTINATION ${docdir}
          COMPONENT ${component})
endforeach()

# The README beside the docs/ folder it links to, so its links hold where it is installed.
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT program)
install(DIRECTORY docs DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT program)
install(DIRECTORY examples/consumer DESTINATION ${CAMPAIGN_DEV_DOCDIR}/examples COMPONENT development)

# The .debs: `cpack -G DEB` in the build folder writes campaign_<version>_<arch>.deb and
# libcampaign-dev_<version>_<arch>.deb, installing under /usr what `cmake --install` installs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME campaign)
set(CPACK_PACKAGE_CONTACT "${CAMPAIGN_DEB_MAINTAINER}")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program development)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE campaign)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME campaign)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION devel)
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION
    "play and check the game logic of a phone FPS campaign
The campaign program plays the game logic of Frontline Campaign, a phone
first-person shooter campaign, at an interactive prompt (campaign play),
checks scenario files for testers and CI with JUnit and JSON reports
(campaign run), and lets a simulated player play the whole campaign
(campaign autoplay).")
# The program's shared libraries (libsqlite3-0, libedit2, the C and C++ run-time libraries) are
# read from the program itself by dpkg-shlibdeps (dpkg-dev, which scripts/setup.sh installs), with
# the versions it was built against; scripts/check-install.sh checks the field.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libcampaign-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
# The static libraries: the SQLite store's needs SQLite at link (no installed header includes
# sqlite3.h); no installed header or library needs the JSON reader (header-only, kept inside).
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "libsqlite3-dev, cmake (>= 3.25)")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
    "libraries, headers and CMake package of the campaign game logic
The static libraries of the layers of Frontline Campaign's game logic (the
platform runtime, the headless platform, the SQLite profile store, the
shooter framework, the game, its scene builders and the tools' libraries),
their headers, and a CMake package (find_package(campaign CONFIG), targets
campaign::platform ... campaign::scenes, campaign::inspect,
campaign::script, campaign::autoplay and campaign::explore) through which a
project binds the game to a real engine.")
# The player's program without its debug information; the libraries keep theirs, for a developer
# stepping from a binding into the game.
set(CPACK_STRIP_FILES ON)
include(CPack)
