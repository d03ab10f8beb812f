# Run at build time (cmake -P): cuts each method's code out of the family
# files and finds in it, by the rules of RULES, every statement that makes an
# event of the method's trace; writes OUTPUT, a C++ header with both.  A
# statement that cannot be found stops the build with a message that names
# the method, the statement and the files of its code, so that no program
# ever looks for a statement at run time.
#
# FAMILY_DIR holds the family files FILES (a ;-list of names); METHODS_HEADER
# is ordvect/methods.h, whose enum Method lists the methods.
#
# A method's code is its own function and the functions it calls, each once,
# as they are written: the files in the order the method reaches them, each
# file's functions from top to bottom, so Rapido shows partition, Rapid and
# Rapido, then exchange.  A function runs from its signature to the brace
# that closes its body; the lines that only mark a step or copy the vector's
# members into locals are left out, as they make no event and say nothing of
# the method, and so are the developers' comments.
cmake_minimum_required(VERSION 3.25)

set(identifier "[A-Za-z_][A-Za-z0-9_]*")
# Lists split at semicolons and group at brackets, and a backslash escapes a
# semicolon: while a file is split into lines, these stand in for them.
string(ASCII 1 kBackslash)
string(ASCII 2 kSemicolon)
string(ASCII 3 kOpen)
string(ASCII 4 kClose)

function(fail message)
  message(FATAL_ERROR "method code: ${message}")
endfunction()

# Sets ${prefix}_count and ${prefix}_1 .. ${prefix}_<count> to the file's lines.
function(read_lines file prefix)
  file(READ "${file}" content)
  string(REPLACE "\\" "${kBackslash}" content "${content}")
  string(REPLACE ";" "${kSemicolon}" content "${content}")
  string(REPLACE "[" "${kOpen}" content "${content}")
  string(REPLACE "]" "${kClose}" content "${content}")
  string(REGEX REPLACE "\n$" "" content "${content}")
  string(REPLACE "\n" ";" content "${content}")
  set(n 0)
  foreach(line IN LISTS content)
    math(EXPR n "${n} + 1")
    string(REPLACE "${kBackslash}" "\\" line "${line}")
    string(REPLACE "${kSemicolon}" ";" line "${line}")
    string(REPLACE "${kOpen}" "[" line "${line}")
    string(REPLACE "${kClose}" "]" line "${line}")
    set(${prefix}_${n} "${line}" PARENT_SCOPE)
  endforeach()
  set(${prefix}_count ${n} PARENT_SCOPE)
endfunction()

# The line without its comment and the spaces around it.
function(code_part out line)
  string(REGEX REPLACE "//.*" "" line "${line}")
  string(STRIP "${line}" line)
  set(${out} "${line}" PARENT_SCOPE)
endfunction()

function(count_of out text char)
  string(REPLACE "${char}" "" without "${text}")
  string(LENGTH "${text}" all)
  string(LENGTH "${without}" rest)
  math(EXPR n "${all} - ${rest}")
  set(${out} ${n} PARENT_SCOPE)
endfunction()

# --- the functions of the family files ---------------------------------------

