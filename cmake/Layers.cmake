# The layers the code is built in, lowest first. A layer is one static library, campaign_<name>,
# that links only the layers after DEPENDS (and what they link); a file may include the headers of
# its own layer and of the layers its library links, nothing else. The build reads this table for
# the libraries and cmake/CheckLayers.cmake reads it for the includes, so the two cannot disagree.
#
#   campaign_layer(NAME TITLE "words" WHERE "folders" PATHS regex... [DEPENDS layer...]
#                  [CHECK_ONLY] [NATIVE_ONLY | WEB_ONLY])
#
# PATHS match a file's path from the top of the tree; a file belongs to the first layer one of
# whose paths it matches. A header in a folder named internal/ belongs to its layer like the rest
# but is private to it: not installed (cmake/Install.cmake), and included only by the layer's own
# files and its tests (cmake/CheckLayers.cmake); a layer's paths must claim its internal/ folders.
# CHECK_ONLY marks a group of files whose includes are checked but which
# are no library of their own (tests; their executables link what the group depends on).
# NATIVE_ONLY and WEB_ONLY mark a layer built only natively or only for the browser (the web
# preset); its includes are checked either way.

set(CAMPAIGN_LAYERS)

function(campaign_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "CHECK_ONLY;NATIVE_ONLY;WEB_ONLY" "TITLE;WHERE" "PATHS;DEPENDS")
  foreach(dep IN LISTS arg_DEPENDS)
    if(NOT dep IN_LIST CAMPAIGN_LAYERS)
      message(FATAL_ERROR "layer ${name} depends on ${dep}, which is not a layer below it")
    endif()
  endforeach()
  set(CAMPAIGN_LAYERS ${CAMPAIGN_LAYERS} ${name} PARENT_SCOPE)
  set(CAMPAIGN_LAYER_${name}_TITLE "${arg_TITLE}" PARENT_SCOPE)
  set(CAMPAIGN_LAYER_${name}_WHERE "${arg_WHERE}" PARENT_SCOPE)
  set(CAMPAIGN_LAYER_${name}_PATHS "${arg_PATHS}" PARENT_SCOPE)
  set(CAMPAIGN_LAYER_${name}_DEPENDS "${arg_DEPENDS}" PARENT_SCOPE)
  set(CAMPAIGN_LAYER_${name}_CHECK_ONLY ${arg_CHECK_ONLY} PARENT_SCOPE)
  set(CAMPAIGN_LAYER_${name}_NATIVE_ONLY ${arg_NATIVE_ONLY} PARENT_SCOPE)
  set(CAMPAIGN_LAYER_${name}_WEB_ONLY ${arg_WEB_ONLY} PARENT_SCOPE)
endfunction()

campaign_layer(platform TITLE "the platform runtime"
  WHERE "platform/, platform/ui/, platform/store/MemoryStore, platform/store/StoredValues"
  PATHS "^platform/(internal/)?[^/]+$" "^platform/ui/" "^platform/store/(internal/)?MemoryStore\\."
        "^platform/store/(internal/)?StoredValues\\.")
# Native builds only: a binding without SQLite (a browser's) stores the profile its own way.
campaign_layer(sqlite_store TITLE "the SQLite profile store" WHERE "platform/store/Sqlite*"
  PATHS "^platform/store/(internal/)?Sqlite" DEPENDS platform NATIVE_ONLY)
campaign_layer(headless TITLE "the headless platform" WHERE "platform/headless/"
  PATHS "^platform/headless/" DEPENDS platform)
# The browser's binding: its store keeps the profile in the page's storage.
campaign_layer(web TITLE "the browser platform" WHERE "platform/web/"
  PATHS "^platform/web/" DEPENDS platform WEB_ONLY)
campaign_layer(fps TITLE "the shooter framework" WHERE "platform/fps/"
  PATHS "^platform/fps/" DEPENDS platform)
campaign_layer(game TITLE "the game" WHERE "profile/, locale_audio/, ads/, frontend/, armoury/, mission/"
  PATHS "^(profile|locale_audio|ads|frontend|armoury|mission)/" DEPENDS fps)
campaign_layer(scenes TITLE "the scene builders" WHERE "scenes/"
  PATHS "^scenes/" DEPENDS game)
# The tools, a library each: what the screen shows and how a tester names it (the page draws
# it too), the scenario language and its executor, the simulated player and the explorer.
# One reader of JSON for the tools: bounded in size, depth and echo, the key path in every message.
campaign_layer(json TITLE "the JSON reader" WHERE "tools/json/"
  PATHS "^tools/json/" NATIVE_ONLY)
