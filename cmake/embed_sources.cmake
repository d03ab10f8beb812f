# Writes OUTPUT, a C++ source that holds each of the FILES (a ;-list of the
# method families' files) as a string constant named after it: exchange.h
# becomes kCode_exchange_h.  Run at build time, so that the code a trace shows
# is the code that was compiled.
set(text "// Written by cmake/embed_sources.cmake from the method families' files; do not edit.\n")
string(APPEND text "namespace lab::code {\n")
foreach(file IN LISTS FILES)
  get_filename_component(name ${file} NAME)
  string(MAKE_C_IDENTIFIER "${name}" identifier)
  file(READ ${file} content)
  if(content MATCHES "\\)ORDVECT_CODE\"")
    message(FATAL_ERROR "${file} holds the raw string's closing sequence")
  endif()
  string(APPEND text "extern const char* const kCode_${identifier};\n")
  string(APPEND text "const char* const kCode_${identifier} = R\"ORDVECT_CODE(${content})ORDVECT_CODE\";\n")
endforeach()
string(APPEND text "}  // namespace lab::code\n")
file(WRITE ${OUTPUT}.new "${text}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