# A definition starts at the left margin with a name and its opening
# parenthesis, and its signature ends at the line that opens the body.
# Sets F_<name>_file, _first (the signature's first line), _body (the line
# that opens the body), _last, and the names its records go by:
# _records (a local or a parameter), _positions (each record's place among
# the parameters, 0 for a local), _pointers (locals that point into the slots).
function(index_functions file)
  set(prefix L_${file})
  set(n 1)
  while(n LESS_EQUAL ${${prefix}_count})
    set(line "${${prefix}_${n}}")
    if(NOT line MATCHES "^[A-Za-z]" OR line MATCHES "^(template|namespace|using) "
       OR NOT line MATCHES "${identifier}\\(")
      math(EXPR n "${n} + 1")
      continue()
    endif()
    set(first ${n})
    set(signature "")
    while(TRUE)
      code_part(part "${${prefix}_${n}}")
      string(APPEND signature " ${part}")
      if(part MATCHES "[{;]$" OR n EQUAL ${${prefix}_count})
        break()
      endif()
      math(EXPR n "${n} + 1")
    endwhile()
    if(NOT signature MATCHES "{$")
      math(EXPR n "${n} + 1")
      continue()
    endif()
    string(REGEX MATCH "(${identifier})\\(" ignored "${signature}")
    set(name ${CMAKE_MATCH_1})
    if(DEFINED F_${name}_file)
      fail("${name} is defined twice, in ${F_${name}_file} and ${file}")
    endif()
    set(body ${n})
    set(depth 0)
    while(TRUE)
      code_part(part "${${prefix}_${n}}")
      count_of(opened "${part}" "{")
      count_of(closed "${part}" "}")
      math(EXPR depth "${depth} + ${opened} - ${closed}")
      if(depth EQUAL 0 AND closed GREATER 0)
        break()
      endif()
      if(n EQUAL ${${prefix}_count})
        fail("${name} in ${file} has no closing brace")
      endif()
      math(EXPR n "${n} + 1")
    endwhile()
    set(F_${name}_file ${file})
    set(F_${name}_file ${file} PARENT_SCOPE)
    set(F_${name}_first ${first} PARENT_SCOPE)
    set(F_${name}_body ${body} PARENT_SCOPE)
    set(F_${name}_last ${n} PARENT_SCOPE)
    read_declarations("${signature}" ${file} ${body} ${n})
    set(F_${name}_records "${records}" PARENT_SCOPE)
    set(F_${name}_positions "${positions}" PARENT_SCOPE)
    set(F_${name}_pointers "${pointers}" PARENT_SCOPE)
    list(APPEND functions ${name})
    math(EXPR n "${n} + 1")
  endwhile()
  set(functions "${functions}" PARENT_SCOPE)
endfunction()

# The records and record pointers that a function's parameters and its
# declarations name; sets records, positions and pointers in the caller.
function(read_declarations signature file body last)
  set(records "")
  set(positions "")
  set(pointers "")
  string(REGEX REPLACE "^[^(]*\\((.*)\\)[^)]*$" "\\1" parameters "${signature}")
  string(REPLACE "," ";" parameters "${parameters}")
  set(position 0)
  foreach(parameter IN LISTS parameters)
    math(EXPR position "${position} + 1")
    string(STRIP "${parameter}" parameter)
    if(parameter MATCHES "^(const )?Record&? (${identifier})$")
      list(APPEND records ${CMAKE_MATCH_2})
      list(APPEND positions ${position})
    elseif(parameter MATCHES "^Record\\*&? (const )?(${identifier})$")
      list(APPEND pointers ${CMAKE_MATCH_2})
    endif()
  endforeach()
  set(n ${body})
  while(n LESS_EQUAL ${last})
    code_part(part "${L_${file}_${n}}")
    if(part MATCHES "^(const )?Record(\\*?) (.*);$")
      set(pointer "${CMAKE_MATCH_2}")
      string(REPLACE "," ";" declarators "${CMAKE_MATCH_3}")
      foreach(declarator IN LISTS declarators)
        string(REGEX MATCH "${identifier}" declared "${declarator}")
        if(declared STREQUAL "const")
          string(REGEX REPLACE "^ *const " "" declarator "${declarator}")
          string(REGEX MATCH "${identifier}" declared "${declarator}")
        endif()
        if(pointer)
          list(APPEND pointers ${declared})
        else()
          list(APPEND records ${declared})
          list(APPEND positions 0)
        endif()
      endforeach()
    endif()
    math(EXPR n "${n} + 1")
  endwhile()
  set(records "${records}" PARENT_SCOPE)
  set(positions "${positions}" PARENT_SCOPE)
  set(pointers "${pointers}" PARENT_SCOPE)
endfunction()

# --- what a line of code does -------------------------------------------------

