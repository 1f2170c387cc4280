# Writes OUTPUT, a source file with a fingerprint of each folder of tools/bake. The fingerprint covers the folder's
# files, the game's headers that they include, and every other folder that they include from, directly or not.
# GAME_SOURCES_<folder> lists sources of the game that are compiled in for that folder.
cmake_minimum_required(VERSION 3.25)
set(bake ${ROOT}/tools/bake)
file(GLOB folders RELATIVE ${bake} ${bake}/*)
list(FILTER folders EXCLUDE REGEX "\\.")

foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files ${bake}/${folder}/*.h ${bake}/${folder}/*.cpp)
  list(APPEND files ${GAME_SOURCES_${folder}})
  while(files)
    list(POP_FRONT files file)
    file(MD5 ${file} hash)
    string(APPEND own_${folder} ${hash})
    file(STRINGS ${file} includes REGEX "^#include \"")
    foreach(include IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${include}")
      if(header MATCHES "^bake/([^/]+)/")
        list(APPEND uses_${folder} ${CMAKE_MATCH_1})
      elseif(EXISTS ${ROOT}/src/${header} AND NOT header IN_LIST headers_${folder})
        list(APPEND headers_${folder} ${header})
        list(APPEND files ${ROOT}/src/${header})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES uses_${folder})
endforeach()

foreach(folder IN LISTS folders)
  set(pending ${folder})
  set(reached "")
  set(hashes "")
  while(pending)
    list(POP_FRONT pending next)
    if(NOT next IN_LIST reached)
      list(APPEND reached ${next})
      list(APPEND pending ${uses_${next}})
      string(APPEND hashes "${own_${next}}")
    endif()
  endwhile()
  string(MD5 stamp "${hashes}")
  string(APPEND cases "  if (folder == \"${folder}\") return \"${stamp}\";\n")
endforeach()

file(CONFIGURE OUTPUT ${OUTPUT} CONTENT [[#include "bake/families.h"

std::string bw::bake::stampOf(const std::string& folder) {
@cases@  return {};
}
]] @ONLY)
