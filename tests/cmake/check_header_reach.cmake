# Compiles a file that includes HEADER with the include directories INCLUDES (a ;-list, as a
# target's users get them) and checks that the header is found (EXPECT=found) or that the
# compile fails because it is not (EXPECT=missing).
# cmake -DCOMPILER=... -DINCLUDES=... -DHEADER=keeper/menu/keeper.h -DEXPECT=found|missing
#       -DPROBE=file.cpp -P check_header_reach.cmake
file(WRITE "${PROBE}" "#include \"${HEADER}\"\n")
set(flags "")
foreach(dir IN LISTS INCLUDES)
  list(APPEND flags "-I${dir}")
endforeach()
execute_process(COMMAND "${COMPILER}" -std=c++20 -fsyntax-only ${flags} "${PROBE}"
                RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
string(REGEX MATCH "${HEADER}'?:? (No such file|file not found)" not_found "${errors}")
if(EXPECT STREQUAL "found" AND NOT status EQUAL 0)
  message(FATAL_ERROR "${HEADER} should be reached from ${INCLUDES}, but:\n${errors}")
elseif(EXPECT STREQUAL "missing" AND NOT not_found)
  message(FATAL_ERROR "${HEADER} should not be reached from ${INCLUDES} (status ${status}):\n${errors}")
endif()
