# Writes the manual page of mirt-checker, made by help2man from the program's own --help and
# --version (so that it says what the program says) and from packaging/mirt-checker.h2m (what the
# help leaves out), dated SOURCE_DATE_EPOCH
# (cmake/SourceDate.cmake) and compressed with gzip -9n. Run by the install:
#   cmake -DMIRT_PROGRAM=... -DMIRT_SOURCE_DIR=... -DMIRT_NAME=... -DMIRT_OUT=<page>.1.gz -P ManPage.cmake
#   MIRT_NAME   the summary line of the page's NAME section
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/SourceDate.cmake")
find_program(_help2man help2man)
if(NOT _help2man)
  message(FATAL_ERROR "ManPage: help2man is needed to write the manual page (scripts/setup installs it)")
endif()
cmake_path(REMOVE_EXTENSION MIRT_OUT LAST_ONLY OUTPUT_VARIABLE _page)
set(_work "${_page}.work")
file(REMOVE_RECURSE "${_work}")
file(MAKE_DIRECTORY "${_work}")
# a text as one word of the shell
function(_shell_word text out)
  string(REPLACE "'" "'\\''" text "${text}")
  set(${out} "'${text}'" PARENT_SCOPE)
endfunction()
_shell_word("${_work}/logs" _logs)
_shell_word("${MIRT_PROGRAM}" _program)
# help2man runs a program with --help and --version and reads its standard output: this one gives
# the checker's texts without the banner and the log lines before them, and logs into the work folder
file(WRITE "${_work}/mirt-checker" "#!/bin/sh
case \"$1\" in
  --help) keep='/^Usage: /,$p' ;;
  *) keep='/^mirt-checker [0-9]/p' ;;
esac
MIRT_LOG_DIR=${_logs} ${_program} \"$1\" | sed -n \"$keep\"
")
file(CHMOD "${_work}/mirt-checker" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
# what the page says beyond the help: the description, --interactive and --debug-logs, the exit
# codes, the environment, the files
file(COPY_FILE "${MIRT_SOURCE_DIR}/packaging/mirt-checker.h2m" "${_work}/mirt-checker.h2m")
# help2man hands the program's name to the shell as it is: it runs in the work folder, where every
# name it is given is a plain word. The help text is Russian: help2man keeps it as UTF-8 in a UTF-8
# locale only.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 "${_help2man}" --locale=C.UTF-8 --no-info --section=1 "--name=${MIRT_NAME}"
                        --include=mirt-checker.h2m --output=mirt-checker.1 ./mirt-checker
                WORKING_DIRECTORY "${_work}" COMMAND_ERROR_IS_FATAL ANY)
file(READ "${_work}/mirt-checker.1" _text)
if(NOT _text MATCHES "\n\\.SH SYNOPSIS\n" OR NOT _text MATCHES "--interactive" OR NOT _text MATCHES "\n\\.SH \"EXIT STATUS\"\n")
  message(FATAL_ERROR "ManPage: ${_page} lacks the usage and the options of --help, or what packaging/mirt-checker.h2m adds")
endif()
file(RENAME "${_work}/mirt-checker.1" "${_page}")
execute_process(COMMAND gzip -9nf "${_page}" COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${_work}")
