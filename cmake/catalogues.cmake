# The catalogues against the code (cmake -P).  Every sentence the code marks
# for translation (tr, trn, tr_noop, and the nouns of counted) is gathered
# by xgettext into the template POT.  With MODE=check (CTest's), each
# catalogue must translate every one of them and carry no other, or this
# fails naming them; with MODE=update (the target update-catalogues), each
# catalogue takes the new sentences, untranslated, and drops the ones the
# code no longer has, for a translator to finish.  Needs xgettext, msgcmp
# and msgmerge (Debian package gettext); exits 77, a skip, without them.
#
# SOURCE_DIR: the sources; POT: where the template goes; CATALOGUES: the PO
# files (a ;-list).
cmake_minimum_required(VERSION 3.25)

find_program(XGETTEXT xgettext)
find_program(MSGCMP msgcmp)
find_program(MSGMERGE msgmerge)
if(NOT XGETTEXT OR NOT MSGCMP OR NOT MSGMERGE)
  message("xgettext, msgcmp or msgmerge is missing (Debian package gettext): catalogues not checked")
  cmake_language(EXIT 77)
endif()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/teaching/*.cpp
     ${SOURCE_DIR}/lab/*.cpp ${SOURCE_DIR}/wasm/*.cpp)
file(GLOB_RECURSE scripts RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/web/*.js)
list(SORT sources)
list(SORT scripts)
file(REMOVE ${POT})
# The C++ first, then the page's scripts joined to it.
foreach(language C++ JavaScript)
  if(language STREQUAL "C++")
    set(files ${sources})
    set(keywords --keyword=tr --keyword=trn:1,2 --keyword=tr_noop --keyword=counted:2,3)
    set(join)
  else()
    set(files ${scripts})
    set(keywords --keyword=tr --keyword=trn:1,2)
    set(join --join-existing)
  endif()
  if(NOT files OR (join AND NOT EXISTS ${POT}))
    continue()
  endif()
  execute_process(
    COMMAND ${XGETTEXT} --language=${language} --from-code=UTF-8 --no-location --keyword
            ${keywords} ${join} --output=${POT} ${files}
    WORKING_DIRECTORY ${SOURCE_DIR}
    RESULT_VARIABLE status
    ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "xgettext failed on the ${language} sources:\n${errors}")
  endif()
endforeach()
if(NOT EXISTS ${POT})
  file(WRITE ${POT} "")
endif()

if(MODE STREQUAL "update")
  foreach(catalogue IN LISTS CATALOGUES)
    execute_process(COMMAND ${MSGMERGE} --quiet --update --backup=none --no-location --no-wrap
                            --no-fuzzy-matching ${catalogue} ${POT}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "msgmerge could not update ${catalogue}")
    endif()
    file(READ ${catalogue} text)
    string(REGEX REPLACE "\"POT-Creation-Date: [^\n]*\n" "" text "${text}")
    file(WRITE ${catalogue} "${text}")
  endforeach()
  return()
endif()

set(failures "")
foreach(catalogue IN LISTS CATALOGUES)
  # Each sentence of the code translated in the catalogue ...
  execute_process(COMMAND ${MSGCMP} ${catalogue} ${POT}
                  RESULT_VARIABLE missing ERROR_VARIABLE missing_text)
  # ... and each of the catalogue still in the code.
  execute_process(COMMAND ${MSGCMP} --use-untranslated ${POT} ${catalogue}
                  RESULT_VARIABLE extra ERROR_VARIABLE extra_text)
  if(NOT missing EQUAL 0)
    string(APPEND failures "\n${catalogue} lacks translations:\n${missing_text}")
  endif()
  if(NOT extra EQUAL 0)
    string(APPEND failures "\n${catalogue} has sentences the code no longer has:\n${extra_text}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
