# Turns a file of the tree into C++ at build time: a function returning its bytes.
#   include(EmbedFile)  kadrelle_embed_file(<input> <output.cpp> <namespace> <function>)
# adds the custom command (the output is regenerated whenever the input changes); the same file
# run as a script (cmake -P) writes the output.

if(CMAKE_SCRIPT_MODE_FILE)
  file(READ "${INPUT}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  # Twenty bytes a line keeps the file readable in a diff.
  string(REPEAT "'[^']+'," 20 line)
  string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
  get_filename_component(name "${INPUT}" NAME)
  set(text "// Generated at build time from ${name}; edit that file instead.\n")
  string(APPEND text "#include <string_view>\n\nnamespace ${NAMESPACE} {\n\n")
  string(APPEND text "namespace {\nconstexpr char kBytes[${size} + 1] = {\n    ${bytes}'\\0'};\n}  // namespace\n\n")
  string(APPEND text "std::string_view ${FUNCTION}() { return {kBytes, ${size}}; }\n\n}  // namespace ${NAMESPACE}\n")
  file(WRITE "${OUTPUT}" "${text}")
  return()
endif()

set(KADRELLE_EMBED_FILE_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

function(kadrelle_embed_file input output namespace function)
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DNAMESPACE=${namespace}
            -DFUNCTION=${function} -P "${KADRELLE_EMBED_FILE_SCRIPT}"
    DEPENDS "${input}" "${KADRELLE_EMBED_FILE_SCRIPT}"
    COMMENT "embedding ${input}"
    VERBATIM)
endfunction()