# What an expression of the function stands for, in ${out}_kind: slot (the
# storage a indexed, or a record pointer dereferenced), record (then
# ${out}_name and ${out}_position, the parameter's place or 0), or none.
# arrow: what follows the expression, "->" for a pointer.
function(read_operand out text function arrow)
  string(STRIP "${text}" text)
  set(kind none)
  set(name "")
  set(position 0)
  if(text MATCHES "^(${identifier})\\[.*\\]$")
    if(CMAKE_MATCH_1 STREQUAL "a" OR CMAKE_MATCH_1 IN_LIST F_${function}_pointers)
      set(kind slot)
    endif()
  elseif(text MATCHES "^\\*\\(?(${identifier})")
    if(CMAKE_MATCH_1 IN_LIST F_${function}_pointers)
      set(kind slot)
    endif()
  elseif(text MATCHES "^${identifier}$")
    if(arrow STREQUAL "->")
      if(text IN_LIST F_${function}_pointers)
        set(kind slot)
      endif()
    else()
      list(FIND F_${function}_records "${text}" at)
      if(at GREATER_EQUAL 0)
        set(kind record)
        set(name ${text})
        list(GET F_${function}_positions ${at} position)
      endif()
    endif()
  endif()
  set(${out}_kind ${kind} PARENT_SCOPE)
  set(${out}_name "${name}" PARENT_SCOPE)
  set(${out}_position ${position} PARENT_SCOPE)
  set(${out}_text "${text}" PARENT_SCOPE)
endfunction()

# Reads line ${prefix} (its text in ${prefix}_text, in function
# ${prefix}_function): a comparison of two keys sets ${prefix}_left_* and
# ${prefix}_right_*; a copy of a record sets ${prefix}_to_* and
# ${prefix}_from_*, the source being of kind choice, with ${prefix}_choice_1
# and _2 its two slots, when a condition picks one of two.  A return of a
# record copies it into the result.
function(read_statement prefix)
  code_part(code "${${prefix}_text}")
  set(function ${${prefix}_function})
  foreach(role left right to from choice_1 choice_2)
    set(${role}_kind none)
  endforeach()
  set(key "(${identifier}(\\[[^]]*\\])?)(\\.|->)clave")
  if(code MATCHES "${key} *(<=|>=|==|!=|<|>) *${key}")
    set(left "${CMAKE_MATCH_1}")
    set(left_arrow "${CMAKE_MATCH_3}")
    set(right "${CMAKE_MATCH_5}")
    set(right_arrow "${CMAKE_MATCH_7}")
    read_operand(left "${left}" ${function} "${left_arrow}")
    read_operand(right "${right}" ${function} "${right_arrow}")
  endif()
  if(code MATCHES "^return (.+);$")
    set(to_kind result)
    set(from "${CMAKE_MATCH_1}")
  elseif(code MATCHES "^(const )?Record (${identifier}) = (.+);$")
    set(from "${CMAKE_MATCH_3}")
    read_operand(to "${CMAKE_MATCH_2}" ${function} "")
  elseif(code MATCHES "^([^=]+) = (.+);$")
    set(from "${CMAKE_MATCH_2}")
    read_operand(to "${CMAKE_MATCH_1}" ${function} "")
  endif()
  if(NOT to_kind STREQUAL "none")
    if(from MATCHES "^${identifier} \\? (.+) : (.+)$")
      set(second "${CMAKE_MATCH_2}")
      read_operand(choice_1 "${CMAKE_MATCH_1}" ${function} "")
      read_operand(choice_2 "${second}" ${function} "")
      if(choice_1_kind STREQUAL "slot" AND choice_2_kind STREQUAL "slot")
        set(from_kind choice)
      endif()
    else()
      read_operand(from "${from}" ${function} "")
    endif()
    if(from_kind STREQUAL "none")
      set(to_kind none)
    endif()
  endif()
  foreach(role left right to from choice_1 choice_2)
    foreach(field kind name position text)
      set(${prefix}_${role}_${field} "${${role}_${field}}" PARENT_SCOPE)
    endforeach()
  endforeach()
endfunction()

# --- the statements' rules ------------------------------------------------------

