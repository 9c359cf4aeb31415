# Shared compile settings and the helpers that declare libraries, tests and benchmarks.

option(GG_PRECOMPILED_HEADERS "Compile the heavy common headers once per target" ON)

# A compiler cache reuses a compile that reads a precompiled header only when told that the
# header's macros and time stamps may be trusted.
if(GG_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_LAUNCHER)
  list(GET CMAKE_CXX_COMPILER_LAUNCHER 0 gg_launcher_first)
  if(NOT gg_launcher_first STREQUAL CMAKE_COMMAND)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
                                    CCACHE_SLOPPINESS=pch_defines,time_macros
                                    ${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
endif()

# The standard and third-party headers nearly every source of ours reads (JSON above all).
set(GG_COMMON_HEADERS <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory>
                      <optional> <string> <string_view> <unordered_map> <utility> <vector>
                      <nlohmann/json.hpp>)

function(gg_apply_defaults target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual
                                           -Wimplicit-fallthrough)
  # GCC 12 at -O2/-O3 reports overlaps, overflows, overreads and out-of-bounds copies inside
  # std::string's own copies (its bug 105329 and kin), which is no fault in our code; the sanitizer
  # builds check the real bounds at run time. (-Wnull-dereference stays off for a like reason: it
  # fires on paths the optimiser invents.)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-array-bounds
                                             -Wno-stringop-overflow -Wno-stringop-overread)
  endif()
  if(GG_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(GG_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=${GG_SANITIZE} -fno-omit-frame-pointer
                                            -fno-sanitize-recover=all)
    target_link_options(${target} PUBLIC -fsanitize=${GG_SANITIZE})
  endif()
endfunction()

# The headers target precompiles (besides the common ones), when precompiled headers are on.
function(gg_precompile target)
  if(GG_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${GG_COMMON_HEADERS} ${ARGN})
  endif()
endfunction()

# The include folder of one layer, build/layers/<layer>/, holding a single link <layer> to the
# layer's sources: a target that adds it (or links a library that exports it) can include
# "<layer>/..." and nothing of the layers it does not link.
function(gg_layer_include_dir out layer dir)
  set(stage ${PROJECT_BINARY_DIR}/layers/${layer})
  file(MAKE_DIRECTORY ${stage})
  file(CREATE_LINK ${dir} ${stage}/${layer} SYMBOLIC)
  set(${out} ${stage} PARENT_SCOPE)
endfunction()

# A library made of every source under DIR (new files are picked up at the next build). It
# exports only its own folder; the layers below come with the libraries it links.
function(gg_add_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  get_filename_component(layer ${dir} NAME)
  gg_layer_include_dir(stage ${layer} ${dir})
  target_include_directories(${name} PUBLIC ${stage})
  gg_apply_defaults(${name})
endfunction()

# One test executable from the given sources; its cases are discovered and labelled for ctest.
# It sees what the libraries it links see, and tests/.
function(gg_add_test_executable name label)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  gg_layer_include_dir(stage tests ${PROJECT_SOURCE_DIR}/tests)
  target_include_directories(${name} PRIVATE ${stage})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE GG_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             GG_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  gg_apply_defaults(${name})
  gg_precompile(${name} <gtest/gtest.h> <gmock/gmock.h>)
  gtest_discover_tests(${name} PROPERTIES LABELS ${label} DISCOVERY_TIMEOUT 60)
endfunction()

# Tests of one layer: files named *ThreadTest.cpp form a separate executable labelled "threaded",
# which the thread-sanitizer preset runs. The thread-sanitizer build (GG_THREADED_TESTS_ONLY)
# declares only those.
function(gg_add_layer_tests layer)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/*Test.cpp)
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/support/*.cpp)
  set(threaded ${all})
  list(FILTER threaded INCLUDE REGEX "ThreadTest\\.cpp$")
  set(plain ${all})
  list(FILTER plain EXCLUDE REGEX "ThreadTest\\.cpp$")
  if(NOT GG_THREADED_TESTS_ONLY)
    gg_add_test_executable(${layer}_tests unit SOURCES ${plain} ${support} LIBS ${ARG_LIBS})
  endif()
  gg_add_test_executable(${layer}_threaded_tests threaded SOURCES ${threaded} ${support} LIBS ${ARG_LIBS})
  if(TARGET ${layer}_threaded_tests)
    add_dependencies(threaded_tests ${layer}_threaded_tests)
  endif()
endfunction()
