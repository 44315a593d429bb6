# Writes the changelog.gz of the .deb: a native package's, one entry for this version, dated
# SOURCE_DATE_EPOCH (cmake/SourceDate.cmake), compressed with gzip -9n. Run by the build:
#   cmake -DMIRT_SOURCE_DIR=... -DMIRT_VERSION=... -DMIRT_CONTACT=... -DMIRT_OUT=... -P Changelog.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/SourceDate.cmake")
string(TIMESTAMP _date "%a, %d %b %Y %H:%M:%S +0000" UTC)
cmake_path(REMOVE_EXTENSION MIRT_OUT LAST_ONLY OUTPUT_VARIABLE _plain)
file(WRITE "${_plain}" "mirt-checker (${MIRT_VERSION}) unstable; urgency=medium

  * Version ${MIRT_VERSION}.

 -- ${MIRT_CONTACT}  ${_date}
")
execute_process(COMMAND gzip -9nf "${_plain}" COMMAND_ERROR_IS_FATAL ANY)
