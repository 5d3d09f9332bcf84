# Helpers shared by every module's CMakeLists.

set(VEYGAME_TESTDATA_DIR ${PROJECT_SOURCE_DIR}/testdata)
set(VEYGAME_RESOURCES_DIR ${PROJECT_SOURCE_DIR}/resources)

# A one-file change relinks every test program above it, and the default linker spends most of
# that time on the libraries' debug information: LLVM's linker does the same links four to five
# times faster. Without it (not installed) the default linker is used.
option(VEYGAME_LLD "Link with LLVM's linker when the compiler can use it" ON)
if(VEYGAME_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld VEYGAME_HAS_LLD)
  if(VEYGAME_HAS_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# veygame_pack_relocations(<target>)
# A position-independent program's pointers in data are relocated at load, one 24-byte record each:
# the program's 42,000 records are 1 MB read at every start and kept resident. Packed, they take a
# few kB. The loader takes packed records only from a program that says it needs a loader that
# can, which LLVM's linker of this system (14) does not write: the program then links with the
# default linker, which adds it (its link takes about 2 s, the program having line tables only).
# The checks fail on a warning, as a linker may only warn of an option it does not know. Without
# a linker that packs them, the plain records stay.
function(veygame_pack_relocations target)
  include(CheckLinkerFlag)
  if(VEYGAME_LLD AND VEYGAME_HAS_LLD)
    set(CMAKE_REQUIRED_FLAGS -fuse-ld=lld)
    check_linker_flag(CXX -Wl,--fatal-warnings,-z,pack-relative-relocs VEYGAME_LLD_PACKS_RELOCS)
    unset(CMAKE_REQUIRED_FLAGS)
    if(VEYGAME_LLD_PACKS_RELOCS)
      target_link_options(${target} PRIVATE -Wl,-z,pack-relative-relocs)
      return()
    endif()
  endif()
  set(CMAKE_REQUIRED_FLAGS -fuse-ld=bfd)
  check_linker_flag(CXX -Wl,--fatal-warnings,-z,pack-relative-relocs VEYGAME_BFD_PACKS_RELOCS)
  unset(CMAKE_REQUIRED_FLAGS)
  if(VEYGAME_BFD_PACKS_RELOCS)
    target_link_options(${target} PRIVATE -fuse-ld=bfd -Wl,-z,pack-relative-relocs)
  endif()
endfunction()

# What the libraries cost to build. Most of a library object's time goes to parsing headers, and
# of the rest a quarter to writing full debug information, which every test program links again.
#  - Libraries and programs carry line tables only (-g1): a debugger's backtrace still names each
#    frame's function, file and line, but shows no local variables or arguments. A build type
#    that asks for debugging (Debug) keeps full information, and so does
#    -DVEYGAME_FULL_DEBUG_INFO=ON for a build that needs variables at the optimised level.
#  - The standard library headers that nearly every source includes are precompiled once and
#    every library reuses that header (they see those headers whether they include them or not),
#    all but those a package's macros reach (the window system's _REENTRANT), which the standard
#    headers read: those compile without it rather than warn that it does not fit.
option(VEYGAME_FULL_DEBUG_INFO "Keep full debug information in optimised libraries and programs" OFF)
if(NOT VEYGAME_FULL_DEBUG_INFO)
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-g1>)
endif()
option(VEYGAME_LIBRARY_PCH "Precompile the standard library headers once for every library" ON)
set(VEYGAME_LIBRARY_COMPILE_OPTIONS)
if(CCACHE_PROGRAM)
  # As for the tests below: ccache's preprocessor mode needs the precompiled header's name.
  list(APPEND VEYGAME_LIBRARY_COMPILE_OPTIONS -fpch-preprocess)
endif()

