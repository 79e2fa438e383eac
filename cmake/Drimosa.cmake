# Build helpers shared by every folder.
# Rule: core/ (basic, model, geometry, files) is the ground floor: core libraries link only core libraries.
#
#   drimosa_library(<name> SOURCES <files...> [DEPS <targets...>])
#       A static library of the shared module or a window layer. Qt's include paths reach
#       no library but platform/, which links Qt privately, so a stray Qt include elsewhere
#       does not compile.
#   drimosa_core(<name>)
#       A library of the ground floor (core/model, core/geometry, core/files), made of the
#       folder's *.cpp files. It links the runtime and the other core libraries only (they may
#       call each other; static libraries may be cyclic), so a routine above core/ that a core
#       file reaches for does not link, and core tests run with nothing above them.
#   drimosa_module(<name>)
#       A library of the shared module or of the windows over it, made of the folder's *.cpp
#       files. The shared module and the windows call each other both ways (the shared module
#       reads the drafting window's boxes, the windows call the shared module), so every
#       module library links every other one, the core libraries and the platform layer.
#   drimosa_test(<name> SOURCES <files...> [DEPS <targets...>] [LABELS <labels...>])
#       A GoogleTest executable registered with CTest (tests run headless, offscreen).
#   drimosa_benchmark(<name> SOURCES <files...> [DEPS <targets...>])
#       A Google Benchmark executable (built, not run by ctest).
#   drimosa_app_file(<source> <destination relative to the program folder>)
#       Copies a data file into the ready program folder at build time.
#   drimosa_program_folder_target()
#       The target program_folder: what the ready program folder needs and no more (the
#       program, the checker, and the data and pictures that the targets of tools/ write).

function(drimosa_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

function(drimosa_core name)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  drimosa_library(${name} SOURCES ${sources} DEPS drimosa_basic)
  set_property(GLOBAL APPEND PROPERTY DRIMOSA_CORE ${name})
endfunction()

function(drimosa_module name)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  drimosa_library(${name} SOURCES ${sources} DEPS drimosa_basic)
  set_property(GLOBAL APPEND PROPERTY DRIMOSA_MODULES ${name})
endfunction()

# Links every library of a group with every other one of it and with the libraries that follow
# the list; static libraries may be cyclic, so the cycle is repeated `multiplicity` times.
function(drimosa_link_group group multiplicity)
  foreach(t IN LISTS group)
    foreach(other IN LISTS group)
      if(NOT other STREQUAL t)
        target_link_libraries(${t} PUBLIC ${other})
      endif()
    endforeach()
    if(ARGN)
      target_link_libraries(${t} PUBLIC ${ARGN})
    endif()
    set_property(TARGET ${t} PROPERTY LINK_INTERFACE_MULTIPLICITY ${multiplicity})
  endforeach()
endfunction()

# Links the core libraries with each other, and the module libraries with each other, with the
# core libraries and with the platform layer (called once, after every folder was added).
function(drimosa_link_modules)
  get_property(core GLOBAL PROPERTY DRIMOSA_CORE)
  drimosa_link_group("${core}" 3)
  get_property(modules GLOBAL PROPERTY DRIMOSA_MODULES)
  set(below ${core})
  if(TARGET drimosa_platform)
    list(APPEND below drimosa_platform)
  endif()
  drimosa_link_group("${modules}" 4 ${below})
endfunction()

# The test sources themselves are compiled at -O1: their large tables of cases took a third longer
# to compile at -O2, for no speed the tests feel (their time goes to the program's code, which
# keeps the build type's optimisation). The last -O on a command line wins. All of them are
# position-independent, as Qt asks of the test programs that use it directly, because the one
# precompiled header serves only sources compiled alike. Through a precompiled header GCC 12
# reports its false overflow warnings on a std::string built from a literal and added to (in
# four test sources); they are turned off for the test sources, which ask for no warnings of
# their own.
set(DRIMOSA_TEST_OPTIMIZE -O1 -fPIC -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)

# What every test program shares, compiled once: the entry point (tests/support/test_main.cpp)
# and GoogleTest's header, precompiled. Each of the two hundred test programs compiled its own
# copy of the entry point, and every test source parsed the same header again: together about
# a quarter of the build's processor time, which CI's two cores feel most.
function(drimosa_test_support)
  set(entry "${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp")
  add_library(drimosa_test_main STATIC "${entry}")
  target_link_libraries(drimosa_test_main PUBLIC GTest::gtest)
  target_precompile_headers(drimosa_test_main PRIVATE <gtest/gtest.h>)
  target_compile_options(drimosa_test_main PRIVATE ${DRIMOSA_TEST_OPTIMIZE})
  # The test programs know both folders (the entry point puts them in the environment as
  # DRIMOSA_SOURCE_DIR and DRIMOSA_APP_DIR). Given to that one source alone, so that the
  # precompiled header is made with no definitions the test sources do not share.
  set_source_files_properties("${entry}" PROPERTIES COMPILE_DEFINITIONS
    "DRIMOSA_SOURCE_DIR_DEFAULT=\"${PROJECT_SOURCE_DIR}\";DRIMOSA_APP_DIR_DEFAULT=\"${DRIMOSA_APP_DIR}\"")
endfunction()

function(drimosa_test name)
  if(NOT DRIMOSA_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} drimosa_test_main GTest::gtest GTest::gmock)
  target_precompile_headers(${name} REUSE_FROM drimosa_test_main)
  target_compile_options(${name} PRIVATE ${DRIMOSA_TEST_OPTIMIZE})
  # Each unit test keeps one processor busy: it takes one slot of the "cpus" resource, which
  # scripts/test.sh declares with one slot per core, so that the end-to-end runs (which mostly wait
  # for the program) run beside them in the jobs left over. A CTest run without the resource
  # file runs them as before.
  # A test program whose tests walk every control of every window (TIMEOUT given) takes minutes
  # for one test on a quiet machine; on two loaded cores it needs more than the usual limit.
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set(properties TIMEOUT ${ARG_TIMEOUT} RESOURCE_GROUPS "cpus:1")
  if(ARG_LABELS)
    list(APPEND properties LABELS ${ARG_LABELS})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      ${properties})
