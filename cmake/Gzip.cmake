# Compresses a file as Debian's policy asks of a document (gzip -9n: no name, no time). Run by the
# build:
#   cmake -DMIRT_IN=<file> -DMIRT_OUT=<file>.gz -P Gzip.cmake
cmake_minimum_required(VERSION 3.25)
cmake_path(GET MIRT_OUT PARENT_PATH _folder)
file(MAKE_DIRECTORY "${_folder}")
execute_process(COMMAND gzip -9nc "${MIRT_IN}" OUTPUT_FILE "${MIRT_OUT}" COMMAND_ERROR_IS_FATAL ANY)