# veygame_pch_target(<target> <whose> OPTIONS ... HEADERS ...)
# A target that only builds a precompiled header for others to reuse (REUSE_FROM), with the
# options of those that reuse it.
function(veygame_pch_target pch whose)
  cmake_parse_arguments(ARG "" "" "OPTIONS;HEADERS" ${ARGN})
  set(source ${PROJECT_BINARY_DIR}/${pch}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled header of the ${whose} is built with this file.\n")
  add_library(${pch} STATIC ${source})
  target_compile_options(${pch} PRIVATE ${ARG_OPTIONS})
  target_precompile_headers(${pch} PRIVATE ${ARG_HEADERS})
endfunction()

# The target whose precompiled header every library reuses: it has the libraries' options and
# no definitions or include folders of its own.
function(veygame_library_pch_target out)
  set(pch veygame_library_pch)
  if(NOT TARGET ${pch})
    veygame_pch_target(${pch} libraries OPTIONS ${VEYGAME_LIBRARY_COMPILE_OPTIONS} HEADERS
      <algorithm> <atomic> <chrono> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <fstream>
      <functional> <iterator> <list> <map> <memory> <mutex> <set> <sstream> <string> <thread>
      <utility> <vector>)
  endif()
  set(${out} ${pch} PARENT_SCOPE)
endfunction()

#  - A library's sources compile in batches too (unity build), once its folder's list has added
#    them all. Sources that define the same name at file scope or in an anonymous namespace, or
#    that leave a macro or a using-directive behind for the next one, cannot share a batch: name
#    such a source in the library's UNITY_SKIP (or in VEYGAME_LIBRARY_UNITY_SKIP below), or rename.
option(VEYGAME_UNITY_LIBRARIES "Compile each library's sources in batches (unity build)" ON)
set(VEYGAME_LIBRARY_UNITY_BATCH_SIZE 8 CACHE STRING "Library sources compiled together in one batch")
include(VeyGameUnitySkip)

# veygame_add_library(<name> SOURCES ... [PUBLIC_DEPS ...] [PRIVATE_DEPS ...] [INCLUDE_DIRS ...]
#                     [UNITY_SKIP <file name> ...] [UNITY_GENERATED])
# One static library per module. The module's folder (or the given folders) is its public include path.
# UNITY_SKIP names (by file name) sources that compile on their own, out of the batches.
# UNITY_GENERATED batches the sources the build writes (in the build folder) too, which otherwise
# compile on their own: for a library whose written sources share no file-scope names (the page binders).
function(veygame_add_library name)
  cmake_parse_arguments(ARG "UNITY_GENERATED" "" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS;INCLUDE_DIRS;UNITY_SKIP" ${ARGN})
  if(NOT ARG_SOURCES)
    # A module whose first sources are still being written: keep the tree configurable.
    set(ARG_SOURCES ${CMAKE_CURRENT_BINARY_DIR}/${name}_placeholder.cpp)
    file(WRITE ${ARG_SOURCES} "// ${name} has no sources yet.\n")
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  if(ARG_INCLUDE_DIRS)
    target_include_directories(${name} PUBLIC ${ARG_INCLUDE_DIRS})
  else()
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(ARG_PUBLIC_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS})
  endif()
  if(ARG_PRIVATE_DEPS)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPS})
  endif()
  set_property(TARGET ${name} PROPERTY VEYGAME_UNITY_SKIP ${ARG_UNITY_SKIP})
  set_property(TARGET ${name} PROPERTY VEYGAME_UNITY_GENERATED ${ARG_UNITY_GENERATED})
  # Sources and dependencies added later in the same list join in too.
  # (A deferred call reads its arguments when it runs: the name goes in as text.)
  cmake_language(EVAL CODE "cmake_language(DEFER CALL veygame_library_finish [[${name}]])")
endfunction()

# veygame_package_definitions(<target> <out>)
# True in <out> when a package the target links, directly or through the libraries it links,
# defines macros for its users (the window system's _REENTRANT): the standard headers read such
# macros, so the libraries' precompiled header, made without them, does not serve the target.
function(veygame_package_definitions target out)
  set(pending ${target})
  set(seen)
  set(found FALSE)
  while(pending AND NOT found)
    list(POP_FRONT pending current)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" current "${current}")
    if(NOT TARGET ${current} OR current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(imported ${current} IMPORTED)
    if(imported)
      get_target_property(definitions ${current} INTERFACE_COMPILE_DEFINITIONS)
      get_target_property(options ${current} INTERFACE_COMPILE_OPTIONS)
      if(definitions OR options MATCHES "(^|;)-D")
        set(found TRUE)
      endif()
    elseif(current STREQUAL target)
      get_target_property(links ${current} LINK_LIBRARIES)
    else()
      get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
    endif()
    if(NOT imported AND links)
      list(APPEND pending ${links})
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# veygame_library_finish(<target>)
# Gives a library the shared precompiled header (unless a package's macros rule it out) and
# replaces its sources by batches of them (see VEYGAME_UNITY_LIBRARIES).
function(veygame_library_finish target)
  if(VEYGAME_LIBRARY_PCH)
    veygame_package_definitions(${target} package_definitions)
    if(NOT package_definitions)
      veygame_library_pch_target(pch)
      target_compile_options(${target} PRIVATE ${VEYGAME_LIBRARY_COMPILE_OPTIONS})
      target_precompile_headers(${target} REUSE_FROM ${pch})
    endif()
  endif()
  if(NOT VEYGAME_UNITY_LIBRARIES)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(skip ${target} VEYGAME_UNITY_SKIP)
  if(NOT skip)
    set(skip)
  endif()
  list(APPEND skip ${VEYGAME_LIBRARY_UNITY_SKIP_${target}})
  set(VEYGAME_UNITY_BATCH_SIZE ${VEYGAME_LIBRARY_UNITY_BATCH_SIZE})
  get_target_property(VEYGAME_UNITY_GENERATED ${target} VEYGAME_UNITY_GENERATED)
  veygame_unity_batches(${target} sources "${skip}" "library sources")
  set_property(TARGET ${target} PROPERTY SOURCES ${sources})
  # The batches name their sources from the checkout's root (written ones from the build folder's).
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  if(VEYGAME_UNITY_GENERATED)
    target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR})
  endif()
  # As in the tests' batches: a type in an included source's anonymous namespace is no header's.
  # (GCC's warning; clang has none of the kind.)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# What the tests cost to build. A clean build on a small CI machine is mostly test objects: each