endfunction()

# GCC 12's dynamic-type check on a call through a pointer to member function (`(w->*run)()`)
# can read the object's vtable pointer from a wrong address: a constant in the executable's
# data (reported as "member access within address ... which does not point to an object of
# type" the test fixture), a dead stack slot (reported as stack-use-after-return) or no mapping
# at all (a SEGV inside the check). The calls themselves are sound: built without that one
# check, the same tests run clean under the address sanitizer and the rest of the undefined-
# behaviour checks. Only the files named here lose the check, and only in sanitizer builds.
function(drimosa_without_vptr_check)
  if(DRIMOSA_ASAN)
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS -fno-sanitize=vptr)
  endif()
endfunction()

function(drimosa_benchmark name)
  if(NOT DRIMOSA_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

function(drimosa_app_file source destination)
  get_filename_component(dest_dir "${DRIMOSA_APP_DIR}/${destination}" DIRECTORY)
  file(MAKE_DIRECTORY "${dest_dir}")
  configure_file("${source}" "${DRIMOSA_APP_DIR}/${destination}" COPYONLY)
endfunction()

# Adds every folder below the source root that holds a CMakeLists.txt, shallow ones first,
# skipping build trees and hidden folders.
function(drimosa_add_all_subdirectories)
  file(GLOB_RECURSE lists RELATIVE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/*/CMakeLists.txt")
  set(dirs "")
  foreach(f IN LISTS lists)
    if(f MATCHES "^(build[^/]*|\\.[^/]*|cmake)/" OR f MATCHES "/CMakeFiles/")
      continue()
    endif()
    get_filename_component(d "${f}" DIRECTORY)
    list(APPEND dirs "${d}")
  endforeach()
  list(SORT dirs)
  foreach(d IN LISTS dirs)
    add_subdirectory("${d}")
  endforeach()
endfunction()

# The target program_folder builds the ready program folder alone: DrimosaApp, Halvex and every
# custom target of tools/ (the stroke font, the factory files, the pictures and cursors they
# draw), without the tests and benchmarks (called once, after every folder was added).
function(drimosa_program_folder_target)
  set(parts DrimosaApp Halvex)
  get_property(dirs DIRECTORY "${PROJECT_SOURCE_DIR}" PROPERTY SUBDIRECTORIES)
  foreach(dir IN LISTS dirs)
    if(NOT dir MATCHES "^${PROJECT_SOURCE_DIR}/tools/")
      continue()
    endif()
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t IN LISTS targets)
      get_target_property(type ${t} TYPE)
      if(type STREQUAL "UTILITY")
        list(APPEND parts ${t})
      endif()
    endforeach()
  endforeach()
  add_custom_target(program_folder)
  add_dependencies(program_folder ${parts})
endfunction()
