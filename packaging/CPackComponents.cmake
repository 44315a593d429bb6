# Read by cpack for each generator: the .deb takes Debian's copyright file and changelog, the
# .tar.gz the licence and the notices as text files, both the common files (the checker, the README).
if(CPACK_GENERATOR STREQUAL "DEB")
  set(_own deb)
elseif(CPACK_GENERATOR STREQUAL "TGZ")
  set(_own archive)
endif()
if(_own)
  set(CPACK_INSTALL_CMAKE_PROJECTS
      "${CPACK_MIRT_BINARY_DIR};mirt-checker;Unspecified;/;${CPACK_MIRT_BINARY_DIR};mirt-checker;${_own};/")
endif()
