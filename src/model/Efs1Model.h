/*
 * Holds a report as plain data, with Efs1 at the root linking its parts through Ref and keeping
 * single values as optionals, so an absent value stays distinct from an empty text or a zero.
 */
#pragma once

// The report root of the validation model with its insurers and head.

#include "model/OssEfsModel.h"
#include "model/SzvEfsModel.h"

namespace mirt::model {

// The codes and numbers are text, which keeps leading zeros.
struct InsurerEfs {
    std::optional<std::string> okfs;
    std::optional<std::string> okogu;
    std::optional<std::string> okpo;
    std::optional<std::string> okved;
    std::optional<std::string> ogrn;
    std::optional<std::string> ogrnIp;
    std::optional<std::string> phoneNum;
    std::optional<std::string> email;
    std::optional<std::string> organizationShortName;
    std::optional<std::string> regNum;
    Ref<TaxNumberGroup> taxNumberGroup;  // always present in a present insurer
    std::optional<std::string> kodKatStrahFl;
};

struct HeadInfo {
    std::optional<std::string> headPosition;
    std::optional<std::string> headSurname;
    std::optional<std::string> headName;
    std::optional<std::string> headMiddleName;
};

// Both insurers share one type; only the field tells which is which.
struct Efs1 {
    Ref<InsurerEfs> employer;
    Ref<InsurerEfs> employerForWhom;
    Ref<SzvEfs> szv;
    std::optional<values::LocalDate> fillingDate;
    Ref<OssEfs> oss;
    Ref<HeadInfo> headInfo;
    std::optional<std::string> formatVersion;
    // Test each count before use: an absent one is not 0.
    std::optional<std::int32_t> quantityPersonTd;
    std::optional<std::int32_t> quantityPersonStaj;
    std::optional<std::int32_t> quantityPersonSzpgos;
    std::optional<std::int64_t> documentId;
};

}  // namespace mirt::model
