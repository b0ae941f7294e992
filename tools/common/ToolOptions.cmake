include_guard(GLOBAL)

# The art and the fonts both cut letters with FreeType.
pkg_check_modules(KZTOOL_FREETYPE REQUIRED IMPORTED_TARGET GLOBAL freetype2)

# The generators run in every build, the sanitized test build included, so they are always
# optimised: the sanitizers still check them, and generation stays within seconds.
function(kz_tool_options target)
  kz_warnings(${target})
  target_compile_options(${target} PRIVATE -O2)
endfunction()

# kz_tool(name [LIBS ...]): the library kz_<name> of the calling folder's classes (for the tests)
# and the program <name> of its main.cpp.
function(kz_tool name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  add_library(kz_${name} STATIC ${sources})
  target_link_libraries(kz_${name} PUBLIC kz_toolkit ${ARG_LIBS})
  kz_tool_options(kz_${name})
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  target_link_libraries(${name} PRIVATE kz_${name})
  kz_tool_options(${name})
endfunction()

# kz_tool_command(var tool ARGS...): appends the tool's command line, arguments split by tabs, to
# var. Each generator writes its lines to commands.txt, which the determinism test runs again.
function(kz_tool_command var tool)
  string(REPLACE ";" "\t" line "$<TARGET_FILE:${tool}>;${ARGN}")
  set(${var} "${${var}}${line}\n" PARENT_SCOPE)
endfunction()
