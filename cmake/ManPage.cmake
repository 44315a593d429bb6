# Writes a manual page of mirt-checker, made by help2man from the program's own --help and
# --version (so that it says what the program says) and from packaging/mirt-checker.LANGUAGE.h2m
# (what the help leaves out), dated SOURCE_DATE_EPOCH (cmake/SourceDate.cmake) and compressed with
# gzip -9n: the Russian page (ru) speaks as the help does, its headings help2man's own in Russian
# (help2man runs in ru_RU.UTF-8, made by localedef into the work folder from Debian's locales:
# nothing of the machine's is needed or changed), its NAME line its .h2m's; the English one (en) takes
# the help's texts in English from packaging/mirt-checker.en.help and holds ASCII alone, so that it
# reads whole in any locale. Run by the build:
#   cmake -DMIRT_PROGRAM=... -DMIRT_SOURCE_DIR=... -DMIRT_NAME=... -DMIRT_LANGUAGE=en|ru -DMIRT_OUT=<page>.1.gz -P ManPage.cmake
#   MIRT_NAME   the summary line of the English page's NAME section
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/SourceDate.cmake")
find_program(_help2man help2man)
if(NOT _help2man)
  message(FATAL_ERROR "ManPage: help2man is needed to write the manual page (scripts/setup installs it)")
endif()
if(NOT MIRT_LANGUAGE MATCHES "^(en|ru)$")
  message(FATAL_ERROR "ManPage: MIRT_LANGUAGE is en or ru, not \"${MIRT_LANGUAGE}\"")
endif()
cmake_path(REMOVE_EXTENSION MIRT_OUT LAST_ONLY OUTPUT_VARIABLE _page)
set(_work "${_page}.work")
file(REMOVE_RECURSE "${_work}")
file(MAKE_DIRECTORY "${_work}")
# the first line of `text` that holds a byte other than ASCII's printable ones, a tab or a line end,
# or ""
function(_not_ascii text out)
  set(${out} "" PARENT_SCOPE)
  if(text MATCHES "([^\n]*[^\t\n -~][^\n]*)")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  endif()
endfunction()
# what the checker says to `option` from the line that begins with `first` (a regular expression)
# on, to the end or to the first line end where `line`: without the banner and the log lines before
# it, its log in the work folder
function(_says option first line out)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "MIRT_LOG_DIR=${_work}/logs" "${MIRT_PROGRAM}" ${option}
                  OUTPUT_VARIABLE _said COMMAND_ERROR_IS_FATAL ANY)
  set(_rest ".*$")
  if(line)
    set(_rest "[^\n]*\n")
  endif()
  if(NOT _said MATCHES "(^|\n)(${first}${_rest})")
    message(FATAL_ERROR "ManPage: ${MIRT_PROGRAM} ${option} says no line that begins with \"${first}\"")
  endif()
  set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()
_says(--help "Usage: " OFF _help)
_says(--version "mirt-checker [0-9]" ON _version)
# the headings the page must have: help2man's of the usage, and the exit codes' of the .h2m
set(_synopsis SYNOPSIS)
set(_exit_status "EXIT STATUS")
if(MIRT_LANGUAGE STREQUAL "ru")
  set(_synopsis "ОБЗОР")
  set(_exit_status "КОД ВЫХОДА")
  # help2man in Russian finds the usage after its own word for it
  string(REGEX REPLACE "^Usage: " "Использование: " _help "${_help}")
endif()
if(MIRT_LANGUAGE STREQUAL "en")
  # each text of the help that packaging/mirt-checker.en.help gives in English
  file(STRINGS "${MIRT_SOURCE_DIR}/packaging/mirt-checker.en.help" _texts ENCODING UTF-8 REGEX "^[^#].*\t")
  foreach(_line IN LISTS _texts)
    string(FIND "${_line}" "\t" _at)
    string(SUBSTRING "${_line}" 0 ${_at} _text)
    math(EXPR _at "${_at} + 1")
    string(SUBSTRING "${_line}" ${_at} -1 _english)
    string(REPLACE "${_text}" "${_english}" _help "${_help}")
  endforeach()
  _not_ascii("${_help}" _line)
  if(_line)
    message(FATAL_ERROR "ManPage: packaging/mirt-checker.en.help gives no English text for the help's line \"${_line}\"")
  endif()
endif()
file(WRITE "${_work}/help" "${_help}")
file(WRITE "${_work}/version" "${_version}")
# a text as one word of the shell
function(_shell_word text out)
  string(REPLACE "'" "'\\''" text "${text}")
  set(${out} "'${text}'" PARENT_SCOPE)
endfunction()
_shell_word("${_work}/help" _help_file)
_shell_word("${_work}/version" _version_file)
# help2man runs a program with --help and --version and reads its standard output
file(WRITE "${_work}/mirt-checker" "#!/bin/sh
case \"$1\" in
  --help) cat ${_help_file} ;;
  *) cat ${_version_file} ;;
esac
")
file(CHMOD "${_work}/mirt-checker" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
# what the page says beyond the help: the description, --interactive and --debug-logs, the exit
# codes, the environment, the files
file(COPY_FILE "${MIRT_SOURCE_DIR}/packaging/mirt-checker.${MIRT_LANGUAGE}.h2m" "${_work}/mirt-checker.h2m")
# help2man hands the program's name to the shell as it is: it runs in the work folder, where every
# name it is given is a plain word. The Russian help is kept as UTF-8 in a UTF-8 locale only.
if(MIRT_LANGUAGE STREQUAL "ru")
  find_program(_localedef localedef)
  if(NOT _localedef OR NOT EXISTS /usr/share/i18n/locales/ru_RU)
    message(FATAL_ERROR "ManPage: localedef and the source of the locale ru_RU (Debian's locales, which scripts/setup installs) are needed for the Russian page")
  endif()
  file(MAKE_DIRECTORY "${_work}/locales")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 "${_localedef}" -i ru_RU -f UTF-8 "${_work}/locales/ru_RU.UTF-8"
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  set(_run "LOCPATH=${_work}/locales" LC_ALL=C.UTF-8 "${_help2man}" --locale=ru_RU.UTF-8)
else()
  set(_run LC_ALL=C.UTF-8 "${_help2man}" --locale=C.UTF-8 "--name=${MIRT_NAME}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${_run} --no-info --section=1
                        --include=mirt-checker.h2m --output=mirt-checker.1 ./mirt-checker
                WORKING_DIRECTORY "${_work}" COMMAND_ERROR_IS_FATAL ANY)
file(READ "${_work}/mirt-checker.1" _text)
if(NOT _text MATCHES "\n\\.SH ${_synopsis}\n" OR NOT _text MATCHES "--interactive" OR NOT _text MATCHES "\n\\.SH \"${_exit_status}\"\n")
  message(FATAL_ERROR "ManPage: ${_page} lacks the usage and the options of --help, or what packaging/mirt-checker.${MIRT_LANGUAGE}.h2m adds")
endif()
if(MIRT_LANGUAGE STREQUAL "en")
  _not_ascii("${_text}" _line)
  if(_line)
    message(FATAL_ERROR "ManPage: the English page ${_page} holds more than ASCII, in the line \"${_line}\"")
  endif()
endif()
file(RENAME "${_work}/mirt-checker.1" "${_page}")
execute_process(COMMAND gzip -9nf "${_page}" COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${_work}")
