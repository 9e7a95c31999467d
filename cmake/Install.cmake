# What `cmake --install` and `cpack -G DEB` put under the prefix: the program, the library of every
# layer a binding builds on with its headers, the docs, and the CMake package through which a
# project outside the tree finds them (find_package(campaign CONFIG), targets campaign::<layer>).
# examples/consumer is such a project; scripts/check-install.sh builds it against an installed prefix.
include(CMakePackageConfigHelpers)

# What a binding builds on: the runtime, the SQLite store, the headless platform, the shooter
# framework, the game, its scene builders and the screen model (tools/inspect). The other tools'
# libraries (the JSON reader, the scenario language and runner, the tuning, the prompt, the
# simulated player and the explorer) are the program's: built into it, not shipped.
set(CAMPAIGN_EXPORTED_LAYERS platform sqlite_store headless fps game scenes inspect capi)
set(CAMPAIGN_EXPORTED_LIBRARIES)
foreach(layer IN LISTS CAMPAIGN_EXPORTED_LAYERS)
  list(APPEND CAMPAIGN_EXPORTED_LIBRARIES campaign_${layer})
endforeach()

# The public headers of the exported layers (a header under an internal/ folder is its library's
# own, cmake/Layers.cmake, and never installed), each installed as cmake/PublicHeader.cmake
# writes it: under include/campaign/ in its folders, its includes of the tree's headers written
# <campaign/...>. A binding includes <campaign/platform/Engine.h> with include/ as its one folder.
set(header_patterns)
foreach(folder IN LISTS CAMPAIGN_LAYERED_FOLDERS)
  if(NOT folder MATCHES "^(app|tests)$")
    list(APPEND header_patterns ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  endif()
endforeach()
file(GLOB_RECURSE CAMPAIGN_HEADERS CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${header_patterns})
list(FILTER CAMPAIGN_HEADERS EXCLUDE REGEX "(^|/)internal/")
set(CAMPAIGN_PUBLIC_ROOT ${CMAKE_BINARY_DIR}/public)
set(public_headers)
foreach(header IN LISTS CAMPAIGN_HEADERS)
  campaign_layer_of(${header} layer)
  if(NOT layer IN_LIST CAMPAIGN_EXPORTED_LAYERS)
    continue()
  endif()
  set(staged ${CAMPAIGN_PUBLIC_ROOT}/campaign/${header})
  add_custom_command(OUTPUT ${staged}
                     COMMAND ${CMAKE_COMMAND} -DINPUT=${CMAKE_SOURCE_DIR}/${header} -DOUTPUT=${staged}
                             -P ${CMAKE_SOURCE_DIR}/cmake/PublicHeader.cmake
                     DEPENDS ${CMAKE_SOURCE_DIR}/${header} ${CMAKE_SOURCE_DIR}/cmake/PublicHeader.cmake
                     VERBATIM)
  list(APPEND public_headers ${staged})
  get_filename_component(folder ${header} DIRECTORY)
  # The C interface is the package's own header: <campaign/campaign.h>.
  if(folder STREQUAL "capi")
    set(folder "")
  endif()
  install(FILES ${staged} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/campaign/${folder} COMPONENT development)
endforeach()
add_custom_target(campaign_public_headers ALL DEPENDS ${public_headers})
install(FILES ${CMAKE_BINARY_DIR}/generated/platform/Version.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/campaign/platform
        COMPONENT development)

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
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
install(EXPORT campaignTargets NAMESPACE campaign:: DESTINATION ${CAMPAIGN_INSTALL_CMAKEDIR} COMPONENT development)
if(CAMPAIGN_STORE_LIBRARIES)
  install(TARGETS ${CAMPAIGN_STORE_LIBRARIES} EXPORT campaignSqliteStoreTargets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
  install(EXPORT campaignSqliteStoreTargets NAMESPACE campaign:: DESTINATION ${CAMPAIGN_INSTALL_CMAKEDIR}
          COMPONENT development)
endif()
# The shared library: every exported layer in one libcampaign.so.1 (SONAME libcampaign.so.1, the
# major version), for a binding that links the game dynamically or from another language; the
# static libraries stay for one that links it in. Its objects are the layers' own (built
# position-independent), taken whole from their archives.
set(shared_source ${CMAKE_BINARY_DIR}/generated/campaign_shared.cpp)
if(NOT EXISTS ${shared_source})
  file(WRITE ${shared_source} "// The shared library is the layers' objects, linked whole; this file only gives it a source.\n")
endif()
add_library(campaign_shared SHARED ${shared_source})
set(whole_archives)
foreach(library IN LISTS CAMPAIGN_EXPORTED_LIBRARIES)
  list(APPEND whole_archives $<TARGET_FILE:${library}>)
endforeach()
add_dependencies(campaign_shared ${CAMPAIGN_EXPORTED_LIBRARIES})
target_link_libraries(campaign_shared PRIVATE -Wl,--whole-archive ${whole_archives} -Wl,--no-whole-archive
                                              SQLite::SQLite3 Threads::Threads)
# Every symbol resolved inside the library, except under the sanitizers, whose run-time only the
# executable that loads the library brings.
if(NOT CAMPAIGN_SANITIZE)
  target_link_options(campaign_shared PRIVATE -Wl,--no-undefined)
endif()
set_target_properties(campaign_shared PROPERTIES OUTPUT_NAME campaign EXPORT_NAME campaign
                      VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
                      LINK_DEPENDS "${whole_archives}")
target_include_directories(campaign_shared INTERFACE $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}>
                                                     $<BUILD_INTERFACE:${CMAKE_BINARY_DIR}/generated>
                                                     $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
target_compile_features(campaign_shared INTERFACE cxx_std_20)
install(TARGETS campaign_shared EXPORT campaignSharedTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development)
install(EXPORT campaignSharedTargets NAMESPACE campaign:: DESTINATION ${CAMPAIGN_INSTALL_CMAKEDIR} COMPONENT development)

# The static libraries are shipped without their debug information, as Debian ships them: what a
# debugger needs is in the shared library's separate debug symbols (libcampaign1-dbgsym) or a
# build from the source.
foreach(library IN LISTS CAMPAIGN_EXPORTED_LIBRARIES)
  install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug --enable-deterministic-archives
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:${library}>\"
                COMMAND_ERROR_IS_FATAL ANY)" COMPONENT development)
endforeach()

# The pkg-config file of the shared library, relocatable: its prefix is found from where it lies.
file(RELATIVE_PATH pc_to_prefix /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(cmake/campaign.pc.in ${CMAKE_BINARY_DIR}/campaign.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/campaign.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)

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
foreach(pair "program;${CMAKE_INSTALL_DOCDIR}" "runtime;${CMAKE_INSTALL_DATAROOTDIR}/doc/libcampaign1"
             "development;${CAMPAIGN_DEV_DOCDIR}")
  list(GET pair 0 component)
  list(GET pair 1 docdir)
  install(FILES cmake/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz DESTINATION ${docdir}
          COMPONENT ${component})
endforeach()

# The README beside the docs/ folder it links to, so its links hold where it is installed.
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT program)
install(DIRECTORY docs DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT program)
install(DIRECTORY examples/consumer examples/smallest examples/python DESTINATION ${CAMPAIGN_DEV_DOCDIR}/examples COMPONENT development)

# The .debs: `cpack -G DEB` in the build folder writes campaign_<version>_<arch>.deb (the
# program), libcampaign1_<version>_<arch>.deb (the shared library), libcampaign-dev_<version>_<arch>.deb
# (headers, static libraries, the CMake and pkg-config files) and the debug symbols of the program
# and of the shared library as -dbgsym .ddebs, installing under /usr what `cmake --install` installs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME campaign)
set(CPACK_PACKAGE_CONTACT "${CAMPAIGN_DEB_MAINTAINER}")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program runtime development)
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
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libcampaign1)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
# The shlibs file (and the ldconfig trigger) of the shared library: a binding built against this
# version needs this one or a later one of the same major version.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/debian/LdconfigTrigger.cmake)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
    "shared library of the campaign game logic
