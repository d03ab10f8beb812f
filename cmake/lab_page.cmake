# The lab page (web/ and wasm/, compiled with Debian's em++), built beside the
# native build in web-page/, tested by the browser tests and installed under
# share/ordvect/.  ORDVECT_BUILD_LAB_PAGE: AUTO builds it when em++ and its
# toolchain file are found, ON insists on it, OFF leaves it out.
set(ORDVECT_BUILD_LAB_PAGE AUTO CACHE STRING "Build the lab page with em++: AUTO, ON or OFF")
set_property(CACHE ORDVECT_BUILD_LAB_PAGE PROPERTY STRINGS AUTO ON OFF)
set(ORDVECT_LAB_PAGE_FILE ${PROJECT_BINARY_DIR}/web-page/ordvect-lab.html)

if(NOT ORDVECT_BUILD_LAB_PAGE STREQUAL "AUTO" AND NOT ORDVECT_BUILD_LAB_PAGE)
  message(STATUS "ORDVECT_BUILD_LAB_PAGE is off: no lab page")
  return()
endif()
find_program(ORDVECT_EMXX em++)
find_file(ORDVECT_EMSCRIPTEN_TOOLCHAIN Emscripten.cmake
  PATHS /usr/share/emscripten/cmake/Modules/Platform NO_DEFAULT_PATH)
if(NOT ORDVECT_EMXX OR NOT ORDVECT_EMSCRIPTEN_TOOLCHAIN)
  if(ORDVECT_BUILD_LAB_PAGE STREQUAL "AUTO")
    message(STATUS "em++ not found (Debian package emscripten): no lab page, and its tests will skip")
    return()
  endif()
  message(FATAL_ERROR "ORDVECT_BUILD_LAB_PAGE is ON, but em++ is missing (Debian package emscripten)")
endif()

include(ExternalProject)
# Debian's emscripten finds its JavaScript modules there even when another
# node comes first on PATH.
set(with_node_path ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
ExternalProject_Add(lab-page
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${PROJECT_BINARY_DIR}/web-page
  CONFIGURE_COMMAND ${with_node_path} ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR}
    -B ${PROJECT_BINARY_DIR}/web-page -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_TOOLCHAIN_FILE=${ORDVECT_EMSCRIPTEN_TOOLCHAIN}
    -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
  BUILD_COMMAND ${with_node_path} ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR}/web-page
    --parallel 8
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON)

# The page as a SCORM 1.2 package for a course platform's gradebook, built
# with it, one package per language: <build>/ordvect-lab-scorm.zip in
# Spanish, <build>/ordvect-lab-scorm-en.zip in English.
set(ORDVECT_SCORM_PACKAGE ${PROJECT_BINARY_DIR}/ordvect-lab-scorm.zip)
set(ORDVECT_SCORM_PACKAGE_EN ${PROJECT_BINARY_DIR}/ordvect-lab-scorm-en.zip)
set(ORDVECT_SCORM_MASTERY_SCORE 60 CACHE STRING
    "The SCORM package's score to pass, as a percentage of answers right at the first try")
if(NOT ORDVECT_SCORM_MASTERY_SCORE MATCHES "^([0-9]|[1-9][0-9]|100)$")
  message(FATAL_ERROR "ORDVECT_SCORM_MASTERY_SCORE is a whole number from 0 to 100, not "
                      "'${ORDVECT_SCORM_MASTERY_SCORE}'")
endif()
set(scorm_commands)
foreach(language es en)
  set(package ${ORDVECT_SCORM_PACKAGE})
  if(language STREQUAL "en")
    set(package ${ORDVECT_SCORM_PACKAGE_EN})
  endif()
  list(APPEND scorm_commands
    COMMAND ${CMAKE_COMMAND} -DPAGE=${ORDVECT_LAB_PAGE_FILE} -DOUTPUT=${package}
            -DTEMPLATE=${PROJECT_SOURCE_DIR}/cmake/imsmanifest.xml.in
            -DPROJECT_VERSION=${PROJECT_VERSION} -DMASTERY_SCORE=${ORDVECT_SCORM_MASTERY_SCORE}
            -DLANGUAGE=${language} -P ${PROJECT_SOURCE_DIR}/cmake/scorm_package.cmake)
endforeach()
add_custom_target(ordvect-scorm ALL ${scorm_commands}
  BYPRODUCTS ${ORDVECT_SCORM_PACKAGE} ${ORDVECT_SCORM_PACKAGE_EN}
  VERBATIM)
add_dependencies(ordvect-scorm lab-page)
