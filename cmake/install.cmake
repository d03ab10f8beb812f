# What `cmake --install` puts in place, and the Debian package that cpack
# makes of it:
#   include/ordvect/*.h              the public headers
#   lib/libordvect*.a                the three libraries
#   lib/cmake/ordvect/               find_package(ordvect): ordvect::ordvect,
#                                    ordvect::counting, ordvect::checking
#   lib/pkgconfig/ordvect.pc         pkg-config --cflags --libs ordvect
#   bin/ordvect-demo, ordvect-lab    the programs, with their man pages
#   share/ordvect/ordvect-lab.html   the lab page, when it was built
#   share/doc/ordvect/               the guide (guia.md), copyright, changelog
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ORDVECT_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ordvect)

install(TARGETS ordvect ordvect-counting ordvect-checking
  EXPORT ordvectTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/ordvect/include/ordvect
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT ordvectTargets
  NAMESPACE ordvect::
  DESTINATION ${ORDVECT_CMAKE_DIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ordvectConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ordvectConfig.cmake
  INSTALL_DESTINATION ${ORDVECT_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ordvectConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ordvectConfig.cmake
  ${PROJECT_BINARY_DIR}/ordvectConfigVersion.cmake
  DESTINATION ${ORDVECT_CMAKE_DIR})

file(RELATIVE_PATH ORDVECT_PC_TO_PREFIX /root/${CMAKE_INSTALL_LIBDIR}/pkgconfig /root)
configure_file(${CMAKE_CURRENT_LIST_DIR}/ordvect.pc.in ${PROJECT_BINARY_DIR}/ordvect.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/ordvect.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# Debian wants the manual pages and the changelog compressed by gzip -9n (no
# name and no time in the header, so that the bytes depend on the text only).
find_program(ORDVECT_GZIP gzip)
set(ORDVECT_COMPRESSED)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/compressed)
function(ordvect_install_compressed source destination)
  get_filename_component(name ${source} NAME)
  if(NOT ORDVECT_GZIP)
    install(FILES ${source} DESTINATION ${destination})
    return()
  endif()
  set(compressed ${PROJECT_BINARY_DIR}/compressed/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND sh -c "\"$0\" -9n -c \"$1\" > \"$2\"" ${ORDVECT_GZIP} ${source} ${compressed}
    DEPENDS ${source}
    VERBATIM)
  set(ORDVECT_COMPRESSED ${ORDVECT_COMPRESSED} ${compressed} PARENT_SCOPE)
  install(FILES ${compressed} DESTINATION ${destination})
endfunction()

set(ORDVECT_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/ordvect)
if(ORDVECT_BUILD_PROGRAMS)
  install(TARGETS ordvect-demo ordvect-lab RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  ordvect_install_compressed(${PROJECT_SOURCE_DIR}/app/ordvect-demo.1 ${CMAKE_INSTALL_MANDIR}/man1)
  ordvect_install_compressed(${PROJECT_SOURCE_DIR}/lab/ordvect-lab.1 ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_SOURCE_DIR}/docs/guia.md DESTINATION ${ORDVECT_DOC_DIR})
  # Where `ordvect-lab pagina` looks for it.
  if(TARGET lab-page)
    install(FILES ${ORDVECT_LAB_PAGE_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/ordvect)
  endif()
endif()

# The package's copyright and changelog files.  No licence has been chosen:
# the copyright file says so rather than name one.
set(ORDVECT_PACKAGE_MAINTAINER "the ordvect developers <ordvect@example.invalid>" CACHE STRING
  "The Maintainer of the Debian package, as \"Name <address>\"")
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${PROJECT_BINARY_DIR}/changelog @ONLY)
ordvect_install_compressed(${PROJECT_BINARY_DIR}/changelog ${ORDVECT_DOC_DIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright DESTINATION ${ORDVECT_DOC_DIR})
add_custom_target(ordvect-compressed ALL DEPENDS ${ORDVECT_COMPRESSED})

set(CPACK_PACKAGE_NAME ordvect)
set(CPACK_PACKAGE_VENDOR "the ordvect developers")
set(CPACK_PACKAGE_CONTACT "${ORDVECT_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "classic internal sorting methods: C++17 library, demonstration, workbench")
set(CPACK_PACKAGE_DESCRIPTION
  "A C++17 library of the classic internal sorting methods (bubble, shaker and\n\
comb sort, straight and binary insertion, Shell sort, selection, heap sort,\n\
quicksort, merge sort and Hoare's find), with its headers and its CMake and\n\
pkg-config files; the demonstration ordvect-demo; and the workbench\n\
ordvect-lab, which counts, times, sweeps and traces the methods and writes\n\
exercise sheets.")
if(TARGET lab-page)
  string(APPEND CPACK_PACKAGE_DESCRIPTION "\n\
The lab page, share/ordvect/ordvect-lab.html, runs the same library in a\n\
browser, from disk, without a network.")
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_STRIP_FILES ON)
# The programs' dependencies are read off the binaries where Debian's tool is
# there (package dpkg-dev), and else named.
find_program(ORDVECT_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(ORDVECT_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libgcc-s1, libstdc++6")
endif()
set(CPACK_DEBIAN_PACKAGE_SUGGESTS gnuplot-nox)
include(CPack)
