# The browser build (the web preset, Debian's emscripten 3.1.6): what its toolchain needs, and the
# site it writes. The folder build-web/site/ is the whole site: the page, its script and style,
# the game's .wasm and loader, and the icon; any static server serves it, and it works offline.

# That libc++ keeps the coroutine library under std::experimental only: a header of ours, found
# first for this build alone, brings those names into std. Clang 14 calls that header deprecated
# on every include; that one warning is silenced, every other one stays an error.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web/include)
add_compile_options(-Wno-deprecated-experimental-coroutine)
# The game catches what its routines and scene builders throw; emscripten compiles catches away
# unless exceptions are on at compile and at link. Its libc++ throws through JavaScript, which is
# slow, so nothing throws on a frame's path.
option(CAMPAIGN_WEB_EXCEPTIONS "Catch exceptions in the web build (off only to measure what they cost)" ON)
if(CAMPAIGN_WEB_EXCEPTIONS)
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
endif()

# The JSON reader is a header-only Debian package outside emscripten's system root: its headers
# alone are taken, from a folder of their own, so that no other native header is found.
set(web_json_include ${CMAKE_BINARY_DIR}/native-headers)
if(NOT EXISTS ${web_json_include}/nlohmann)
  if(NOT EXISTS /usr/include/nlohmann/json.hpp)
    message(FATAL_ERROR "the web build needs nlohmann-json3-dev (scripts/setup.sh installs it)")
  endif()
  file(MAKE_DIRECTORY ${web_json_include})
  file(CREATE_LINK /usr/include/nlohmann ${web_json_include}/nlohmann SYMBOLIC)
endif()
add_library(web_nlohmann_json INTERFACE)
target_include_directories(web_nlohmann_json SYSTEM INTERFACE ${web_json_include})
add_library(nlohmann_json::nlohmann_json ALIAS web_nlohmann_json)

set(CAMPAIGN_SITE_DIR ${CMAKE_BINARY_DIR}/site)

# three.js draws the level. It comes from the npm registry at the version browser/package-lock.json
# pins, installed with `npm ci` into the build folder whenever the lock changes, and its module
# build is copied into the site (site/three/), so that the page loads nothing from elsewhere.
function(campaign_web_three out)
  find_program(CAMPAIGN_NPM npm REQUIRED)
  set(npm_dir ${CMAKE_BINARY_DIR}/npm)
  set(installed ${npm_dir}/node_modules/three/package.json)
  add_custom_command(OUTPUT ${installed}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${npm_dir}
                     COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/browser/package.json
                             ${CMAKE_SOURCE_DIR}/browser/package-lock.json ${npm_dir}
                     COMMAND ${CAMPAIGN_NPM} ci --prefix ${npm_dir} --no-audit --no-fund --loglevel=error
                     COMMAND ${CMAKE_COMMAND} -E touch ${installed}
                     DEPENDS ${CMAKE_SOURCE_DIR}/browser/package.json ${CMAKE_SOURCE_DIR}/browser/package-lock.json
                     VERBATIM)
  set(files)
  foreach(name three.module.js three.core.js)
    add_custom_command(OUTPUT ${CAMPAIGN_SITE_DIR}/three/${name}
                       COMMAND ${CMAKE_COMMAND} -E copy ${npm_dir}/node_modules/three/build/${name} ${CAMPAIGN_SITE_DIR}/three/${name}
                       DEPENDS ${installed} VERBATIM)
    list(APPEND files ${CAMPAIGN_SITE_DIR}/three/${name})
  endforeach()
  add_custom_command(OUTPUT ${CAMPAIGN_SITE_DIR}/three/LICENSE
                     COMMAND ${CMAKE_COMMAND} -E copy ${npm_dir}/node_modules/three/LICENSE ${CAMPAIGN_SITE_DIR}/three/LICENSE
                     DEPENDS ${installed} VERBATIM)
  list(APPEND files ${CAMPAIGN_SITE_DIR}/three/LICENSE)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(campaign_web_site)
  target_link_libraries(campaign_web PRIVATE nlohmann_json::nlohmann_json)
  target_link_libraries(campaign_browser PRIVATE nlohmann_json::nlohmann_json)
  add_executable(campaign browser/main.cpp)
  target_link_libraries(campaign PRIVATE campaign_browser)
  set_target_properties(campaign PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CAMPAIGN_SITE_DIR} SUFFIX ".js")
  # One thread (a static server sends no cross-origin isolation headers), memory that grows with
  # the scene, the page's calls into the game by name, and the page's own JavaScript for the
  # browser's storage, clock, language and dialogs.
  target_link_options(campaign PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString
    -sEXPORTED_FUNCTIONS=_main,_free
    -sNO_EXIT_RUNTIME=1
    -sENVIRONMENT=web)
  file(GLOB_RECURSE page_files RELATIVE ${CMAKE_SOURCE_DIR}/browser/page CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/browser/page/*)
  set(copied)
  foreach(name IN LISTS page_files)
    add_custom_command(OUTPUT ${CAMPAIGN_SITE_DIR}/${name}
                       COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/browser/page/${name} ${CAMPAIGN_SITE_DIR}/${name}
                       DEPENDS ${CMAKE_SOURCE_DIR}/browser/page/${name} VERBATIM)
    list(APPEND copied ${CAMPAIGN_SITE_DIR}/${name})
  endforeach()
  campaign_web_three(three_files)
  list(APPEND copied ${three_files})
  add_custom_target(campaign_page ALL DEPENDS ${copied})
  add_dependencies(campaign campaign_page)
  # Every file of the site also compressed (.gz, .br) once, here, for the server to send as is.
  find_program(CAMPAIGN_NODE node REQUIRED)
  # First the app's icons, the service worker's list of files and its version (browser/offline/).
  add_custom_target(campaign_site_compressed ALL
                    COMMAND ${CAMPAIGN_NODE} ${CMAKE_SOURCE_DIR}/browser/offline/site-offline.cjs ${CAMPAIGN_SITE_DIR}
                    COMMAND ${CAMPAIGN_NODE} ${CMAKE_SOURCE_DIR}/cmake/web/precompress.js ${CAMPAIGN_SITE_DIR}
                    COMMENT "Compressing the site's files" VERBATIM)
  add_dependencies(campaign_site_compressed campaign campaign_page)
endfunction()
