# Helpers that keep every module's CMakeLists.txt to a few lines.

# Warnings and sanitizers for our own code only. A fuzz build (GAME_FUZZ, clang) adds libFuzzer's
# coverage instrumentation to the sanitizers. It leaves out UBSan's function-type check: clang 14
# cannot emit that check's prologue data for coroutines under coverage instrumentation ("cannot
# represent a difference across sections"), and our coroutines are everywhere.
function(game_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -ffp-contract=off)
  if(GAME_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC 12 at -O3 reports -Wrestrict inside the standard library's string code for plain
  # concatenations and assignments ("a" + text, text = "."): a false positive of that compiler
  # (fixed in GCC 13), so the warning is off there only.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(GAME_SANITIZE OR GAME_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(GAME_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link -fno-sanitize=function)
  endif()
endfunction()

# game_module(<name> SOURCES ... [DEPS ...]): one static library per module folder.
# The module's public include root is the repository root, so includes read "engine/core/GameObject.h".
function(game_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${M_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
  game_target_options(${name})
  if(GAME_SANITIZE OR GAME_FUZZ)
    target_link_options(${name} INTERFACE -fsanitize=address,undefined)
  endif()
endfunction()

# game_sanitize_env(<out> <keep_gl_driver>): the test ENVIRONMENT of a GAME_SANITIZE build.
# Leaks that system libraries leave at exit (tests/lsan.supp names them) are not ours to fix;
# every other leak still fails the test. Mesa unloads its GL driver when the last window goes,
# and what the driver still held then looks leaked from an unknown module, which no suppression
# can name: tests that open windows preload the driver, so it stays mapped to the end and its
# memory stays reachable, as in a run that never closes its window.
function(game_sanitize_env out keep_gl_driver)
  set(env "")
  set(preload "")
  if(GAME_SANITIZE)
    set(env "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
    find_file(GAME_GL_DRIVER swrast_dri.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri NO_DEFAULT_PATH)
    if(keep_gl_driver AND GAME_GL_DRIVER)
      set(libs ${GAME_GL_DRIVER})
      # GCC links the ASan runtime dynamically, and it must come first among preloaded libraries.
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                        OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
        set(libs "${asan_runtime}:${libs}")
      endif()
      set(preload ENVIRONMENT_MODIFICATION "LD_PRELOAD=set:${libs}")
    endif()
    set(env ENVIRONMENT "${env}" ${preload})
  endif()
  set(${out} "${env}" PARENT_SCOPE)
endfunction()

# game_test(<name> SOURCES ... DEPS ... [KEEP_GL_DRIVER]): one GoogleTest executable, registered
# with ctest. KEEP_GL_DRIVER: the tests open GL windows (see game_sanitize_env).
function(game_test name)
  cmake_parse_arguments(T "KEEP_GL_DRIVER" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  game_target_options(${name})
  target_compile_definitions(${name} PRIVATE GAME_SOURCE_DIR="${PROJECT_SOURCE_DIR}" GAME_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # Tests of the game register its component types as the game's start does.
  if("game" IN_LIST T_DEPS)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/GameSetup.cpp)
  endif()
  game_sanitize_env(test_env ${T_KEEP_GL_DRIVER})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 ${test_env})
endfunction()

# game_bench(<name> SOURCES ... DEPS ...): one Google Benchmark executable (not run by ctest).
function(game_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_DEPS} benchmark::benchmark benchmark::benchmark_main)
  game_target_options(${name})
  target_compile_definitions(${name} PRIVATE GAME_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()
