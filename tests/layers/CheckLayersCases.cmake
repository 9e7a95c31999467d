# The layer check run on small trees of its own: a tree that keeps to the layers passes; each case
# adds one file with a wrong include to it, and the check must fail naming the file, the header
# and the rule broken.
#
#   cmake -DCHECK=cmake/CheckLayers.cmake -DWORK_DIR=<scratch folder> -P tests/layers/CheckLayersCases.cmake

cmake_minimum_required(VERSION 3.25)

# A tree with a file in every layer, each including what its layer may.
set(KEPT_TREE [[
platform/Engine.h|
platform/store/SqliteStore.cpp|#include "platform/Engine.h"
platform/headless/HeadlessPlatform.h|#include "platform/Engine.h"
platform/fps/Enemy.h|#include "platform/Engine.h"
platform/fps/Enemy.cpp|#include "platform/fps/Enemy.h"\n#include <vector>\n// #include "mission/GameManager.h" is not an include
profile/SceneNames.h|
locale_audio/MusicController.h|#include "platform/Engine.h"
locale_audio/MusicController.cpp|#include "MusicController.h"
mission/GameManager.h|#include "platform/fps/Enemy.h"\n#include "profile/SceneNames.h"\n#include "locale_audio/MusicController.h"
scenes/Scenes.h|#include "mission/GameManager.h"
app/main.cpp|#include "scenes/Scenes.h"\n#include "platform/headless/HeadlessPlatform.h"\n#include "platform/store/SqliteStore.cpp"
tests/platform/fps/Enemy_test.cpp|#include "platform/fps/Enemy.h"\n#include "platform/headless/HeadlessPlatform.h"
tests/mission/GameRun.h|#include "scenes/Scenes.h"\n#include "tests/platform/fps/Enemy_test.cpp"
mission/internal/Bullet.h|#include "platform/fps/Enemy.h"\n#include "mission/GameManager.h"
mission/Bullet.cpp|#include "mission/internal/Bullet.h"
profile/internal/Trials.h|#include "profile/SceneNames.h"
frontend/Menu.cpp|#include "profile/internal/Trials.h"\n#include "mission/internal/Bullet.h"
tests/mission/Bullet_test.cpp|#include "mission/internal/Bullet.h"\n#include "profile/internal/Trials.h"
platform/fps/internal/Hit.h|#include "platform/fps/Enemy.h"
tests/platform/fps/Hit_test.cpp|#include "platform/fps/internal/Hit.h"
tests/reliability/Crash_test.cpp|#include "mission/internal/Bullet.h"\n#include "platform/fps/internal/Hit.h"
]])