# parses GoogleTest and much of the game's headers again, at full optimisation and debug level.
#  - The test executables' sources compile in batches (unity build). A batch shares one translation
#    unit, so two sources of one executable that define the same name in an anonymous namespace
#    (or at file scope) cannot share it: give that executable NO_UNITY in its veygame_add_test
#    line, or rename the helper. Sixteen sources a batch: a test object's time goes mostly to
#    instantiating templates (GoogleTest's and GoogleMock's, the game's containers and callbacks) and
#    compiling what they made, which the sources of one executable share; two batches of eight cost a
#    fifth more than one of sixteen. (The setting has a name of its own since it was eight, so that
#    no build folder keeps the old size from its cache: a batch that only the new size makes would
#    fail in CI alone.)
#  - GoogleTest, GoogleMock and the standard headers they pull in are precompiled once and every
#    test executable reuses that header.
#  - Test objects carry line tables only (-g1): enough for a failure's stack, much less to write
#    and link. They are not optimised (-O0), while the modules they test keep the build type's
#    level: GoogleTest's expanded assertions cost far more to optimise than they gain, and the
#    tests run no slower for it (their time goes to the modules' code).
option(VEYGAME_UNITY_TESTS "Compile each test executable's sources in batches (unity build)" ON)
set(VEYGAME_TEST_UNITY_BATCH_SIZE 16 CACHE STRING "Test sources compiled together in one batch")
option(VEYGAME_TEST_PCH "Precompile the GoogleTest headers once for every test executable" ON)
set(VEYGAME_TEST_COMPILE_OPTIONS -g1 -O0)
if(VEYGAME_UNITY_TESTS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # A batch includes its sources, so the compiler takes a fixture in a source's anonymous namespace
  # for one declared in a header; in one translation unit that is harmless.
  list(APPEND VEYGAME_TEST_COMPILE_OPTIONS -Wno-subobject-linkage)
endif()
if(CCACHE_PROGRAM)
  # Keeps the precompiled header's name in the preprocessed form, for ccache's preprocessor mode.
  list(APPEND VEYGAME_TEST_COMPILE_OPTIONS -fpch-preprocess)
endif()

# The target whose precompiled header every test executable reuses: the same compile options as
# the tests, so that the header stays valid for them. It has none of their definitions, and it
# holds the header that finds the tests' folders at run time (below).
function(veygame_test_pch_target out)
  set(pch veygame_test_pch)
  if(NOT TARGET ${pch})
    veygame_pch_target(${pch} tests OPTIONS ${VEYGAME_TEST_COMPILE_OPTIONS} HEADERS
      <gtest/gtest.h> <gmock/gmock.h>
      <algorithm> <cstdint> <functional> <map> <memory> <string> <utility> <vector>
      <VeyGameTestPaths.h>)
    target_link_libraries(${pch} PRIVATE GTest::gmock GTest::gtest Threads::Threads)
    target_include_directories(${pch} PRIVATE ${VEYGAME_TEST_PATHS_INCLUDE})
  endif()
  set(${out} ${pch} PARENT_SCOPE)
endfunction()

# The folders the tests and benchmarks read are found at run time (testsupport/VeyGameTestPaths.h):
# a path compiled into an object would tie its cache entry to one checkout's folder. Each folder is
# still named by a macro, which now expands to a run-time path that joins with string literals.
set(VEYGAME_TEST_PATHS_INCLUDE ${PROJECT_SOURCE_DIR}/testsupport)

# veygame_test_paths_header(<target>)
# Makes the run-time path header available ahead of every source of a target that does not get it
# from the tests' precompiled header. (Included by name, so that no checkout path is in the command.)
function(veygame_test_paths_header target)
  get_target_property(has ${target} VEYGAME_TEST_PATHS_HEADER)
  if(has)
    return()
  endif()
  set_property(TARGET ${target} PROPERTY VEYGAME_TEST_PATHS_HEADER TRUE)
  target_include_directories(${target} PRIVATE ${VEYGAME_TEST_PATHS_INCLUDE})
  # Only the tests' precompiled header holds it; the libraries' one does not.
  get_target_property(pch_from ${target} PRECOMPILE_HEADERS_REUSE_FROM)
  if(NOT pch_from STREQUAL "veygame_test_pch")
    target_compile_options(${target} PRIVATE "SHELL:-include VeyGameTestPaths.h")
  endif()
endfunction()

# veygame_runtime_paths(<target> <PRIVATE|PUBLIC> <macro> <path> [<macro> <path> ...])
# Defines each macro as the given folder or file, found at run time. A path lies in the build
# folder or the checkout; a generator expression's path (a program's $<TARGET_FILE:...>) is
# taken as lying in the build folder. PUBLIC macros reach only tests and benchmarks, which
# always have the header.
function(veygame_runtime_paths target scope)
  set(pairs ${ARGN})
  set(definitions)
  while(pairs)
    list(POP_FRONT pairs name path)
    if(path MATCHES "^\\$<")
      set(relative "$<PATH:RELATIVE_PATH,${path},${PROJECT_BINARY_DIR}>")
      set(root Build)
    else()
      cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${path}" NORMALIZE in_build)
      cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${path}" NORMALIZE in_source)
      if(in_build)
        set(root Build)
        file(RELATIVE_PATH relative ${PROJECT_BINARY_DIR} ${path})
      elseif(in_source)
        set(root Source)
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
      else()
        message(FATAL_ERROR "${target}: ${name} (${path}) lies neither in the checkout nor in the build folder")
      endif()
    endif()
    list(APPEND definitions "${name}=VEYGAME_RUNTIME_PATH(${root},\"${relative}\")")
  endwhile()
  target_compile_definitions(${target} ${scope} ${definitions})
  veygame_test_paths_header(${target})
endfunction()

function(veygame_test_definitions target)
  veygame_runtime_paths(${target} PRIVATE
    VEYGAME_TESTDATA_DIR ${VEYGAME_TESTDATA_DIR}
    VEYGAME_RESOURCES_DIR ${VEYGAME_RESOURCES_DIR})
endfunction()

# veygame_unity_batches(<target> <sources variable> <file names to leave out>)
# Replaces the checkout's C++ sources in the list by batch files that include them, a batch per
# VEYGAME_UNITY_BATCH_SIZE sources in the list's order (the compiler's dependency files still
# track each source). A batch names its sources from the checkout's root, not by absolute paths,
# so that its text and its cache entry are the same in every checkout.
function(veygame_unity_batches target sources_var skip)
  set(what "test sources")
  if(ARGC GREATER 3)
    set(what "${ARGV3}")
  endif()
  set(batched)
  set(rest)
  foreach(source IN LISTS ${sources_var})
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(name ${path} NAME)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
    # Generated sources (in the build folder) compile on their own, unless the caller batches them
    # too (VEYGAME_UNITY_GENERATED): those are named from the build folder's root.
    string(FIND "${path}/" "${PROJECT_BINARY_DIR}/" in_build)
    if(in_build EQUAL 0 AND VEYGAME_UNITY_GENERATED)
      file(RELATIVE_PATH relative ${PROJECT_BINARY_DIR} ${path})
      set(in_build -1)
    endif()
    # A source with its own definitions or options compiles on its own: a batch would drop them.
    get_source_file_property(own_definitions ${source} COMPILE_DEFINITIONS)
    get_source_file_property(own_options ${source} COMPILE_OPTIONS)
    get_source_file_property(own_flags ${source} COMPILE_FLAGS)
    get_source_file_property(own_includes ${source} INCLUDE_DIRECTORIES)
    if(path MATCHES "\\.(cpp|cc)$" AND NOT relative MATCHES "^\\.\\." AND NOT in_build EQUAL 0
       AND NOT name IN_LIST skip AND NOT own_definitions AND NOT own_options AND NOT own_flags AND NOT own_includes)
      list(APPEND batched ${relative})
    else()
      list(APPEND rest ${path})
    endif()
  endforeach()
  list(LENGTH batched count)
  set(index 0)
  set(batch 0)
  set(text "")
  foreach(relative IN LISTS batched)
    string(APPEND text "#include \"${relative}\"\n")
    math(EXPR index "${index} + 1")
    math(EXPR in_batch "${index} % ${VEYGAME_UNITY_BATCH_SIZE}")
    if(in_batch EQUAL 0 OR index EQUAL count)
      set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity/batch_${batch}.cpp)
      file(CONFIGURE OUTPUT ${file} CONTENT "// Generated: ${what} compiled together.\n${text}")
      list(APPEND rest ${file})
      math(EXPR batch "${batch} + 1")
      set(text "")
    endif()
  endforeach()
  set(${sources_var} ${rest} PARENT_SCOPE)
