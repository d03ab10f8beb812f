# The lab page as a SCORM 1.2 package: imsmanifest.xml and the page, at the
# zip's root.  Run with -DPAGE=<the built page> -DOUTPUT=<the zip>
# -DTEMPLATE=<imsmanifest.xml.in> -DPROJECT_VERSION=<version>
# -DMASTERY_SCORE=<the score to pass, 0 .. 100>.
get_filename_component(PAGE_NAME ${PAGE} NAME)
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
