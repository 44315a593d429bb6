/*
 * Keeps one fixed table that ties a document type to its constant and its group name, and looks
 * entries up by type.
 */
#include "protocol/IpuTypeDocumentGroupName.h"

#include <stdexcept>
#include <string>

namespace mirt::protocol {

using reg::DocumentType;

const std::array<IpuTypeDocumentGroupName, 9>& IpuTypeDocumentGroupName::values() {
    // Built once on the first call and constant from then on, so the references both methods give
    // out stay valid while the program runs.
    static const std::array<IpuTypeDocumentGroupName, 9> all{{
        {"SZV_M", DocumentType::SZVM, "СЗВ-М"},
        {"SZV_STAJ", DocumentType::SZVSTAJ, "СЗВ-СТАЖ"},
        {"SZV_TD", DocumentType::SZVTD, "СЗВ-ТД"},
        {"SZV_ISH", DocumentType::SZVISH, "СЗВ-ИСХ"},
        {"SZV_KORR", DocumentType::SZVKORR, "СЗВ-КОРР"},
        {"SZV_DSO", DocumentType::SZVDSO, "СЗВ-ДСО"},
        {"EFS_1", DocumentType::EFS1, "ЕФС-1"},
        {"ODV_1", DocumentType::ODV1, "ОДВ-1"},
        {"SZV_K", DocumentType::SZVK, "ВС.СЗВ-К"},
    }};
    return all;
}

// Linear search: DocumentType::EFS1 gives the row with "ЕФС-1". A type used with this look-up
// needs a row above.
const IpuTypeDocumentGroupName& IpuTypeDocumentGroupName::fromDocumentType(DocumentType documentType) {
    for (const auto& v : values())
        if (v.documentType == documentType) return v;
    throw std::invalid_argument("Unknown documentType: " + std::string(values::name(documentType)));
}

}  // namespace mirt::protocol
