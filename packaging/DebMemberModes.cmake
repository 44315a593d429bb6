# Run by cpack after it made the packages (CPACK_POST_BUILD_SCRIPTS): the members of a .deb
# (debian-binary, control.tar.gz, data.tar.gz) carry in their ar headers the modes that the umask of
# the packing gave the files cpack wrote; each is set to rw-r--r--, as under umask 022, so that the
# .deb is the same whatever the umask. The folders and files inside take their modes from the install.
foreach(_package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT _package MATCHES "\\.deb$")
    continue()
  endif()
  file(READ "${_package}" _magic LIMIT 8)
  if(NOT _magic STREQUAL "!<arch>\n")
    message(FATAL_ERROR "DebMemberModes: ${_package} is no ar archive")
  endif()
  file(SIZE "${_package}" _size)
  cmake_path(GET _package PARENT_PATH _folder)
  set(_mode "${_folder}/deb-member-mode")
  file(WRITE "${_mode}" "100644  ")
  # a member: a header of 60 bytes (name 16, date 12, owner 6, group 6, mode 8, size 10, "`\n"),
  # then its bytes, padded to an even length
  set(_at 8)
  while(_at LESS _size)
    file(READ "${_package}" _header OFFSET ${_at} LIMIT 60)
    string(SUBSTRING "${_header}" 58 2 _end)
    string(SUBSTRING "${_header}" 48 10 _length)
    string(STRIP "${_length}" _length)
    if(NOT _end STREQUAL "`\n" OR NOT _length MATCHES "^[0-9]+$")
      message(FATAL_ERROR "DebMemberModes: ${_package} has no member header at byte ${_at}")
    endif()
    math(EXPR _mode_at "${_at} + 40")
    execute_process(COMMAND dd "if=${_mode}" "of=${_package}" bs=1 "seek=${_mode_at}" conv=notrunc status=none
                    COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR _at "${_at} + 60 + ${_length} + ${_length} % 2")
  endwhile()
  file(REMOVE "${_mode}")
endforeach()
