# Read by cpack for each generator. The dates of what it packs are the source's commit's
# (SOURCE_DATE_EPOCH, which cpack and the install it runs take), so that packing the same commit
# again gives the same bytes. The .deb takes Debian's copyright file, changelog and compressed README
# and documents, the .tar.gz the README, the documents, the licence and the notices as text files,
# both the common files (the checker and its manual pages). A plain install takes the .tar.gz's: the .deb's component is left out
# of it (EXCLUDE_FROM_ALL), but a component's install, as here, takes it.
set(MIRT_SOURCE_DIR "${CPACK_MIRT_SOURCE_DIR}")
include("${CPACK_MIRT_SOURCE_DIR}/cmake/SourceDate.cmake")
if(CPACK_GENERATOR STREQUAL "DEB")
  set(_own deb)
elseif(CPACK_GENERATOR STREQUAL "TGZ")
  set(_own archive)
endif()
if(_own)
  set(CPACK_INSTALL_CMAKE_PROJECTS
      "${CPACK_MIRT_BINARY_DIR};mirt-checker;Unspecified;/;${CPACK_MIRT_BINARY_DIR};mirt-checker;${_own};/")
endif()
# a .zip keeps the times of its files as the local time of the packing (DOS times): the packing runs
# in UTC, so that its time zone does not change the bytes
set(ENV{TZ} UTC0)