# A rule's operand in words, for the messages.
function(describe out token)
  if(token STREQUAL "slot")
    set(words "a slot")
  elseif(token STREQUAL "result")
    set(words "the result")
  elseif(token STREQUAL "either")
    set(words "one of two slots, as a condition chooses")
  elseif(token MATCHES "^(first|second)_choice$")
    set(words "the slot that the choice takes ${CMAKE_MATCH_1}")
  elseif(token MATCHES "^parameter_([0-9]+)$")
    set(words "parameter ${CMAKE_MATCH_1}")
  else()
    set(words "${token}")
  endif()
  set(${out} "${words}" PARENT_SCOPE)
endfunction()

# Whether ${prefix}_${role} is what the rule's token names: slot; the result
# of a return; either, a choice of two slots; first_choice or second_choice,
# a slot written as the method's one choice writes its first or second;
# parameter_<n>, the record that is the function's n-th parameter; or else the record
# of that name, as the trace names it.
function(is_operand out prefix role token method)
  set(kind "${${prefix}_${role}_kind}")
  set(yes FALSE)
  if(token STREQUAL "slot" OR token STREQUAL "result")
    if(kind STREQUAL token)
      set(yes TRUE)
    endif()
  elseif(token STREQUAL "either")
    if(kind STREQUAL "choice")
      set(yes TRUE)
    endif()
  elseif(token MATCHES "^(first|second)_choice$")
    set(which 1)
    if(CMAKE_MATCH_1 STREQUAL "second")
      set(which 2)
    endif()
    if(kind STREQUAL "slot" AND "${${prefix}_${role}_text}" STREQUAL "${C_${method}_${which}}")
      set(yes TRUE)
    endif()
  elseif(token MATCHES "^parameter_([0-9]+)$")
    if(kind STREQUAL "record" AND "${${prefix}_${role}_position}" EQUAL CMAKE_MATCH_1)
      set(yes TRUE)
    endif()
  elseif(kind STREQUAL "record" AND "${${prefix}_${role}_name}" STREQUAL "${token}")
    set(yes TRUE)
  endif()
  set(${out} ${yes} PARENT_SCOPE)
endfunction()

# The method's one choice between two slots, for first_choice and
# second_choice: sets C_<method>_1 and _2, or an error.
function(find_choice method)
  set(found "")
  foreach(k RANGE 1 ${M_${method}_count})
    if(M_${method}_${k}_from_kind STREQUAL "choice")
      list(APPEND found ${k})
    endif()
  endforeach()
  list(LENGTH found count)
  if(NOT count EQUAL 1)
    set_property(GLOBAL APPEND PROPERTY errors
      "${method}: ${count} copies choose between two slots, the rules need one")
    return()
  endif()
  set(C_${method}_1 "${M_${method}_${found}_choice_1_text}" PARENT_SCOPE)
  set(C_${method}_2 "${M_${method}_${found}_choice_2_text}" PARENT_SCOPE)
endfunction()

