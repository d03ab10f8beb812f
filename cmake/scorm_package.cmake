# The lab page as a SCORM 1.2 package: imsmanifest.xml and the page, at the
# zip's root.  Run with -DPAGE=<the built page> -DOUTPUT=<the zip>
# -DTEMPLATE=<imsmanifest.xml.in> -DPROJECT_VERSION=<version>
# -DMASTERY_SCORE=<the score to pass, 0 .. 100> -DLANGUAGE=<es or en>.
# The page speaks the package's language: the English package launches it
# with ?idioma=en (the item's parameters), the Spanish one as it is.
get_filename_component(PAGE_NAME ${PAGE} NAME)
if(LANGUAGE STREQUAL "en")
  set(MANIFEST_ID ordvect-lab-en)
  set(COURSE_TITLE "Internal sorting lab")
  set(ITEM_TITLE "Practice of the sorting methods")
  set(ITEM_PARAMETERS " parameters=\"?idioma=en\"")
else()
  set(MANIFEST_ID ordvect-lab)
  set(COURSE_TITLE "Laboratorio de ordenamiento interno")
  set(ITEM_TITLE "Práctica de los métodos de ordenamiento")
  set(ITEM_PARAMETERS "")
endif()
set(staging ${OUTPUT}.contenido)
file(REMOVE_RECURSE ${staging})
file(MAKE_DIRECTORY ${staging})
configure_file(${TEMPLATE} ${staging}/imsmanifest.xml @ONLY)
file(COPY ${PAGE} DESTINATION ${staging})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUTPUT} --format=zip imsmanifest.xml
                        ${PAGE_NAME}
  WORKING_DIRECTORY ${staging} RESULT_VARIABLE failed)
file(REMOVE_RECURSE ${staging})
if(failed)
  message(FATAL_ERROR "the SCORM package could not be written: ${OUTPUT}")
endif()
