# Sets SOURCE_DATE_EPOCH, of which the packages take their dates (the changelog's, the manual
# page's, those of the files packed), where the environment does not give it: the time of the
# source folder's commit, or where it is no git work tree the time its CMakeLists.txt was last
# changed. Included by the packaging with MIRT_SOURCE_DIR set to the source folder; run by the build
# (cmake -DMIRT_SOURCE_DIR=... -DMIRT_OUT=... -P SourceDate.cmake), it writes the time into MIRT_OUT
# where it differs, so that the files dated by it are made again when it changes.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  execute_process(COMMAND git -C "${MIRT_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE _epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _failed)
  if(_failed OR NOT _epoch MATCHES "^[0-9]+$")
    file(TIMESTAMP "${MIRT_SOURCE_DIR}/CMakeLists.txt" _epoch "%s" UTC)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${_epoch}")
endif()
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  set(_written "")
  if(EXISTS "${MIRT_OUT}")
    file(READ "${MIRT_OUT}" _written)
  endif()
  if(NOT _written STREQUAL "$ENV{SOURCE_DATE_EPOCH}\n")
    file(WRITE "${MIRT_OUT}" "$ENV{SOURCE_DATE_EPOCH}\n")
  endif()
endif()