# statement(<method> <name> COMPARES <left> <right> [<n> OF <m>])
# statement(<method> <name> COPIES <from> TO <to> [<n> OF <m>])
# The statement <name> of the method is the line that compares the keys of
# <left> and <right>, in that order, or copies the record of <from> into <to>;
# exactly one line of the method's code may do that, or with <n> OF <m>,
# exactly m lines, and it is the n-th of them.
function(statement method name)
  if(NOT DEFINED M_${method}_count)
    set_property(GLOBAL APPEND PROPERTY errors "${method}: a rule for no method of ordvect::Method")
    return()
  endif()
  set(rule ${ARGN})
  list(POP_FRONT rule what)
  if(what STREQUAL "COMPARES")
    list(POP_FRONT rule first second)
    set(roles left right)
    describe(first_words ${first})
    describe(second_words ${second})
    set(words "a comparison of the key of ${first_words} with that of ${second_words}")
  elseif(what STREQUAL "COPIES")
    list(POP_FRONT rule first to second)
    set(roles from to)
    describe(first_words ${first})
    describe(second_words ${second})
    set(words "a copy of ${first_words} into ${second_words}")
  else()
    fail("${method} ${name}: a rule is COMPARES or COPIES, not ${what}")
  endif()
  set(nth 1)
  set(expected 1)
  if(rule MATCHES "^([0-9]+);OF;([0-9]+)$")
    set(nth ${CMAKE_MATCH_1})
    set(expected ${CMAKE_MATCH_2})
    string(APPEND words ", number ${nth} of ${expected}")
  elseif(NOT rule STREQUAL "")
    fail("${method} ${name}: ${rule} after the operands")
  endif()
  if("${first};${second}" MATCHES "_choice" AND NOT DEFINED C_${method}_1)
    find_choice(${method})
  endif()
  set(found "")
  set(places "")
  foreach(k RANGE 1 ${M_${method}_count})
    list(GET roles 0 role)
    is_operand(first_is M_${method}_${k} ${role} ${first} ${method})
    list(GET roles 1 role)
    is_operand(second_is M_${method}_${k} ${role} ${second} ${method})
    if(first_is AND second_is)
      list(APPEND found ${k})
      list(APPEND places "${M_${method}_${k}_file}:${M_${method}_${k}_number}")
    endif()
  endforeach()
  list(LENGTH found count)
  if(NOT count EQUAL expected)
    list(JOIN M_${method}_files ", " files)
    set(problem "${method}: statement ${name} (${words})")
    if(count EQUAL 0)
      string(APPEND problem " not found in ${files}")
    else()
      list(JOIN places ", " places)
      string(APPEND problem " not told apart in ${files}: ${count} lines do that (${places}),"
                            " the rule expects ${expected}")
    endif()
    set_property(GLOBAL APPEND PROPERTY errors "${problem}")
    return()
  endif()
  math(EXPR at "${nth} - 1")
  list(GET found ${at} k)
  set(S_${method}_${name} ${k} PARENT_SCOPE)
  set(S_${method} ${S_${method}} ${name} PARENT_SCOPE)
endfunction()

# --- reading the family files ----------------------------------------------------

file(READ "${METHODS_HEADER}" methods_header)
if(NOT methods_header MATCHES "enum class Method {([^}]*)}")
  fail("no enum class Method in ${METHODS_HEADER}")
endif()
string(REGEX MATCHALL "${identifier}" methods "${CMAKE_MATCH_1}")

set(functions "")
foreach(file IN LISTS FILES)
  read_lines("${FAMILY_DIR}/${file}" L_${file})
  index_functions(${file})
endforeach()

# The functions that the method's code shows: its own and those it calls,
# and theirs, each once; sets ${out}.
function(called_functions out method)
  set(shown ${method})
  set(index 0)
  list(LENGTH shown count)
  while(index LESS count)
    list(GET shown ${index} function)
    set(file ${F_${function}_file})
    foreach(n RANGE ${F_${function}_first} ${F_${function}_last})
      code_part(part "${L_${file}_${n}}")
      string(REGEX MATCHALL "${identifier}\\(" calls "${part}")
      foreach(call IN LISTS calls)
        string(REPLACE "(" "" call "${call}")
        if(DEFINED F_${call}_file AND NOT call IN_LIST shown)
          list(APPEND shown ${call})
        endif()
      endforeach()
    endforeach()
    math(EXPR index "${index} + 1")
    list(LENGTH shown count)
  endwhile()
  set(${out} "${shown}" PARENT_SCOPE)
endfunction()

# The functions in the order they are written: the files in the order the
# method reaches them (its own first), each file's functions from top to
# bottom, so that the line numbers of one file only grow.
function(in_source_order out functions)
  set(files "")
  foreach(function IN LISTS functions)
    list(APPEND files ${F_${function}_file})
  endforeach()
  list(REMOVE_DUPLICATES files)
  set(ordered "")
  foreach(file IN LISTS files)
    set(keyed "")
    foreach(function IN LISTS functions)
      if(F_${function}_file STREQUAL file)
        # A fixed width, so that the lines sort as numbers.
        math(EXPR key "1000000 + ${F_${function}_first}")
        list(APPEND keyed "${key}:${function}")
      endif()
    endforeach()
    list(SORT keyed)
    foreach(entry IN LISTS keyed)
      string(REGEX REPLACE "^[0-9]+:" "" function "${entry}")
      list(APPEND ordered ${function})
    endforeach()
  endforeach()
  set(${out} "${ordered}" PARENT_SCOPE)
