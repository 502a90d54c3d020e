# Compiler settings shared by every target of both builds.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# -Wno-cast-function-type: a message map stores every handler as one generic member-function pointer and
# casts it back to the handler's own type before the call, as its design requires.
add_compile_options(-Wall -Wextra -Wno-unknown-pragmas -Wno-cast-function-type)
# Floating point as written, in both builds: no fused multiply-add contraction (a * b + c rounds twice),
# so the lap run gives the same bits on any x86-64 (whose default maths unit is SSE2, not x87).
add_compile_options(-ffp-contract=off)
# The maths functions set no errno (nothing reads it after them): a square root is the one instruction,
# without a test and a library call for a negative argument. Their results are the same.
add_compile_options(-fno-math-errno)
# Keep paths in objects relative so a cache filled in one checkout hits in another.
add_compile_options(-fdebug-prefix-map=${CMAKE_SOURCE_DIR}=. -fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=)

if(CORVANE_WINDOWS)
  add_compile_definitions(WIN32 _WIN32_WINNT=0x0601 WINVER=0x0601 _CRT_SECURE_NO_WARNINGS)
  # Our programs are ANSI (char) Windows programs.
  remove_definitions(-DUNICODE -D_UNICODE)
  set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -I${CMAKE_SOURCE_DIR}/res")
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${CMAKE_SOURCE_DIR}/scripts/wine-run --prefix ${CMAKE_BINARY_DIR}/wineprefix)
elseif(CORVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
