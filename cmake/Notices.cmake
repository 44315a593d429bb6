# Writes the notices of the libraries the checker links, from the list of files its linker read
# (--dependency-file). Each library is named by the Debian source package that builds it (dpkg's
# owner of the file, or for the cross-built Windows dependencies the lists scripts/build-windows
# keeps), and its notice is that package's copyright file. The compiler's run-time libraries (under
# GCC's run-time library exception) and the C library (glibc) are left out. Run by the install:
#   cmake -DMIRT_LINKED=... -DMIRT_FORM=... -DMIRT_OUT=... [-D...] -P Notices.cmake
#   MIRT_LINKED       the linker's dependency file
#   MIRT_OWN_DIR      the build folder: the files below it are the project's own
#   MIRT_DEPS_PREFIX  prefix of the cross-built dependencies, MIRT_DEPS_PREFIX/share/doc/<source>/
#                     holding copyright, version and files (what the dependency installed)
#   MIRT_FORM         debian: a copyright file in Debian's machine-readable format;
#                     text: THIRD-PARTY-NOTICES.txt, the licence texts it refers to appended;
#                     windows: the same as UTF-8 with a byte order mark and CR LF
#   MIRT_OUT          the file written
#   MIRT_CONTACT      (debian) the upstream contact
#   MIRT_COPYRIGHT    (debian) the project's copyright line
cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS "${MIRT_LINKED}")
  message(FATAL_ERROR "Notices: ${MIRT_LINKED} is missing: link mirt-checker again")
endif()

# the files the linker read: each is a target of its own (an empty rule) after the first rule
file(STRINGS "${MIRT_LINKED}" _lines)
set(_files "")
foreach(_line IN LISTS _lines)
  if(_line MATCHES "^([^ ].*):$")
    # relative to the build folder, where the linker runs
    cmake_path(ABSOLUTE_PATH CMAKE_MATCH_1 BASE_DIRECTORY "${MIRT_OWN_DIR}" NORMALIZE OUTPUT_VARIABLE _path)
    list(APPEND _files "${_path}")
  endif()
endforeach()
list(REMOVE_DUPLICATES _files)

function(_is_below path dir out)
  set(${out} FALSE PARENT_SCOPE)
  if(dir)
    cmake_path(IS_PREFIX dir "${path}" NORMALIZE _below)
    set(${out} ${_below} PARENT_SCOPE)
  endif()
endfunction()

# source -> version, notice, how it is linked
set(_sources "")
macro(_add_source source version copyright path)
  if(NOT "${source}" IN_LIST _sources)
    list(APPEND _sources "${source}")
    set(_version_${source} "${version}")
    set(_copyright_${source} "${copyright}")
    set(_kinds_${source} "")
  endif()
  if("${path}" MATCHES "\\.so(\\.[0-9.]+)?$")
    list(APPEND _kinds_${source} shared)
  else()
    list(APPEND _kinds_${source} static)
  endif()
endmacro()

set(_debian_files "")
set(_deps_docs "")
if(MIRT_DEPS_PREFIX)
  file(GLOB _deps_docs "${MIRT_DEPS_PREFIX}/share/doc/*/files")
endif()
foreach(_path IN LISTS _files)
  _is_below("${_path}" "${MIRT_DEPS_PREFIX}" _dep)
  _is_below("${_path}" "${MIRT_OWN_DIR}" _own)
  if(_dep)
    file(RELATIVE_PATH _relative "${MIRT_DEPS_PREFIX}" "${_path}")
    set(_found "")
    foreach(_list IN LISTS _deps_docs)
      file(STRINGS "${_list}" _installed)
      if(_relative IN_LIST _installed)
        cmake_path(GET _list PARENT_PATH _doc)
        cmake_path(GET _doc FILENAME _found)
        break()
      endif()
    endforeach()
    if(NOT _found)
      message(FATAL_ERROR "Notices: no dependency in ${MIRT_DEPS_PREFIX}/share/doc installed ${_path}")
    endif()
    file(STRINGS "${_doc}/version" _version LIMIT_COUNT 1)
    _add_source("${_found}" "${_version}" "${_doc}/copyright" "${_path}")
  elseif(NOT _own)
    list(APPEND _debian_files "${_path}")
  endif()
