# Shared compile settings and the helpers that declare libraries, tests and benchmarks.

function(gg_apply_defaults target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual
                                           -Wimplicit-fallthrough)
  # GCC 12 at -O2/-O3 reports overlaps inside std::string's own copies (its bug 105329), and
  # -Wnull-dereference fires on paths the optimiser invents; neither is a fault in our code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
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

# A library made of every source under DIR (new files are picked up at the next build).
function(gg_add_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  gg_apply_defaults(${name})
endfunction()

# One test executable from the given sources; its cases are discovered and labelled for ctest.
function(gg_add_test_executable name label)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE GG_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             GG_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  gg_apply_defaults(${name})
  gtest_discover_tests(${name} PROPERTIES LABELS ${label} DISCOVERY_TIMEOUT 60)
endfunction()

# Tests of one layer: files named *ThreadTest.cpp form a separate executable labelled "threaded",
# which the thread-sanitizer preset runs.
function(gg_add_layer_tests layer)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/*Test.cpp)
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/support/*.cpp)
  set(threaded ${all})
  list(FILTER threaded INCLUDE REGEX "ThreadTest\\.cpp$")
  set(plain ${all})
  list(FILTER plain EXCLUDE REGEX "ThreadTest\\.cpp$")
  gg_add_test_executable(${layer}_tests unit SOURCES ${plain} ${support} LIBS ${ARG_LIBS})
  gg_add_test_executable(${layer}_threaded_tests threaded SOURCES ${threaded} ${support} LIBS ${ARG_LIBS})
  if(TARGET ${layer}_threaded_tests)
    add_dependencies(threaded_tests ${layer}_threaded_tests)
  endif()
endfunction()
