# Precompiled headers and unity builds. Most of a Windows source's compile time goes into <windows.h> and
# the class library's window layer, most of a test source's into GoogleTest: each target gets, once, the
# headers that its sources include anyway (through the libraries it links), and its sources reuse them.
# Then a target's sources are compiled in batches, CORVANE_UNITY_BATCH sources to one compile, which
# parses those headers and instantiates the same templates once a batch instead of once a source.
# corvane_precompile_headers() runs after every area has added its targets, so new targets and new
# sources get both without a line of their own. CORVANE_PCH=OFF builds without precompiled headers,
# CORVANE_UNITY=OFF compiles every source on its own.
#
# In a batch the sources' file-local names (an anonymous namespace's, a static function's) meet: two
# sources of one target must not give one name to two things. A source that must stay apart sets the
# source property SKIP_UNITY_BUILD_INCLUSION, a target whose sources all must, the target property
# UNITY_BUILD OFF. CORVANE_UNITY_BATCH=0 puts all of a target's sources in one
# batch, which shows every such clash at once.
option(CORVANE_PCH "Precompile the headers every source of a target includes anyway" ON)
option(CORVANE_UNITY "Compile each target's sources in batches" ON)
set(CORVANE_UNITY_BATCH 16 CACHE STRING "Sources a batch of a unity build (0: all of a target's)")

# Sets out_var to TRUE when the target links `wanted` directly or through the libraries it links.
function(corvane_links_target target wanted out_var)
  set(pending ${target})
  set(seen "")
  set(found FALSE)
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      set(current ${aliased})
    endif()
    if(current STREQUAL wanted)
      set(found TRUE)
      break()
    endif()
    get_target_property(type ${current} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${current} LINK_LIBRARIES)
    endif()
    get_target_property(interface_links ${current} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface_links)
      if(link AND NOT link MATCHES "NOTFOUND$" AND NOT link MATCHES "^\\$<")
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()

# The targets added under `dir` (its sub-folders too), leaving out folders outside the source tree.
function(corvane_collect_targets out_var dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    string(FIND "${sub}/" "${CMAKE_SOURCE_DIR}/" at)
    string(FIND "${sub}" "${GOOGLETEST_SOURCE_DIR}" in_gtest)
    if(at EQUAL 0 AND NOT in_gtest EQUAL 0)
      corvane_collect_targets(sub_targets ${sub})
      list(APPEND targets ${sub_targets})
    endif()
  endforeach()
  set(${out_var} ${targets} PARENT_SCOPE)
endfunction()

function(corvane_precompile_headers)
  set(std_headers <algorithm> <cmath> <cstdio> <cstring> <functional> <map> <memory> <string> <vector>)
  corvane_collect_targets(targets ${CMAKE_SOURCE_DIR})
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "STATIC_LIBRARY" AND NOT type STREQUAL "EXECUTABLE")
      continue()
    endif()
    # A precompiled header or a batch for one or two sources costs more than it saves.
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.(cpp|cc|cxx)$")
    list(LENGTH sources source_count)
    if(source_count LESS 3)
      continue()
    endif()
    # A target that set UNITY_BUILD OFF itself keeps its sources apart.
    get_target_property(own_unity ${target} UNITY_BUILD)
    if(CORVANE_UNITY AND NOT own_unity STREQUAL "OFF")
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${CORVANE_UNITY_BATCH})
      # A test fixture in an anonymous namespace is the base of its tests' classes; the compiler warns of
      # that only when the fixture's source is included into another, as the batch does.
      target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
    endif()
    set(headers "")
    corvane_links_target(${target} gtest is_test)
    if(CORVANE_WINDOWS)
      # Only targets on the class library: they include <windows.h> (with NOMINMAX) through it anyway.
      corvane_links_target(${target} classlib_win on_window_layer)
      corvane_links_target(${target} classlib_core on_core)
      if(on_window_layer)
        list(APPEND headers ${CMAKE_SOURCE_DIR}/classlib/win/ClassLibWin.h)
      elseif(on_core)
        list(APPEND headers ${CMAKE_SOURCE_DIR}/classlib/core/Types.h)
      endif()
    endif()
    if(is_test)
      list(APPEND headers <gtest/gtest.h>)
    endif()
    if(headers AND CORVANE_PCH)
      list(APPEND headers ${std_headers})
      # Only C++ sources take them ("<x>" written as "<x$<ANGLE-R>" inside the expression).
      list(TRANSFORM headers REPLACE ">$" "$<ANGLE-R>")
      list(TRANSFORM headers PREPEND "$<$<COMPILE_LANGUAGE:CXX>:")
      list(TRANSFORM headers APPEND ">")
      target_precompile_headers(${target} PRIVATE ${headers})
    endif()
  endforeach()
endfunction()
