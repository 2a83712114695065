# Helpers that declare the project's libraries and programs.

function(glob_sources result folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.cpp)
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# A set of precompiled headers that other targets reuse.
function(add_precompiled name)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE libraries)
  target_precompile_headers(${name} PRIVATE ${ARGN})
  # No two precompiled files are alike, so ccache compares this summary in their place.
  file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum
    CONTENT "${ARGN} ${CMAKE_CXX_COMPILER_VERSION} ${glm_VERSION} ${GTest_VERSION}\n")
endfunction()

# A library of objects, which whatever links `group` receives.
function(add_layer name group headers)
  if(NOT ARGN)
    return()
  endif()
  add_library(${name} OBJECT ${ARGN})
  target_link_libraries(${name} PRIVATE libraries)
  target_precompile_headers(${name} REUSE_FROM ${headers})
  target_link_libraries(${group} INTERFACE $<TARGET_OBJECTS:${name}>)
  add_dependencies(${group} ${name})
endfunction()

function(add_program name headers)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE game libraries)
  target_precompile_headers(${name} REUSE_FROM ${headers})
endfunction()

# For folders whose inner loops are too slow to test unoptimised.
function(optimise_always)
  foreach(folder IN LISTS ARGN)
    glob_sources(sources ${folder})
    set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
  endforeach()
endfunction()

set(standard_headers
  <algorithm> <any> <array> <cmath> <concepts> <coroutine> <cstdint> <cstring> <deque> <filesystem> <functional>
  <limits> <map> <memory> <numeric> <optional> <set> <span> <stdexcept> <string> <string_view> <tuple> <typeindex>
  <unordered_map> <unordered_set> <utility> <variant> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
add_precompiled(standard_headers ${standard_headers})
add_precompiled(test_headers ${standard_headers} <fstream> <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(test_headers PRIVATE GTest::gmock GTest::gtest)
