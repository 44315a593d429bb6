# Cross build for 64-bit Windows with Debian's MinGW-w64 (posix thread model).
# MIRT_WINDOWS_PREFIX: folder of the cross-built dependencies (include/, lib/).
# MIRT_WINE: command that runs Windows programs here (wine64), used as the test emulator.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${_triple}-windres)
set(CMAKE_AR ${_triple}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${_triple}-gcc-ranlib-posix CACHE FILEPATH "")

# The toolchain file is read again for try_compile projects: pass the two settings on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MIRT_WINDOWS_PREFIX MIRT_WINE)

set(CMAKE_FIND_ROOT_PATH /usr/${_triple})
if(MIRT_WINDOWS_PREFIX)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${MIRT_WINDOWS_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_FIND_PACKAGE_PREFER_CONFIG ON)

# One self-contained executable: no MinGW runtime DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(ZLIB_USE_STATIC_LIBS ON)
set(Boost_NO_BOOST_CMAKE ON)

if(MIRT_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${MIRT_WINE})
  # Wine shows the build machine's root folder as drive Z:; the tests get their paths there.
  set(MIRT_TEST_PATH_PREFIX "Z:")
endif()