# file | its text | what the check must say about it
set(WRONG_INCLUDES [[
platform/fps/Player.cpp|#include "mission/GameManager.h"|platform/fps/Player.cpp includes mission/GameManager.h, a header of the game, a layer above it: the shooter framework may include only its own headers and the platform runtime (platform/, platform/ui/, platform/store/MemoryStore, platform/store/StoredValues)
platform/fps/Range.cpp|#include "platform/headless/HeadlessPlatform.h"|platform/fps/Range.cpp includes platform/headless/HeadlessPlatform.h, a header of the headless platform, which its library does not link: the shooter framework may include only its own headers and the platform runtime
platform/Device.cpp|  #  include "platform/fps/Enemy.h"|platform/Device.cpp includes platform/fps/Enemy.h, a header of the shooter framework, a layer above it: the platform runtime may include only its own headers
platform/headless/Recorders.cpp|#include "platform/store/SqliteStore.h"|platform/headless/Recorders.cpp includes platform/store/SqliteStore.h, a header of the SQLite profile store, which its library does not link
mission/Level.cpp|#include "scenes/Scenes.h"|mission/Level.cpp includes scenes/Scenes.h, a header of the scene builders, a layer above it: the game may include only its own headers, the shooter framework (platform/fps/) and the platform runtime
mission/Store.cpp|#include "platform/headless/HeadlessPlatform.h"|mission/Store.cpp includes platform/headless/HeadlessPlatform.h, a header of the headless platform, which its library does not link
scenes/Boot.cpp|#include "app/main.cpp"|scenes/Boot.cpp includes app/main.cpp, a header of the program, a layer above it
locale_audio/Keys.cpp|#include "profile/SceneNames.h"|locale_audio/Keys.cpp includes profile/SceneNames.h: locale_audio/ may include no other folder of the game (profile/ and locale_audio/ are what the rest of it stands on)
profile/Sound.h|#include "../locale_audio/MusicController.h"|profile/Sound.h includes locale_audio/MusicController.h: profile/ may include no other folder of the game
tests/platform/fps/Level_test.cpp|#include "tests/mission/GameRun.h"|tests/platform/fps/Level_test.cpp includes tests/mission/GameRun.h, a header of the game's tests, a layer above it: the platform's tests may include only its own headers, the shooter framework
scenes/Boot.cpp|#include "mission/internal/Bullet.h"|scenes/Boot.cpp includes mission/internal/Bullet.h, an internal header of the game: only its own files (profile/, locale_audio/, ads/, frontend/, armoury/, mission/) and their tests may include it
tests/scenes/Boot_test.cpp|#include "mission/internal/Bullet.h"|tests/scenes/Boot_test.cpp includes mission/internal/Bullet.h, an internal header of the game
tests/platform/fps/Shot_test.cpp|#include "platform/internal/Clock.h"|tests/platform/fps/Shot_test.cpp includes platform/internal/Clock.h, an internal header of the platform runtime
mission/GameManager.h|#include "mission/internal/Bullet.h"|mission/GameManager.h includes mission/internal/Bullet.h, an internal header, from a public one
]])

function(write_tree dir entries)
  file(REMOVE_RECURSE ${dir})
  string(REPLACE "\n" ";" lines "${entries}")
  foreach(line IN LISTS lines)
    if(line STREQUAL "")
      continue()
    endif()
    string(FIND "${line}" "|" bar)
    string(SUBSTRING "${line}" 0 ${bar} path)
    math(EXPR from "${bar} + 1")
    string(SUBSTRING "${line}" ${from} -1 text)
    string(REPLACE "\\n" "\n" text "${text}")
    file(WRITE ${dir}/${path} "${text}\n")
  endforeach()
endfunction()

function(run_check dir out_code out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DCAMPAIGN_ROOT=${dir} -P ${CHECK}
                  RESULT_VARIABLE code OUTPUT_VARIABLE text ERROR_VARIABLE text)
  set(${out_code} ${code} PARENT_SCOPE)
  set(${out_text} "${text}" PARENT_SCOPE)
endfunction()

set(failures 0)

write_tree(${WORK_DIR}/kept "${KEPT_TREE}")
run_check(${WORK_DIR}/kept code text)
if(NOT code EQUAL 0)
  message("FAIL: the tree that keeps to the layers was refused:\n${text}")
  math(EXPR failures "${failures} + 1")
endif()

string(REPLACE "\n" ";" cases "${WRONG_INCLUDES}")
set(index 0)
foreach(case IN LISTS cases)
  if(case STREQUAL "")
    continue()
  endif()
  math(EXPR index "${index} + 1")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 path)
  list(GET parts 1 text)
  list(GET parts 2 expected)
  set(tree ${WORK_DIR}/case${index})
  write_tree(${tree} "${KEPT_TREE}")
  file(WRITE ${tree}/${path} "${text}\n")
  run_check(${tree} code output)
  string(FIND "${output}" "${expected}" at)
  if(code EQUAL 0 OR at EQUAL -1)
    message("FAIL: ${path} with ${text}\n  expected the check to fail saying: ${expected}\n  it exited with ${code} and said:\n${output}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) of the layer check failed")
endif()
message(STATUS "layer check: the tree that keeps to them passes and ${index} wrong includes are caught")
