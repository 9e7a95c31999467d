# What `cmake --install` and `cpack -G DEB` put under the prefix: the program, the library of every
# layer a binding builds on with its headers, the docs, and the CMake package through which a
# project outside the tree finds them (find_package(campaign CONFIG), targets campaign::<layer>).
# examples/consumer is such a project; scripts/check-install.sh builds it against an installed prefix.
include(CMakePackageConfigHelpers)

# The program's own layer and the explorer on it are built into the program: no binding links
# them, so they are not exported.
set(CAMPAIGN_EXPORTED_LIBRARIES ${CAMPAIGN_LAYER_LIBRARIES})
list(REMOVE_ITEM CAMPAIGN_EXPORTED_LIBRARIES campaign_app campaign_explore)

# Each header goes with its layer's library, sorted by the same table as the sources; a header no
# exported layer claims stops the configure rather than go missing from the package.
set(header_patterns)
foreach(folder IN LISTS CAMPAIGN_LAYERED_FOLDERS)
  if(NOT folder MATCHES "^(app|tools|tests)$")
    list(APPEND header_patterns ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  endif()
endforeach()
file(GLOB_RECURSE CAMPAIGN_HEADERS CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${header_patterns})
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
install(TARGETS campaign RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS ${CAMPAIGN_EXPORTED_LIBRARIES} EXPORT campaignTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        FILE_SET HEADERS DESTINATION ${CAMPAIGN_INSTALL_INCLUDEDIR})
install(EXPORT campaignTargets NAMESPACE campaign:: DESTINATION ${CAMPAIGN_INSTALL_CMAKEDIR})
configure_package_config_file(cmake/campaignConfig.cmake.in ${CMAKE_BINARY_DIR}/campaignConfig.cmake
                              INSTALL_DESTINATION ${CAMPAIGN_INSTALL_CMAKEDIR})
# A new major version may change the binding surface; within one, a newer package serves older requests.
write_basic_package_version_file(${CMAKE_BINARY_DIR}/campaignConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/campaignConfig.cmake ${CMAKE_BINARY_DIR}/campaignConfigVersion.cmake
        DESTINATION ${CAMPAIGN_INSTALL_CMAKEDIR})

# The README beside the docs/ folder it links to, so its links hold where it is installed.
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY examples/consumer DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

# The .deb: `cpack -G DEB` in the build folder writes campaign_<version>_<arch>.deb, installing
# under /usr what `cmake --install` installs.
set(CAMPAIGN_DEB_MAINTAINER "Seed 5708b701 maintainers <maintainers@users.noreply.c-seed-5708b701.example>"
    CACHE STRING "The Maintainer field of the .deb")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME campaign)
set(CPACK_PACKAGE_CONTACT "${CAMPAIGN_DEB_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Frontline Campaign: the game logic of a phone FPS campaign")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "The campaign program plays the game at a prompt (campaign play) and checks scenario files
(campaign run). The static libraries of its layers, their headers and a CMake package
(find_package(campaign CONFIG), targets campaign::platform ... campaign::scenes) let a
project bind the game to a real engine.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The program's shared libraries (libsqlite3-0, libedit2, the C and C++ run-time libraries) are
# read from the program itself by dpkg-shlibdeps (dpkg-dev, which scripts/setup.sh installs), with
# the versions it was built against; scripts/check-install.sh checks the field.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The player's program without its debug information; the libraries keep theirs, for a developer
# stepping from a binding into the game.
set(CPACK_STRIP_FILES ON)
# The CMake package finds SQLite and nlohmann_json (the SQLite store and the game link them, which
# static libraries still need when a project links them), so a project using it needs their dev
# packages; the program does not. Recommends: apt installs them by default, so a developer gets a
# working find_package(campaign), while a player's install with --no-install-recommends stays
# without headers it never uses.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsqlite3-dev, nlohmann-json3-dev")
include(CPack)
