# Fails unless the compiler refuses every writer of the drawing's identity but its doors
# (core/model/drawing_identity.h): a file that assigns Cur_File or Drawing_Own_File, or makes the
# naming key the roads' naming holds, must not compile, while a file that reads both does, so
# that the refusals cannot come from a header that does not build.
#   cmake -DSOURCE_DIR=<tree> -DCXX=<compiler> -DWORK_DIR=<folder> -P ...

cmake_minimum_required(VERSION 3.25)

foreach(variable SOURCE_DIR CXX WORK_DIR)
  if(NOT ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()
file(MAKE_DIRECTORY "${WORK_DIR}")

set(faults "")
# Compiles a function made of `body` as a reader of the tables would, and notes a fault when the
# result is not the one expected.
function(probe name must_compile body)
  set(file "${WORK_DIR}/${name}.cpp")
  file(WRITE "${file}" "#include <string>\n\n#include \"core/model/tables.h\"\n\nint Probe() {\n    ${body}\n}\n")
  execute_process(COMMAND "${CXX}" -std=c++20 -fsyntax-only "-I${SOURCE_DIR}" "${file}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(must_compile AND NOT result EQUAL 0)
    set(faults "${faults}\n  ${name}: a reader does not compile:\n${output}" PARENT_SCOPE)
  elseif(NOT must_compile AND result EQUAL 0)
    set(faults "${faults}\n  ${name}: compiles; only the identity's doors may write it" PARENT_SCOPE)
  endif()
endfunction()

probe(reads_identity TRUE
  "const std::string name = Cur_File + Drawing_Own_File; return static_cast<int>(name.size()) + (Cur_File.empty() ? 1 : 0);")
probe(puts_identity_back TRUE
  "Drawing_Identity_Put_Back(Drawing_Identity_Keep()); return 0;")
probe(assigns_cur_file FALSE "Cur_File = \"elsewhere.tca\"; return 0;")
probe(clears_cur_file FALSE "Cur_File.clear(); return 0;")
probe(assigns_own_file FALSE "Drawing_Own_File = \"/elsewhere.tca\"; return 0;")
probe(makes_naming_key FALSE "Drawing_Identity_Named({}, \"a.tca\", \"/a.tca\"); return 0;")

if(faults)
  message(FATAL_ERROR "The drawing's identity is not guarded by the compiler:${faults}")
endif()
message(STATUS "Only the identity's doors write Cur_File and Drawing_Own_File")
