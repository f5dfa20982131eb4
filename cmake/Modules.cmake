# Helpers that keep every module's CMakeLists.txt to a few lines.

# Warnings and sanitizers for our own code only.
function(game_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -ffp-contract=off)
  if(GAME_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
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
  # The game's folders call into each other both ways; a link repeats the whole cycle of
  # libraries often enough for the longest chain between them.
  set_property(TARGET ${name} PROPERTY LINK_INTERFACE_MULTIPLICITY 4)
  if(GAME_SANITIZE)
    target_link_options(${name} INTERFACE -fsanitize=address,undefined)
  endif()
endfunction()

# game_test(<name> SOURCES ... DEPS ...): one GoogleTest executable, registered with ctest.
function(game_test name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  game_target_options(${name})
  target_compile_definitions(${name} PRIVATE GAME_SOURCE_DIR="${PROJECT_SOURCE_DIR}" GAME_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# game_bench(<name> SOURCES ... DEPS ...): one Google Benchmark executable (not run by ctest).
function(game_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_DEPS} benchmark::benchmark benchmark::benchmark_main)
  game_target_options(${name})
  target_compile_definitions(${name} PRIVATE GAME_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()
