# Fails when a source file outside platform/ and checker/ (and their tests under tests/)
# includes a Qt header, so that the program above the platform layer stays plain C++.
#   cmake -DSOURCE_DIR=<tree> [-DBUILD_DIR=<build tree, skipped when inside the tree>] -P ...

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.hpp" "${SOURCE_DIR}/*.hh" "${SOURCE_DIR}/*.inl"
  "${SOURCE_DIR}/*.c" "${SOURCE_DIR}/*.cc" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.cxx")

set(skip_prefix "")
if(BUILD_DIR)
  file(RELATIVE_PATH rel "${SOURCE_DIR}" "${BUILD_DIR}")
  if(rel AND NOT rel MATCHES "^\\.\\.")
    set(skip_prefix "${rel}/")
  endif()
endif()

set(offending "")
set(scanned 0)
foreach(f IN LISTS files)
  if(f MATCHES "^(tests/)?(platform|checker)/" OR f MATCHES "^(build[^/]*|\\.[^/]*)/"
     OR f MATCHES "/CMakeFiles/")
    continue()
  endif()
  if(skip_prefix)
    string(FIND "${f}" "${skip_prefix}" at)
    if(at EQUAL 0)
      continue()
    endif()
  endif()
  math(EXPR scanned "${scanned} + 1")
  file(STRINGS "${SOURCE_DIR}/${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q|qt)")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    list(APPEND offending "${f}: ${line}")
  endforeach()
endforeach()

if(offending)
  list(JOIN offending "\n  " report)
  message(FATAL_ERROR "Qt headers included outside platform/ and checker/:\n  ${report}")
endif()
message(STATUS "No Qt include in ${scanned} source files outside platform/ and checker/")
