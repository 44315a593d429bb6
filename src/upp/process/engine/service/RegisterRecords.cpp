/*
 * Turns a document type into its fixed name by using the enumerator's numeric value as a table
 * index.
 */
#include "upp/process/engine/service/RegisterRecords.h"

namespace upp::process::engine::service::reg {

std::string_view documentTypeName(DocumentType type) {
    static constexpr std::string_view names[] = {"SZVM", "SZVSTAJ", "SZVTD", "SZVISH", "SZVKORR", "SVED_UPL",
                                                 "RASCH_OPS", "ODV1", "UNDEFINED", "UPP", "UUONPU", "EFS1",
                                                 "SZI_FSS", "RASCH_OPS_AFTE_4_0_8", "DSV3", "SZVDSO", "SZVK"};
    // The value must lie in 0 to 16, and names must stay in enumerator order.
    return names[static_cast<int>(type)];
}

}  // namespace upp::process::engine::service::reg