endforeach()

# dpkg knows a file by the path its package gave, which may differ from the one the linker took
# (merged /usr, symbolic links): each file is asked for under each of its names
set(_asked "")
foreach(_path IN LISTS _debian_files)
  file(REAL_PATH "${_path}" _real)
  set(_names_${_path} "")
  foreach(_name IN ITEMS "${_path}" "${_real}")
    list(APPEND _names_${_path} "${_name}")
    if(_name MATCHES "^/usr(/(lib|lib64|bin|sbin)/.*)$")
      list(APPEND _names_${_path} "${CMAKE_MATCH_1}")
    elseif(_name MATCHES "^/(lib|lib64|bin|sbin)/")
      list(APPEND _names_${_path} "/usr${_name}")
    endif()
  endforeach()
  list(APPEND _asked ${_names_${_path}})
endforeach()
if(_debian_files)
  find_program(_dpkg_query dpkg-query)
  if(NOT _dpkg_query)
    message(FATAL_ERROR "Notices: dpkg-query is needed to name the packages of the linked libraries")
  endif()
  list(REMOVE_DUPLICATES _asked)
  execute_process(COMMAND "${_dpkg_query}" -S ${_asked} OUTPUT_VARIABLE _owners ERROR_QUIET)
  string(REPLACE "\n" ";" _owners "${_owners}")
  foreach(_owner IN LISTS _owners)
    # "package[:arch][, package...]: path"; diversions are reported on lines of their own
    if(NOT _owner MATCHES "^diversion by " AND _owner MATCHES "^([^ :][^:]*(:[a-z0-9]+)?(, [^:]+(:[a-z0-9]+)?)*): (/.*)$")
      set(_owned "${CMAKE_MATCH_5}")
      string(REGEX REPLACE ":[a-z0-9]+" "" _packages "${CMAKE_MATCH_1}")
      string(REPLACE ", " ";" _packages "${_packages}")
      list(GET _packages 0 _package)
      set("_owner_${_owned}" "${_package}")
    endif()
  endforeach()
endif()
set(_packages "")
foreach(_path IN LISTS _debian_files)
  set(_package "")
  foreach(_name IN LISTS _names_${_path})
    if(DEFINED "_owner_${_name}")
      set(_package "${_owner_${_name}}")
      break()
    endif()
  endforeach()
  if(NOT _package)
    message(FATAL_ERROR "Notices: no Debian package owns ${_path}, whose notice cannot be found")
  endif()
  set(_package_of_${_path} "${_package}")
  list(APPEND _packages "${_package}")
