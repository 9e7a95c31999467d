# Writes a header as it is installed: its includes of the tree's own headers, written from the
# top of the tree in the source ("platform/Engine.h"), become includes under campaign/
# (<campaign/platform/Engine.h>), so an installed header finds its neighbours with the one include
# folder a binding has, and no name collides with a host engine's own platform/ or scenes/.
#
#   cmake -DINPUT=<header in the tree> -DOUTPUT=<installed copy> -P cmake/PublicHeader.cmake
cmake_minimum_required(VERSION 3.25)
file(READ "${INPUT}" text)
string(REGEX REPLACE "#([ \t]*)include([ \t]*)\"((platform|profile|locale_audio|ads|frontend|armoury|mission|scenes|tools)/[^\"]*)\""
       "#\\1include\\2<campaign/\\3>" text "${text}")
# Written only when it changes, so an unchanged header rebuilds nothing that includes it.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${text}")
