set(EMBER_COMMON_HEADERS
  <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional>
  <map> <memory> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map>
  <utility> <variant> <vector>
  <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)

# One precompiled header serves every target that is compiled with the plain flags.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(common_headers OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_link_libraries(common_headers PRIVATE vocabulary)
target_precompile_headers(common_headers PRIVATE ${EMBER_COMMON_HEADERS})

# ember_library(NAME FOLDER LIBRARIES...): every source below FOLDER, but for a main.cpp.
function(ember_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PUBLIC ${ARGN})
  if(name STREQUAL "platform")
    target_precompile_headers(${name} PRIVATE ${EMBER_COMMON_HEADERS})
  else()
    target_precompile_headers(${name} REUSE_FROM common_headers)
  endif()
endfunction()

function(ember_layer name below)
  ember_library(${name} src/${name} ${below})
endfunction()

function(ember_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
endfunction()
