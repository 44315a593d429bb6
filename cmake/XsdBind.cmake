# Generates the schema record classes and binding tables from the staged schemas
# (see EmbedResources.cmake) and compiles them into the given library (mirt_formats).
# Generated headers: ${CMAKE_BINARY_DIR}/generated/xsd/xsdgen/<package path>.h
# Manifests: ${CMAKE_BINARY_DIR}/generated/xsd/manifest/<package>.txt
function(mirt_xsdbind target)
  set(_config "${CMAKE_SOURCE_DIR}/tools/xsdbind/overrides.txt")
  set(_gen "${CMAKE_BINARY_DIR}/generated/xsd")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_config}")
  file(STRINGS "${_config}" _lines REGEX "^package ")
  set(_outs)
  set(_sources)
  foreach(line IN LISTS _lines)
    string(REGEX REPLACE "^package +([^ ]+) +([^ ]+).*$" "\\1" _pkg "${line}")
    string(REPLACE "." "/" _rel "${_pkg}")
    list(APPEND _sources "${_gen}/xsdgen/${_rel}.cpp")
    list(APPEND _outs "${_gen}/xsdgen/${_rel}.cpp" "${_gen}/xsdgen/${_rel}.h" "${_gen}/manifest/${_pkg}.txt")
  endforeach()
  file(GLOB_RECURSE _xsd CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/resources/schema/*.xsd")
  set(_command "${_config}" "${CMAKE_BINARY_DIR}/resources-staged" "${_gen}"
               "NS_BASE=${MIRT_NS_BASE}" "SIGNINFO_NS_BASE=${MIRT_SIGNINFO_NS_BASE}")
  add_custom_command(
    OUTPUT ${_outs}
    COMMAND mirt-xsdbind ${_command}
    DEPENDS mirt-xsdbind "${_config}" ${_xsd} "${CMAKE_BINARY_DIR}/generated/EmbeddedResourceTable.cpp"
    COMMENT "Generating schema records"
    VERBATIM)
  mirt_note_generator(mirt-xsdbind COMMAND ${_command})
  target_sources(${target} PRIVATE ${_sources})
  target_include_directories(${target} PUBLIC "${_gen}")
  target_compile_definitions(${target} INTERFACE MIRT_XSD_MANIFEST_DIR="${_gen}/manifest"
                             MIRT_XSDBIND_BINARY="$<TARGET_FILE:mirt-xsdbind>")
endfunction()