endfunction()

# The data root of tests that make none of their own.
set(VEYGAME_TEST_HOME "${CMAKE_BINARY_DIR}/test-home")
file(MAKE_DIRECTORY "${VEYGAME_TEST_HOME}")

# veygame_add_test(<module> SOURCES ... [DEPS ...] [NO_UNITY] [UNITY_SKIP <file name> ...] [NO_PCH])
# One test executable per module, registered with CTest and labelled by the module's name.
# NO_UNITY compiles its sources one by one; UNITY_SKIP names (by file name) sources that compile
# on their own, out of the batches; NO_PCH is for executables whose dependencies define macros
# the shared precompiled header was not made with (see the build cost notes above).
function(veygame_add_test module)
  cmake_parse_arguments(ARG "NO_UNITY;NO_PCH" "" "SOURCES;DEPS;UNITY_SKIP" ${ARGN})
  if(NOT VEYGAME_TESTS)
    return()
  endif()
  set(target ${module}_tests)
  set(sources ${ARG_SOURCES})
  veygame_test_process_target()
  if(VEYGAME_UNITY_TESTS AND NOT ARG_NO_UNITY)
    set(VEYGAME_UNITY_BATCH_SIZE ${VEYGAME_TEST_UNITY_BATCH_SIZE})
    veygame_unity_batches(${target} sources "${ARG_UNITY_SKIP}")
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest GTest::gtest_main Threads::Threads
                        veygame_test_process)
  target_compile_options(${target} PRIVATE ${VEYGAME_TEST_COMPILE_OPTIONS})
  if(VEYGAME_UNITY_TESTS AND NOT ARG_NO_UNITY)
    # The batches name their sources from the checkout's root.
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  endif()
  if(VEYGAME_TEST_PCH AND NOT ARG_NO_PCH)
    veygame_test_pch_target(pch)
    target_precompile_headers(${target} REUSE_FROM ${pch})
  endif()
  veygame_test_definitions(${target})
  # The page tests (those of the page harness) write the pictures the readability check measures
  # (tools/uilayouts): they set up its fixture, so that the check runs once every one has written its own.
  set(pictures)
  if(PageTestSupport IN_LIST ARG_DEPS)
    set(pictures FIXTURES_SETUP page_pictures)
  endif()
  gtest_discover_tests(${target}
    TEST_PREFIX "${module}."
    # Crash capture stays off, so that sanitizer runs keep their own signal handlers. A test that
    # makes no data root of its own writes under the build tree, never in the user's data folder.
    PROPERTIES LABELS ${module} ENVIRONMENT "VEYGAME_CRASH_CAPTURE=off"
               ENVIRONMENT_MODIFICATION "VEYGAME_HOME=set:${VEYGAME_TEST_HOME}" ${pictures}
    DISCOVERY_TIMEOUT 60)
endfunction()

# What every test process sets before its main runs (testsupport/TestProcessEnvironment.cpp), as
# objects of their own, so that the linker keeps them.
function(veygame_test_process_target)
  if(NOT TARGET veygame_test_process)
    add_library(veygame_test_process OBJECT ${PROJECT_SOURCE_DIR}/testsupport/TestProcessEnvironment.cpp)
  endif()
endfunction()

# veygame_add_bench(<name> SOURCES ... [DEPS ...])
function(veygame_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench/common)
  veygame_test_definitions(${name})
endfunction()

find_package(Threads REQUIRED)