endfunction()

# A method's code is shown as it is written, without the developers'
# comments: a line that is only a comment is left out, a comment after code
# is cut off.
foreach(method IN LISTS methods)
  if(NOT DEFINED F_${method}_file)
    fail("${method}: no function ${method} in the family files (${FILES})")
  endif()
  called_functions(shown ${method})
  in_source_order(shown "${shown}")
  set(M_${method}_files "")
  set(k 0)
  foreach(function IN LISTS shown)
    set(file ${F_${function}_file})
    list(APPEND M_${method}_files "${file} (${function})")
    set(parentheses 0)
    foreach(n RANGE ${F_${function}_first} ${F_${function}_last})
      set(line "${L_${file}_${n}}")
      code_part(part "${line}")
      if(parentheses GREATER 0 OR part MATCHES "^ORDVECT_")
        count_of(opened "${part}" "(")
        count_of(closed "${part}" ")")
        math(EXPR parentheses "${parentheses} + ${opened} - ${closed}")
        continue()
      endif()
      if(part STREQUAL "" AND line MATCHES "//")
        continue()
      endif()
      string(REGEX REPLACE " *//.*" "" line "${line}")
      math(EXPR k "${k} + 1")
      set(M_${method}_${k}_file ${file})
      set(M_${method}_${k}_number ${n})
      set(M_${method}_${k}_function ${function})
      set(M_${method}_${k}_text "${line}")
      read_statement(M_${method}_${k})
    endforeach()
  endforeach()
  set(M_${method}_count ${k})
endforeach()

include("${RULES}")

get_property(errors GLOBAL PROPERTY errors)
if(errors)
  list(JOIN errors "\n  " errors)
  fail("statements that the rules of ${RULES} name are not in the methods' code:\n  ${errors}")
endif()

# --- the table -------------------------------------------------------------------

set(text "// Written by cmake/method_code.cmake from the method families' files; do not edit.
#ifndef ORDVECT_TEACHING_METHOD_CODE_TABLE_H
#define ORDVECT_TEACHING_METHOD_CODE_TABLE_H

#include <cstddef>
#include <iterator>

#include \"ordvect/methods.h\"

namespace teaching::code {

// A line of a method family's file.
struct Line {
  const char* file;
  int number;  // from 1, in that file
  const char* text;
};

struct Lines {
  const Line* first;
  std::size_t size;
};

// Each method's code, and the statements of it that make the events of a
// trace, each by the index of its line in that code.
")
foreach(method IN LISTS methods)
  string(APPEND text "struct ${method} {\n  static constexpr Line lines[] = {\n")
  foreach(k RANGE 1 ${M_${method}_count})
    set(line "${M_${method}_${k}_text}")
    string(REPLACE "\\" "\\\\" line "${line}")
    string(REPLACE "\"" "\\\"" line "${line}")
    string(APPEND text
      "      {\"${M_${method}_${k}_file}\", ${M_${method}_${k}_number}, \"${line}\"},\n")
  endforeach()
  string(APPEND text "  };\n  enum Statement : int {\n")
  foreach(name IN LISTS S_${method})
    set(k ${S_${method}_${name}})
    math(EXPR index "${k} - 1")
    string(APPEND text
      "    ${name} = ${index},  // ${M_${method}_${k}_file}:${M_${method}_${k}_number}\n")
  endforeach()
  string(APPEND text "  };\n};\n\n")
endforeach()
string(APPEND text "inline Lines lines_of(ordvect::Method method) {\n  switch (method) {\n")
foreach(method IN LISTS methods)
  string(APPEND text "    case ordvect::Method::${method}:\n"
                     "      return {${method}::lines, std::size(${method}::lines)};\n")
endforeach()
string(APPEND text "  }\n  return {nullptr, 0};\n}\n\n}  // namespace teaching::code\n\n"
                   "#endif  // ORDVECT_TEACHING_METHOD_CODE_TABLE_H\n")
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
