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


# The heavy standard and third-party headers (cmake/PrecompiledHeaders.h), precompiled once for the
# libraries (quil_pch) and once for the tests (quil_test_pch, with GoogleTest), and reused by every
# target of that kind. Project headers stay out, so that a missing include still fails to compile.
option(QUIL_PCH "Precompile the heavy common headers" ON)
# GCC 12 loses the system-header mark of code read from a precompiled header, and then reports its
# known false out-of-bounds copies inside libstdc++'s strings (GCC bugs 105329, 105651) as ours.
if(QUIL_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND QUIL_WARNINGS -Wno-array-bounds -Wno-stringop-overread -Wno-stringop-overflow)
endif()

function(quil_pch_targets)
  if(NOT QUIL_PCH)
    return()
  endif()
  add_library(quil_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
  # Its header is reused by the libraries, which are then position-independent.
  if(QUIL_SHARED_LIBS)
    set_target_properties(quil_pch PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  target_compile_options(quil_pch PRIVATE ${QUIL_WARNINGS})
  target_precompile_headers(quil_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/PrecompiledHeaders.h)
  if(QUIL_BUILD_TESTS)
    add_library(quil_test_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
    target_compile_options(quil_test_pch PRIVATE ${QUIL_WARNINGS})
    target_compile_definitions(quil_test_pch PRIVATE QUIL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    target_link_libraries(quil_test_pch PRIVATE GTest::gmock GTest::gtest)
    target_precompile_headers(quil_test_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/TestPrecompiledHeaders.h)
  endif()
endfunction()

# quil_library(<name> [SOURCES ...] [DEPS ...]): one library per folder. A library exports only its
# own folder's headers, under the path that names its layer: "platform/engine/World.h" for
# platform/engine, "core/pools/PoolManager.h" for src/core/pools. Each header is linked into
# build/include/<name>/, so a library sees the headers of the libraries it depends on and no others:
# an include that points up, or sideways to an undeclared library, does not compile.
function(quil_library name)
  cmake_parse_arguments(Q "" "" "SOURCES;DEPS" ${ARGN})
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "^src/" "" rel "${rel}")
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${root})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(headers)
    file(MAKE_DIRECTORY ${root}/${rel})
    foreach(h ${headers})
      get_filename_component(hn ${h} NAME)
      file(CREATE_LINK ${h} ${root}/${rel}/${hn} SYMBOLIC)
    endforeach()
  endif()
  if(NOT Q_SOURCES)
    add_library(${name} INTERFACE)
    if(headers)
      target_include_directories(${name} INTERFACE ${root})
    endif()
    target_link_libraries(${name} INTERFACE ${Q_DEPS})
    return()
  endif()
  if(QUIL_SHARED_LIBS)
    add_library(${name} SHARED ${Q_SOURCES})
  else()
    add_library(${name} STATIC ${Q_SOURCES})
  endif()
  target_compile_options(${name} PRIVATE ${QUIL_WARNINGS})
  if(TARGET quil_pch)
    target_precompile_headers(${name} REUSE_FROM quil_pch)
  endif()
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${Q_DEPS})
endfunction()

# quil_test(<name> LABEL <label> SOURCES ... DEPS ... [SERVER_SUITES <suite>...]): one test executable,
# discovered by CTest. The suites that start the local game server wait in real time: they share one
# lock (and the label <label>_server), so they run one at a time while every other test runs in
# parallel beside them. A server started from a suite not listed here fails its test (see
# tests/support/DevServer.cpp).
function(quil_test name)
  cmake_parse_arguments(Q "" "LABEL" "SOURCES;DEPS;SERVER_SUITES" ${ARGN})
  if(NOT Q_SOURCES)
    return()
  endif()
  add_executable(${name} ${Q_SOURCES})
  target_compile_options(${name} PRIVATE ${QUIL_WARNINGS})
  target_compile_definitions(${name} PRIVATE QUIL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(TARGET quil_test_pch)
    target_precompile_headers(${name} REUSE_FROM quil_test_pch)
  endif()
  target_link_libraries(${name} PRIVATE ${Q_DEPS} quil_testsupport GTest::gmock GTest::gtest_main)
  set(common DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set(parallel_filter "")
  if(Q_SERVER_SUITES)
    list(TRANSFORM Q_SERVER_SUITES APPEND ".*" OUTPUT_VARIABLE patterns)
    list(JOIN patterns ":" filter)
    gtest_discover_tests(${name} TEST_FILTER "${filter}" ${common}
                         PROPERTIES LABELS ${Q_LABEL}_server RESOURCE_LOCK quil_devserver
                                    ENVIRONMENT QUIL_TEST_CLASS=server)
    set(parallel_filter TEST_FILTER "-${filter}")
  endif()
  gtest_discover_tests(${name} ${parallel_filter} ${common}
                       PROPERTIES LABELS "${Q_LABEL}" ENVIRONMENT QUIL_TEST_CLASS=parallel)
endfunction()