endforeach()
if(_packages)
  list(REMOVE_DUPLICATES _packages)
  execute_process(COMMAND "${_dpkg_query}" -W "-f=\${Package}\t\${source:Package}\t\${source:Version}\n" ${_packages}
                  OUTPUT_VARIABLE _rows COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" _rows "${_rows}")
  foreach(_row IN LISTS _rows)
    if(_row MATCHES "^([^\t]+)\t([^\t]+)\t([^\t]+)$")
      set(_source_of_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
      set(_version_of_${CMAKE_MATCH_1} "${CMAKE_MATCH_3}")
    endif()
  endforeach()
  foreach(_path IN LISTS _debian_files)
    set(_package "${_package_of_${_path}}")
    set(_source "${_source_of_${_package}}")
    if(_source MATCHES "^(glibc|gcc-[0-9]+|gcc-mingw-w64)$")
      continue()
    endif()
    if(NOT EXISTS "/usr/share/doc/${_package}/copyright")
      message(FATAL_ERROR "Notices: ${_package}, which holds ${_path}, has no /usr/share/doc/${_package}/copyright")
    endif()
    _add_source("${_source}" "${_version_of_${_package}}" "/usr/share/doc/${_package}/copyright" "${_path}")
  endforeach()
endif()
list(SORT _sources)

# one line per library: "xerces-c 3.2.4+debian-1 (Xerces-C++), linked statically"
set(_summary "")
foreach(_source IN LISTS _sources)
  file(READ "${_copyright_${_source}}" _text_${_source})
  set(_name "${_source}")
  if(_text_${_source} MATCHES "Upstream-Name: *([^\n]+)")
    set(_name "${CMAKE_MATCH_1}")
  endif()
  list(REMOVE_DUPLICATES _kinds_${_source})
  if(_kinds_${_source} STREQUAL "static")
    set(_how "linked statically")
  elseif(_kinds_${_source} STREQUAL "shared")
    set(_how "a shared library")
  else()
    set(_how "linked statically and as a shared library")
  endif()
  set(_line_${_source} "${_source} ${_version_${_source}} (${_name}), ${_how}")
  list(APPEND _summary "${_line_${_source}}")
endforeach()

# a text as the continuation lines of a field: each line after a space, an empty one as " ."
function(_as_field text out)
  string(REGEX REPLACE "\n+$" "" text "${text}")
  string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" text "${text}")
  string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" text "${text}")
  string(REPLACE "\n" "\n " text "${text}")
  set(${out} " ${text}" PARENT_SCOPE)
endfunction()

if(MIRT_FORM STREQUAL "debian")
  set(_listed "")
  foreach(_line IN LISTS _summary)
    string(APPEND _listed "\n  ${_line}")
  endforeach()
  set(_out "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: mirt-checker
Upstream-Contact: ${MIRT_CONTACT}
Comment: usr/bin/mirt-checker links the libraries below. For each, a stand-alone
 license paragraph further down quotes the copyright file of the Debian source
 package that builds it.
 .${_listed}

Files: *
Copyright: ${MIRT_COPYRIGHT}
License: Apache-2.0

License: Apache-2.0
 Licensed under the Apache License, Version 2.0 (the \"License\");
 you may not use this file except in compliance with the License.
 You may obtain a copy of the License at
 .
     http://www.apache.org/licenses/LICENSE-2.0
 .
 Unless required by applicable law or agreed to in writing, software
 distributed under the License is distributed on an \"AS IS\" BASIS,
 WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or implied.
 See the License for the specific language governing permissions and
 limitations under the License.
 .
 On Debian systems, the full text of the Apache License, Version 2.0
 can be found in the file `/usr/share/common-licenses/Apache-2.0'.
")
  foreach(_source IN LISTS _sources)
    _as_field("${_text_${_source}}" _quoted)
    string(APPEND _out "
License: ${_source}-notice
 ${_line_${_source}}; the copyright file of its Debian package:
 .
${_quoted}
")
  endforeach()
else()
  set(_rule "================================================================================")
  set(_out "mirt-checker links the libraries below. For each, the copyright file of the Debian
source package that builds it follows. The Apache License 2.0 they refer to
(/usr/share/common-licenses/Apache-2.0) is LICENSE.txt beside this file, the other
licence texts they refer to are at the end.
")
  foreach(_line IN LISTS _summary)
    string(APPEND _out "\n  ${_line}")
  endforeach()
  string(APPEND _out "\n")
  set(_referred "")
  foreach(_source IN LISTS _sources)
    string(APPEND _out "\n${_rule}\n${_line_${_source}}\n${_rule}\n\n${_text_${_source}}")
    string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9][A-Za-z0-9.+-]*[A-Za-z0-9]" _refs
           "${_text_${_source}}")
    list(APPEND _referred ${_refs})
  endforeach()
  list(REMOVE_DUPLICATES _referred)
  list(SORT _referred)
  list(REMOVE_ITEM _referred /usr/share/common-licenses/Apache-2.0)
  foreach(_ref IN LISTS _referred)
    if(EXISTS "${_ref}")
      file(READ "${_ref}" _licence)
      string(APPEND _out "\n${_rule}\n${_ref}\n${_rule}\n\n${_licence}")
    endif()
  endforeach()
  if(MIRT_FORM STREQUAL "windows")
    string(REPLACE "\n" "\r\n" _out "${_out}")
    string(ASCII 239 187 191 _bom)
    string(PREPEND _out "${_bom}")
  endif()
endif()
file(WRITE "${MIRT_OUT}" "${_out}")
