# Helpers shared by every module's CMakeLists.

set(VEYGAME_TESTDATA_DIR ${PROJECT_SOURCE_DIR}/testdata)
set(VEYGAME_RESOURCES_DIR ${PROJECT_SOURCE_DIR}/resources)

# veygame_add_library(<name> SOURCES ... [PUBLIC_DEPS ...] [PRIVATE_DEPS ...] [INCLUDE_DIRS ...])
# One static library per module. The module's folder (or the given folders) is its public include path.
function(veygame_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS;INCLUDE_DIRS" ${ARGN})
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
endfunction()

# veygame_add_test(<module> SOURCES ... [DEPS ...])
# One test executable per module, registered with CTest and labelled by the module's name.
function(veygame_add_test module)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT VEYGAME_TESTS)
    return()
  endif()
  set(target ${module}_tests)
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest GTest::gtest_main Threads::Threads)
  target_compile_definitions(${target} PRIVATE
    VEYGAME_TESTDATA_DIR="${VEYGAME_TESTDATA_DIR}"
    VEYGAME_RESOURCES_DIR="${VEYGAME_RESOURCES_DIR}")
  gtest_discover_tests(${target}
    TEST_PREFIX "${module}."
    # Crash capture stays off, so that sanitizer runs keep their own signal handlers.
    PROPERTIES LABELS ${module} ENVIRONMENT "VEYGAME_CRASH_CAPTURE=off"
    DISCOVERY_TIMEOUT 60)
endfunction()

# veygame_add_bench(<name> SOURCES ... [DEPS ...])
function(veygame_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench/common)
  target_compile_definitions(${name} PRIVATE
    VEYGAME_TESTDATA_DIR="${VEYGAME_TESTDATA_DIR}"
    VEYGAME_RESOURCES_DIR="${VEYGAME_RESOURCES_DIR}")
endfunction()

find_package(Threads REQUIRED)
