# Writes OUTPUT from TEMPLATE, each /*ORDVECT:NAME*/ replaced by the file that
# follows NAME in PARTS (a ;-list of name;file pairs), so that the page needs
# no other file.  A script's text may not close its element early.
file(READ ${TEMPLATE} page)
list(LENGTH PARTS count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET PARTS ${i} name)
  list(GET PARTS ${j} file)
  file(READ ${file} content)
  string(FIND "${content}" "</script" closing)
  if(NOT closing EQUAL -1)
    message(FATAL_ERROR "${file} holds </script, which would end its element")
  endif()
  string(REPLACE "/*ORDVECT:${name}*/" "${content}" page "${page}")
endforeach()
file(WRITE ${OUTPUT} "${page}")
