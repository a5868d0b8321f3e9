# The headers each library exports, and the one way other code reaches them.
#
# Code includes a header by its folder, as "data/config.h". There is no include root for the
# whole source tree: each library's headers are linked into a folder of their own,
# <build>/include/<target>/<folder>/, which is that library's PUBLIC include directory. So a
# target finds "data/config.h" only when it links zelko_data (itself, or through a library
# that links it PUBLIC), and a library that includes a header of a library it does not link
# fails to build. Linking a library PRIVATE keeps its headers from the linker's own users.

# zelko_export_headers(TARGET [HEADERS file.h...]): the headers of the current folder that
# TARGET exports, as a PUBLIC header set. Without HEADERS: every header of the folder that no
# target of the folder has declared before, so where a folder holds several libraries the
# ones with a named list come first.
function(zelko_export_headers target)
  cmake_parse_arguments(ARG "" "" "HEADERS" ${ARGN})
  get_directory_property(claimed ZELKO_DECLARED_HEADERS)
  if(ARG_HEADERS)
    set(headers ${ARG_HEADERS})
  else()
    file(GLOB headers RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(claimed)
      list(REMOVE_ITEM headers ${claimed})
    endif()
  endif()
  set_property(DIRECTORY APPEND PROPERTY ZELKO_DECLARED_HEADERS ${headers})

  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(tree ${PROJECT_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${tree})  # a header removed from the list leaves no link behind
  file(MAKE_DIRECTORY ${tree}/${folder})
  set(links "")
  foreach(header IN LISTS headers)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${header})
      message(FATAL_ERROR "${target} exports ${folder}/${header}, which does not exist")
    endif()
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${tree}/${folder}/${header} SYMBOLIC)
    list(APPEND links ${tree}/${folder}/${header})
  endforeach()
  target_sources(${target} PUBLIC FILE_SET HEADERS BASE_DIRS ${tree} FILES ${links})
  set_property(TARGET ${target} PROPERTY ZELKO_EXPORTS_HEADERS ON)
endfunction()

# The tests and the fuzz targets reach the headers under tests/ (the harness, the doubles, the
# fixtures) by "tests/folder/file.h", and the libraries' headers as any other code does.
function(zelko_use_test_headers)
  set(tree ${PROJECT_BINARY_DIR}/include/tests)
  if(NOT EXISTS ${tree}/tests)
    file(MAKE_DIRECTORY ${tree})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests ${tree}/tests SYMBOLIC)
  endif()
  include_directories(${tree})
endfunction()

# Checked once every folder is read: each library of the project declares its headers (the
# test libraries under tests/ excepted, whose headers all tests reach), no target puts the
# whole source tree on its include path, which would let every header through, and every
# target that compiles code links zelko_warnings.
function(zelko_check_header_rules)
  zelko_collect_targets(${PROJECT_SOURCE_DIR} targets)
  set(faults "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(exports ${target} ZELKO_EXPORTS_HEADERS)
    get_target_property(dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
    if(type MATCHES "^(STATIC|SHARED|OBJECT)_LIBRARY$" AND NOT exports
       AND NOT folder MATCHES "^tests(/|$)")
      list(APPEND faults
           "${target} declares no headers: add zelko_export_headers(${target}) to ${folder}/CMakeLists.txt")
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
       AND NOT "zelko_warnings" IN_LIST links)
      list(APPEND faults "${target} is built without the project's warnings: link zelko_warnings")
    endif()
    foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
      get_target_property(dirs ${target} ${property})
      if(dirs AND PROJECT_SOURCE_DIR IN_LIST dirs)
        list(APPEND faults
             "${target} has the source tree itself in its ${property}: link the libraries whose headers it includes instead")
      endif()
    endforeach()
  endforeach()
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "The build rules are not kept:\n  ${text}")
  endif()
endfunction()

# Every target defined in `dir` and the folders below it.
function(zelko_collect_targets dir out)
  get_directory_property(found DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  get_directory_property(subdirs DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    zelko_collect_targets(${subdir} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# zelko_embed_text(TARGET NAMESPACE ns FILES file=symbol...): each text file of the current
# folder compiled into TARGET as a std::string_view `ns::symbol` holding its bytes, built
# again when the file changes (cmake/embed_text.cmake).
function(zelko_embed_text target)
  cmake_parse_arguments(ARG "" "NAMESPACE" "FILES" ${ARGN})
  foreach(entry IN LISTS ARG_FILES)
    string(REPLACE "=" ";" parts ${entry})
    list(GET parts 0 file)
    list(GET parts 1 symbol)
    set(input ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    string(MAKE_C_IDENTIFIER ${file} stem)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/embedded/${stem}.cpp)
    add_custom_command(OUTPUT ${output}
                       COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output}
                               -DNAMESPACE=${ARG_NAMESPACE} -DSYMBOL=${symbol}
                               -P ${PROJECT_SOURCE_DIR}/cmake/embed_text.cmake
                       DEPENDS ${input} ${PROJECT_SOURCE_DIR}/cmake/embed_text.cmake
                       COMMENT "Embedding ${file}" VERBATIM)
    target_sources(${target} PRIVATE ${output})
  endforeach()
endfunction()
