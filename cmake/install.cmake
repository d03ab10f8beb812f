# What `cmake --install` puts in place, and the Debian package that cpack
# makes of it (LIB is lib/x86_64-linux-gnu, or the multiarch folder of the
# machine, unless CMAKE_INSTALL_LIBDIR says otherwise):
#   include/ordvect/*.h                 the public headers
#   LIB/libordvect*.a                   the three libraries
#   LIB/cmake/ordvect/                  find_package(ordvect): ordvect::ordvect,
#                                       ordvect::counting, ordvect::checking
#   LIB/pkgconfig/ordvect.pc            pkg-config --cflags --libs ordvect
#   LIB/pkgconfig/ordvect-counting.pc   ... and ordvect-counting
#   bin/ordvect-demo, ordvect-lab       the programs, with their man pages
#   share/man/man1, share/man/en/man1   ... in Spanish, and in English
#   share/ordvect/ordvect-lab.html      the lab page, when it was built
#   share/doc/ordvect/                  the guide (guia.md, and guide.md in
#                                       English), copyright, changelog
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
foreach(name ordvect ordvect-counting)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${name}.pc.in ${PROJECT_BINARY_DIR}/${name}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${name}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()

# Debian wants the manual pages and the changelog compressed by gzip -9n (no
# name and no time in the header, so that the bytes depend on the text only).
find_program(ORDVECT_GZIP gzip)
set(ORDVECT_COMPRESSED)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/compressed)
# Each language's pages apart, since they share their names.
function(ordvect_install_compressed source destination)
  get_filename_component(name ${source} NAME)
  if(NOT ORDVECT_GZIP)
    install(FILES ${source} DESTINATION ${destination})
    return()
  endif()
  string(MAKE_C_IDENTIFIER ${destination} folder)
  set(compressed ${PROJECT_BINARY_DIR}/compressed/${folder}/${name}.gz)
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/compressed/${folder})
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
  # The English ones, as po4a wrote them from the Spanish (po/docs/po4a.cfg);
  # a test holds them to en.po and to their masters.
  foreach(page ordvect-demo.1 ordvect-lab.1)
    ordvect_install_compressed(${PROJECT_SOURCE_DIR}/docs/en/${page} ${CMAKE_INSTALL_MANDIR}/en/man1)
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/docs/en/guide.md DESTINATION ${ORDVECT_DOC_DIR})
  # Where `ordvect-lab pagina` looks for it.
  if(TARGET lab-page)
    install(FILES ${ORDVECT_LAB_PAGE_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/ordvect)
  endif()
endif()

# After a Spanish manual page or the guide changes: cmake --build --preset
# test --target update-documents brings its new paragraphs into
# po/docs/en.po, untranslated (any PO editor opens it), and writes a
# document's English again once en.po translates every paragraph of it;
# until then po4a takes that English document away (needs po4a, Debian
# package po4a).  The template's date is left out of en.po, as it is of the
# programs' catalogues, so that only a change of words changes the file.
find_program(ORDVECT_PO4A po4a)
if(ORDVECT_PO4A)
  add_custom_target(update-documents
    COMMAND ${ORDVECT_PO4A} po/docs/po4a.cfg
    COMMAND sed -i "/^\"POT-Creation-Date: /d" po/docs/en.po
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    VERBATIM)
else()
  add_custom_target(update-documents
    COMMAND ${CMAKE_COMMAND} -E echo "po4a is missing (Debian package po4a)"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
endif()

# The package's copyright file (machine-readable, naming the licence of
# LICENSE) and its changelog.
set(ORDVECT_PACKAGE_MAINTAINER "the ordvect developers <ordvect@example.invalid>" CACHE STRING
  "The Maintainer of the Debian package, as \"Name <address>\"")
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${PROJECT_BINARY_DIR}/changelog @ONLY)
ordvect_install_compressed(${PROJECT_BINARY_DIR}/changelog ${ORDVECT_DOC_DIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright DESTINATION ${ORDVECT_DOC_DIR})
add_custom_target(ordvect-compressed ALL DEPENDS ${ORDVECT_COMPRESSED})

# The programs are built with Debian's hardening flags, as dpkg-buildflags
# gives them with every hardening feature on: fortified calls, the stack
# protector, format checks, and relocations read-only and bound at start.  The
# preset keeps choosing the optimisation and the debugging information; the
# libraries keep the preset's flags, so that the code that users link and that
# the benchmarks time is the same in every build.
find_program(ORDVECT_DPKG_BUILDFLAGS dpkg-buildflags)
if(ORDVECT_BUILD_PROGRAMS AND ORDVECT_DPKG_BUILDFLAGS)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env
      "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-all"
      ${ORDVECT_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g|O.*)$")
    set(ORDVECT_HARDENING_${kind} ${flags})
  endforeach()
  foreach(folder app lab teaching)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      continue()
    endif()
    get_property(targets DIRECTORY ${PROJECT_SOURCE_DIR}/${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$")
        continue()
      endif()
      # Fortified calls need the optimiser: not in Debug builds.
      target_compile_options(${target} PRIVATE
        "$<$<NOT:$<CONFIG:Debug>>:${ORDVECT_HARDENING_CPPFLAGS};${ORDVECT_HARDENING_CXXFLAGS}>")
      if(type STREQUAL "EXECUTABLE")
        target_link_options(${target} PRIVATE ${ORDVECT_HARDENING_LDFLAGS})
      endif()
    endforeach()
  endforeach()
endif()

# A stripped install (cmake --install --strip, and so cpack) also drops, as
# Debian's own packages do, the compilers' .comment and .note sections of the
# programs and the libraries, and the libraries' debugging information.
if(CMAKE_OBJCOPY AND CMAKE_STRIP)
  set(ORDVECT_STRIPPED_PROGRAMS)
  if(ORDVECT_BUILD_PROGRAMS)
    set(ORDVECT_STRIPPED_PROGRAMS ${CMAKE_INSTALL_BINDIR}/ordvect-demo ${CMAKE_INSTALL_BINDIR}/ordvect-lab)
  endif()
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
      foreach(program ${ORDVECT_STRIPPED_PROGRAMS})
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
          --remove-section=.note \"\${root}/\${program}\" COMMAND_ERROR_IS_FATAL ANY)
      endforeach()
      foreach(library ordvect ordvect-counting ordvect-checking)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug --remove-section=.comment
          --remove-section=.note --enable-deterministic-archives
          \"\${root}/${CMAKE_INSTALL_LIBDIR}/lib\${library}.a\" COMMAND_ERROR_IS_FATAL ANY)
      endforeach()
    endif()")
endif()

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
# gnuplot draws the charts of ordvect-lab barrido --svg; LaTeX in Spanish
# compiles the sheets of ordvect-lab ejercicio --formato tex.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gnuplot-nox, texlive-lang-spanish")
include(CPack)
