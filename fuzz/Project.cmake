# Project include of the fuzz build (fuzz/run passes it as CMAKE_PROJECT_INCLUDE): once the
# top-level folder is configured, the fuzz target is added over its libraries.
cmake_language(DEFER CALL include "${CMAKE_SOURCE_DIR}/fuzz/Targets.cmake")
