# corvane_add_test(NAME name SOURCES ... LIBS ... [WINDOWS_ONLY] [HOST_ONLY] [NO_GTEST_MAIN] [RESOURCES file.rc])
# One test program per area: every start of a Windows test program costs a Wine process.
# Windows test programs hold the resource lock wine_desktop (the program tests, which run in a Wine prefix
# of their own, wine_desktop_program); other tests that start Wine programs take it too.
function(corvane_add_test)
  cmake_parse_arguments(T "WINDOWS_ONLY;HOST_ONLY;NO_GTEST_MAIN" "NAME" "SOURCES;LIBS;RESOURCES" ${ARGN})
  if(T_WINDOWS_ONLY AND NOT CORVANE_WINDOWS)
    return()
  endif()
  if(T_HOST_ONLY AND CORVANE_WINDOWS)
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES} ${T_RESOURCES})
  # A test's own code is assertion macros and set-up: -O1 compiles it in half the time of -O2 and runs
  # as fast; the code under test keeps its libraries' optimisation. Under the sanitizers -O1 still takes
  # the instrumented assertion-heavy sources a minute and more each: there they are compiled at -O0.
  if(CORVANE_SANITIZE)
    target_compile_options(${T_NAME} PRIVATE -O0)
  else()
    target_compile_options(${T_NAME} PRIVATE -O1)
  endif()
  # windres gives no dependency list: rebuild a resource script when any script or id header it may
  # include changes (the test's own folder, the framework's and the application's resources).
  if(T_RESOURCES)
    file(GLOB_RECURSE rc_inputs CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/*.rc ${CMAKE_CURRENT_SOURCE_DIR}/*.h
      ${CMAKE_SOURCE_DIR}/framework/*.rc ${CMAKE_SOURCE_DIR}/framework/*Res.h
      ${CMAKE_SOURCE_DIR}/app/*.rc ${CMAKE_SOURCE_DIR}/res/*.rc)
    set_source_files_properties(${T_RESOURCES} PROPERTIES OBJECT_DEPENDS "${rc_inputs}")
  endif()
  if(T_NO_GTEST_MAIN)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest)
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest_main)
  endif()
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME} --gtest_brief=1)
  # CORVANE_TRACKS_DIR: the built-in track files, as a path the test program can open.
  if(CORVANE_WINDOWS)
    set(tracks_dir "Z:${CMAKE_SOURCE_DIR}/res/tracks/DEFTRACKS")
  else()
    set(tracks_dir "${CMAKE_SOURCE_DIR}/res/tracks/DEFTRACKS")
  endif()
  # The time limit only ends a hung program: the longest of these takes about two minutes on two idle cores,
  # and a loaded machine may be ten times slower.
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "CORVANE_SOURCE_DIR=${CMAKE_SOURCE_DIR};CORVANE_BINARY_DIR=${CMAKE_BINARY_DIR};CORVANE_TRACKS_DIR=${tracks_dir}"
    TIMEOUT 1800)
  if(CORVANE_WINDOWS)
    # All programs of one Wine prefix share one desktop: a window or message box of one program can take
    # the focus from another's dialog. Windows test programs therefore run one at a time (each is short).
    set_tests_properties(${T_NAME} PROPERTIES RESOURCE_LOCK wine_desktop)
  else()
    # Host tests write their scratch files under the build, not the shared /tmp: two checkouts (or two
    # builds) testing at once must not overwrite each other's files.
    set(tmp_dir "${CMAKE_BINARY_DIR}/tmp/${T_NAME}/")
    file(MAKE_DIRECTORY "${tmp_dir}")
    set_property(TEST ${T_NAME} APPEND PROPERTY ENVIRONMENT "TEST_TMPDIR=${tmp_dir}")
  endif()
endfunction()