The game logic of Frontline Campaign, a phone first-person shooter campaign,
as one shared library: the platform runtime, the headless platform, the
SQLite profile store, the shooter framework, the game, its scene builders and
the screen model, for a program that binds the game to an engine.")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libcampaign-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
# The static libraries: the SQLite store's needs SQLite at link (no installed header includes
# sqlite3.h); no installed header or library needs the JSON reader (header-only, kept inside).
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "libcampaign1 (= ${PROJECT_VERSION}), libsqlite3-dev, cmake (>= 3.25)")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
    "libraries, headers and CMake package of the campaign game logic
The public headers (included as <campaign/...>) and the static libraries of
the layers of Frontline Campaign's game logic (the platform runtime, the
headless platform, the SQLite profile store, the shooter framework, the game,
its scene builders and the screen model), the link to the shared library, a
pkg-config file (campaign) and a CMake package (find_package(campaign
CONFIG), targets campaign::platform, campaign::headless, campaign::fps,
campaign::game, campaign::scenes, campaign::inspect, campaign::sqlite_store
and the shared campaign::campaign) through which a project binds the game to
a real engine.")
# The program and the shared library without their debug information, which goes to a -dbgsym
# package of each (.ddeb, under /usr/lib/debug/.build-id): cpack splits it off the files it finds
# unstripped, so it must not strip them first.
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
include(CPack)
