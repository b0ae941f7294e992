# Helpers shared by every folder: our own code builds with warnings as errors,
# and each folder's sources are picked up by a glob so a new class needs no list edit.

function(kz_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# kz_library(name folder [EXCLUDE subfolder...] [LIBS ...]): a static library of every .cpp under
# folder, except those under the excluded subfolders (each a library of its own).
function(kz_library name folder)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  foreach(subfolder ${ARG_EXCLUDE})
    cmake_path(APPEND folder ${subfolder} OUTPUT_VARIABLE excluded)
    foreach(source ${sources})
      cmake_path(IS_PREFIX excluded ${source} NORMALIZE under)
      if(under)
        list(REMOVE_ITEM sources ${source})
      endif()
    endforeach()
  endforeach()
  if(NOT sources)
    # A folder whose classes are all still to come: headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  kz_warnings(${name})
endfunction()

# kz_test_suite(name folder [LIBS ...]): one GoogleTest program of every .cpp under folder,
# registered with CTest case by case.
function(kz_test_suite name folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  kz_test_program(${name} SOURCES ${sources} LIBS ${ARG_LIBS})
endfunction()

# kz_test_program(name SOURCES file... [LIBS ...]): one GoogleTest program of those files,
# registered with CTest case by case.
function(kz_test_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kz_test_support ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE KZ_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  kz_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" LABELS ${name})
endfunction()
