# What `cmake --install` puts in place, and the Debian package that cpack
# makes of it:
#   include/ordvect/*.h              the public headers
#   lib/libordvect*.a                the three libraries
#   lib/cmake/ordvect/               find_package(ordvect): ordvect::ordvect,
#                                    ordvect::counting, ordvect::checking
#   lib/pkgconfig/ordvect.pc         pkg-config --cflags --libs ordvect
#   bin/ordvect-demo, ordvect-lab    the programs, with their man pages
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

if(ORDVECT_BUILD_PROGRAMS)
  install(TARGETS ordvect-demo ordvect-lab RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/app/ordvect-demo.1
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  if(ORDVECT_LAB_MAN_PAGE)
    install(FILES ${ORDVECT_LAB_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endif()

set(CPACK_PACKAGE_NAME ordvect)
set(CPACK_PACKAGE_VENDOR "the ordvect developers")
set(CPACK_PACKAGE_CONTACT "the ordvect developers <ordvect@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "A C++17 library of the classic internal sorting methods (bubble, shaker, comb,\n\
straight and binary insertion, Shell, selection, heap, quick and merge sort, and\n\
Hoare's find), with its headers, CMake and pkg-config files, the demonstration\n\
ordvect-demo and the workbench ordvect-lab.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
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
