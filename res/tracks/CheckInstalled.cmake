# cmake -DSOURCE_DIR=... -DINSTALLED_DIR=... -P CheckInstalled.cmake
# Fails unless every file of the built-in track folder sits unchanged in the installed folder.
file(GLOB files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.TK)
list(LENGTH files count)
if(count LESS 41)
  message(FATAL_ERROR "only ${count} track files in ${SOURCE_DIR}")
endif()
foreach(name IN LISTS files ITEMS LICENSE README.md)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${SOURCE_DIR}/${name}" "${INSTALLED_DIR}/${name}"
                  RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "${INSTALLED_DIR}/${name} is missing or differs from ${SOURCE_DIR}/${name}")
  endif()
endforeach()
