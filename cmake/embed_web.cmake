# Writes OUTPUT, a C++ source that holds each of the FILES (a ;-list) as a
# string constant named after it: player.js becomes kWeb_player_js.  Run at
# build time, so that the workbench embeds the front end as it is in web/.
set(text "// Written by cmake/embed_web.cmake from the files of web/; do not edit.\n")
string(APPEND text "namespace lab::web {\n")
foreach(file IN LISTS FILES)
  get_filename_component(name ${file} NAME)
  string(MAKE_C_IDENTIFIER "${name}" identifier)
  file(READ ${file} content)
  if(content MATCHES "\\)ORDVECT_WEB\"")
    message(FATAL_ERROR "${file} holds the raw string's closing sequence")
  endif()
  string(APPEND text "extern const char* const kWeb_${identifier};\n")
  string(APPEND text "const char* const kWeb_${identifier} = R\"ORDVECT_WEB(${content})ORDVECT_WEB\";\n")
endforeach()
string(APPEND text "}  // namespace lab::web\n")
file(WRITE ${OUTPUT}.new "${text}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
