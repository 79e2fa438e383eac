# Fails when a source file includes a project header from a floor above its own, naming each
# offending include, so that every floor builds and reads with only the floors below it.
#   cmake -DSOURCE_DIR=<tree> -P ...
#
# The floors, lowest first. A file's floor is its folder's; window files are on the windows
# floor wherever they live, so a window and the window it opens may include each other, and a
# file of a lower floor includes no window header.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(floors core platform shared windows program)
# core: the runtime (BASIC numbers and texts, paths) and the tables, geometry and byte formats.
set(floor_core core)
# platform: the only code that sees Qt.
set(floor_platform platform)
# shared: the shared module, the procedures, tables and registers every window uses.
set(floor_shared render app commands garment output dxf library)
# windows: the drafting window and the windows it opens.
set(floor_windows drafting finishing pleats generators)
# program: start-up and shut-down around the event loop.
set(floor_program program)

# Window files: a file whose name starts with F (F生地, Form2, FormDXF_Out ...), and the dialogs'
# own procedures, which work on their dialog's controls.
set(window_file_name "^F")
set(window_procedures
  dxf/ac1015_writer.cpp dxf/ac1018_writer.cpp dxf/model_unit_writer.cpp dxf/nearest_line_writer.cpp
  dxf/polyline_conversion.cpp dxf/single_polyline.cpp output/plot_serial.cpp)

# The floor (its index in `floors`) of a file or header at `path`, relative to the source root;
# -1 when the path lies outside every floor.
function(floor_of path out)
  get_filename_component(name "${path}" NAME)
  if(name MATCHES "${window_file_name}" OR path IN_LIST window_procedures)
    list(FIND floors windows index)
    set(${out} ${index} PARENT_SCOPE)
    return()
  endif()
  set(index 0)
  foreach(floor IN LISTS floors)
    foreach(folder IN LISTS floor_${floor})
      if(path MATCHES "^${folder}/")
        set(${out} ${index} PARENT_SCOPE)
        return()
      endif()
    endforeach()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out} -1 PARENT_SCOPE)
endfunction()

set(patterns "")
foreach(floor IN LISTS floors)
  foreach(folder IN LISTS floor_${floor})
    foreach(ext h hpp hh inl c cc cpp cxx)
      list(APPEND patterns "${SOURCE_DIR}/${folder}/*.${ext}")
    endforeach()
  endforeach()
endforeach()
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" ${patterns})

set(offending "")
set(scanned 0)
foreach(f IN LISTS files)
  math(EXPR scanned "${scanned} + 1")
  floor_of("${f}" own)
  list(GET floors ${own} own_name)
  # Project headers are included with quotes and their path from the source root.
  file(STRINGS "${SOURCE_DIR}/${f}" lines ENCODING UTF-8 REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
    floor_of("${header}" above)
    string(STRIP "${line}" line)
    if(above EQUAL -1)
      list(APPEND offending "${f}: ${line} (outside the floors)")
    elseif(above GREATER own)
      list(GET floors ${above} above_name)
      list(APPEND offending "${f}: ${line} (${own_name} includes ${above_name})")
    endif()
  endforeach()
endforeach()

if(offending)
  list(JOIN offending "\n  " report)
  message(FATAL_ERROR "Headers included from a floor above the including file's own:\n  ${report}")
endif()
message(STATUS "No include from a floor above in ${scanned} source files")
