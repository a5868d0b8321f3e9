# Turns a text data file of the project into C++ source at build time, so a program carries
# its tables without reading files beside it:
#   cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DNAMESPACE=<ns> -DSYMBOL=<name> -P embed_text.cmake
# writes `namespace <ns> { extern const std::string_view <name>; const std::string_view
# <name> = R"...(<the file's bytes>)..."; }`.
set(delimiter "zelkotext")
file(READ "${INPUT}" text)
string(FIND "${text}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} holds the raw string's end \")${delimiter}\"")
endif()
file(WRITE "${OUTPUT}.new"
     "// Generated from ${INPUT} by cmake/embed_text.cmake: do not edit.\n"
     "#include <string_view>\n\n"
     "namespace ${NAMESPACE} {\n"
     "extern const std::string_view ${SYMBOL};\n"
     "const std::string_view ${SYMBOL} = R\"${delimiter}(${text})${delimiter}\";\n"
     "}  // namespace ${NAMESPACE}\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
