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
#
# MODULE <Namespace::Class> declares the library a module: the class, in <folder>/<Class>.h, has a
# static RegisterTypes(Engine::ComponentRegistry&) and/or Wire(Engine::World&). quil_module_list
# then calls them for every module of a tree, so a new library touches no central file.
function(quil_library name)
  cmake_parse_arguments(Q "" "MODULE" "SOURCES;DEPS" ${ARGN})
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(Q_MODULE)
    string(REGEX REPLACE "^.*::" "" module_file "${Q_MODULE}")
    string(REGEX REPLACE "^src/" "" include_folder "${rel}")
    set_property(GLOBAL APPEND PROPERTY QUIL_MODULES "${rel}|${include_folder}|${Q_MODULE}|${name}")
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${module_file}.h)
      message(FATAL_ERROR "${rel}: module ${Q_MODULE} has no header ${module_file}.h")
    endif()
  endif()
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

# quil_test(<name> LABEL <label> SOURCES ... DEPS ... [SERVER_SUITES <suite>...] [LONG_SUITES <suite>...]):
# one test executable, discovered by CTest. The suites that start the local game server wait in real
# time: they share one lock (and the label <label>_server), so they run one at a time while every other
# test runs in parallel beside them. A server started from a suite not listed here fails its test (see
# tests/support/DevServer.cpp). LONG_SUITES are server suites that play whole matches in real time
# (the lobby walk): they may take 900 s, which the sanitizer build needs, instead of the run's default.
function(quil_test name)
  cmake_parse_arguments(Q "" "LABEL" "SOURCES;DEPS;SERVER_SUITES;LONG_SUITES" ${ARGN})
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
  if(Q_SERVER_SUITES OR Q_LONG_SUITES)
    set(all_filter "")
    if(Q_SERVER_SUITES)
      list(TRANSFORM Q_SERVER_SUITES APPEND ".*" OUTPUT_VARIABLE patterns)
      list(JOIN patterns ":" filter)
      gtest_discover_tests(${name} TEST_FILTER "${filter}" ${common}
                           PROPERTIES LABELS ${Q_LABEL}_server RESOURCE_LOCK quil_devserver
                                      ENVIRONMENT QUIL_TEST_CLASS=server)
      set(all_filter "${filter}")
    endif()
    if(Q_LONG_SUITES)
      list(TRANSFORM Q_LONG_SUITES APPEND ".*" OUTPUT_VARIABLE long_patterns)
      list(JOIN long_patterns ":" long_filter)
      gtest_discover_tests(${name} TEST_FILTER "${long_filter}" ${common}
                           PROPERTIES LABELS ${Q_LABEL}_server RESOURCE_LOCK quil_devserver TIMEOUT 900
                                      ENVIRONMENT QUIL_TEST_CLASS=server)
      if(all_filter)
        set(all_filter "${all_filter}:${long_filter}")
      else()
        set(all_filter "${long_filter}")
      endif()
    endif()
    set(parallel_filter TEST_FILTER "-${all_filter}")
  endif()
  gtest_discover_tests(${name} ${parallel_filter} ${common}
                       PROPERTIES LABELS "${Q_LABEL}" ENVIRONMENT QUIL_TEST_CLASS=parallel)
endfunction()

function(_quil_pad3 value out)
  string(LENGTH "000${value}" n)
  math(EXPR n "${n} - 3")
  string(SUBSTRING "000${value}" ${n} 3 padded)
  set(${out} ${padded} PARENT_SCOPE)
endfunction()

# The length of the longest chain of the project's libraries under a library, so that within one
# layer a module comes after the modules of the libraries it is built on.
function(_quil_library_depth lib out)
  get_property(known GLOBAL PROPERTY QUIL_DEPTH_${lib} SET)
  if(known)
    get_property(depth GLOBAL PROPERTY QUIL_DEPTH_${lib})
    set(${out} ${depth} PARENT_SCOPE)
    return()
  endif()
  set(depth 0)
  get_target_property(deps ${lib} INTERFACE_LINK_LIBRARIES)
  if(deps)
    foreach(dep ${deps})
      if(TARGET ${dep} AND dep MATCHES "^quil_")
        _quil_library_depth(${dep} d)
        math(EXPR d "${d} + 1")
        if(d GREATER depth)
          set(depth ${d})
        endif()
      endif()
    endforeach()
  endif()
  set_property(GLOBAL PROPERTY QUIL_DEPTH_${lib} ${depth})
  set(${out} ${depth} PARENT_SCOPE)
endfunction()

