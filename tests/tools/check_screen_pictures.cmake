# Draws the screen pictures afresh into OUT with the picture tool TOOL and compares each with
# the committed one in DOCS; fails naming the pictures that differ and how to refresh them.
# cmake -DTOOL=... -DOUT=... -DDOCS=... -P check_screen_pictures.cmake
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${TOOL}" "${OUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TOOL} failed (status ${status})")
endif()

file(GLOB pictures RELATIVE "${OUT}" "${OUT}/*.svg")
if(NOT pictures)
  message(FATAL_ERROR "${TOOL} wrote no picture into ${OUT}")
endif()
set(stale "")
foreach(picture IN LISTS pictures)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/${picture}"
                          "${DOCS}/${picture}"
                  RESULT_VARIABLE differs OUTPUT_QUIET ERROR_QUIET)
  if(NOT differs EQUAL 0)
    list(APPEND stale "docs/${picture}")
  endif()
endforeach()
if(stale)
  list(JOIN stale ", " names)
  message(FATAL_ERROR "Not the screens the keeper shows now: ${names} (the screens as "
                      "they are now are drawn in ${OUT}). Refresh the pictures with the tool "
                      "that draws them:\n  ${TOOL} ${DOCS}\nand commit them.")
endif()
message(STATUS "the pictures in ${DOCS} are current: ${pictures}")
