# Generates the rule table (tools/gen-rule-codes/gen_rule_table.cmake) from data/rule-codes and
# data/catalogue into the given library (mirt_rules_framework).
# Generated header: ${CMAKE_BINARY_DIR}/generated/rules/rulegen/RuleTable.h
function(mirt_rule_table target)
  set(_gen "${CMAKE_BINARY_DIR}/generated/rules")
  set(_script "${CMAKE_SOURCE_DIR}/tools/gen-rule-codes/gen_rule_table.cmake")
  set(_codes "${CMAKE_SOURCE_DIR}/data/rule-codes/rule-codes.tsv")
  set(_catalogue "${CMAKE_SOURCE_DIR}/data/catalogue/efs1-catalogue.tsv")
  set(_command "-DCODES=${_codes}" "-DCATALOGUE=${_catalogue}" "-DOUT=${_gen}/rulegen/RuleTable.h" -P "${_script}")
  add_custom_command(
    OUTPUT "${_gen}/rulegen/RuleTable.h"
    COMMAND "${CMAKE_COMMAND}" ${_command}
    DEPENDS "${_script}" "${_codes}" "${_catalogue}"
    COMMENT "Generating the rule table"
    VERBATIM)
  mirt_note_generator("${CMAKE_COMMAND}" COMMAND ${_command})
  target_sources(${target} PRIVATE "${_gen}/rulegen/RuleTable.h")
  target_include_directories(${target} PUBLIC "${_gen}")
endfunction()
