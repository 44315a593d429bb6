# The hardening of Debian 12's dpkg-buildflags with hardening=+all, and stack-clash protection
# beside it, for every program of the including project: included by the top-level project and by
# tools/host before their targets, it sets the directory's compile and link options, each only
# where the compiler or the linker takes it.
#   Linux: stack protector (strong), stack-clash protection, format strings that are not literals
#     an error, _FORTIFY_SOURCE=2 where the code is optimised (it needs that), position-independent
#     executables, full RELRO (read-only relocations, BIND_NOW). No control-flow protection
#     (-fcf-protection): the C start files and the Xerces-C archive carry no IBT/SHSTK marking, so
#     the linker drops it from the program, and its endbr64 markers would only cost.
#   Windows (MinGW-w64): ASLR with high-entropy addresses, DEP.
# Sanitizer builds (MIRT_SANITIZE) and the fuzz build (fuzz/run) go without it.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

# Adds each of the linker's options that the linker takes.
function(mirt_add_link_options_taken)
  foreach(_flag IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "MIRT_LINKER_HAS${_flag}" _has)
    check_linker_flag(CXX "LINKER:${_flag}" ${_has})
    if(${_has})
      add_link_options("LINKER:${_flag}")
    endif()
  endforeach()
endfunction()

option(MIRT_HARDENING "Build with the compiler's and linker's hardening (stack protector, RELRO, PIE...)" ON)

if(MIRT_HARDENING AND NOT MIRT_SANITIZE)
  if(WIN32)
    mirt_add_link_options_taken(--dynamicbase --nxcompat --high-entropy-va)
  else()
    foreach(_flag -fstack-protector-strong -fstack-clash-protection)
      string(MAKE_C_IDENTIFIER "MIRT_CXX_HAS${_flag}" _has)
      check_cxx_compiler_flag(${_flag} ${_has})
      if(${_has})
        add_compile_options(${_flag})
      endif()
    endforeach()
    # the format-security warning, an error, needs -Wformat beside it
    set(CMAKE_REQUIRED_FLAGS -Wformat)
    check_cxx_compiler_flag(-Werror=format-security MIRT_CXX_HAS_format_security)
    unset(CMAKE_REQUIRED_FLAGS)
    if(MIRT_CXX_HAS_format_security)
      add_compile_options(-Wformat -Werror=format-security)
    endif()
    # the C library's checked string and memory functions, where sizes are known at compile time
    set(_optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
    add_compile_options("$<${_optimised}:-U_FORTIFY_SOURCE>" "$<${_optimised}:-D_FORTIFY_SOURCE=2>")
    mirt_add_link_options_taken(-z,relro -z,now)
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    # That compiles static libraries as shared-library code (-fPIC), whose functions another
    # library could replace, so calls within a library stay calls (0.5 % more instructions in a
    # check). Ours only go into executables: they are compiled as the executables' own code is
    # (the later option wins).
    if(CMAKE_CXX_LINK_PIE_SUPPORTED AND CMAKE_CXX_COMPILE_OPTIONS_PIE)
      add_compile_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,STATIC_LIBRARY>:${CMAKE_CXX_COMPILE_OPTIONS_PIE}>")
    endif()
  endif()
endif()
