# The includes of every source file, read as text, against the layers:
#  - the folders: an include from one folder of the game into another must point down the folder order of the
#    top-level CMakeLists.txt (TVR_FOLDERS, bottom first), so no include runs upward and no two folders reach
#    each other, however long the way round;
#  - a quoted include names its header from the source root ("movement/steps.h"): one with ".." or a bare name
#    is looked up beside the including file first, past the library's own include folder;
#  - a library built against Qt Core alone includes no other part of Qt by its module's name
#    (<QtWidgets/QWidget>), which the Qt include root on its path would let through.
# The compiler refuses the rest (tests/layers/*.cpp). Prints the folder graph, one edge a line.
#
#   cmake -DTVR_SOURCE_DIR=<source root> -DTVR_MANIFEST=<build>/layers_manifest.cmake -P check_includes.cmake
# TVR_PROBE=<library>:<file> reads one more file as if it were that library's, in its folder, to show that a
# form is refused.

cmake_minimum_required(VERSION 3.25)

include(${TVR_MANIFEST})

set(failures)
function(refuse what)
  set(failures "${failures}\n  ${what}" PARENT_SCOPE)
endfunction()

# file (relative to the source root) -> the library it is read for, and the folder it counts in.
set(checked)
foreach(library IN LISTS TVR_LIBRARIES)
  foreach(file IN LISTS TVR_LIBRARY_${library}_SOURCES)
    list(APPEND checked ${file})
    set(library_of_${file} ${library})
    string(REGEX REPLACE "/.*" "" folder_of_${file} "${file}")
    list(FIND TVR_FOLDERS "${folder_of_${file}}" at)
    if(at LESS 0)
      refuse("${file} (${library}) lies in no folder of the order: ${TVR_FOLDERS}")
    endif()
  endforeach()
endforeach()
if(TVR_PROBE)
  string(REPLACE ":" ";" probe "${TVR_PROBE}")
  list(GET probe 0 library)
  list(GET probe 1 file)
  list(GET TVR_LIBRARY_${library}_SOURCES 0 first)
  list(APPEND checked ${file})
  set(library_of_${file} ${library})
  string(REGEX REPLACE "/.*" "" folder_of_${file} "${first}")
endif()

# Every other source file of ours: the tests, the fuzz targets and the tools take part in the ".." rule alone
# (but not the probes beside this file, written to be refused).
file(GLOB_RECURSE others RELATIVE ${TVR_SOURCE_DIR}
  ${TVR_SOURCE_DIR}/tests/*.cpp ${TVR_SOURCE_DIR}/tests/*.h
  ${TVR_SOURCE_DIR}/fuzz/*.cpp ${TVR_SOURCE_DIR}/fuzz/*.h
  ${TVR_SOURCE_DIR}/tools/*.cpp ${TVR_SOURCE_DIR}/tools/*.h)
# A file of a game folder that no library lists (the program's main(), the sound module) still counts in its
# folder.
foreach(folder IN LISTS TVR_FOLDERS)
  file(GLOB_RECURSE in_folder RELATIVE ${TVR_SOURCE_DIR} ${TVR_SOURCE_DIR}/${folder}/*.cpp ${TVR_SOURCE_DIR}/${folder}/*.h)
  foreach(file IN LISTS in_folder)
    if(NOT DEFINED folder_of_${file})
      set(folder_of_${file} ${folder})
    endif()
  endforeach()
  list(APPEND others ${in_folder})
endforeach()
list(FILTER others EXCLUDE REGEX "^tests/layers/")
list(REMOVE_ITEM others ${checked})
list(APPEND checked ${others})

set(edges)
foreach(file IN LISTS checked)
  set(path ${file})
  if(NOT IS_ABSOLUTE ${path})
    set(path ${TVR_SOURCE_DIR}/${file})
  endif()
  file(STRINGS ${path} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  set(library ${library_of_${file}})
  set(from ${folder_of_${file}})
  foreach(line IN LISTS includes)
    string(REGEX MATCH "include[ \t]*([\"<])([^\">]*)" _ "${line}")
    set(quote "${CMAKE_MATCH_1}")
    set(header "${CMAKE_MATCH_2}")
    if(quote STREQUAL "\"" AND (header MATCHES "(^|/)\\.\\.(/|$)" OR IS_ABSOLUTE "${header}"))
      refuse("${file}: #include \"${header}\" reaches past the include folders; name the header from the source root")
      continue()
    endif()
    if(NOT from)
      continue()
    endif()
    string(REGEX REPLACE "/.*" "" to "${header}")
    list(FIND TVR_FOLDERS "${to}" at)
    if(quote STREQUAL "\"" AND (at LESS 0 OR header STREQUAL to))
      refuse("${file}: #include \"${header}\" is looked up beside the including file first; name it from the source root")
    endif()
    if(library AND TVR_LIBRARY_${library}_QT STREQUAL "Core" AND quote STREQUAL "<"
       AND header MATCHES "^Qt[A-Za-z]+/" AND NOT header MATCHES "^QtCore/")
      refuse("${file}: #include <${header}> in ${library}, which is built against Qt Core alone")
    endif()
    if(at GREATER_EQUAL 0 AND NOT to STREQUAL from)
      list(APPEND edges "${from}>${to}")
      list(APPEND reached_${from} ${to})
      list(APPEND edge_files_${from}_${to} ${file})
    endif()
  endforeach()
endforeach()

# The graph, with every edge that runs upward and every pair of folders that reach each other.
list(REMOVE_DUPLICATES edges)
list(SORT edges)
foreach(edge IN LISTS edges)
  string(REPLACE ">" ";" ends "${edge}")
  list(GET ends 0 from)
  list(GET ends 1 to)
  list(REMOVE_DUPLICATES edge_files_${from}_${to})
  list(LENGTH edge_files_${from}_${to} count)
  message(STATUS "${from} -> ${to}  (from ${count} of its files)")
  list(FIND TVR_FOLDERS ${from} below)
  list(FIND TVR_FOLDERS ${to} above)
  if(above GREATER below)
    list(JOIN edge_files_${from}_${to} ", " files)
    refuse("${from} -> ${to} runs upward (${files})")
  endif()
  # Does the included folder reach back to the including one?
  set(seen ${to})
  set(queue ${to})
  while(queue)
    list(POP_FRONT queue at)
    foreach(next IN LISTS reached_${at})
      if(NOT next IN_LIST seen)
        list(APPEND seen ${next})
        list(APPEND queue ${next})
      endif()
    endforeach()
  endwhile()
  if(from IN_LIST seen)
    refuse("${from} -> ${to} closes a circle: ${to} reaches ${from} again")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "Includes refused:${failures}")
endif()
message(STATUS "Folders, bottom first: ${TVR_FOLDERS}; no upward edge, no circle")
