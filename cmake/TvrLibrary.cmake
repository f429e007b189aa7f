# tvr_library(<name> QT <Core|Widgets> [USES <library>...] SOURCES <file>...)
#
# One static library of the game, from files named relative to the source root. A library reaches only its
# own headers and those of the libraries it USES (and theirs, downward): each library has an include folder
# of its own in the build tree, holding links to its headers alone, and the source root is on no library's
# include path. An #include of a header from a library that is not below it fails to compile, and so does a
# widget header in a library built against Qt Core alone. What a compiler lets through all the same (a path
# with "..", a header by Qt's module name) is refused by tests/layers/check_includes.cmake.
function(tvr_library name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "QT" "USES;SOURCES")
  if(NOT ARG_QT)
    message(FATAL_ERROR "tvr_library(${name}): say which part of Qt it builds against (QT Core or QT Widgets)")
  endif()
  set(include_root ${CMAKE_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${include_root})
  set(files)
  foreach(file IN LISTS ARG_SOURCES)
    list(APPEND files ${CMAKE_SOURCE_DIR}/${file})
    if(file MATCHES "\\.h$")
      get_filename_component(folder ${file} DIRECTORY)
      file(MAKE_DIRECTORY ${include_root}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${file} ${include_root}/${file} SYMBOLIC)
    endif()
  endforeach()
  add_library(${name} STATIC ${files})
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${ARG_USES} Qt6::${ARG_QT})
  # For the include checks (tests/layers/check_includes.cmake), which read every library's files as text.
  set_property(GLOBAL APPEND PROPERTY TVR_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY TVR_LIBRARY_${name}_QT ${ARG_QT})
  set_property(GLOBAL PROPERTY TVR_LIBRARY_${name}_SOURCES ${ARG_SOURCES})
endfunction()
