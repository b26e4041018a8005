# Every folder with a CMakeLists.txt under the given directory becomes part of the build, nested
# folders included (src/net and src/net/storage are two libraries).
function(quil_add_subdirs dir)
  set(abs ${PROJECT_SOURCE_DIR}/${dir})
  if(EXISTS ${abs}/CMakeLists.txt)
    add_subdirectory(${abs} ${PROJECT_BINARY_DIR}/${dir})
  endif()
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR} ${abs}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${child})
      quil_add_subdirs(${child})
    endif()
  endforeach()
endfunction()

set(QUIL_WARNINGS -Wall -Wextra -Werror)

# quil_library(<name> SOURCES ... [DEPS ...]): one library per folder; headers are included by
# folder-qualified paths ("core/CoroutineRunner.h", "engine/World.h").
function(quil_library name)
  cmake_parse_arguments(Q "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT Q_SOURCES)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/platform ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${Q_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${Q_SOURCES})
  target_compile_options(${name} PRIVATE ${QUIL_WARNINGS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/platform ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${Q_DEPS})
endfunction()

# quil_test(<name> LABEL <label> SOURCES ... DEPS ...): one test executable, discovered by CTest.
function(quil_test name)
  cmake_parse_arguments(Q "" "LABEL" "SOURCES;DEPS" ${ARGN})
  if(NOT Q_SOURCES)
    return()
  endif()
  add_executable(${name} ${Q_SOURCES})
  target_compile_options(${name} PRIVATE ${QUIL_WARNINGS})
  target_compile_definitions(${name} PRIVATE QUIL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${Q_DEPS} quil_testsupport GTest::gmock GTest::gtest_main)
  # Tests against the local game server wait in real time: run them one at a time, so the load of
  # other tests cannot stretch their waits past their limits.
  set(serial FALSE)
  if("quil_devserver" IN_LIST Q_DEPS)
    set(serial TRUE)
  endif()
  gtest_discover_tests(${name} PROPERTIES LABELS "${Q_LABEL}" RUN_SERIAL ${serial} DISCOVERY_TIMEOUT 60
                       WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()