# quil_module_list(<target> TREE <folder> NAMESPACE <ns> [LAYERS <file>]): generates <ns>::Modules(),
# the modules declared under the folder, bottom layer first (by the longest folder of the layers
# file that holds each, named from the tree), adds it to the target and links the module libraries
# to it. Within a layer a module follows those of the libraries it is built on. Called deferred to
# the end of the top directory (cmake_language(DEFER DIRECTORY ...)), so that every folder has
# declared its module by then.
function(quil_module_list target)
  cmake_parse_arguments(Q "" "TREE;NAMESPACE;LAYERS" "" ${ARGN})
  get_property(all GLOBAL PROPERTY QUIL_MODULES)
  set(entries "")
  foreach(e ${all})
    string(REPLACE "|" ";" parts "${e}")
    list(GET parts 0 path)
    if(path MATCHES "^${Q_TREE}/")
      string(LENGTH "${Q_TREE}/" skip)
      string(SUBSTRING "${path}" ${skip} -1 folder)
      list(GET parts 1 include_folder)
      list(GET parts 2 class)
      list(GET parts 3 lib)
      list(APPEND entries "${folder}|${include_folder}|${class}|${lib}")
    endif()
  endforeach()
  set(layers "")
  if(Q_LAYERS)
    file(STRINGS ${Q_LAYERS} lines)
    foreach(line ${lines})
      string(REGEX REPLACE "#.*$" "" line "${line}")
      string(STRIP "${line}" line)
      if(line)
        list(APPEND layers "${line}")
      endif()
    endforeach()
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${Q_LAYERS})
  endif()
  set(keyed "")
  foreach(e ${entries})
    string(REPLACE "|" ";" parts "${e}")
    list(GET parts 0 folder)
    set(index 999)
    set(best_len 0)
    set(i 0)
    foreach(layer ${layers})
      string(LENGTH "${layer}" len)
      if((folder STREQUAL layer OR folder MATCHES "^${layer}/") AND len GREATER best_len)
        set(index ${i})
        set(best_len ${len})
      endif()
      math(EXPR i "${i} + 1")
    endforeach()
    if(Q_LAYERS AND index EQUAL 999)
      message(FATAL_ERROR "module folder ${folder} is in no layer of ${Q_LAYERS}")
    endif()
    list(GET parts 3 lib)
    _quil_library_depth(${lib} depth)
    _quil_pad3(${index} padded_layer)
    _quil_pad3(${depth} padded_depth)
    list(APPEND keyed "${padded_layer}|${padded_depth}|${e}")
  endforeach()
  list(SORT keyed)
  set(includes "")
  set(rows "")
  set(libs "")
  foreach(k ${keyed})
    string(REPLACE "|" ";" parts "${k}")
    list(GET parts 2 folder)
    list(GET parts 3 include_folder)
    list(GET parts 4 class)
    list(GET parts 5 lib)
    string(REGEX REPLACE "^.*::" "" file "${class}")
    string(APPEND includes "#include \"${include_folder}/${file}.h\"\n")
    string(APPEND rows "        Core::ModuleEntry::Of<${class}>(\"${folder}\"),\n")
    list(APPEND libs ${lib})
  endforeach()
  set(out ${PROJECT_BINARY_DIR}/generated/${target}_modules.cpp)
  file(CONFIGURE OUTPUT ${out} CONTENT "// Generated by quil_module_list: the modules of @Q_TREE@/, bottom layer first.
#include \"core/modules/ModuleEntry.h\"

@includes@
namespace @Q_NAMESPACE@ {

std::span<const Core::ModuleEntry> Modules() {
    static constexpr Core::ModuleEntry kModules[] = {
@rows@    };
    return kModules;
}

}  // namespace @Q_NAMESPACE@
" @ONLY)
  target_sources(${target} PRIVATE ${out})
  target_link_libraries(${target} PUBLIC quil_core_modules ${libs})
endfunction()

# QUIL_DEVELOPER_BUILD=1 for a library whose developer-only parts the developer build switches on.
function(quil_developer_build target)
  if(QUIL_DEVELOPER_BUILD)
    target_compile_definitions(${target} PRIVATE QUIL_DEVELOPER_BUILD=1)
  endif()
endfunction()

# Links an executable with its functions in the order of cmake/function-order.txt (see the top
# CMakeLists.txt); nothing where that order is not used.
function(quil_function_order target)
  if(QUIL_FUNCTION_ORDER)
    target_link_options(${target} PRIVATE "LINKER:--symbol-ordering-file=${QUIL_FUNCTION_ORDER}"
                        "LINKER:--no-warn-symbol-ordering")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${QUIL_FUNCTION_ORDER})
  endif()
endfunction()
