# Fails when a source file under core/ includes a project header from outside core/ (platform,
# render, app, the windows, commands ...), so that the ground floor builds and tests alone.
#   cmake -DSOURCE_DIR=<tree> -P ...

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/core/*.h" "${SOURCE_DIR}/core/*.hpp" "${SOURCE_DIR}/core/*.hh" "${SOURCE_DIR}/core/*.inl"
  "${SOURCE_DIR}/core/*.c" "${SOURCE_DIR}/core/*.cc" "${SOURCE_DIR}/core/*.cpp" "${SOURCE_DIR}/core/*.cxx")

set(offending "")
set(scanned 0)
foreach(f IN LISTS files)
  math(EXPR scanned "${scanned} + 1")
  # Project headers are included with quotes and their path from the source root.
  file(STRINGS "${SOURCE_DIR}/${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "#[ \t]*include[ \t]*\"core/")
      string(STRIP "${line}" line)
      list(APPEND offending "${f}: ${line}")
    endif()
  endforeach()
endforeach()

if(offending)
  list(JOIN offending "\n  " report)
  message(FATAL_ERROR "Headers from above core/ included under core/:\n  ${report}")
endif()
message(STATUS "No include from above core/ in ${scanned} source files under core/")