campaign_layer(inspect TITLE "the inspecting tools" WHERE "tools/inspect/"
  PATHS "^tools/inspect/" DEPENDS platform)
campaign_layer(script TITLE "the scenario language" WHERE "tools/script/"
  PATHS "^tools/script/" DEPENDS inspect fps headless NATIVE_ONLY)
# The game's values a designer tunes, played by the simulated player and by `play` and `run`.
campaign_layer(tuning TITLE "the tuning" WHERE "tools/tuning/"
  PATHS "^tools/tuning/" DEPENDS game json NATIVE_ONLY)
campaign_layer(autoplay TITLE "the simulated player" WHERE "tools/autoplay/"
  PATHS "^tools/autoplay/" DEPENDS script scenes tuning NATIVE_ONLY)
# The scenario files run, each in a fresh game, and their reports (text, JSON Lines, JUnit).
campaign_layer(runner TITLE "the scenario file runner" WHERE "tools/runner/"
  PATHS "^tools/runner/" DEPENDS script NATIVE_ONLY)
# The interactive prompt: a session of commands over the game, its line readers and completion.
campaign_layer(prompt TITLE "the prompt" WHERE "tools/prompt/"
  PATHS "^tools/prompt/" DEPENDS script scenes NATIVE_ONLY)
campaign_layer(explore TITLE "the explorer" WHERE "tools/explore/"
  PATHS "^tools/explore/" DEPENDS script scenes NATIVE_ONLY)
# The C interface: one engine per handle on the default services, for bindings outside C++.
campaign_layer(capi TITLE "the C interface" WHERE "capi/"
  PATHS "^capi/" DEPENDS scenes inspect headless NATIVE_ONLY)
campaign_layer(app TITLE "the program" WHERE "app/"
  PATHS "^app/" DEPENDS autoplay explore prompt runner tuning sqlite_store NATIVE_ONLY)
# The page: the game on the browser's binding, drawn from the prompt's screen model.
campaign_layer(browser TITLE "the browser page" WHERE "browser/"
  PATHS "^browser/" DEPENDS inspect scenes headless web WEB_ONLY)
# The platform's tests build and run without the game.
campaign_layer(platform_tests TITLE "the platform's tests" WHERE "tests/platform/"
  PATHS "^tests/platform/" DEPENDS fps headless sqlite_store web CHECK_ONLY)
campaign_layer(tests TITLE "the game's tests" WHERE "tests/"
  PATHS "^tests/" DEPENDS app explore platform_tests CHECK_ONLY)

# What the rest of the game stands on: these folders of the game include no other of its folders.
set(CAMPAIGN_GAME_FOUNDATIONS profile locale_audio)

# The folders whose files belong to the layers above (tests/ holds more than its checked files).
set(CAMPAIGN_LAYERED_FOLDERS platform profile locale_audio ads frontend armoury mission scenes tools capi app browser tests)

# Whether a layer is built on this platform (EMSCRIPTEN: the web preset).
function(campaign_layer_built name out)
  if(CAMPAIGN_LAYER_${name}_CHECK_ONLY OR (EMSCRIPTEN AND CAMPAIGN_LAYER_${name}_NATIVE_ONLY)
     OR (NOT EMSCRIPTEN AND CAMPAIGN_LAYER_${name}_WEB_ONLY))
    set(${out} FALSE PARENT_SCOPE)
  else()
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

# The layer of a path from the top of the tree, or "" when no layer claims it.
function(campaign_layer_of path out)
  foreach(layer IN LISTS CAMPAIGN_LAYERS)
    foreach(pattern IN LISTS CAMPAIGN_LAYER_${layer}_PATHS)
      if(path MATCHES "${pattern}")
        set(${out} ${layer} PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# The layers a layer's files may include: itself and everything its library links, highest first.
function(campaign_layer_reach layer out)
  set(reach ${layer})
  set(todo ${CAMPAIGN_LAYER_${layer}_DEPENDS})
  while(todo)
    list(POP_FRONT todo next)
    if(NOT next IN_LIST reach)
      list(APPEND reach ${next})
      list(APPEND todo ${CAMPAIGN_LAYER_${next}_DEPENDS})
    endif()
  endwhile()
  set(ordered)
  foreach(candidate IN LISTS CAMPAIGN_LAYERS)
    if(candidate IN_LIST reach)
      list(PREPEND ordered ${candidate})
    endif()
  endforeach()
  set(${out} ${ordered} PARENT_SCOPE)
endfunction()
