# Turns every file under resources/ (and the dictionary folder) into one generated
# source with a sorted name -> bytes table. Text placeholders "@NAME@" listed in
# MIRT_RESOURCE_SUBST are replaced while staging; the bytes are pulled in with .incbin.
function(mirt_embed_resources target)
  file(GLOB_RECURSE _res RELATIVE "${CMAKE_SOURCE_DIR}/resources" CONFIGURE_DEPENDS
       "${CMAKE_SOURCE_DIR}/resources/*")
  list(FILTER _res EXCLUDE REGEX "^dictionary/")
  list(FILTER _res EXCLUDE REGEX "\\.md$")  # notes beside the files, not resources
  set(_args)
  set(_deps)
  foreach(f IN LISTS _res)
    list(APPEND _args "${f}=${CMAKE_SOURCE_DIR}/resources/${f}")
    list(APPEND _deps "${CMAKE_SOURCE_DIR}/resources/${f}")
  endforeach()
  file(GLOB_RECURSE _dict RELATIVE "${MIRT_DICTIONARY_DIR}" CONFIGURE_DEPENDS "${MIRT_DICTIONARY_DIR}/*.json")
  foreach(f IN LISTS _dict)
    list(APPEND _args "dictionary/${f}=${MIRT_DICTIONARY_DIR}/${f}")
    list(APPEND _deps "${MIRT_DICTIONARY_DIR}/${f}")
  endforeach()
  set(_stage "${CMAKE_BINARY_DIR}/resources-staged")
  set(_out "${CMAKE_BINARY_DIR}/generated/EmbeddedResourceTable.cpp")
  set(_list "${CMAKE_BINARY_DIR}/generated/resources.args")
  string(REPLACE ";" "\n" _argtext "${_args}")
  file(CONFIGURE OUTPUT "${_list}" CONTENT "${_argtext}\n")
  add_custom_command(
    OUTPUT "${_out}"
    COMMAND mirt-embed "${_out}" "${_stage}" "${_list}"
            "NS_BASE=${MIRT_NS_BASE}" "SIGNINFO_NS_BASE=${MIRT_SIGNINFO_NS_BASE}"
    DEPENDS mirt-embed ${_deps} "${_list}"
    COMMENT "Embedding resources"
    VERBATIM)
  target_sources(${target} PRIVATE "${_out}")
  # the generated source pulls the staged files in with .incbin
  set(_staged)
  foreach(f IN LISTS _res)
    list(APPEND _staged "${_stage}/${f}")
  endforeach()
  set_source_files_properties("${_out}" PROPERTIES OBJECT_DEPENDS "${_deps}")
endfunction()

# The element path table of the embedded settings, read at build time into a generated source of
# the target (see tools/settings-table); the settings come from the staged resources.
function(mirt_prebuild_settings target)
  set(_out "${CMAKE_BINARY_DIR}/generated/EmbeddedSettingsTable.cpp")
  set(_settings "${CMAKE_BINARY_DIR}/resources-staged/application.yaml")
  add_custom_command(
    OUTPUT "${_out}"
    COMMAND mirt-settings-table "${_out}" "${_settings}"
    DEPENDS mirt-settings-table "${CMAKE_SOURCE_DIR}/resources/application.yaml"
            "${CMAKE_BINARY_DIR}/generated/EmbeddedResourceTable.cpp"
    COMMENT "Reading the element path table of the settings"
    VERBATIM)
  target_sources(${target} PRIVATE "${_out}")
endfunction()
