# Fuzz target of the reading road: clang, libFuzzer, address and undefined-behaviour sanitizers.
# Included into the top-level build only by fuzz/run (through fuzz/Project.cmake); the product
# code of that build folder is compiled with the same sanitizers and libFuzzer's coverage.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "the fuzz target needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
endif()

set(_fuzz_dir "${CMAKE_SOURCE_DIR}/fuzz")
set(_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
get_property(_layers GLOBAL PROPERTY MIRT_LAYERS)
foreach(_target IN LISTS _layers)
  get_target_property(_type ${_target} TYPE)
  if(NOT _type STREQUAL "INTERFACE_LIBRARY")
    target_compile_options(${_target} PRIVATE -fsanitize=fuzzer-no-link ${_sanitizers})
  endif()
endforeach()

add_executable(reading_fuzz "${_fuzz_dir}/reading_fuzz.cpp" "${_fuzz_dir}/ReadingShim.cpp")
target_compile_options(reading_fuzz PRIVATE -fsanitize=fuzzer ${_sanitizers})
target_link_options(reading_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_libraries(reading_fuzz PRIVATE mirt_app)
set_target_properties(reading_fuzz PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
# the build-time tool that compiles the schema sets runs over the same instrumented libraries
if(TARGET mirt-grammar)
  target_link_options(mirt-grammar PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
endif()
